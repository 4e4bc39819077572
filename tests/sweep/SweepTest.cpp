// Every text field of every program gets each hostile text in turn, then every command of
// the panel runs once, through the program's script mode. The program must answer with a
// message or a changed picture, end within a bound, never crash or report a sanitizer
// fault, and leave only complete pictures behind in its (temporary) working folder.

#include "plane/Bitmap.h"
#include "plane/BmpFile.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------
// The hostile texts.

struct HostileText {
    std::string name;
    std::string text;
};

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

const std::vector<HostileText>& hostileTexts()
{
    static const std::vector<HostileText> texts = {
        {"empty", ""},
        {"blanks", "   "},
        {"1e5", "1e5"},
        {"1..5", "1..5"},
        {"comma", ","},
        {"minus", "-"},
        {"zero", "0"},
        {"1/0", "1/0"},
        {"nan", "nan"},
        {"inf", "inf"},
        {"400 digits", repeated("1234567890", 40)},
        {"256 opening parentheses", std::string(256, '(')},
        // A well-formed sum far longer than any compiled program may be.
        {"20000 characters", repeated("x+", 9999) + "x "},
        {"diacritics", "ěščřžýáíéůú ĚŠČŘŽÝÁÍÉŮÚ äöüß"},
        {"control characters", "1\x01\x02\t\x1b[2J\x7f\r\n2"},
    };
    return texts;
}

// ---------------------------------------------------------------------------------------
// The panels: the fields a user can type into and the commands, per program.

struct Field {
    std::string name;
    // Table entries after which the commands may rightly show nothing and say nothing ("*":
    // every entry), e.g. a string taken as typed, or a text the program by design does not
    // report. The reason stands beside each in the table.
    std::vector<std::string> mayShowNothing = {};
    // Table entries replaced for this field: entry name -> text (the reason beside it).
    std::map<std::string, std::string> replacements = {};
    // Table entries that start a run meant to go on until the user stops it: the case
    // passes when the program is still running, unharmed, after a short bound.
    std::vector<std::string> runsUntilStopped = {};

    bool quietAllowed(const std::string& text) const
    {
        return std::find(mayShowNothing.begin(), mayShowNothing.end(), "*") != mayShowNothing.end() ||
               std::find(mayShowNothing.begin(), mayShowNothing.end(), text) != mayShowNothing.end();
    }
};

struct Command {
    std::string label;
    std::vector<std::string> arguments;   // script options, e.g. {"--click", "Button1"}
};

struct Panel {
    std::string program;
    std::vector<Field> fields;             // empty: one case with the default fields
    std::vector<Command> commands;         // in this order: stop and clear first, drawings after
    std::vector<std::string> exitCommand;  // runs last
    bool hasPlane = true;
    std::vector<std::string> outputs = {}; // without a plane: the fields that show results
    std::vector<std::string> setup = {};   // script options before the text is typed
    std::vector<std::string> writes = {};  // pictures the commands write into the working folder
};

Command click(const std::string& name) { return {name, {"--click", name}}; }

Command clickAnswering(const std::string& name, const std::string& answer)
{
    return {name + " (dialog " + answer + ")", {"--dialog", answer, "--click", name}};
}

