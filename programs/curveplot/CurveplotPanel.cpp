/*
 * Builds the curve plotter's control panel, opens its drawing window and carries out the commands
 * that draw no curve: clear, colour, save, stop and quit. The constructor runs in a fixed order:
 * the controls are created, laid out and connected, and Setting then makes the plane and its
 * window. The handlers work on shared state, chiefly the plane with its picture and drawing
 * colour, and the StopRequested flag through which a click reaches a running drawing. Formulas and
 * bounds stay as text in the fields until a command needs them.
 */
#include "CurveplotPanel.h"

#include "ui/ClickLabel.h"
#include "ui/ColorIndicator.h"
#include "ui/Controls.h"
#include "ui/EnterKey.h"
#include "ui/EventPump.h"
#include "ui/Guard.h"
#include "ui/HelpWindow.h"
#include "ui/PictureSaving.h"
#include "ui/PlaneWindow.h"
#include "ui/SpinEdit.h"
#include "ui/SuiteApplication.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int PanelWidth = 435;
constexpr int PanelHeight = 741;
constexpr int IndicatorWidth = 65;
constexpr int IndicatorHeight = 25;
// The top row needs 5 * 58 + 65 = 355 of the panel's 435 pixels, which leaves 80 for the margins
// and the five gaps. A wider button or a seventh control has to fit into that rest.
constexpr int TopButtonWidth = 58;

// A formula button and its field on one line.
QHBoxLayout* formulaRow(QPushButton* formulaButton, QLineEdit* field)
{
    // The row starts without a parent; it gets an owner when the caller adds it to another layout.
    auto* row = new QHBoxLayout;
    formulaButton->setMinimumWidth(60);
    row->addWidget(formulaButton);
    // Only the field has a stretch factor, so it takes the spare width while the button keeps to
    // its own size.
    row->addWidget(field, 1);
    return row;
}

// The picture of an interval, "x ∈ ⟨ a ; b ⟩", as plain labels around the two fields.
QHBoxLayout* intervalRow(const char* letter, QLineEdit* first, QLineEdit* second)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    row->addWidget(makeLabelFor(first, QString::fromUtf8(letter) + QStringLiteral(" ∈ ⟨")));
    // Both fields have stretch 1 and so share the free width equally; the labels around them get
    // none of it.
    row->addWidget(first, 1);
    row->addWidget(makeLabel(";"));
    row->addWidget(second, 1);
    row->addWidget(makeLabel("⟩"));
    return row;
}

QGroupBox* group(const QString& heading, QLayout* content)
{
    auto* box = new QGroupBox(heading);
    // Installing the layout makes the box the parent of the widgets in it. The box itself gets its
    // parent when it is added to the panel's layout.
    box->setLayout(content);
    return box;
}

}  // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Rovinné křivky"));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setItalic(true);
    // A size in pixels keeps the text in proportion to the panel's pixel dimensions whatever the
    // screen's resolution in dots per inch.
    font.setPixelSize(13);
    setFont(font);

    // The control pointers have no value before buildControls assigns them, and the next two calls
    // use them unchecked, so it must come first.
    buildControls();
    layOutControls();
    connectHandlers();
    resize(PanelWidth, PanelHeight);
    move(0, 0);
    // Setting paints the colour indicator and copies the window title, so it must follow both the
    // title and the building of the controls.
    Setting();
}

void TControl_Panel::buildControls()
{
    Button4 = makeButton("Button4", tr("barva"));
    ColorIndicator = makeColorIndicator<ClickLabel>("ColorIndicator", {IndicatorWidth, IndicatorHeight});
    Button5 = makeButton("Button5", tr("stop"));
    Button3 = makeButton("Button3", tr("vymaž"));
    Button1 = makeButton("Button1", tr("ulož"));
    Button2 = makeButton("Button2", tr("konec"));

    ButtonF = makeButton("ButtonF", "f(x) =");
    EditFce = makeEdit("EditFce", "2^x");
    // Bounds are typed as expressions, like the formulas: this interval runs from -2^3 = -8 to 2^3
    // = 8.
    EditDefX1 = makeEdit("EditDefX1", "-2^3");
    EditDefX2 = makeEdit("EditDefX2", "2^3");

    ButtonX = makeButton("ButtonX", "x = ");
    ButtonY = makeButton("ButtonY", "y =");
    EditX = makeEdit("EditX", "8*sin(5*t)");
    EditY = makeEdit("EditY", "5*cos(3*t)");
    Editt1 = makeEdit("Editt1", "0");
    Editt2 = makeEdit("Editt2", "2*pi");

    ButtonR = makeButton("ButtonR", "r = ");
    Edit_Polar = makeEdit("Edit_Polar", "8*sin(3*t)");
    Editt1_Pol = makeEdit("Editt1_Pol", "0");
    // For this r, an interval of length pi already traces the whole three-petalled rose; 2*pi
    // would draw it twice.
    Editt2_pol = makeEdit("Editt2_pol", "pi");

    Button0 = makeButton("Button0", "0 = ");
    // The field holds the side that is to equal zero: x^2+y^2=25 would be entered as x^2+y^2-25.
    // The default is a curve with a loop through (4.5, 4.5), where 91.125 + 91.125 - 182.25 = 0.
    EditImpl = makeEdit("EditImpl", "x^3+y^3-9*x*y");
    EditIx1 = makeEdit("EditIx1", "-9");
    EditIx2 = makeEdit("EditIx2", "9");
    EditIy1 = makeEdit("EditIy1", "-9");
    EditIy2 = makeEdit("EditIy2", "9");

    // With first, last and step all 1, k takes the single value 1 and one curve is drawn. A last
    // value of 3 would give curves for k = 1, 2 and 3.
    Editk1 = makeEdit("Editk1", "1");
    EditK2 = makeEdit("EditK2", "1");
    Edithk = makeEdit("Edithk", "1");
    CheckBox1 = makeButton<QCheckBox>("CheckBox1", tr("pohyb"));

    EditX1 = makeEdit("EditX1", "-9");
    EditX2 = makeEdit("EditX2", "9");
    EditY1 = makeEdit("EditY1", "-9");
    EditY2 = makeEdit("EditY2", "9");
    RadioButton1 = makeButton<QRadioButton>("RadioButton1", tr("souřadné osy"));
    RadioButton2 = makeButton<QRadioButton>("RadioButton2", tr("stupnice na okraji"));
    RadioButton3 = makeButton<QRadioButton>("RadioButton3", tr("bez souřadných os"));
    RadioButton1->setChecked(true);

    EditPause = named(new SpinEdit(0, MaxFramePause, 50, 0), "EditPause");
    HelpButton = HelpWindow::makeButton(this, QStringLiteral("curveplot"));
    pauseBetweenFrames = EventPump::pauseHandlingEvents;
}

