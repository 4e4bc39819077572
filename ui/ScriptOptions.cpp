/*
 * Turns the command-line arguments into a list of actions, in the order given, without carrying
 * any out. parseScript looks each argument up in one table, takes the next argument as the operand
 * when the row names one, and calls the row's read function. That function checks the operand and
 * either appends an action or sets a field that concerns the whole run. It answers nothing on
 * success and a message otherwise; the first message ends the parsing, and what was read before it
 * is dropped.
 */
#include "ui/ScriptOptions.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

using Kind = ScriptAction::Kind;
using Operand = std::optional<QString>;
using Outcome = std::optional<QString>;

// Gives for instance "--click needs a control name". Only readers whose rows fill in `needs` call
// it; the field is null in the rows without an operand.
QString needs(const ScriptOption& option)
{
    return QString::fromLatin1(option.name) + " needs " + QString::fromLatin1(option.needs);
}

// The parts of NAME=TEXT; nothing when there is no '=' or no name.
std::optional<std::pair<QString, QString>> splitAssignment(const QString& argument)
{
    // The first '=' splits, so TEXT may hold more of them: "F=x=2" gives "F" and "x=2", and "F="
    // gives an empty text. No '=' (-1) and no name before it (0) both fail the test below.
    const qsizetype equals = argument.indexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    return std::pair{argument.left(equals), argument.mid(equals + 1)};
}

// A leading '#' demands exactly six hex digits, so "#12345" is refused. Any other text that is not
// empty passes, "cancel" and file names alike; a file name cannot start with '#'.
bool isDialogAnswer(const Operand& answer)
{
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!answer || answer->isEmpty())
        return false;
    return !answer->startsWith(u'#') || colour.match(*answer).hasMatch();
}

// A control's name or a folder: an option in its place means the operand was left out.
bool isName(const Operand& operand) { return operand && !operand->isEmpty() && !operand->startsWith("--"); }

// Unlike isName it accepts a leading "--", so an option standing directly behind is taken as the
// file name.
bool isFileName(const Operand& operand) { return operand && !operand->isEmpty(); }

// A template because the table holds plain function pointers: each kind gets its own function with
// the signature of ScriptOption::read.
template <Kind kind>
Outcome readAlone(const ScriptOption&, const Operand&, ScriptParse& parse)
{
    parse.actions.push_back({kind, {}, {}});
    return std::nullopt;
}

Outcome readSet(const ScriptOption& option, const Operand& operand, ScriptParse& parse)
{
    // A missing operand and one without a usable '=' end in the same message.
    const auto assignment = operand ? splitAssignment(*operand) : std::nullopt;
    if (!assignment)
        return needs(option);
    parse.actions.push_back({Kind::Set, assignment->first, assignment->second});
    return std::nullopt;
}

Outcome readCheck(const ScriptOption& option, const Operand& operand, ScriptParse& parse)
{
    const auto assignment = operand ? splitAssignment(*operand) : std::nullopt;
    if (!assignment)
        return needs(option);
    // Compared exactly, so "On" or "1" is refused. The session relies on this: it takes whatever
    // is not "on" as off.
    if (assignment->second != "on" && assignment->second != "off")
        return "--check " + *operand + ": the state is on or off";
    parse.actions.push_back({Kind::Check, assignment->first, assignment->second});
    return std::nullopt;
}

// An option with one operand: a control's name (--click, --print), else the action's text.
template <Kind kind, bool (*valid)(const Operand&)>
Outcome readOperand(const ScriptOption& option, const Operand& operand, ScriptParse& parse)
{
    if (!valid(operand))
        return needs(option);
    // Kinds that name a control put the operand in `name`, the others in `text`. A new kind that
    // names a control has to join this list, or the session looks up an empty name.
    if (kind == Kind::Click || kind == Kind::Enter || kind == Kind::Print || kind == Kind::Watch)
        parse.actions.push_back({kind, *operand, {}});
    else
        parse.actions.push_back({kind, {}, *operand});
    return std::nullopt;
}

