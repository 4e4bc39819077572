#pragma once

#include <QCoreApplication>
#include <QWidget>

class FormulaPicture;
class QLabel;
class QLineEdit;
class QPushButton;

namespace termsum {

// The form of termsum: the partial sum of the series for pi up to a typed n, added from
// the last term to the first in the six-byte accumulator.
class TForm1 : public QWidget {
    // Texts in the context "TForm1"; no Q_OBJECT, so that the window keeps its class name.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    explicit TForm1(QWidget* parent = nullptr);

    void Vypocet1();      // the sum into EditZprava
    void Button2Click();  // ends the program

private:
    void buildLayout();

    QLabel* Label1;
    QLineEdit* EditN;
    FormulaPicture* Image1;
    QLabel* Label2;
    QLineEdit* EditZprava;
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace termsum
