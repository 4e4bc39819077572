// Enter in a field runs the command of its group: the built program, given the same text,
// ends with the same picture (or the same results) after Enter in the field as after a
// click on the button. One row per field and button; a field shared by several commands
// runs none.
#include "BuiltPrograms.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct EnterCase {
    std::string program;
    std::string field;
    std::string text;     // typed into the field first (a spin edit's beyond its range too)
    std::string button;   // the button of the field's group
    std::vector<std::string> outputs = {};   // without a plane: the fields that show the result
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.program << " " << c.field << " -> " << c.button; }

// clang-format off
const EnterCase enterCases[] = {
    {"curveplot", "EditFce", "sin(k*x)", "ButtonF"},
    {"curveplot", "Editt2", "pi", "ButtonX"},
    {"curveplot", "Edit_Polar", "4*cos(2*t)", "ButtonR"},
    {"curveplot", "EditImpl", "x*x+y*y-25", "Button0"},
    {"radiusplot", "EditEq", "2+cos(3*t)", "Button1"},
    {"familyplot", "EditStep", "0.5", "Button1"},
    {"levelsets", "EditMaxLevels", "5", "Button1"},
    {"zeroset", "EditX1", "-3", "Button1"},
    {"wheeltrace", "EditR1", "5", "Button2"},
    {"lsysplants", "SpinEdit1", "3", "Button1"},
    {"trifractal", "SpinEdit1", "3", "Button1"},
    {"halfcircles", "Edit1", "0,5", "Button1"},
    {"seriescheck", "EditN1", "3", "Button2"},
    {"sumorder", "SpinEdit1", "20", "Button1", {"EditZleva", "EditZprava"}},
    {"termsum", "EditN", "30", "Button1", {"EditZprava"}},
};
// clang-format on

std::string caseName(const testing::TestParamInfo<EnterCase>& info)
{
    std::string name = info.param.program + "_" + info.param.field;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class EnterKey : public InOwnFolder<testing::TestWithParam<EnterCase>> {
protected:
    // The picture file's bytes, or the printed results, after `action` in the field.
    std::string outcome(const QString& program, const QStringList& action, const QString& file)
    {
        const EnterCase& c = GetParam();
        QStringList arguments{QStringLiteral("--no-wait"), QStringLiteral("--set"),
                              QString::fromStdString(c.field + "=" + c.text)};
        arguments << action;
        if (c.outputs.empty())
            arguments << QStringLiteral("--save-plane") << folder.filePath(file);
        for (const std::string& name : c.outputs)
            arguments << QStringLiteral("--print") << QString::fromStdString(name);
        const ScriptResult r = runProgram(program, arguments, 120000, {QStringLiteral("LC_ALL=cs_CZ.UTF-8")});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        if (!c.outputs.empty())
            return r.out;
        QFile picture(folder.filePath(file));
        EXPECT_TRUE(picture.open(QIODevice::ReadOnly));
        return picture.readAll().toStdString();
    }
};

TEST_P(EnterKey, EnterInTheFieldEqualsClickingItsButton)
{
    const EnterCase& c = GetParam();
    const auto program = builtPrograms().find(c.program);
    if (program == builtPrograms().end())
        GTEST_SKIP() << c.program << " is not built here";
    const std::string clicked = outcome(program->second, {QStringLiteral("--click"), QString::fromStdString(c.button)},
                                        QStringLiteral("clicked.bmp"));
    const std::string entered = outcome(program->second, {QStringLiteral("--enter"), QString::fromStdString(c.field)},
                                        QStringLiteral("entered.bmp"));
    ASSERT_FALSE(clicked.empty());
    EXPECT_TRUE(clicked == entered) << "Enter in " << c.field << " did not do what " << c.button << " does";
}

INSTANTIATE_TEST_SUITE_P(FieldsAndTheirButtons, EnterKey, testing::ValuesIn(enterCases), caseName);

// The window and the k fields serve all four kinds of curve: Enter there runs nothing.
TEST(EnterKeyShared, AFieldOfSeveralCommandsRunsNone)
{
    const auto program = builtPrograms().find("curveplot");
    if (program == builtPrograms().end())
        GTEST_SKIP() << "curveplot is not built here";
    const ScriptResult r = runProgram(program->second, {"--enter", "EditX1"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("EditX1 runs no command on Enter"), std::string::npos) << r.err;
}

}  // namespace
