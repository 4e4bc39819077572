// Every program's own default texts, and the texts its presets write, must work on the first
// click in every locale: a decimal field accepts the locale's separator and the one its
// program's texts are written with. Each row is one command (or a preset and the command)
// of one built program, run as a user starts it, in a point and in a comma locale.
#include "BuiltPrograms.h"
#include "plane/BmpFile.h"
#include "tests/support/Pictures.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cctype>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string program;
    std::string label;
    std::vector<std::string> arguments;  // script options after the defaults are in place
    std::vector<std::string> outputs;    // without a plane: the fields that show the result
    bool tooSmallToSee = false;          // the figure is drawn, but within one pixel
};

// The locales the suite is used in: the point and the comma as decimal separator.
const char* const Locales[] = {"C", "cs_CZ.UTF-8"};

std::vector<Row> rows()
{
    const auto click = [](const char* program, const char* button) {
        return Row{program, button, {"--click", button}, {}};
    };
    const auto preset = [](const char* radio, const char* name) {
        return Row{"lsysplants", name, {"--click", radio, "--click", "Button1"}, {}};
    };
    return {
        click("curveplot", "ButtonF"),
        click("curveplot", "ButtonX"),
        click("curveplot", "ButtonY"),
        click("curveplot", "ButtonR"),
        click("curveplot", "Button0"),
        click("radiusplot", "Button1"),
        {"radiusplot", "ByArc", {"--check", "RadioButton2=on", "--click", "Button1"}, {}},
        {"radiusplot",
         "ByAreaWithAreas",
         {"--check", "RadioButton3=on", "--check", "CheckBox2=on", "--click", "Button1"},
         {}},
        click("familyplot", "Button1"),
        click("levelsets", "Button1"),
        click("zeroset", "Button1"),
        click("wheeltrace", "Button2"),
        {"wheeltrace", "SettingAndStart", {"--click", "Button2", "--click", "Start_Button"}, {}},
        // The default plant's steps are (1/15)^6 long: its segments end on the pixel they
        // start from, and a line leaves out its last pixel.
        {"lsysplants", "Button1", {"--click", "Button1"}, {}, true},
        preset("RadioButton1", "SierpCurve"),
        preset("RadioButton2", "Plant1"),
        preset("RadioButton3", "Plant2"),
        preset("RadioButton4", "Plant3"),
        preset("RadioButton5", "Plant4"),
        click("trifractal", "Button1"),
        click("peanopuzzle", "Button1"),
        click("halfcircles", "Button1"),
        click("seriescheck", "Button2"),
        {"mulcalc", "Button3", {"--click", "Button3"}, {"Edit1"}},
        {"mulcalc", "Button1", {"--click", "Button1"}, {"EditPodil"}},
        {"sumorder", "Button1", {"--click", "Button1"}, {"EditZleva", "EditZprava"}},
        {"termsum", "Button1", {"--click", "Button1"}, {"EditZprava"}},
    };
}

struct Case {
    Row row;
    std::string locale;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.row.program << " " << c.row.label << " in " << c.locale; }

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Row& row : rows())
        for (const char* locale : Locales)
            all.push_back({row, locale});
    return all;
}

std::string caseName(const testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.row.program + "_" + info.param.row.label + "_" + info.param.locale;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The lines a message box printed instead of opening, and any complaint of the script.
std::string boxesShown(const std::string& err)
{
    std::istringstream in(err);
    std::string line, shown;
    while (std::getline(in, line))
        if (line.rfind("error: ", 0) == 0 || line.rfind("script: ", 0) == 0)
            shown += line + "\n";
    return shown;
}

// Programs that write a picture next to them (seriescheck, peanopuzzle) write it there.
using Defaults = InOwnFolder<testing::TestWithParam<Case>>;

TEST_P(Defaults, DrawOrComputeWithoutAMessage)
{
    const Case& c = GetParam();
    const auto program = builtPrograms().find(c.row.program);
    if (program == builtPrograms().end())
        GTEST_SKIP() << c.row.program << " is not built here";

    QStringList arguments{QStringLiteral("--no-wait")};
    for (const std::string& a : c.row.arguments)
        arguments << QString::fromStdString(a);
    const QString picture = folder.filePath(QStringLiteral("picture.bmp"));
    if (c.row.outputs.empty())
        arguments << QStringLiteral("--save-plane") << picture;
    for (const std::string& name : c.row.outputs)
        arguments << QStringLiteral("--print") << QString::fromStdString(name);

    const ScriptResult r =
        runProgram(program->second, arguments, 120000, {QStringLiteral("LC_ALL=") + QString::fromLatin1(c.locale)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(boxesShown(r.err), "");

    if (c.row.outputs.empty()) {
        Bitmap shown;
        readBmp(picture.toStdString(), shown);
        if (!c.row.tooSmallToSee) {
            EXPECT_FALSE(allWhite(shown)) << "nothing drawn";
        }
        return;
    }
    for (const std::string& name : c.row.outputs) {
        const std::string line = name + "=";
        const std::size_t at = r.out.find(line);
        ASSERT_NE(at, std::string::npos) << r.out;
        const std::string value = r.out.substr(at + line.size(), r.out.find('\n', at) - at - line.size());
        EXPECT_NE(value, "") << name;
        EXPECT_NE(value, "0") << name << ": nothing computed";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Defaults, testing::ValuesIn(cases()), caseName);

}  // namespace