// Whole numbers separated by commas, `count` of them; nothing when the text is not that.
std::optional<std::vector<int>> wholeNumbers(const QString& text, qsizetype count)
{
    // Empty parts are kept, so "1,,3" counts as three and fails below at the empty one.
    const QStringList parts = text.split(u',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        // toInt fails on a number too large for int as well. The trimmed comparison refuses
        // spaces: "5, 6,1" has the right count but stops at " 6".
        if (!ok || part.trimmed() != part)
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

Outcome readWheel(const ScriptOption& option, const Operand& operand, ScriptParse& parse)
{
    const auto numbers = operand ? wholeNumbers(*operand, 3) : std::nullopt;
    if (!numbers)
        return needs(option);
    // Exactly three numbers are certain here; ScriptSession::moveMouse indexes them without
    // checking.
    parse.actions.push_back({Kind::Wheel, {}, *operand, *numbers});
    return std::nullopt;
}

// X1,Y1,X2,Y2 and an optional button: left (the default) zooms, right pans.
Outcome readDrag(const ScriptOption& option, const Operand& operand, ScriptParse& parse)
{
    if (!operand)
        return needs(option);
    QString corners = *operand;
    int right = 0;
    // Looks at the part after the last comma. "10,20,30,40,right" loses ",right" and sets right to
    // 1; in "10,20,30,40" the last part is "40", so the corners stay whole. "10,20,30,40,up" also
    // stays whole, and its five parts fail the count of four.
    const qsizetype lastComma = corners.lastIndexOf(u',');
    const QString button = lastComma >= 0 ? corners.mid(lastComma + 1) : QString();
    if (button == QLatin1String("left") || button == QLatin1String("right")) {
        right = button == QLatin1String("right");
        corners.truncate(lastComma);
    }
    auto numbers = wholeNumbers(corners, 4);
    if (!numbers)
        return needs(option);
    // The button goes in as a fifth number even when none was written, since moveMouse reads n[4]
    // for every drag.
    numbers->push_back(right);
    parse.actions.push_back({Kind::Drag, {}, *operand, *numbers});
    return std::nullopt;
}

Outcome readLanguage(const ScriptOption& option, const Operand& operand, ScriptParse& parse)
{
    // Sets a field instead of adding an action, so its place among the other options does not
    // matter, and a later --language replaces an earlier one.
    parse.language = operand ? languageFromName(*operand) : std::nullopt;
    if (!parse.language)
        return needs(option);
    return std::nullopt;
}

Outcome readPresentation(const ScriptOption& option, const Operand& operand, ScriptParse& parse)
{
    // Works like readLanguage: one value for the whole run, the last one given counting.
    parse.presentation = operand ? presentationFromText(*operand) : std::nullopt;
    if (!parse.presentation)
        return needs(option);
    return std::nullopt;
}

Outcome readHelp(const ScriptOption&, const Operand&, ScriptParse& parse)
{
    // Only marks the request; parsing goes on, so a malformed option after --help is still
    // reported as an error.
    parse.help = true;
    return std::nullopt;
}

// In the order --help lists them.
constexpr ScriptOption options[] = {
    {"--set", "NAME=TEXT", "NAME=TEXT", "type TEXT into the field NAME (its change event runs), then leave it",
     readSet},
    {"--check", "NAME=on|off", "NAME=on|off", "set the check box or radio button NAME (clicked when the state changes)",
     readCheck},
    {"--click", "NAME", "a control name", "click the button, label or image NAME; its handler runs to its end",
     readOperand<Kind::Click, isName>},
    {"--enter", "NAME", "a control name", "press Enter in the field NAME: it runs the command of the field's group",
     readOperand<Kind::Enter, isName>},
    {"--key", nullptr, nullptr, "press a key in the plane window (a command waiting for a key takes it)",
     readAlone<Kind::Key>},
    {"--dialog", "ANSWER", "#RRGGBB, a file name or cancel",
     "answer the next colour, save or print dialog: #RRGGBB, a file name or cancel",
     readOperand<Kind::Dialog, isDialogAnswer>},
    {"--print", "NAME", "a control name", "print NAME=TEXT on stdout: the text, caption, on/off or position",
     readOperand<Kind::Print, isName>},
    {"--watch", "NAME", "a control name",
     "from here on print NAME=TEXT on stdout now and whenever the text changes (under --stay too)",
     readOperand<Kind::Watch, isName>},
    {"--wait-for", "FILE", "a file name",
     "handle the mouse and the keys as usual until FILE exists, then go on with the next action",
     readOperand<Kind::WaitFor, isFileName>},
    {"--print-texts", nullptr, nullptr, "print every text the shown windows show, one line each",
     readAlone<Kind::PrintTexts>},
    {"--open-help", nullptr, nullptr, "open the help window, as F1 does (--print-texts then prints its text too)",
     readAlone<Kind::OpenHelp>},
    {"--save-plane", "FILE", "a file name",
     "write what the plane window shows as a 24-bit BMP (PNG for *.png, PDF for *.pdf)",
     readOperand<Kind::SavePlane, isFileName>},
    {"--save-frames", "DIR", "a folder", "from here on write every picture the plane window shows into DIR as PNG",
     readOperand<Kind::SaveFrames, isName>},
    {"--no-wait", nullptr, nullptr, "from here on pauses, timer ticks and key waits take no time",
     readAlone<Kind::NoWait>},
    {"--wheel", "X,Y,NOTCHES", "X,Y,NOTCHES (whole numbers)",
     "turn the wheel over picture pixel X,Y: NOTCHES > 0 zoom the world window in, < 0 out", readWheel},
    {"--drag", "X1,Y1,X2,Y2[,left|right]", "X1,Y1,X2,Y2[,left|right] (whole numbers)",
     "drag over the picture in picture pixels: left zooms to the rectangle, right pans", readDrag},
    {"--stay", nullptr, nullptr, "keep running after the last action", readAlone<Kind::Stay>},
    {"--details", nullptr, nullptr,
     "from here on a box's detail (where a formula goes wrong) follows its error line as \"detail: TEXT\"",
     readAlone<Kind::Details>},
    {"--language", "LANGUAGE", "original, cs or en", "the interface language of this run: original, cs or en",
     readLanguage},
    {"--presentation", "PERCENT", "100, 150 or 200",
     "the size of this run: 100 as designed, 150 larger text, 200 everything doubled", readPresentation},
    {"--help", nullptr, nullptr, "print this help and exit", readHelp},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ScriptOption> scriptOptions() { return options; }

ScriptParse parseScript(const QStringList& arguments)
{
    ScriptParse parse;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The whole argument must equal the name, case included: "--set=NAME=x" is an unknown
        // option.
        const auto* option = std::find_if(std::begin(options), std::end(options),
                                          [&](const ScriptOption& o) { return argument == QLatin1String(o.name); });
        // Starts as a failure; a matching row replaces it with the answer of its reader.
        Outcome malformed = "unknown option " + argument;
        if (option != std::end(options)) {
            Operand operand;
            // The next argument is consumed whatever it looks like, and the reader judges it: in
            // "--print --stay", isName refuses "--stay". After the last argument the operand stays
            // empty, which the readers report too.
            if (option->operand && i + 1 < arguments.size())
                operand = arguments[++i];
            malformed = option->read(*option, operand, parse);
        }
        if (malformed) {
            // A fresh parse carries the message alone, so no action, language or help flag read
            // earlier reaches the caller.
            ScriptParse refused;
            refused.error = *malformed;
            return refused;
        }
    }
    return parse;
}
