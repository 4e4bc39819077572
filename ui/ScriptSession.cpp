/*
 * Carries the parsed actions out one after another on the program's live windows, writing values
 * to one stream and failures to the other. run() and takeKeyAction() advance the same position,
 * next_: when an action starts a command that waits for a key, the actions behind it run nested
 * inside that wait until a --key ends it. The first failure fixes the exit code, which stops both
 * loops. Dialog answers are queued ahead of the dialogs that take them, and watched texts are
 * still printed by a timer after run() has returned.
 */
#include "ui/ScriptSession.h"

#include "ui/EnterKey.h"
#include "ui/FrameRecorder.h"
#include "ui/HelpWindow.h"
#include "ui/PlaneWindow.h"
#include "ui/ScriptWidgets.h"
#include "ui/VisibleTexts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>

#include <ostream>

namespace {

// Set only while run() is at work; null when no session is running.
ScriptSession* runningSession = nullptr;
// Kept apart from runningSession because it outlasts run(): the destructor puts the earlier value
// back.
bool noWaitInForce = false;

using Kind = ScriptAction::Kind;

// Looked up afresh at each use and null when there is no such control, so callers test the result
// or its cast.
QWidget* planeWindow() { return findControl(QStringLiteral("Draw2D")); }

// The kinds after which a frame is offered to the recorder; the others leave the picture's
// recording alone.
bool isCommand(Kind kind)
{
    return kind == Kind::Set || kind == Kind::Check || kind == Kind::Click || kind == Kind::Enter ||
           kind == Kind::Key || kind == Kind::Wheel || kind == Kind::Drag;
}

}  // namespace

bool scriptNoWait() { return noWaitInForce; }

// The streams have to outlive the session, because the watch timer may write to out_ after run()
// has returned.
ScriptSession::ScriptSession(std::vector<ScriptAction> actions, std::ostream& out, std::ostream& err)
    : actions_(std::move(actions)), out_(out), err_(err), previous_(nullptr), noWaitBefore_(noWaitInForce)
{
}

ScriptSession::~ScriptSession()
{
    // run() normally has restored the pointer already; this covers a session that goes away while
    // still the current one.
    if (runningSession == this)
        runningSession = previous_;
    // Stops only a recording this session started itself.
    if (recordsFrames_)
        FrameRecorder::stop();
    // --no-wait lasts as long as the session (through the event loop under --stay).
    noWaitInForce = noWaitBefore_;
}

ScriptSession* ScriptSession::current() { return runningSession; }

int ScriptSession::run()
{
    previous_ = runningSession;
    runningSession = this;
    // next_ moves on before the action runs, so a nested takeKeyAction() continues with the
    // following action instead of repeating this one.
    while (next_ < actions_.size() && exitCode_ == 0)
        runAction(actions_[next_++]);
    // Collects a write failure that no command has picked up yet, while it can still change the
    // exit code.
    const QString frameFailure = FrameRecorder::takeFailure();
    if (!frameFailure.isEmpty())
        fail("--save-frames: cannot write " + frameFailure, 1);
    runningSession = previous_;
    return exitCode_;
}

// Returns false so that callers can write `return fail(...)`. Later failures are still printed,
// but the first exit code stays.
bool ScriptSession::fail(const QString& message, int exitCode)
{
    err_ << "script: " << message.toStdString() << std::endl;
    if (exitCode_ == 0)
        exitCode_ = exitCode;
    return false;
}

// Leaves the exit code alone: a message box does not stop the script.
void ScriptSession::reportBox(const std::string& text, const std::string& detail)
{
    err_ << "error: " << text << std::endl;
    if (details_ && !detail.empty())
        err_ << "detail: " << detail << std::endl;
}

// Answers are used up in the order given, so a --dialog has to stand before the action that opens
// its dialog. With "--dialog #112233 --dialog cancel" the first dialog gets the colour, the second
// cancel, and a third gets nothing.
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
    // Looks ahead before running anything: without a --key to come, the remaining actions stay for
    // run(). In "--click A --key --print B" a wait inside the click finds next_ at 1, runs the
    // --key and leaves next_ at 2, so --print B follows once the click has ended.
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
    // Reached when an action failed before the --key, so the wait got no key.
    return false;
}

bool ScriptSession::runAction(const ScriptAction& action)
{
    const bool done = runCommand(action);
    if (isCommand(action.kind))
        frameAfterAction();
    return done;
}

void ScriptSession::frameAfterAction()
{
    if (!FrameRecorder::recording())
        return;
    // The command's final state is what the screen shows once it has ended.
    if (auto* window = qobject_cast<PlaneWindow*>(planeWindow()))
        FrameRecorder::offer(*window);
    // Asked after each command, so a frame that cannot be written stops the script there with
    // status 1.
    const QString failure = FrameRecorder::takeFailure();
    if (!failure.isEmpty())
        fail("--save-frames: cannot write " + failure, 1);
}

