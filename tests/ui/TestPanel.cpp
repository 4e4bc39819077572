/*
 * Builds a panel whose handlers leave a trace in the log, a counter or a label, so that a test can
 * tell what ran and in which order. The constructor creates each control, gives it an object name
 * and connects its handler through the guard. Commands that wait or pause stay on the stack while
 * the event pump runs other handlers, so the click and tick counters can change in the middle of a
 * command. The plane is shared by the panel, which draws into it, and by its picture window.
 */
#include "TestPanel.h"

#include "tests/support/FaultText.h"
#include "ui/EventPump.h"
#include "ui/Guard.h"
#include "ui/MessageBoxes.h"
#include "ui/PlaneWindow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMetaObject>

#include <QLocale>

#include <clocale>
#include <cstdio>
#include <stdexcept>

// The constructor makes one button from each pair, and the table is public, so a test can go
// through the same pairs. A new kind of fault needs only a new row here.
const std::vector<std::pair<FaultKind, const char*>>& TestPanel::faultButtons()
{
    static const std::vector<std::pair<FaultKind, const char*>> buttons = {
        {FaultKind::InvalidOperation, "ThrowInvalidOperation"},
        {FaultKind::DivisionByZero, "ThrowDivisionByZero"},
        {FaultKind::Overflow, "ThrowOverflow"},
        {FaultKind::RangeCheck, "ThrowRangeCheck"},
        {FaultKind::IntegerOverflow, "ThrowIntegerOverflow"},
        {FaultKind::InvalidFloat, "ThrowInvalidFloat"},
        {FaultKind::InvalidInteger, "ThrowInvalidInteger"},
        {FaultKind::Input, "ThrowInput"},
    };
    return buttons;
}

// The name serves as both caption and object name. The panel must already have its layout, because
// the button is added to it here.
QPushButton* TestPanel::addButton(const char* name)
{
    auto* button = new QPushButton(name, this);
    button->setObjectName(name);
    layout()->addWidget(button);
    return button;
}

