/*
 * Computes one sum, from the last term to the first, for a count typed as free text. Nothing is
 * recomputed while typing: the sum changes only when the command runs, which parses the text, adds
 * the series and writes the result in the user's locale.
 */
#include "programs/numeric/TermsumPanel.h"

#include "common/FieldReaders.h"
#include "programs/numeric/DemoFormLayout.h"
#include "programs/numeric/NumericDemos.h"
#include "programs/numeric/NumericPictures.h"
#include "ui/Controls.h"
#include "ui/EnterKey.h"
#include "ui/Guard.h"
#include "ui/SuiteApplication.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace termsum {

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), Label1(makeLabel("Label1", tr("Počet členů"))), EditN(makeEdit("EditN", "100")),
      Image1(named(new FormulaPicture(seriesFormula(), 346, 61, 20), "Image1")), Label2(makeLabel("Label2", "s=")),
      EditZprava(makeEdit("EditZprava", "0")), Button1(makeButton("Button1", tr("Počítej"))),
      Button2(makeButton("Button2", tr("Konec")))
{
    setWindowTitle(tr("Součet"));
    buildLayout();
    Guard::connect(Button1, &QPushButton::clicked, this, &TForm1::Vypocet1);
    Guard::connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    enterClicks(Button1, {EditN});
}

void TForm1::buildLayout()
{
    auto* sum = new QHBoxLayout;
    Label2->setBuddy(EditZprava);
    sum->addWidget(Label2);
    // The stretch of 1 gives the result field all the width its caption leaves.
    sum->addWidget(EditZprava, 1);

    layOutDemoForm(*this, {.countCaption = Label1,
                           .countField = EditN,
                           .countWidth = 120,
                           .program = "termsum",
                           .formula = Image1,
                           .results = sum,
                           .command = Button1,
                           .end = Button2});
}

void TForm1::Vypocet1()
{
    // A text that is not a whole number, or a series too long to count, ends the command
    // with its message and leaves the sum as it was.
    const std::int32_t n = readInteger(EditN->text().toStdString());
    // n is the last term's index, so the initial 100 adds 101 terms, ending with 4/201. A negative
    // n passes the length check, adds no term and shows the sum 0.
    EditZprava->setText(generalInLocale(seriesSumRightToLeft(n).value()));
}

void TForm1::Button2Click() { SuiteApplication::endProgram(); }

}  // namespace termsum
