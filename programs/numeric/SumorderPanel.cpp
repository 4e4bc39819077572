/*
 * Adds the same terms in both directions and shows the two sums one above the other, so that the
 * effect of rounding order can be compared. The button and each change of the count lead to the
 * same slot, which reads the count once and fills both fields from it.
 */
#include "programs/numeric/SumorderPanel.h"

#include "programs/numeric/DemoFormLayout.h"
#include "programs/numeric/NumericDemos.h"
#include "programs/numeric/NumericPictures.h"
#include "ui/Controls.h"
#include "ui/EnterKey.h"
#include "ui/Guard.h"
#include "ui/SpinEdit.h"
#include "ui/SuiteApplication.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sumorder {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), Label1(makeLabel("Label1", tr("Počet členů"))),
      SpinEdit1(named(new SpinEdit(10, 1000, 10, 50), "SpinEdit1")),
      Image1(named(new FormulaPicture(seriesFormula(), 346, 61, 20), "Image1")),
      Label2(makeLabel("Label2", tr("zleva doprava "))), EditZleva(makeEdit("EditZleva", "0")),
      Label3(makeLabel("Label3", tr("zprava doleva"))), EditZprava(makeEdit("EditZprava", "0")),
      Button1(makeButton("Button1", tr("Počítej"))), Button2(makeButton("Button2", tr("Konec")))
{
    setWindowTitle(tr("Součet"));
    buildLayout();
    Guard::connect(Button1, &QPushButton::clicked, this, &TForm1::Vypocet1);
    // Every keystroke and every arrow step recomputes, with the value as typed.
    Guard::connect(SpinEdit1, &SpinEdit::changed, this, &TForm1::Vypocet1);
    Guard::connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    enterClicks(Button1, {SpinEdit1});
}

void TForm1::buildLayout()
{
    auto* sums = new QGridLayout;
    Label2->setBuddy(EditZleva);
    Label3->setBuddy(EditZprava);
    sums->addWidget(Label2, 0, 0);
    sums->addWidget(EditZleva, 0, 1);
    sums->addWidget(Label3, 1, 0);
    sums->addWidget(EditZprava, 1, 1);
    // Only the column of results takes up spare width; the captions keep theirs.
    sums->setColumnStretch(1, 1);

    layOutDemoForm(*this, {.countCaption = Label1,
                           .countField = SpinEdit1,
                           .countWidth = 100,
                           .program = "sumorder",
                           .formula = Image1,
                           .results = sums,
                           .command = Button1,
                           .end = Button2});
}

void TForm1::Vypocet1()
{
    // n is the index of the last term, not the number of terms: 50 adds 51 terms, from 4/1 to
    // 4/101.
    const int n = SpinEdit1->value();
    // Both directions check the same limit on n before adding, so a series that is too long stops
    // here with both fields unchanged.
    EditZleva->setText(generalInLocale(seriesSumLeftToRight(n).value()));
    EditZprava->setText(generalInLocale(seriesSumRightToLeft(n).value()));
}

void TForm1::Button2Click() { SuiteApplication::endProgram(); }

}  // namespace sumorder