bool ScriptSession::runCommand(const ScriptAction& action)
{
    switch (action.kind) {
    case Kind::SaveFrames: return saveFrames(action.text);
    case Kind::NoWait:
        noWait_ = true;
        // The member belongs to this session; the global is what scriptNoWait() answers.
        noWaitInForce = true;
        return true;
    case Kind::Stay: stay_ = true; return true;
    case Kind::Details: details_ = true; return true;
    // Only queued here; takeDialogAnswer() hands it out later.
    case Kind::Dialog: dialogAnswers_.push_back(action.text); return true;
    case Kind::Key: return pressKey();
    case Kind::Wheel:
    case Kind::Drag: return moveMouse(action);
    case Kind::SavePlane: return savePlane(action.text);
    case Kind::PrintTexts: return printTexts();
    case Kind::OpenHelp: HelpWindow::open(); return true;
    case Kind::Watch: return watch(action.name);
    case Kind::WaitFor: return waitFor(action.text);
    case Kind::Set:
    case Kind::Check:
    case Kind::Click:
    case Kind::Enter:
    case Kind::Print: return runOnControl(action);
    }
    return true;
}

bool ScriptSession::runOnControl(const ScriptAction& action)
{
    // Looked up when the action runs, not when the script is parsed, so a control that an earlier
    // action created is found.
    QWidget* control = findControl(action.name);
    if (!control)
        return fail("no control named " + action.name);
    // Stays empty on success; otherwise it holds the reason, printed after the control's name.
    QString refused;
    switch (action.kind) {
    case Kind::Set: refused = setControlText(control, action.text); break;
    case Kind::Check: refused = setControlChecked(control, action.text == "on"); break;
    case Kind::Click: clickControl(control); break;
    case Kind::Enter:
        if (!pressEnter(control))
            refused = QStringLiteral("runs no command on Enter");
        break;
    // Only Print arrives here, the one kind left of those runCommand sends.
    default: {
        const std::optional<QString> text = controlText(control);
        if (!text)
            return fail(action.name + " has no text to print");
        out_ << action.name.toStdString() << '=' << text->toStdString() << std::endl;
    }
    }
    if (!refused.isEmpty())
        return fail(action.name + ' ' + refused);
    return true;
}

bool ScriptSession::pressKey()
{
    QWidget* window = planeWindow();
    if (!window)
        return fail("--key: the program has no plane window");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // sendEvent returns after the window has handled the event, so the press is dealt with before
    // the release, and both before the next action.
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(window, &release);
    return true;
}

// Through the plane window's own handlers of the wheel and of drags, in picture pixels.
bool ScriptSession::moveMouse(const ScriptAction& action)
{
    auto* window = qobject_cast<PlaneWindow*>(planeWindow());
    const QString option = action.kind == Kind::Wheel ? QStringLiteral("--wheel") : QStringLiteral("--drag");
    if (!window)
        return fail(option + ": the program has no plane window");
    // The parser guarantees three numbers for a wheel and five for a drag, the fifth being 1 for a
    // pan.
    const std::vector<int>& n = action.numbers;
    if (action.kind == Kind::Wheel)
        window->turnWheel(QPoint(n[0], n[1]), n[2]);
    else
        window->dragPicture(QPoint(n[0], n[1]), QPoint(n[2], n[3]), n[4] ? PictureDrag::Pan : PictureDrag::Zoom);
    return true;
}

bool ScriptSession::printTexts()
{
    for (const QString& line : visibleTexts())
        out_ << line.toStdString() << '\n';
    out_.flush();
    return true;
}

bool ScriptSession::saveFrames(const QString& folder)
{
    if (!FrameRecorder::start(folder, qobject_cast<PlaneWindow*>(planeWindow())))
        return fail("--save-frames: cannot make the folder " + folder, 1);
    // Set only after a successful start, since the destructor stops the recorder by this flag.
    recordsFrames_ = true;
    return true;
}

bool ScriptSession::savePlane(const QString& fileName)
{
    auto* window = qobject_cast<PlaneWindow*>(planeWindow());
    if (!window)
        return fail("--save-plane: the program has no plane window");
    if (const std::optional<QString> reason = window->saveShownPicture(fileName))
        return fail("--save-plane: cannot write " + fileName + ": " + *reason, 1);
    return true;
}

// Looked at a few times a display frame: a change shows on stdout about when on the screen.
bool ScriptSession::watch(const QString& name)
{
    QWidget* control = findControl(name);
    if (!control)
        return fail("no control named " + name);
    const std::optional<QString> text = controlText(control);
    if (!text)
        return fail(name + " has no text to print");
    out_ << name.toStdString() << '=' << text->toStdString() << std::endl;
    // The text just printed is the one the timer compares with, so it is not printed twice.
    watched_.push_back({control, name, *text});
    // One timer serves all watched controls; a further --watch only adds to the list.
    if (watchTimer_)
        return true;
    watchTimer_ = std::make_unique<QTimer>();
    watchTimer_->setInterval(20);
    QObject::connect(watchTimer_.get(), &QTimer::timeout, [this] {
        for (Watched& w : watched_) {
            const std::optional<QString> now = w.control ? controlText(w.control) : std::nullopt;
            // Compares texts every 20 ms at best, and only while events are handled: a text that
            // changes and changes back between two looks prints nothing.
            if (now && *now != w.shown) {
                w.shown = *now;
                out_ << w.name.toStdString() << '=' << now->toStdString() << std::endl;
            }
        }
    });
    watchTimer_->start();
    return true;
}

// Events are handled as in the event loop meanwhile: the user's (or a test's) real mouse and
// keys run their commands nested here.
bool ScriptSession::waitFor(const QString& fileName)
{
    QEventLoop loop;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (QFileInfo::exists(fileName))
            loop.quit();
    });
    // A file that is already there needs no event loop; otherwise the loop runs, without a time
    // limit, until a look finds the file.
    if (QFileInfo::exists(fileName))
        return true;
    look.start();
    loop.exec();
    return true;
}