// The plane is declared before the window in the class and so is built first; swapping the two
// declarations would hand the window a null plane.
TestPanel::TestPanel() : plane(std::make_unique<Plane>(PlaneProfile::peanopuzzle())), Draw2D(new PlaneWindow(*plane))
{
    setObjectName("TestPanel");
    // Has to come before the first control, since each of them is added through layout().
    new QGridLayout(this);

    Count = addButton("Count");
    CountLabel = new QLabel("0", this);
    CountLabel->setObjectName("CountLabel");
    layout()->addWidget(CountLabel);
    Guard::connect(Count, &QPushButton::clicked, this, [this] {
        ++clicks;
        CountLabel->setText(QString::number(clicks));
    });

    for (const auto& [kind, name] : faultButtons()) {
        // The click comes long after the loop has ended, so the kind is captured by value. The
        // plain copy is there because C++ before C++20 does not let a lambda capture a structured
        // binding.
        const FaultKind thrown = kind;
        Guard::connect(addButton(name), &QPushButton::clicked, this, [thrown] { throwFault(thrown); });
    }
    Guard::connect(addButton("ThrowStd"), &QPushButton::clicked, this, [] { throw std::runtime_error("vector::at"); });
    // An int is not derived from std::exception, so only a handler for int or a catch-all can
    // catch it.
    Guard::connect(addButton("ThrowOther"), &QPushButton::clicked, this, [] { throw 42; });
    // A fault after part of the command ran: what ran stays done.
    Guard::connect(addButton("HalfDone"), &QPushButton::clicked, this, [this] {
        log.push_back("half");
        Fault::divisionByZero();
    });
    Guard::connect(addButton("ShowError"), &QPushButton::clicked, this, [] { showErrorBox("Dělení nulou"); });

    Edit1 = new QLineEdit("2^x", this);
    Edit1->setObjectName("Edit1");
    layout()->addWidget(Edit1);
    // Connected after the field got its starting text, so the log begins with the first real
    // change and not with 2^x.
    Guard::connect(Edit1, &QLineEdit::textChanged, this,
                   [this] { log.push_back("Edit1 change " + Edit1->text().toStdString()); });
    Guard::onFocusLeave(Edit1, [this] { log.push_back("Edit1 leave " + Edit1->text().toStdString()); });

    SpinEdit1 = new SpinEdit(10, 1000, 10, 50, this);
    SpinEdit1->setObjectName("SpinEdit1");
    layout()->addWidget(SpinEdit1);
    Guard::connect(SpinEdit1, &SpinEdit::changed, this,
                   [this] { log.push_back("SpinEdit1 change " + std::to_string(SpinEdit1->value())); });

    CheckBox1 = new QCheckBox("check", this);
    CheckBox1->setObjectName("CheckBox1");
    layout()->addWidget(CheckBox1);
    // The clicked signal comes from a click, not from setChecked(), so a state set by the program
    // leaves no entry in the log.
    Guard::connect(CheckBox1, &QCheckBox::clicked, this, [this] { log.push_back("CheckBox1 click"); });
    RadioButton1 = new QRadioButton("one", this);
    RadioButton1->setObjectName("RadioButton1");
    // The two radio buttons share a parent and exclude each other: a click on the second one
    // clears this one.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("two", this);
    RadioButton2->setObjectName("RadioButton2");
    layout()->addWidget(RadioButton1);
    layout()->addWidget(RadioButton2);
    Guard::connect(RadioButton2, &QRadioButton::clicked, this, [this] { log.push_back("RadioButton2 click"); });

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    // Filling an empty combo box selects its first item and so changes the edit text to F; the
    // handler is connected later and does not log that.
    ComboBox1->addItems({"F", "F+F"});
    layout()->addWidget(ComboBox1);
    Guard::connect(ComboBox1, &QComboBox::editTextChanged, this,
                   [this] { log.push_back("ComboBox1 change " + ComboBox1->currentText().toStdString()); });
    Guard::onFocusLeave(ComboBox1, [this] { log.push_back("ComboBox1 leave"); });
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->addItems({"Strom", "Keř", "Koch"});
    layout()->addWidget(ComboBox2);

    TrackBar1 = new QSlider(Qt::Vertical, this);
    TrackBar1->setObjectName("TrackBar1");
    // A slider starts at 0, so setting this range also moves its value to 1.
    TrackBar1->setRange(1, 10);
    layout()->addWidget(TrackBar1);

    ColorIndicator = new ClickLabel({}, this);
    ColorIndicator->setObjectName("ColorIndicator");
    // The label has no text to give it a size, so a fixed one leaves an area to click.
    ColorIndicator->setFixedSize(65, 25);
    layout()->addWidget(ColorIndicator);
    Stage = new QLabel("none", this);
    Stage->setObjectName("Stage");
    layout()->addWidget(Stage);

    // Shared by the indicator and Button4, so both ways of choosing a colour leave the same text
    // in Stage. The colour is read only after the dialog was accepted.
    auto chooseColour = [this] {
        if (ColorDialog1.execute()) {
            const Color c = ColorDialog1.color();
            Stage->setText(QString("colour %1 %2 %3").arg(c.R).arg(c.G).arg(c.B));
        } else {
            Stage->setText("colour cancelled");
        }
    };
    Guard::connect(ColorIndicator, &ClickLabel::clicked, this, chooseColour);
    Guard::connect(addButton("Button4"), &QPushButton::clicked, this, chooseColour);
    Guard::connect(addButton("Button1"), &QPushButton::clicked, this, [this] {
        // Set before the dialog runs, so that this run already uses it.
        SavePictureDialog1.filter = "Bitmaps (*.bmp)";
        Stage->setText(SavePictureDialog1.execute() ? "save " + SavePictureDialog1.fileName : "save cancelled");
    });

    Guard::connect(addButton("waitForKeys"), &QPushButton::clicked, this, &TestPanel::waitForKeys);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(3600 * 1000);   // never on its own during a test: only --no-wait ticks
    Guard::connect(Timer1, &QTimer::timeout, this, [this] {
        ++ticks;
        // Roll waits for this flag, while the counter keeps the total.
        tickSeen = true;
    });
    Guard::connect(addButton("Roll"), &QPushButton::clicked, this, &TestPanel::Roll);
    Guard::connect(addButton("Nest"), &QPushButton::clicked, this, &TestPanel::Nest);
    // What a field reader sees (the locale's separator) and what the C library writes.
    auto* numbers = new QLabel(this);
    numbers->setObjectName("Numbers");
    layout()->addWidget(numbers);
    Guard::connect(addButton("ShowNumbers"), &QPushButton::clicked, this, [numbers] {
        char written[32];
        // The format follows the C locale, not Qt's: with a Czech system locale and the C library
        // left in its default one, the label reads ", 1.5".
        std::snprintf(written, sizeof written, "%.1f", 1.5);
        numbers->setText(QLocale::system().decimalPoint() + QString(" ") + written);
    });
    Guard::connect(addButton("drawAxes"), &QPushButton::clicked, this, &TestPanel::drawAxes);
    Guard::connect(addButton("Pause"), &QPushButton::clicked, this, [this] {
        EventPump::pause(100000);   // no test waits this long: only under --no-wait
        log.push_back("paused");
    });
    // A click posted before a pause runs inside it, under --no-wait as with the real pause.
    Guard::connect(addButton("PostThenPause"), &QPushButton::clicked, this, [this] {
        // A queued call only posts the click; it runs when events are next processed, not on this
        // line.
        QMetaObject::invokeMethod(Count, &QPushButton::click, Qt::QueuedConnection);
        EventPump::pause(100000);
        // Starting from no clicks, the entry ends in 1 if the posted click ran during the pause
        // and in 0 if it was still waiting.
        log.push_back("paused after " + std::to_string(clicks));
    });
    Guard::connect(addButton("PostThenPauseHandlingEvents"), &QPushButton::clicked, this, [this] {
        QMetaObject::invokeMethod(Count, &QPushButton::click, Qt::QueuedConnection);
        EventPump::pauseHandlingEvents(100000);
        log.push_back("paused after " + std::to_string(clicks));
    });
}

