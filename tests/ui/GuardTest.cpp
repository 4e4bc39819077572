/*
 * Clicks buttons of a test panel through the script runner and checks that a fault in a handler
 * becomes one line on the error output while the program runs on. The panel has to exist before
 * the script starts, since the script reaches its controls by name. Other tests bypass the script
 * and call the exception-to-text function or the connect function directly.
 */
#include "TestPanel.h"

#include "tests/support/ProgramRun.h"
#include "ui/Guard.h"

#include <gtest/gtest.h>

// Every kind of fault thrown from a handler reaches the general error box with its exact
// text, and the program answers the next click.
class GuardFault : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

// The fault comes first, so a count of 1 proves that the later click was still handled. Comparing
// the whole error output also rules out a second message.
TEST_P(GuardFault, BoxShowsTheTextAndTheNextClickStillWorks)
{
    TestPanel panel;
    panel.show();
    const auto [button, text] = GetParam();
    const ScriptResult r = runScript({"--click", button, "--click", "Count", "--print", "CountLabel"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, std::string("error: ") + text + "\n");
    EXPECT_EQ(r.out, "CountLabel=1\n");
}

// The button name doubles as the test name suffix, so it must be unique and purely alphanumeric,
// as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(EveryKind, GuardFault,
                         ::testing::Values(std::pair{"ThrowInvalidOperation", "Invalid floating point operation"},
                                           std::pair{"ThrowDivisionByZero", "Floating point division by zero"},
                                           std::pair{"ThrowOverflow", "Floating point overflow"},
                                           std::pair{"ThrowRangeCheck", "Range check error"},
                                           std::pair{"ThrowIntegerOverflow", "Integer overflow"},
                                           std::pair{"ThrowInvalidFloat", "'1,5x' is not a valid floating point value"},
                                           std::pair{"ThrowInvalidInteger", "'dvě' is not a valid integer value"},
                                           std::pair{"ThrowInput", "Soubor nelze zapsat"},
                                           std::pair{"ThrowStd", "vector::at"},
                                           std::pair{"ThrowOther", "Unknown error"}),
                         [](const auto& testCase) { return std::string(testCase.param.first); });

// The log entry made before the division survives each fault, and the second click runs the
// handler again from its start.
TEST(Guard, FaultKeepsWhatTheCommandDidBeforeIt)
{
    TestPanel panel;
    const ScriptResult r = runScript({"--click", "HalfDone", "--click", "HalfDone"});
    EXPECT_EQ(r.err, "error: Floating point division by zero\nerror: Floating point division by zero\n");
    EXPECT_EQ(panel.log, (std::vector<std::string>{"half", "half"}));
}

TEST(Guard, ErrorBoxPrintsInScriptModeAndCountsAsOk)
{
    TestPanel panel;
    const ScriptResult r = runScript({"--click", "ShowError", "--click", "Count", "--print", "CountLabel"});
    EXPECT_EQ(r.err, "error: Dělení nulou\n");
    EXPECT_EQ(r.out, "CountLabel=1\n");
}

TEST(Guard, CurrentExceptionTextNamesEachKind)
{
    // The text has to be asked for inside the catch block, where the exception is still the
    // current one. Both returns must have the same type, hence the explicit std::string below.
    auto textOf = [](auto thrower) {
        try {
            thrower();
        } catch (...) {
            return Guard::currentExceptionText();
        }
        // Reached only when the thrower returns normally; the comparison then fails with a telling
        // text.
        return std::string("nothing thrown");
    };
    EXPECT_EQ(textOf([] { Fault::rangeCheck(); }), "Range check error");
    EXPECT_EQ(textOf([] { throw std::out_of_range("index 9"); }), "index 9");
    // A thrown string literal is no std::exception, so its own text is not used.
    EXPECT_EQ(textOf([] { throw "text"; }), "Unknown error");
}

namespace {

class BasePanel : public QWidget {
public:
    int baseClicks = 0;
    void baseClick() { ++baseClicks; }
};

class DerivedPanel : public BasePanel {};

}  // namespace

// The receiver is a DerivedPanel while the handler's type names BasePanel; a connect that deduced
// one class from both arguments would not compile.
TEST(Guard, ConnectsAHandlerOfABaseClass)
{
    DerivedPanel panel;
    QPushButton button;
    Guard::connect(&button, &QPushButton::clicked, &panel, &BasePanel::baseClick);
    button.click();
    EXPECT_EQ(panel.baseClicks, 1);
}