const std::vector<Panel>& panels()
{
    // Whole numbers written with an exponent, small enough for the per-case bound: "1e5"
    // there means 10^5 curves, turns or segments, minutes of legitimate drawing.
    static const std::map<std::string, std::string> exponent1 = {{"1e5", "1e1"}};
    static const std::map<std::string, std::string> exponent0 = {{"1e5", "1e0"}};
    static const std::map<std::string, std::string> exponent4 = {{"1e5", "1e4"}};
    // A program a block, its fields and commands laid out by hand.
    // clang-format off
    static const std::vector<Panel> table = {
        // A step of k of 0 draws frame after frame until "stop" is pressed, by design.
        {"curveplot",
         {{"EditFce"}, {"EditDefX1"}, {"EditDefX2"}, {"EditX"}, {"EditY"}, {"Editt1"}, {"Editt2"},
          {"Edit_Polar"}, {"Editt1_Pol"}, {"Editt2_pol"}, {"EditImpl"}, {"EditIx1"}, {"EditIx2"},
          {"EditIy1"}, {"EditIy2"}, {"Editk1"}, {"EditK2"}, {"Edithk", {}, {}, {"zero"}}, {"EditX1"}, {"EditX2"},
          {"EditY1"}, {"EditY2"}},
         {click("Button3"), click("Button5"), clickAnswering("Button4", "#336699"), click("ButtonF"),
          click("ButtonX"), click("ButtonY"), click("ButtonR"), click("Button0"),
          clickAnswering("Button1", "saved.bmp")},
         {"--click", "Button2"}, true, {}, {}, {"saved.bmp"}},
        {"radiusplot",
         {{"EditEq"}, {"EditX1"}, {"EditX2"}, {"EditY1"}, {"EditY2"}, {"EditFi1"}, {"EditFi2"}, {"EditSeg", {}, exponent4}},
         {click("Button3"), clickAnswering("Button4", "#336699"), click("Button1"),
          {"Button1 by arc", {"--check", "RadioButton2=on", "--click", "Button1"}},
          {"Button1 by area with areas", {"--check", "RadioButton3=on", "--check", "CheckBox2=on", "--click", "Button1"}}},
         {"--click", "Button2"}},
        {"familyplot",
         {{"EditFunction"}, {"EditC1"}, {"EditC2", {}, exponent1}, {"EditStep"}, {"EditX1"}, {"EditX2"},
          {"EditY1"}, {"EditY2"}, {"EditSeg"}},
         {click("Button1")},
         {"--click", "Button2"}},
        {"levelsets",
         {{"EditEq"}, {"EditMaxLevels"}, {"EditX1"}, {"EditX2"}, {"EditY1"}, {"EditY2"}},
         {click("Button3"), click("Button1")},
         {"--click", "Button2"}},
        // EditMaxLevels is hidden here: nobody can type into it.
        {"zeroset",
         {{"EditEq"}, {"EditX1"}, {"EditX2"}, {"EditY1"}, {"EditY2"}},
         {click("Button3"), click("Button4"), click("Button1")},
         {"--click", "Button2"}},
        // EditY2 is disabled (computed from the others). A window edge at 1e5 leaves the
        // figure (around the origin) outside the window: nothing to see, rightly.
        {"wheeltrace",
         {{"EditX1", {"1e5"}}, {"EditX2", {"1e5"}}, {"EditY1", {"1e5"}}, {"EditR0", {}, exponent1}, {"EditR1"},
          {"EditP"}, {"EditN", {}, exponent0}, {"EditV2"}},
         {click("Button2"), click("Start_Button"), click("StaticText3"), click("StaticText19"),
          {"Start_Button again", {"--click", "Start_Button"}}},
         {"--click", "Button1"}},
        // The default plant is smaller than a pixel; the preset "Plant 1" is drawn visibly.
        // The rules and the axiom are strings taken as typed; a window, length or random
        // text the engine rejects is not reported (its value is used), so those may show
        // nothing too. The presets themselves would overwrite the typed text.
        {"lsysplants",
         {{"EditAxiom", {"*"}}, {"EditRuleF", {"*"}}, {"EditRuleG", {"*"}}, {"EditAngle"}, {"EditLength", {"*"}},
          {"SpinEdit1"}, {"EditRandom", {"*"}}, {"EditX1", {"*"}}, {"EditX2", {"*"}}, {"EditY1", {"*"}},
          {"EditY2", {"*"}}},
         {click("Button2"), click("Button3"), click("Button1")},
         {"--click", "Button4"}, true, {}, {"--click", "RadioButton2"}},
        {"trifractal", {{"SpinEdit1"}}, {click("Button1")}, {"--click", "Button2"}},
        {"peanopuzzle", {}, {click("Button1")}, {"--click", "Button2"}, true, {}, {}, {"podklad.bmp"}},
        {"halfcircles", {{"Edit1"}, {"SpinEdit1"}}, {click("Button1")}, {}},
        // EditK and EditS show results; the summation overwrites them.
        {"seriescheck",
         {{"EditN1"}, {"ComboBox1"}, {"ComboBox2"}, {"EditK"}, {"EditS"}},
         {click("Button1"), click("Button2")},
         {"--click", "Button3"}, true, {}, {}, {"obr.bmp"}},
        // The result fields are overwritten by the computation.
        {"mulcalc",
         {{"SpinEdit1"}, {"Edit1"}, {"EditPodil"}},
         {click("Button3"), click("Button1")},
         {"--click", "Button2"}, false, {"Edit1", "EditPodil"}},
        {"sumorder",
         {{"SpinEdit1"}, {"EditZleva"}, {"EditZprava"}},
         {click("Button1")},
         {"--click", "Button2"}, false, {"EditZleva", "EditZprava"}},
        {"termsum",
         {{"EditN"}, {"EditZprava"}},
         {click("Button1")},
         {"--click", "Button2"}, false, {"EditZprava"}},
    };
    // clang-format on
    return table;
}

