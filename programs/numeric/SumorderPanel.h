#pragma once

#include <QCoreApplication>
#include <QWidget>

class FormulaPicture;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinEdit;

namespace sumorder {

// The form of sumorder: the partial sum of the series for pi added from the first term to
// the last and from the last to the first, in the six-byte accumulator.
class TForm1 : public QWidget {
    // Texts in the context "TForm1"; no Q_OBJECT, so that the window keeps its class name.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    explicit TForm1(QWidget* parent = nullptr);

    void Vypocet1();      // both sums; also runs on every change of SpinEdit1
    void Button2Click();  // ends the program

private:
    void buildLayout();

    QLabel* Label1;
    SpinEdit* SpinEdit1;
    FormulaPicture* Image1;
    QLabel* Label2;
    QLineEdit* EditZleva;
    QLabel* Label3;
    QLineEdit* EditZprava;
    QPushButton* Button1;
    QPushButton* Button2;
};

}  // namespace sumorder
