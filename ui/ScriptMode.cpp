/*
 * Turns command-line options into a list of actions and carries them out on the live widgets, as
 * if a user worked the program. parseScript checks the whole line first; ScriptSession::run then
 * takes the actions one by one through runAction and runCommand, which finds controls by object
 * name. run and takeKeyAction share the position next_, so a command that waits can have later
 * actions run inside it. The first failure sets exitCode_, which stops both loops. Two file-wide
 * variables hold the session now running and the no-wait state, and each session puts back what it
 * found.
 */
#include "ui/ScriptMode.h"

#include "ui/FrameRecorder.h"
#include "ui/PlaneWindow.h"
#include "ui/SpinEdit.h"
#include "ui/VisibleTexts.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <ostream>

namespace {

ScriptSession* runningSession = nullptr;
// Kept apart from runningSession because it must hold after run() has returned, until the session
// is destroyed.
bool noWaitInForce = false;

using Kind = ScriptAction::Kind;

// The parts of NAME=TEXT; nothing when there is no '=' or no name.
std::optional<std::pair<QString, QString>> splitAssignment(const QString& argument)
{
    const qsizetype equals = argument.indexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    // Splits at the first '=', so "f=y=2" gives f the text "y=2", and "f=" gives it an empty text.
    return std::pair{argument.left(equals), argument.mid(equals + 1)};
}

// Only a leading '#' is checked closely: "#FF8000" passes, "#FF80" does not, and other non-empty
// text passes as a file name or as cancel.
bool isDialogAnswer(const QString& answer)
{
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (answer.isEmpty())
        return false;
    return !answer.startsWith(u'#') || colour.match(answer).hasMatch();
}

// Setting a value from code does not move the focus, so the control is told that Tab left it and
// can react as at the end of a user's editing.
void sendFocusOut(QWidget* widget)
{
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &leave);
}

// sendEvent delivers at once and straight to the window, so the key needs no keyboard focus and
// has been handled when this returns.
void pressKey(QWidget* window)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(window, &release);
}

void clickAtCentre(QWidget* widget)
{
    // QRectF gives the true middle: a widget 100 by 40 is clicked at (50, 20), where QRect's
    // whole-number centre would be (49, 19).
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

bool hasClickedSignal(const QWidget* widget)
{
    return widget->metaObject()->indexOfSignal("clicked()") >= 0;
}

// The text --print shows for a control, or nothing when it has none.
std::optional<QString> controlText(const QWidget* widget)
{
    if (auto* spin = qobject_cast<const SpinEdit*>(widget))
        return spin->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    // A checkable button answers with its state, so --print can follow --check; its caption is not
    // shown.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->isCheckable() ? QString(button->isChecked() ? "on" : "off") : button->text();
    if (auto* slider = qobject_cast<const QAbstractSlider*>(widget))
        return QString::number(slider->value());
    if (auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return text->toPlainText();
    if (auto* text = qobject_cast<const QTextEdit*>(widget))
        return text->toPlainText();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    const QVariant property = widget->property("text");
    if (property.isValid())
        return property.toString();
    if (widget->isWindow())
        return widget->windowTitle();
    return std::nullopt;
}

QWidget* planeWindow()
{
    return findControl(QStringLiteral("Draw2D"));
}

}  // namespace

ScriptParse parseScript(const QStringList& arguments)
{
    ScriptParse parse;
    // A bad option anywhere discards the actions already collected, so a script is either run from
    // its start or not at all.
    auto malformed = [&](const QString& message) {
        parse.error = message;
        parse.actions.clear();
        parse.language.reset();
        return parse;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        // Moves i past the operand it returns, so the loop does not read it as an option; at the
        // end of the list i stays put.
        auto operand = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (option == "--key") {
            parse.actions.push_back({Kind::Key, {}, {}});
        } else if (option == "--no-wait") {
            parse.actions.push_back({Kind::NoWait, {}, {}});
        } else if (option == "--print-texts") {
            parse.actions.push_back({Kind::PrintTexts, {}, {}});
        } else if (option == "--stay") {
            parse.actions.push_back({Kind::Stay, {}, {}});
        } else if (option == "--set" || option == "--check") {
            const std::optional<QString> value = operand();
            const auto assignment = value ? splitAssignment(*value) : std::nullopt;
            if (!assignment)
                return malformed(option + " needs NAME=" + (option == "--set" ? "TEXT" : "on|off"));
            if (option == "--check" && assignment->second != "on" && assignment->second != "off")
                return malformed("--check " + *value + ": the state is on or off");
            parse.actions.push_back({option == "--set" ? Kind::Set : Kind::Check, assignment->first, assignment->second});
        } else if (option == "--click" || option == "--print") {
            const std::optional<QString> name = operand();
            // A name that begins with "--" is taken for the next option: in "--click --key" the
            // name is absent.
            if (!name || name->isEmpty() || name->startsWith("--"))
                return malformed(option + " needs a control name");
            parse.actions.push_back({option == "--click" ? Kind::Click : Kind::Print, *name, {}});
        } else if (option == "--dialog") {
            const std::optional<QString> answer = operand();
            if (!answer || !isDialogAnswer(*answer))
                return malformed("--dialog needs #RRGGBB, a file name or cancel");
            parse.actions.push_back({Kind::Dialog, {}, *answer});
        } else if (option == "--save-frames") {
            const std::optional<QString> folder = operand();
            if (!folder || folder->isEmpty() || folder->startsWith("--"))
                return malformed("--save-frames needs a folder");
            parse.actions.push_back({Kind::SaveFrames, {}, *folder});
        } else if (option == "--language") {
            // The language is no action but a setting of the whole parse, so a later --language
            // replaces an earlier one.
            const std::optional<QString> name = operand();
            parse.language = name ? languageFromName(*name) : std::nullopt;
            if (!parse.language)
                return malformed("--language needs original, cs or en");
        } else if (option == "--save-plane") {
            const std::optional<QString> file = operand();
            if (!file || file->isEmpty())
                return malformed("--save-plane needs a file name");
            parse.actions.push_back({Kind::SavePlane, {}, *file});
        } else {
            return malformed("unknown option " + option);
        }
    }
    return parse;
}

// Windows go before their children, so a window's name hides the same name on a child. The search
// below a window reaches every depth.
QWidget* findControl(const QString& name)
{
    // An empty name would match the first window that has no object name.
    if (name.isEmpty())
        return nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->objectName() == name)
            return window;
    for (QWidget* window : windows)
        if (auto* child = window->findChild<QWidget*>(name))
            return child;
    return nullptr;
}