// ---------------------------------------------------------------------------------------
// Known failures: cases that fail because of a fault in the program, not in this sweep.
// Each stays here, with what happens, until the program is fixed; then the entry goes.
// The field "" means the case without a typed text (a program without fields).

struct KnownFailure {
    std::string program;
    std::string field;
    std::string text;     // name of the table entry
    std::string reason;
};

const std::vector<KnownFailure>& knownFailures()
{
    static const std::vector<KnownFailure> list = {};
    return list;
}

const KnownFailure* knownFailure(const std::string& program, const std::string& field, const std::string& text)
{
    for (const KnownFailure& k : knownFailures())
        if (k.program == program && k.field == field && k.text == text)
            return &k;
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Running one program.

struct BuiltProgram {
    const char* name;
    const char* path;
};

const BuiltProgram builtPrograms[] = {
#include "BuiltPrograms.inc"
    {nullptr, nullptr}};

std::vector<BuiltProgram> programsInThisBuild()
{
    std::vector<BuiltProgram> list;
    for (const BuiltProgram& p : builtPrograms)
        if (p.name)
            list.push_back(p);
    return list;
}

// The bound of one case; the sanitizer build runs the programs several times slower.
int caseTimeoutSeconds()
{
    if (const char* s = std::getenv("SWEEP_CASE_TIMEOUT"))
        return std::max(1, std::atoi(s));
#if defined(__SANITIZE_ADDRESS__)
    return 40;
#else
    return 20;
#endif
}

int parallelCases()
{
    if (const char* s = std::getenv("SWEEP_JOBS"))
        return std::max(1, std::atoi(s));
    return 2;
}

struct Run {
    bool timedOut = false;
    int signal = 0;
    int exitCode = 0;
    std::string output;   // stdout and stderr, in the order written
    double seconds = 0;
};

// One run: the program in the case's own folder and locale, stdout and stderr together in
// the order written (a sanitizer's report beside what led to it).
Run runInFolder(const std::string& executable, const std::vector<std::string>& arguments, const fs::path& folder,
                int timeoutSeconds, const std::string& locale)
{
    ProgramSetup setup;
    setup.environment << QString::fromStdString("LC_ALL=" + locale);
    // Qt and fontconfig keep caches until exit: leaks are not what this sweep looks for.
    if (!std::getenv("ASAN_OPTIONS"))
        setup.environment << QStringLiteral("ASAN_OPTIONS=detect_leaks=0");
    setup.workingFolder = QString::fromStdString(folder.string());
    setup.timeoutMs = timeoutSeconds * 1000;
    setup.output = ProgramSetup::Output::Merged;
    QStringList args;
    for (const std::string& a : arguments)
        args << QString::fromStdString(a);
    const ProgramOutcome outcome = runProgramWith(QString::fromStdString(executable), args, setup);
    Run run;
    run.timedOut = outcome.timedOut;
    run.signal = outcome.signal;
    run.exitCode = outcome.started ? outcome.exitCode : 127;
    run.output = outcome.out + outcome.err;
    run.seconds = outcome.seconds;
    return run;
}

std::string firstLines(const std::string& text, int count, std::size_t width = 300)
{
    std::istringstream in(text);
    std::string line, result;
    for (int i = 0; i < count && std::getline(in, line); ++i) {
        if (line.size() > width)
            line = line.substr(0, width) + "...";
        result += "\n      | " + line;
    }
    return result;
}

// The sanitizers' and the C++ run-time's own words for a fault.
std::optional<std::string> faultReport(const std::string& output)
{
    static const char* const marks[] = {"AddressSanitizer", "UndefinedBehaviorSanitizer",
                                        "LeakSanitizer",    "runtime error:",
                                        "terminate called", "Assertion",
                                        "QFATAL",           "script: "};
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
        for (const char* mark : marks)
            if (line.find(mark) != std::string::npos)
                return line.size() > 300 ? line.substr(0, 300) + "..." : line;
    return std::nullopt;
}

bool showsMessage(const std::string& output)
{
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("error: ", 0) == 0)
            return true;
    return false;
}

