#include "programs/seriescheck/SeriescheckPanel.h"

#include "common/FieldReaders.h"
#include "ui/Controls.h"
#include "ui/EventPump.h"
#include "ui/FlagWhile.h"
#include "ui/FramePacer.h"
#include "ui/EnterKey.h"
#include "ui/Guard.h"
#include "ui/MessageBoxes.h"
#include "ui/PlaneWindow.h"
#include "ui/SuiteApplication.h"
#include "ui/HelpWindow.h"
#include "ui/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QToolButton>

#include <chrono>

namespace {

constexpr std::int64_t ArrowPasses = 100;  // the passes drawn as arrows
constexpr int ArrowPauseMilliseconds = 250;

QComboBox* makeCombo(const char* name, std::initializer_list<const char*> items, const char* text, QWidget* parent)
{
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : items)
        combo->addItem(QString::fromUtf8(item));
    combo->setEditText(QString::fromUtf8(text));
    return combo;
}

void setPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// Handing control to the interface costs far more than a thousand terms of a plain
// formula (the panel's fields are painted anew, the event queue is polled): done at every
// thousandth pass, it would cost several times the summation itself. So it is done at
// the thousandth passes only once a hundredth of a second has gone by since the last
// time: the fields still count up visibly and Stop still answers at once, while the
// summation runs at nearly the speed of the bare evaluation.
constexpr FramePacer::Timing EventPacing{.interval = std::chrono::milliseconds(10)};

}  // namespace

TForm1::TForm1(QWidget* parent) : PlanePanel("Form1", tr("Konverguje tato řada?"), parent)
{
    buildControls();
    layOutControls();
    connectHandlers();
    // The plane comes with the panel, at its design size, and is visible from the start.
    createPlane(PlaneProfile::seriescheck());
    // Its picture is larger than most screens: shown scaled down to fit, its axis labels
    // would be a few pixels high. At 100 % it scrolls instead, following the arrows.
    Draw2D->keepActualSize();
    plane().Show();
}

void TForm1::buildControls()
{
    LabelSum = makeLabel("LabelSum", "S  =", this);
    LabelSigmaTop = makeLabel("LabelSigmaTop", "k", this);
    LabelSigma = makeLabel("LabelSigma", "Σ", this);
    LabelFrom = makeLabel("LabelFrom", "n=", this);
    EditN1 = makeEdit("EditN1", "0", this);
    ComboBox1 = makeCombo("ComboBox1", {"1", "(-1)^n"}, "1", this);
    LabelTimes = makeLabel("LabelTimes", "*", this);
    ComboBox2 = makeCombo("ComboBox2", {"0.999^n", "4/(2*n+1)"}, "0.95^n", this);
    EditK = makeEdit("EditK", "", this);
    EditS = makeEdit("EditS", "", this);
    CheckBox1 = makeButton<QCheckBox>("CheckBox1", tr("znázornit graficky"), this);
    CheckBox1->setChecked(true);
    LabelKonv = makeLabel("LabelKonv", "", this);
    Button2 = makeButton("Button2", tr("Sečítej"), this);
    Button1 = makeButton("Button1", tr("Stop"), this);
    Button3 = makeButton("Button3", tr("Konec"), this);

    for (QLabel* symbol : {LabelSum, LabelTimes})
        setPixelSize(symbol, 22);
    setPixelSize(LabelSigma, 64);
    setPixelSize(LabelKonv, 20);
    LabelSigmaTop->setAlignment(Qt::AlignHCenter);
    LabelSigma->setAlignment(Qt::AlignHCenter);
    EditN1->setFixedWidth(70);
    ComboBox1->setMinimumWidth(90);
    ComboBox2->setMinimumWidth(150);
    for (QLineEdit* output : {EditK, EditS}) {
        output->setFixedWidth(150);
        output->setAlignment(Qt::AlignRight);
    }
    LabelKonv->setMinimumWidth(220);
}