bool scriptNoWait()
{
    return noWaitInForce;
}

// The streams are kept by reference and must outlive the session. Remembering the no-wait state
// here lets nested sessions restore it, provided they are destroyed in reverse order.
ScriptSession::ScriptSession(std::vector<ScriptAction> actions, std::ostream& out, std::ostream& err)
    : actions_(std::move(actions)), out_(out), err_(err), previous_(nullptr), noWaitBefore_(noWaitInForce)
{
}

ScriptSession::~ScriptSession()
{
    // run() restores this itself when it returns; here it matters when the session is destroyed
    // before that, as when an exception leaves run().
    if (runningSession == this)
        runningSession = previous_;
    if (recordsFrames_)
        FrameRecorder::stop();
    // --no-wait lasts as long as the session (through the event loop under --stay).
    noWaitInForce = noWaitBefore_;
}

ScriptSession* ScriptSession::current()
{
    return runningSession;
}

int ScriptSession::run()
{
    previous_ = runningSession;
    runningSession = this;
    // next_ moves on before the action runs, because the action may wait and call takeKeyAction,
    // which goes on from next_. With click, set, key, a click that waits has set and key run
    // inside it; this loop then finds next_ at 3 and ends.
    while (next_ < actions_.size() && exitCode_ == 0)
        runAction(actions_[next_++]);
    const QString frameFailure = FrameRecorder::takeFailure();
    if (!frameFailure.isEmpty())
        fail("--save-frames: cannot write " + frameFailure, 1);
    runningSession = previous_;
    return exitCode_;
}

// Returns false so that a command can end with return fail(...). Each message is written, but the
// first exit code stays.
bool ScriptSession::fail(const QString& message, int exitCode)
{
    err_ << "script: " << message.toStdString() << std::endl;
    if (exitCode_ == 0)
        exitCode_ = exitCode;
    return false;
}

// Leaves exitCode_ alone: a message box does not stop the script.
void ScriptSession::reportBox(const std::string& text)
{
    err_ << "error: " << text << std::endl;
}

// Each answer is used once, in the order of the --dialog options carried out so far; nothing means
// none is left.
std::optional<QString> ScriptSession::takeDialogAnswer()
{
    if (nextAnswer_ >= dialogAnswers_.size())
        return std::nullopt;
    return dialogAnswers_[nextAnswer_++];
}

bool ScriptSession::takeKeyAction()
{
    // The actions up to the next --key run inside the wait, as commands the user starts
    // while a command waits; the --key itself ends the wait.
    bool keyAhead = false;
    // Without a --key to come nothing is run here, and the remaining actions stay for run().
    for (std::size_t i = next_; i < actions_.size(); ++i)
        keyAhead = keyAhead || actions_[i].kind == Kind::Key;
    if (!keyAhead)
        return false;
    while (next_ < actions_.size() && exitCode_ == 0) {
        const ScriptAction& action = actions_[next_++];
        runAction(action);
        if (action.kind == Kind::Key)
            return true;
    }
    return false;
}