// The values of the output fields, in the order --print wrote them.
std::vector<std::string> printedValues(const std::string& output, const std::vector<std::string>& names)
{
    std::vector<std::string> values;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
        for (const std::string& name : names)
            if (line.rfind(name + "=", 0) == 0)
                values.push_back(line);
    return values;
}

std::string fileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file the run left must be a whole picture. `planted`: a folder put there on purpose.
std::vector<std::string> brokenFiles(const fs::path& folder, const std::string& planted)
{
    std::vector<std::string> problems;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == planted && entry.is_directory())
            continue;
        if (entry.path().extension() != ".bmp") {
            problems.push_back("left a file that is no picture: " + name);
            continue;
        }
        try {
            Bitmap image;
            readBmp(entry.path().string(), image);
        } catch (const std::exception& e) {
            problems.push_back("broken picture " + name + ": " + e.what());
        }
    }
    return problems;
}

// Number fields follow the user's locale: the point and the comma as decimal separator,
// and the defaults of some panels ("0,9") are numbers in the second only.
const char* const locales[] = {"C.UTF-8", "cs_CZ.UTF-8"};

struct Case {
    const Field* field = nullptr;   // null: no text typed
    const HostileText* text = nullptr;
    std::string locale = locales[0];
    // Something already in the folder where a picture is written: a folder of that name
    // (the writing must fail with a message) or a truncated picture (it must be replaced
    // by a whole one).
    enum class Obstacle { None, Folder, TruncatedPicture } obstacle = Obstacle::None;
    std::string obstacleFile = {};
    std::string obstacleName() const
    {
        if (obstacle == Obstacle::Folder)
            return "a folder named " + obstacleFile;
        if (obstacle == Obstacle::TruncatedPicture)
            return "a truncated " + obstacleFile;
        return {};
    }
    std::string label() const
    {
        std::string l = field ? field->name + " = <" + text->name + ">" : std::string("defaults");
        if (obstacle != Obstacle::None)
            l += ", " + obstacleName() + " in the folder";
        return l + " [" + locale + "]";
    }
    std::string fieldName() const { return field ? field->name : std::string(); }
    std::string textName() const { return field ? text->name : obstacleName(); }
    bool endless() const
    {
        return field && std::find(field->runsUntilStopped.begin(), field->runsUntilStopped.end(), text->name) !=
                            field->runsUntilStopped.end();
    }
    int timeoutSeconds() const { return endless() ? endlessBoundSeconds : caseTimeoutSeconds(); }
    static constexpr int endlessBoundSeconds = 4;
};

std::vector<std::string> setArguments(const Case& c)
{
    if (!c.field)
        return {};
    std::string text = c.text->text;
    if (auto r = c.field->replacements.find(c.text->name); r != c.field->replacements.end())
        text = r->second;
    return {"--set", c.field->name + "=" + text};
}

std::vector<std::string> snapshot(const Panel& panel, const std::string& name)
{
    if (panel.hasPlane)
        return {"--save-plane", name + ".bmp"};
    std::vector<std::string> args;
    for (const std::string& o : panel.outputs) {
        args.push_back("--print");
        args.push_back(o);
    }
    return args;
}