void TForm1::layOutControls()
{
    // The sigma with its upper bound above and the first index below.
    auto* from = new QHBoxLayout;
    from->addWidget(LabelFrom);
    from->addWidget(EditN1);
    auto* sigma = new QVBoxLayout;
    sigma->setSpacing(0);
    sigma->addWidget(LabelSigmaTop, 0, Qt::AlignHCenter);
    sigma->addWidget(LabelSigma, 0, Qt::AlignHCenter);
    sigma->addLayout(from);

    auto* formula = new QHBoxLayout;
    formula->addWidget(LabelSum);
    formula->addLayout(sigma);
    formula->addWidget(ComboBox1);
    formula->addWidget(LabelTimes);
    formula->addWidget(ComboBox2);

    auto* reached = new QGridLayout;
    reached->addWidget(makeLabel("LabelK", "k =", this), 0, 0);
    findChild<QLabel*>(QStringLiteral("LabelK"))->setBuddy(EditK);
    reached->addWidget(EditK, 0, 1);
    reached->addWidget(makeLabel("LabelS", "S =", this), 1, 0);
    findChild<QLabel*>(QStringLiteral("LabelS"))->setBuddy(EditS);
    reached->addWidget(EditS, 1, 1);

    auto* upper = new QHBoxLayout;
    upper->addLayout(formula);
    upper->addSpacing(24);
    upper->addLayout(reached);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Button2, Button1, Button3})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(HelpWindow::makeButton(this, QStringLiteral("seriescheck")));

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(upper);
    whole->addWidget(CheckBox1);
    whole->addWidget(LabelKonv);
    whole->addSpacing(8);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::connectHandlers()
{
    Guard::connect(Button2, &QPushButton::clicked, this, &TForm1::SumSeries);
    enterClicks(Button2, {EditN1, ComboBox1, ComboBox2});
    Guard::connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Guard::connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::SumSeries()
{
    // The loop hands events to the interface; a second Sečítej meanwhile would start a
    // summation inside this one, on the same plane and fields. It is ignored.
    if (summing_)
        return;
    FlagWhile mark(summing_);  // a running summation, for as long as its handler runs
    if (!startSummation())
        return;
    sumPasses();
    finishSummation();
}

// Reads the panel, compiles the term and prepares (or hides) the graph; false when the
// term formula was refused.
bool TForm1::startSummation()
{
    StopRequested = false;
    LabelKonv->clear();
    plane().N = readFirstIndex();
    if (!compileTerm())
        return false;
    plane().canvas().pen.width = 2;
    graph_ = CheckBox1->isChecked();
    if (graph_)
        prepareGraph();
    else
        plane().Hide();
    plane().N = readFirstIndex();
    sum_ = {};
    plane().canvas().pen.width = 4;
    return true;
}

// Takes terms until the sum settles or Stop is clicked.
void TForm1::sumPasses()
{
    FramePacer pacer(EventPacing);
    do {
        if (graph_) {
            // Pass by pass: the sign rule and the check box are read at every pass.
            takeTerm(plane(), plane().Program, currentSignRule(), sum_);
            if (!sum_.Failed && CheckBox1->isChecked() && sum_.p <= ArrowPasses)
                drawStep();
            if (sum_.p > ArrowPasses + 1)
                graph_ = false;
        } else {
            sumToEventPass(plane(), plane().Program, currentSignRule(), sum_);
        }
        if (isEventPass(sum_.p) && pacer.due()) {
            showProgress(static_cast<long double>(plane().N) - 1);
            EventPump::processPendingEvents();
        }
    } while (!Settled(sum_) && !StopRequested);
}

// The index and sum reached, then the verdict and the limit line, or the engine's text
// when a term failed.
void TForm1::finishSummation()
{
    showProgress(plane().N);
    if (sum_.Failed) {
        showErrorBox(engineText(plane().ErrorText), this);
        return;
    }
    LabelKonv->setText(StopRequested ? tr("Řada diverguje") : tr("Řada konverguje"));
    if (CheckBox1->isChecked() && !StopRequested)
        drawLimit();
}

void TForm1::Button1Click() { StopRequested = true; }

void TForm1::Button3Click() { SuiteApplication::endProgram(); }

float TForm1::readFirstIndex() { return static_cast<float>(readInteger(EditN1->text().toStdString())); }

// The engine would answer 0 for every term of a formula it refused, and the sum would
// "converge" to 0 at once: the refusal is shown instead and nothing is summed.
bool TForm1::compileTerm()
{
    plane().CompileExpression(ComboBox2->currentText().toStdString(), plane().ErrorText, plane().Program);
    if (plane().ErrorText.empty())
        return true;
    showErrorBox(engineText(plane().ErrorText), this);
    return false;
}

void TForm1::prepareGraph()
{
    Plane32& p = plane();
    p.Show();
    p.ClearPlane(255, 255, 255);
    p.X1 = -5;
    p.X2 = 105;
    p.Y1 = 3;
    p.Y2 = 3.4f;
    p.SetWindow(p.X1, p.X2, p.Y1, p.Y2);
    p.canvas().pen.width = 2;
    const long double height = static_cast<long double>(p.Y2) - p.Y1;
    p.DrawAxisX(p.X1, p.X2, static_cast<double>(p.Y1 + 0.04L * height), 200, 0, 0);
    p.DrawAxisY(p.Y1, p.Y2, 0, 200, 0, 0);
}

// The pass just taken as an arrow from the previous partial sum to the new one, at the
// next index; its barbs open against the direction of the step.
void TForm1::drawStep()
{
    Plane32& p = plane();
    const long double x = p.N;
    const long double barb = 0.01L * (static_cast<long double>(p.Y2) - p.Y1);
    const long double d = sum_.S > sum_.Prev ? barb : -barb;
    const WorldPoint tip{static_cast<double>(x), sum_.S};
    p.DrawSegment({static_cast<double>(x), sum_.Prev}, tip, 0, 0, 200);
    p.DrawSegment(tip, {static_cast<double>(x - 0.5L), static_cast<double>(sum_.S - d)}, 0, 0, 200);
    p.DrawSegment(tip, {static_cast<double>(x + 0.5L), static_cast<double>(sum_.S - d)}, 0, 0, 200);
    Draw2D->followDrawing({p.WorldToPixelX(tip.x), p.WorldToPixelY(tip.y)});
    showProgress(x - 1);
    EventPump::processPendingEvents();
    p.Repaint();
    EventPump::pause(ArrowPauseMilliseconds);
}

void TForm1::showProgress(long double index)
{
    EditK->setText(QString::fromStdString(formatIndex(index)));
    EditS->setText(QString::fromStdString(formatSum(sum_.S)));
}

// The limit as a green line across the arrows, and the picture as "obr.bmp" in the
// current folder (written whole or not at all).
void TForm1::drawLimit()
{
    Plane32& p = plane();
    p.DrawSegment({0, sum_.S}, {100, sum_.S}, 0, 200, 0);
    p.Repaint();
    p.saveImage("obr.bmp");
}

SignRule TForm1::currentSignRule() const { return signRuleOf(ComboBox1->currentText().toStdString()); }