bool ScriptSession::runAction(const ScriptAction& action)
{
    bool done = false;
    switch (action.kind) {
    case Kind::Set:
    case Kind::Check:
    case Kind::Click:
    case Kind::Key:
        done = runCommand(action);
        // A frame that cannot be written shows in exitCode_; the returned value tells of the
        // command alone.
        frameAfterAction(action);
        return done;
    default:
        return runCommand(action);
    }
}

void ScriptSession::frameAfterAction(const ScriptAction&)
{
    if (!FrameRecorder::recording())
        return;
    // The command's final state is what the screen shows once it has ended.
    if (auto* window = qobject_cast<PlaneWindow*>(planeWindow()))
        FrameRecorder::offer(*window);
    const QString failure = FrameRecorder::takeFailure();
    if (!failure.isEmpty())
        fail("--save-frames: cannot write " + failure, 1);
}

bool ScriptSession::runCommand(const ScriptAction& action)
{
    // The first switch handles the kinds that name no control; the others break out to the lookup
    // below and need an existing one.
    switch (action.kind) {
    case Kind::SaveFrames:
        return saveFrames(action.text);
    case Kind::NoWait:
        noWait_ = true;
        noWaitInForce = true;
        return true;
    case Kind::Stay:
        stay_ = true;
        return true;
    case Kind::Dialog:
        // Only queued: --dialog has to stand before the command that opens the dialog.
        dialogAnswers_.push_back(action.text);
        return true;
    case Kind::Key: {
        QWidget* window = planeWindow();
        if (!window)
            return fail("--key: the program has no plane window");
        pressKey(window);
        return true;
    }
    case Kind::SavePlane:
        return savePlane(action.text);
    case Kind::PrintTexts:
        for (const QString& line : visibleTexts())
            out_ << line.toStdString() << '\n';
        out_.flush();
        return true;
    default:
        break;
    }
    QWidget* control = findControl(action.name);
    if (!control)
        return fail("no control named " + action.name);
    switch (action.kind) {
    case Kind::Set:
        return setText(control, action);
    case Kind::Check:
        return setChecked(control, action);
    case Kind::Click:
        click(control);
        return true;
    case Kind::Print: {
        const std::optional<QString> text = controlText(control);
        if (!text)
            return fail(action.name + " has no text to print");
        out_ << action.name.toStdString() << '=' << text->toStdString() << std::endl;
        return true;
    }
    default:
        return true;
    }
}

bool ScriptSession::setText(QWidget* control, const ScriptAction& action)
{
    if (auto* spin = qobject_cast<SpinEdit*>(control)) {
        spin->setText(action.text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(action.text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) {
            combo->setEditText(action.text);
        } else {
            const int index = combo->findText(action.text);
            if (index < 0)
                return fail(action.name + " has no item " + action.text);
            combo->setCurrentIndex(index);
        }
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        bool whole = false;
        // "2.5" and an empty text are refused; Qt clamps a whole number outside the range, so 250
        // on a 0 to 100 slider becomes 100.
        const int position = action.text.toInt(&whole);
        if (!whole)
            return fail(action.name + " takes a whole number, not " + action.text);
        slider->setValue(position);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        text->setPlainText(action.text);
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
        text->setPlainText(action.text);
    } else {
        return fail(action.name + " is not a field that takes text");
    }
    sendFocusOut(control);
    return true;
}

bool ScriptSession::setChecked(QWidget* control, const ScriptAction& action)
{
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || !button->isCheckable())
        return fail(action.name + " is not a check box or radio button");
    const bool wanted = action.text == "on";
    // A click toggles, so clicking a button already in the wanted state would undo it.
    if (button->isChecked() == wanted)
        return true;
    if (wanted || !button->autoExclusive()) {
        button->click();   // its click handler runs, as when the user clicks it
    } else {
        // An exclusive radio button is never unchecked by a click.
        button->setAutoExclusive(false);
        // With autoExclusive on, Qt would keep the checked button checked. setChecked emits
        // toggled but not clicked, so click handlers do not run on this path.
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    return true;
}

void ScriptSession::click(QWidget* control)
{
    // A button's own click() also toggles it where it is checkable. For other widgets a clicked
    // signal is emitted directly, and mouse events at the centre are the last resort.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else if (hasClickedSignal(control))
        QMetaObject::invokeMethod(control, "clicked", Qt::DirectConnection);
    else
        clickAtCentre(control);
}

bool ScriptSession::saveFrames(const QString& folder)
{
    if (!FrameRecorder::start(folder, qobject_cast<PlaneWindow*>(planeWindow())))
        return fail("--save-frames: cannot make the folder " + folder, 1);
    // Set only after a successful start, so the destructor stops recording only for a session that
    // began it.
    recordsFrames_ = true;
    return true;
}

bool ScriptSession::savePlane(const QString& fileName)
{
    auto* window = qobject_cast<PlaneWindow*>(planeWindow());
    if (!window)
        return fail("--save-plane: the program has no plane window");
    if (!window->saveShownPicture(fileName))
        return fail("--save-plane: cannot write " + fileName, 1);
    return true;
}