// Puts the obstacle of the case (a folder or a broken picture where the program writes)
// into the fresh folder of a run.
void placeObstacle(const Case& c, const fs::path& folder)
{
    if (c.obstacle == Case::Obstacle::Folder)
        fs::create_directory(folder / c.obstacleFile);
    if (c.obstacle == Case::Obstacle::TruncatedPicture) {
        Bitmap picture(8, 8);
        const std::vector<std::uint8_t> bytes = encodeBmp(picture);
        std::ofstream(folder / c.obstacleFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() / 2));
    }
}

// What went wrong in one run (empty: nothing). Whether the program answered is judged
// only after the whole list of commands, not after one command alone.
std::vector<std::string> judge(const Panel& panel, const Case& c, const Run& run, const fs::path& folder,
                               bool wholeCommandList)
{
    std::vector<std::string> problems;
    if (run.timedOut && !c.endless())
        problems.push_back("hang: still running after " + std::to_string(caseTimeoutSeconds()) + " s");
    else if (run.signal)
        problems.push_back("crash: signal " + std::to_string(run.signal) + " (" + strsignal(run.signal) + ")");
    if (auto report = faultReport(run.output))
        problems.push_back("fault report: " + *report);
    if (!run.timedOut && !run.signal && run.exitCode != 0)
        problems.push_back("exit status " + std::to_string(run.exitCode));
    for (const std::string& p : brokenFiles(folder, c.obstacle == Case::Obstacle::Folder ? c.obstacleFile : ""))
        problems.push_back(p);
    if (!problems.empty() || !wholeCommandList || run.timedOut)
        return problems;

    // The run ended well: it must also have answered.
    bool changed = false;
    if (panel.hasPlane) {
        const std::string before = fileBytes(folder / "before.bmp");
        const std::string after = fileBytes(folder / "after.bmp");
        changed = before != after;
    } else {
        const std::vector<std::string> values = printedValues(run.output, panel.outputs);
        const std::size_t n = panel.outputs.size();
        changed = values.size() == 2 * n && !std::equal(values.begin(), values.begin() + n, values.begin() + n);
    }
    if (!changed && !showsMessage(run.output) && !(c.field && c.field->quietAllowed(c.text->name)))
        problems.push_back("no message and nothing drawn or computed");
    return problems;
}

std::vector<std::string> caseArguments(const Panel& panel, const Case& c, const std::vector<Command>& commands)
{
    std::vector<std::string> args{"--no-wait"};
    auto append = [&args](const std::vector<std::string>& more) { args.insert(args.end(), more.begin(), more.end()); };
    append(panel.setup);
    append(snapshot(panel, "before"));
    append(setArguments(c));
    for (const Command& command : commands)
        append(command.arguments);
    append(snapshot(panel, "after"));
    append(panel.exitCommand);
    return args;
}

struct CaseResult {
    std::vector<std::string> problems;
    std::vector<std::string> failingAlone;   // commands that fail when run alone after the text
    std::string outputExcerpt;
    double seconds = 0;
    bool message = false;
};

CaseResult runCase(const BuiltProgram& program, const Panel& panel, const Case& c)
{
    CaseResult result;
    {
        const TemporaryFolder folder;
        placeObstacle(c, folder.path());
        const Run run = runInFolder(program.path, caseArguments(panel, c, panel.commands), folder.path(),
                                    c.timeoutSeconds(), c.locale);
        result.seconds = run.seconds;
        result.message = showsMessage(run.output);
        result.problems = judge(panel, c, run, folder.path(), true);
        result.outputExcerpt = firstLines(run.output, 6);
    }
    const bool fault = !result.problems.empty() && result.problems.front().rfind("no message", 0) != 0;
    if (fault && !knownFailure(panel.program, c.fieldName(), c.textName()) && panel.commands.size() > 1) {
        // Which command does it? Each alone after the same text.
        for (const Command& command : panel.commands) {
            const TemporaryFolder alone;
            placeObstacle(c, alone.path());
            const Run r = runInFolder(program.path, caseArguments(panel, c, {command}), alone.path(),
                                      c.timeoutSeconds(), c.locale);
            if (!judge(panel, c, r, alone.path(), false).empty())
                result.failingAlone.push_back(command.label);
        }
    }
    return result;
}

