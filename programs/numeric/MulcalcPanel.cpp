#include "programs/numeric/MulcalcPanel.h"

#include "common/NumberFormat.h"
#include "programs/numeric/DemoFormLayout.h"
#include "programs/numeric/NumericDemos.h"
#include "programs/numeric/NumericPictures.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/SpinEdit.h"
#include "ui/SuiteApplication.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mulcalc {

namespace {

// Both results: 9 decimals, at least 10 characters, always the point.
QString resultText(long double value) { return QString::fromStdString(formatFixed(value, 9, 10, '.')); }

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), SpinEdit1(named(new SpinEdit(1, 100000, 1, 9), "SpinEdit1")),
      Image1(named(new FormulaPicture(powerEquationFormula(), 391, 80, 30), "Image1")),
      Button3(makeButton("Button3", tr("Počítej", "the product"))), Edit1(makeEdit("Edit1", "0")),
      Button1(makeButton("Button1", tr("Počítej", "the quotient"))), EditPodil(makeEdit("EditPodil", "0")),
      Button2(makeButton("Button2", tr("Konec")))
{
    setWindowTitle(tr("Součin"));
    // The results have no label of their own (the equation above names them); the source
    // texts are the names the original interface gives them.
    Edit1->setAccessibleName(tr("Edit1", "screen-reader name of the product"));
    EditPodil->setAccessibleName(tr("EditPodil", "screen-reader name of the quotient"));
    buildLayout();
    Guard::connect(Button3, &QPushButton::clicked, this, &TForm1::Vypocet);
    Guard::connect(Button1, &QPushButton::clicked, this, &TForm1::Vypocet1);
    Guard::connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::buildLayout()
{
    // The product's controls stand under the left side of the equation, the quotient's
    // under the right side.
    auto* results = new QGridLayout;
    results->addWidget(Button3, 0, 0, Qt::AlignHCenter);
    results->addWidget(Edit1, 1, 0);
    results->addWidget(Button1, 0, 1, Qt::AlignHCenter);
    results->addWidget(EditPodil, 1, 1);
    results->setColumnStretch(0, 1);
    results->setColumnStretch(1, 1);
    results->setHorizontalSpacing(24);

    layOutDemoForm(*this, {.countCaption = makeLabel("n = "),
                           .countField = SpinEdit1,
                           .countWidth = 100,
                           .program = "mulcalc",
                           .formula = Image1,
                           .results = results,
                           .command = nullptr,
                           .end = Button2});
}

void TForm1::Vypocet()
{
    const int n = SpinEdit1->value();
    Edit1->setText(resultText(powerAsProduct(n)));
}

void TForm1::Vypocet1()
{
    const int n = SpinEdit1->value();
    // A division by zero throws before the field is touched, so it keeps its text.
    EditPodil->setText(resultText(powerAsQuotient(n)));
}

void TForm1::Button2Click() { SuiteApplication::endProgram(); }

}  // namespace mulcalc
