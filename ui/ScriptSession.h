#pragma once

#include "ui/ScriptOptions.h"

#include <QString>

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One run of script actions. While it runs it is the current session, which the message
// boxes, dialogs and the event pump consult.
class ScriptSession {
public:
    ScriptSession(std::vector<ScriptAction> actions, std::ostream& out, std::ostream& err);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    // The session whose actions are running now, or null.
    static ScriptSession* current();

    // Carries out the actions in order; 0, or 2 at the first action that names no control
    // or cannot be done. Nothing after that action runs.
    int run();
    bool stay() const { return stay_; }
    bool noWait() const { return noWait_; }

    // For the boxes, dialogs and the pump while the actions run:
    // Prints "error: TEXT" on stderr, then under --details "detail: DETAIL" unless the detail
    // is empty.
    void reportBox(const std::string& text, const std::string& detail = {});
    std::optional<QString> takeDialogAnswer();           // the oldest --dialog answer not used
    bool takeKeyAction();                                // consumes the next action if it is --key

private:
    bool runAction(const ScriptAction& action);
    bool runCommand(const ScriptAction& action);
    bool runOnControl(const ScriptAction& action);
    bool pressKey();
    bool moveMouse(const ScriptAction& action);
    bool printTexts();
    bool savePlane(const QString& fileName);
    bool saveFrames(const QString& folder);
    bool watch(const QString& name);
    bool waitFor(const QString& fileName);
    void frameAfterAction();
    bool fail(const QString& message, int exitCode = 2);

    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    std::vector<QString> dialogAnswers_;
    std::size_t nextAnswer_ = 0;
    std::ostream& out_;
    std::ostream& err_;
    bool noWait_ = false;
    bool stay_ = false;
    bool details_ = false;
    int exitCode_ = 0;
    ScriptSession* previous_;
    bool noWaitBefore_;
    bool recordsFrames_ = false;
    // --watch: a control and the text last printed for it, looked at by one timer.
    struct Watched {
        QPointer<QWidget> control;
        QString name;
        QString shown;
    };
    std::vector<Watched> watched_;
    std::unique_ptr<QTimer> watchTimer_;
};

// Whether --no-wait is in force: from that action until the session ends (its destructor;
// under --stay the session lives through the event loop).
bool scriptNoWait();