const Panel* panelOf(const std::string& program)
{
    for (const Panel& p : panels())
        if (p.program == program)
            return &p;
    return nullptr;
}

void PrintTo(const BuiltProgram& program, std::ostream* out) { *out << program.name; }

// The release build types every hostile text into every field, in both locales. The
// sanitizer build, many times slower, takes every SWEEP_STRIDE-th pair of the same walk
// (every field meets several texts) and, for each text, one field in turn (every text is
// typed somewhere), each pair in one locale, the two locales taking turns.
static_assert(SWEEP_STRIDE >= 1);
constexpr bool sampled = SWEEP_STRIDE > 1;

// The cases of one program in this build: the chosen field-and-text pairs in their
// locales, and every obstacle where a picture is written.
std::vector<Case> sweepCases(const Panel& panel)
{
    std::vector<std::pair<const Field*, const HostileText*>> pairs;
    const std::vector<HostileText>& texts = hostileTexts();
    const std::size_t fieldCount = panel.fields.size();
    for (std::size_t f = 0; f < fieldCount; ++f)
        for (std::size_t t = 0; t < texts.size(); ++t)
            if ((f * texts.size() + t) % SWEEP_STRIDE == 0 || t % fieldCount == f)
                pairs.emplace_back(&panel.fields[f], &texts[t]);

    std::vector<Case> cases;
    for (std::size_t l = 0; l < std::size(locales); ++l) {
        const char* locale = locales[l];
        if (panel.fields.empty())
            cases.push_back({nullptr, nullptr, locale});
        for (std::size_t i = 0; i < pairs.size(); ++i)
            if (!sampled || i % std::size(locales) == l)
                cases.push_back({pairs[i].first, pairs[i].second, locale});
        for (const std::string& file : panel.writes)
            for (Case::Obstacle o : {Case::Obstacle::Folder, Case::Obstacle::TruncatedPicture})
                cases.push_back({nullptr, nullptr, locale, o, file});
    }
    return cases;
}

class Sweep : public ::testing::TestWithParam<BuiltProgram> {};

TEST_P(Sweep, EveryFieldSurvivesEveryHostileText)
{
    const BuiltProgram program = GetParam();
    const Panel* panel = panelOf(program.name);
    ASSERT_NE(panel, nullptr) << program.name << " is built but has no row in the panel table";

    const std::vector<Case> cases = sweepCases(*panel);

    std::vector<CaseResult> results(cases.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < parallelCases(); ++w)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < cases.size(); i = next++)
                results[i] = runCase(program, *panel, cases[i]);
        });
    for (std::thread& t : workers)
        t.join();

    int messages = 0;
    double slowest = 0;
    std::string slowestCase;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const CaseResult& r = results[i];
        messages += r.message;
        if (r.seconds > slowest) {
            slowest = r.seconds;
            slowestCase = c.label();
        }
        const KnownFailure* known = knownFailure(panel->program, c.fieldName(), c.textName());
        if (known) {
            if (r.problems.empty())
                std::cout << "[ NOTE ] " << program.name << " " << c.label()
                          << ": listed as a known failure but passes now; the entry can go\n";
            else
                std::cout << "[ KNOWN ] " << program.name << " " << c.label() << ": " << known->reason << "\n";
            continue;
        }
        if (r.problems.empty())
            continue;
        std::string report;
        for (const std::string& p : r.problems)
            report += "\n    " + p;
        if (!r.failingAlone.empty()) {
            report += "\n    commands that fail alone after this text:";
            for (const std::string& command : r.failingAlone)
                report += " " + command;
        }
        ADD_FAILURE() << program.name << " " << c.label() << " then every command:" << report
                      << "\n    output:" << r.outputExcerpt;
    }
    std::cout << "[ SWEEP ] " << program.name << ": " << cases.size() << " cases, " << messages
              << " answered with a message; slowest " << slowest << " s (" << slowestCase << ")\n";
}

