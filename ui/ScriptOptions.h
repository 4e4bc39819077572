#pragma once

#include "ui/Language.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

// The options of the script mode, read from the command line (see ScriptMode.h for what
// each does). One table holds them: the parser reads by it and --help prints it.
struct ScriptAction {
    enum class Kind {
        Set,
        Check,
        Click,
        Enter,
        Key,
        Dialog,
        Print,
        PrintTexts,
        OpenHelp,
        SavePlane,
        NoWait,
        Stay,
        Details,
        SaveFrames,
        Wheel,
        Drag,
        Watch,
        WaitFor
    };
    Kind kind;
    QString name;   // the control (Set, Check, Click, Enter, Print, Watch)
    QString text;   // the text, "on"/"off", the answer, the file or the folder
    std::vector<int> numbers = {};   // Wheel: x, y, notches; Drag: x1, y1, x2, y2, and 1 for the right button
};

struct ScriptParse {
    std::vector<ScriptAction> actions;
    QString error;   // empty when every argument was understood
    std::optional<InterfaceLanguage> language;   // --language, when given
    std::optional<PresentationSize> presentation;   // --presentation, when given
    bool help = false;   // --help: print the options and the controls, run nothing
};

struct ScriptOption {
    const char* name;      // "--set"
    const char* operand;   // "NAME=TEXT", or null when the option takes none
    const char* needs;     // what a malformed operand is told it needs
    const char* summary;   // the line --help prints
    // Adds what the option means to the parse; the message when its operand is malformed.
    std::optional<QString> (*read)(const ScriptOption& option, const std::optional<QString>& operand,
                                   ScriptParse& parse);
};

std::span<const ScriptOption> scriptOptions();

// Reads the script options from the arguments left after Qt took its own (argv[0] excluded).
ScriptParse parseScript(const QStringList& arguments);
