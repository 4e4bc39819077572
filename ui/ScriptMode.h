#pragma once

#include "ui/Language.h"

#include <QString>
#include <QStringList>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// The script mode shared by every program (options carried out in order once the windows
// exist; the program exits after the last unless --stay is among them):
//   --set NAME=TEXT      type TEXT into the edit field, combo box or spin edit NAME (its change
//                        event runs), then the focus leaves it (its focus-leave event runs);
//                        a track bar (slider) takes TEXT as its position
//   --check NAME=on|off  set a check box or radio button (its click runs when the state changes)
//   --click NAME         click the button, label or image NAME; its handler runs to its end
//   --key                press a key in the plane window; a command waiting for a key takes
//                        the next --key as its key
//   --dialog ANSWER      answer the next colour or save dialog: #RRGGBB, a file name, or cancel
//   --print NAME         print NAME=TEXT on stdout (an edit's text, a label's caption, a spin
//                        edit's text, a combo box's text, on/off for a check box or radio
//                        button, a track bar's position, a group's or a window's caption)
//   --print-texts        print every text the shown windows show, one line each (see
//                        VisibleTexts.h)
//   --save-plane FILE    write what the plane window shows as a 24-bit BMP (PNG for *.png)
//   --save-frames DIR    from here on write every picture the plane window shows into DIR
//                        as frame-00001.png, ... (see FrameRecorder.h)
//   --no-wait            from here on pauses, timer ticks and key waits take no time
//   --stay               keep running after the last action
//   --language LANGUAGE  the interface language of this run: original, cs or en (not an
//                        action: alone it starts the program as usual, in that language);
//                        a script without it runs in original whatever language is stored
// NAME is the control's objectName, looked up among all top-level widgets and their
// children. While the actions run, every message box prints "error: TEXT" on stderr and
// counts as answered with OK. Exit status 0 when the actions ran, 2 when an option is
// malformed or names no control (a message on stderr says which), 1 when a picture could
// not be written (a picture or a frame).
struct ScriptAction {
    enum class Kind { Set, Check, Click, Key, Dialog, Print, PrintTexts, SavePlane, NoWait, Stay, SaveFrames };
    Kind kind;
    QString name;   // the control (Set, Check, Click, Print)
    QString text;   // the text, "on"/"off", the answer, the file or the folder
};

struct ScriptParse {
    std::vector<ScriptAction> actions;
    QString error;   // empty when every argument was understood
    std::optional<InterfaceLanguage> language;   // --language, when given
};

// Reads the script options from the arguments left after Qt took its own (argv[0] excluded).
ScriptParse parseScript(const QStringList& arguments);

// Finds the control NAME among all top-level widgets (the widget itself or a descendant).
QWidget* findControl(const QString& name);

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
    void reportBox(const std::string& text);            // prints "error: TEXT" on stderr
    std::optional<QString> takeDialogAnswer();           // the oldest --dialog answer not used
    bool takeKeyAction();                                // consumes the next action if it is --key

private:
    bool runAction(const ScriptAction& action);
    bool runCommand(const ScriptAction& action);
    bool setText(QWidget* control, const ScriptAction& action);
    bool setChecked(QWidget* control, const ScriptAction& action);
    void click(QWidget* control);
    bool savePlane(const QString& fileName);
    bool saveFrames(const QString& folder);
    void frameAfterAction(const ScriptAction& action);
    bool fail(const QString& message, int exitCode = 2);

    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    std::vector<QString> dialogAnswers_;
    std::size_t nextAnswer_ = 0;
    std::ostream& out_;
    std::ostream& err_;
    bool noWait_ = false;
    bool stay_ = false;
    int exitCode_ = 0;
    ScriptSession* previous_;
    bool noWaitBefore_;
    bool recordsFrames_ = false;
};

// Whether --no-wait is in force: from that action until the session ends (its destructor;
// under --stay the session lives through the event loop).
bool scriptNoWait();