void TControl_Panel::layOutControls()
{
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(Button4);
    topRow->addWidget(ColorIndicator);
    for (QPushButton* b : {Button5, Button3, Button1, Button2})
        topRow->addWidget(b);
    // Six controls side by side in the panel's width: the buttons share what the indicator
    // leaves.
    for (QPushButton* b : {Button4, Button5, Button3, Button1, Button2})
        b->setFixedWidth(TopButtonWidth);

    auto* graph = new QVBoxLayout;
    graph->addLayout(formulaRow(ButtonF, EditFce));
    graph->addLayout(intervalRow("x", EditDefX1, EditDefX2));

    auto* parametric = new QVBoxLayout;
    parametric->addLayout(formulaRow(ButtonX, EditX));
    parametric->addLayout(formulaRow(ButtonY, EditY));
    parametric->addLayout(intervalRow("t", Editt1, Editt2));

    auto* polar = new QVBoxLayout;
    polar->addLayout(formulaRow(ButtonR, Edit_Polar));
    polar->addLayout(intervalRow("t", Editt1_Pol, Editt2_pol));

    auto* implicit = new QVBoxLayout;
    implicit->addLayout(formulaRow(Button0, EditImpl));
    auto* implicitRanges = new QHBoxLayout;
    implicitRanges->addLayout(intervalRow("x", EditIx1, EditIx2));
    implicitRanges->addSpacing(12);
    implicitRanges->addLayout(intervalRow("y", EditIy1, EditIy2));
    implicit->addLayout(implicitRanges);

    auto* system = new QHBoxLayout;
    // The k interval gets three parts of the spare width to the one part of the step field, as it
    // holds two fields and their labels.
    system->addLayout(intervalRow("k", Editk1, EditK2), 3);
    system->addSpacing(8);
    system->addWidget(makeLabelFor(Edithk, "hk="));
    system->addWidget(Edithk, 1);
    system->addSpacing(8);
    system->addWidget(CheckBox1);

    auto* window = new QHBoxLayout;
    auto* ranges = new QVBoxLayout;
    ranges->addLayout(intervalRow("x", EditX1, EditX2));
    ranges->addLayout(intervalRow("y", EditY1, EditY2));
    // Radio buttons exclude one another only among children of the same parent, so the three must
    // stay together in one group box.
    auto* axisModes = new QVBoxLayout;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        axisModes->addWidget(r);
    window->addLayout(ranges, 1);
    window->addSpacing(8);
    window->addLayout(axisModes);

    // Passing the panel here installs the layout on it, so everything added below becomes the
    // panel's child and is deleted with it.
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(topRow);
    panel->addWidget(group(tr("graf funkce"), graph));
    panel->addWidget(group(tr("křivka zadaná parametricky"), parametric));
    panel->addWidget(group(tr("křivka v polárních souřadnicích"), polar));
    panel->addWidget(group(tr("křivka zadaná implicitně"), implicit));
    panel->addWidget(group(tr("parametr pro systém křivek"), system));
    panel->addWidget(group(tr("rozměry výstupního okna"), window));
    // The stretch takes the surplus height, which keeps the groups compact and the last row at the
    // bottom edge.
    panel->addStretch(1);

    // Below the design's groups, in the panel's free space: nothing above moves.
    auto* extras = new QHBoxLayout;
    auto* pauseLabel = new QLabel(tr("pauza mezi snímky (ms)"));
    pauseLabel->setBuddy(EditPause);
    extras->addWidget(pauseLabel);
    EditPause->setMaximumWidth(90);
    extras->addWidget(EditPause);
    extras->addStretch(1);
    extras->addWidget(HelpButton);
    panel->addLayout(extras);
}

