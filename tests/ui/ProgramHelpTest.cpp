#include "tests/support/ProgramRun.h"
#include "tests/ui/BuiltProgramList.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

QStringList linesOf(const std::string& text) { return QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts); }

// The control lines of the help ('  NAME   kind "text": options'): name and options.
std::map<QString, QString> helpControls(const QStringList& help)
{
    static const QRegularExpression line("^  (\\S+) +[a-z ]+(?: \".*\")?: (--.*)$");
    std::map<QString, QString> controls;
    const auto start =
        std::find_if(help.begin(), help.end(), [](const QString& l) { return l.startsWith("Controls"); });
    for (auto i = start; i != help.end(); ++i)
        if (const auto match = line.match(*i); match.hasMatch())
            controls[match.captured(1)] = match.captured(2);
    return controls;
}

// The windows and controls whose texts --print-texts shows ("WINDOW/CONTROL.PROPERTY=TEXT";
// an unnamed control appears under its class name).
std::set<QString> namesWithTexts(const QStringList& texts)
{
    std::set<QString> names;
    for (const QString& line : texts)
        for (const QString& name : line.section(u'.', 0, 0).split(u'/'))
            names.insert(name);
    return names;
}

}  // namespace

class ProgramHelp : public ::testing::TestWithParam<BuiltProgram> {};

// --help prints the options and every control the program's windows have, and each control
// it names is one the script reaches.
TEST_P(ProgramHelp, NamesEveryControlAndExitsWithZero)
{
    const BuiltProgram program = GetParam();
    const ScriptResult help = runProgram(program.path, {"--help"}, 60000);
    ASSERT_EQ(help.exitCode, 0) << help.err;
    const QStringList lines = linesOf(help.out);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Usage: %1 ").arg(program.name))) << lines[0].toStdString();
    EXPECT_FALSE(lines.filter(QRegularExpression("^  --set NAME=TEXT +type TEXT")).isEmpty());
    const std::map<QString, QString> controls = helpControls(lines);
    ASSERT_FALSE(controls.empty());

    QStringList printAll;
    for (const auto& [name, uses] : controls)
        if (uses.endsWith("--print"))
            printAll << "--print" << name;
    const ScriptResult printed = runProgram(program.path, printAll, 60000);
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    const QString printedLines = '\n' + QString::fromStdString(printed.out);
    for (qsizetype i = 1; i < printAll.size(); i += 2)
        EXPECT_TRUE(printedLines.contains('\n' + printAll[i] + '=')) << printAll[i].toStdString();

    // What the help leaves out, the script cannot reach either: it is an unnamed control.
    const ScriptResult texts = runProgram(program.path, {"--print-texts"}, 60000);
    ASSERT_EQ(texts.exitCode, 0) << texts.err;
    for (const QString& name : namesWithTexts(linesOf(texts.out))) {
        if (controls.contains(name))
            continue;
        const ScriptResult reached = runProgram(program.path, {"--print", name}, 60000);
        EXPECT_EQ(reached.err, "script: no control named " + name.toStdString() + "\n")
            << "help leaves out " << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Built, ProgramHelp, ::testing::ValuesIn(builtPrograms),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
