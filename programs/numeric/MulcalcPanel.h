#pragma once

#include <QCoreApplication>
#include <QWidget>

class FormulaPicture;
class QLineEdit;
class QPushButton;
class SpinEdit;

namespace mulcalc {

// The form of mulcalc: ((n+1)/n)^n as a product of floating-point factors and as a
// quotient of two 32-bit integer powers.
class TForm1 : public QWidget {
    // Texts in the context "TForm1"; no Q_OBJECT, so that the window keeps its class name.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    explicit TForm1(QWidget* parent = nullptr);

    void Vypocet();       // the product into Edit1
    void Vypocet1();      // the quotient into EditPodil
    void Button2Click();  // ends the program

private:
    void buildLayout();

    SpinEdit* SpinEdit1;
    FormulaPicture* Image1;
    QPushButton* Button3;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QLineEdit* EditPodil;
    QPushButton* Button2;
};

}  // namespace mulcalc