void TControl_Panel::connectHandlers()
{
    Guard::connect(Button4, &QPushButton::clicked, this, &TControl_Panel::ColorChange);
    Guard::connect(ColorIndicator, &ClickLabel::clicked, this, &TControl_Panel::ColorChange);
    Guard::connect(Button5, &QPushButton::clicked, this, &TControl_Panel::Button5Click);
    Guard::connect(Button3, &QPushButton::clicked, this, &TControl_Panel::Clear);
    Guard::connect(Button1, &QPushButton::clicked, this, &TControl_Panel::Save);
    Guard::connect(Button2, &QPushButton::clicked, this, &TControl_Panel::Finish);
    Guard::connect(ButtonF, &QPushButton::clicked, this, &TControl_Panel::Funkce);
    // A parametric curve needs both formulas, so either button draws the same curve.
    Guard::connect(ButtonX, &QPushButton::clicked, this, &TControl_Panel::Param);
    Guard::connect(ButtonY, &QPushButton::clicked, this, &TControl_Panel::Param);
    Guard::connect(ButtonR, &QPushButton::clicked, this, &TControl_Panel::Polar);
    Guard::connect(Button0, &QPushButton::clicked, this, &TControl_Panel::Implicit);
    // Enter draws the curve of its group; the k and window fields serve all four kinds.
    enterClicks(ButtonF, {EditFce, EditDefX1, EditDefX2});
    // ButtonX stands for the whole group here: Enter in the y field clicks it too, with the same
    // result as ButtonY.
    enterClicks(ButtonX, {EditX, EditY, Editt1, Editt2});
    enterClicks(ButtonR, {Edit_Polar, Editt1_Pol, Editt2_pol});
    enterClicks(Button0, {EditImpl, EditIx1, EditIx2, EditIy1, EditIy2});
}

// The panel has been created: the plane window, white and shown, and the drawing colour.
void TControl_Panel::Setting()
{
    // The window refers to the plane, so the plane has to exist first.
    plane = std::make_unique<Plane>(PlaneProfile::curveplot());
    Draw2D = std::make_unique<PlaneWindow>(*plane);
    const PlaneWindowDesign& design = plane->profile().window;
    plane->SetPlaneSize(design.imageWidth, design.imageHeight);
    plane->FillPlane(255, 255, 255);
    Draw2D->setWindowTitle(windowTitle());
    plane->Show();
    // The indicator reads its colour from these three values, so they are set before it is
    // painted.
    plane->Red = 0;
    plane->Green = 0;
    plane->Blue = 200;
    paintColorIndicator();
    SavePictureDialog1.initialDir = QCoreApplication::applicationDirPath();
    // The exact BMP is the picture's own format; PNG and PDF are offered beside it and chosen by
    // the name's ending.
    SavePictureDialog1.filter = QStringLiteral("Bitmaps (*.bmp);;PNG (*.png);;PDF (*.pdf)");
    setUpWorldZoom();
}

void TControl_Panel::paintColorIndicator() { showColor(*ColorIndicator, Color{plane->Red, plane->Green, plane->Blue}); }

void TControl_Panel::Clear()
{
    plane->ClearPlane(255, 255, 255);
    Draw2D->showParameter({});
    plane->Repaint();
    // The zoom replays the commands drawn so far; unless it is told of the clearing, the next zoom
    // would bring the erased curves back.
    zoom->cleared();
}

void TControl_Panel::Finish()
{
    plane->Hide();
    SuiteApplication::endProgram(0);
}

void TControl_Panel::ColorChange()
{
    // Cancelling the dialog leaves the drawing colour and the indicator as they were.
    if (!ColorDialog1.execute())
        return;
    const std::uint32_t c = ColorDialog1.color().value();
    // The value holds blue in its highest byte, then green, then red, and each step subtracts what
    // is already known, so the order matters. For 13132850: blue is 200, the remainder 25650 gives
    // green 100, and 50 is left for red.
    plane->Blue = static_cast<std::uint8_t>(c / 65536);
    plane->Green = static_cast<std::uint8_t>((c - 65536 * plane->Blue) / 256);
    plane->Red = static_cast<std::uint8_t>(c - 65536 * plane->Blue - 256 * plane->Green);
    paintColorIndicator();
}

// The whole picture under the chosen name exactly as given (no extension added, an existing
// file replaced), written whole or not at all: the exact 24-bit BMP, PNG for "*.png" or PDF for "*.pdf".
void TControl_Panel::Save()
{
    if (!SavePictureDialog1.execute())
        return;
    writePicture(plane->Image1(), SavePictureDialog1.fileName);
}

// The click only leaves a mark, so the frame in progress is still finished. It arrives on the
// drawing's own thread, while the pause between frames handles events, so a plain bool is enough.
void TControl_Panel::Button5Click() { StopRequested = true; }