// The window has no parent to delete it. Deleting it here, before the members are destroyed, means
// that its plane is still alive when it goes.
TestPanel::~TestPanel() { delete Draw2D; }

// Runs as one handler over three key presses. Each stage sets its label and a red pixel at x = 1,
// 2 or 3 and repaints before it waits, so the progress can be seen while the command is still
// running.
void TestPanel::waitForKeys()
{
    for (int stage = 1; stage <= 3; ++stage) {
        Stage->setText(QString("stage %1").arg(stage));
        plane->Image1().setPixel(stage, 0, Color{255, 0, 0});
        plane->Repaint();
        EventPump::waitForKey(plane->KeyAwaited);
    }
    Stage->setText("done");
}

void TestPanel::Roll()
{
    Timer1->start();
    for (int step = 0; step < 5; ++step) {
        // Cleared before each wait, or the tick of the previous step would end the next wait at
        // once.
        tickSeen = false;
        EventPump::waitForTick(*Timer1, tickSeen);
    }
    Timer1->stop();
    // The count is not reset between runs: with one tick for each wait, the first run logs 5 and
    // the second 10.
    log.push_back("rolled " + std::to_string(ticks));
}

void TestPanel::Nest()
{
    // A click that arrives while the command hands control over runs inside it.
    QMetaObject::invokeMethod(Count, &QPushButton::click, Qt::QueuedConnection);
    log.push_back("before");
    // The posted click runs inside this call, so from no clicks the log reads "before" and then
    // "after 1".
    EventPump::processPendingEvents();
    log.push_back("after " + std::to_string(clicks));
}

void TestPanel::drawAxes()
{
    plane->SetPlaneSize(512, 512);
    plane->ClearPlane(255, 255, 255);
    plane->canvas().font.height = 10;
    plane->X1 = -2;
    plane->X2 = 2.01;
    plane->Y1 = -2;
    plane->Y2 = 2.01;
    // The window and both axes take their bounds from the same four fields, which therefore have
    // to be set first.
    plane->SetWindow(plane->X1, plane->X2, plane->Y1, plane->Y2);
    plane->DrawAxisX(plane->X1, plane->X2, 0, 255, 0, 0);
    plane->DrawAxisY(plane->Y1, plane->Y2, 0, 255, 0, 0);
    // Comes last, so that the repaint covers the finished drawing.
    plane->Repaint();
}