INSTANTIATE_TEST_SUITE_P(Programs, Sweep, ::testing::ValuesIn(programsInThisBuild()),
                         [](const ::testing::TestParamInfo<BuiltProgram>& test) {
                             return std::string(test.param.name);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sweep);

// The table and the known failures must name only what exists.
TEST(SweepTable, KnownFailuresNameTableEntries)
{
    for (const KnownFailure& k : knownFailures()) {
        const Panel* panel = panelOf(k.program);
        ASSERT_NE(panel, nullptr) << k.program;
        bool fieldFound = k.field.empty() && panel->fields.empty();
        for (const Field& f : panel->fields)
            fieldFound = fieldFound || f.name == k.field;
        EXPECT_TRUE(fieldFound) << k.program << " " << k.field;
        bool textFound =
            k.text.empty() || k.text.rfind("a folder named ", 0) == 0 || k.text.rfind("a truncated ", 0) == 0;
        for (const HostileText& t : hostileTexts())
            textFound = textFound || t.name == k.text;
        EXPECT_TRUE(textFound) << k.text;
        EXPECT_FALSE(k.reason.empty());
    }
}

// However thinly this build samples, every field meets a hostile text and every hostile
// text is typed into some field, for every program.
TEST(SweepTable, CasesReachEveryFieldAndEveryText)
{
    for (const Panel& panel : panels()) {
        if (panel.fields.empty())
            continue;
        std::set<std::string> fields, texts;
        for (const Case& c : sweepCases(panel))
            if (c.field) {
                fields.insert(c.field->name);
                texts.insert(c.text->name);
            }
        EXPECT_EQ(fields.size(), panel.fields.size()) << panel.program;
        EXPECT_EQ(texts.size(), hostileTexts().size()) << panel.program;
    }
}

// The sweep itself sees each kind of fault: a stand-in program does what the typed text
// says at the click.
TEST(SweepJudge, SeesEveryKindOfFault)
{
    const BuiltProgram standIn{"stand-in", STAND_IN_PROGRAM};
    const Field field{"Edit1"};
    const Panel panel{"stand-in", {field}, {click("Button1")}, {}};
    const struct {
        std::string text;
        std::string problem;   // the start of the first problem; empty: none
    } expected[] = {
        {"draw", ""},
        {"message", ""},
        {"crash", "crash"},   // under AddressSanitizer: its report on SEGV
        {"report", "fault report: x.cpp:1:2: runtime error"},
        {"status", "exit status 3"},
        {"broken", "broken picture half.bmp"},
        {"quiet", "no message and nothing drawn"},
    };
    for (const auto& e : expected) {
        const HostileText text{e.text, e.text};
        const CaseResult r = runCase(standIn, panel, {&field, &text});
        if (e.problem.empty()) {
            EXPECT_TRUE(r.problems.empty()) << e.text << ": " << (r.problems.empty() ? "" : r.problems.front());
        } else {
            ASSERT_FALSE(r.problems.empty()) << e.text;
            const std::string& first = r.problems.front();
            const bool sanitizerSawCrash = e.text == "crash" && first.rfind("fault report: ", 0) == 0;
            EXPECT_TRUE(first.rfind(e.problem, 0) == 0 || sanitizerSawCrash) << e.text << ": " << first;
        }
    }
}

TEST(SweepJudge, BoundsAHangAndAcceptsOneThatRunsUntilStopped)
{
    const BuiltProgram standIn{"stand-in", STAND_IN_PROGRAM};
    const HostileText hang{"hang", "hang"};
    const Field bounded{"Edit1"};
    const Field endless{"Edit1", {}, {}, {"hang"}};
    setenv("SWEEP_CASE_TIMEOUT", "1", 1);
    const CaseResult r = runCase(standIn, Panel{"stand-in", {bounded}, {click("Button1")}, {}}, {&bounded, &hang});
    unsetenv("SWEEP_CASE_TIMEOUT");
    ASSERT_FALSE(r.problems.empty());
    EXPECT_EQ(r.problems.front(), "hang: still running after 1 s");
    EXPECT_LT(r.seconds, 3);
    const CaseResult e = runCase(standIn, Panel{"stand-in", {endless}, {click("Button1")}, {}}, {&endless, &hang});
    EXPECT_TRUE(e.problems.empty()) << e.problems.front();
}

}  // namespace
