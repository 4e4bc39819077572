// How a run finds its language: --language, else the stored one for an interactive run,
// original for a script; a malformed --language is refused like any malformed option.
#include "support/ScriptArgs.h"
#include "ui/Language.h"
#include "tests/support/ProgramRun.h"
#include "ui/ScriptMode.h"
#include "ui/Translation.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

const QString curveplot = QDir(QStringLiteral(PROGRAM_FOLDER)).filePath(QStringLiteral("curveplot"));

// Stores a language for the test and removes it afterwards (the settings live in the test
// main's temporary folder).
class StoredLanguage : public ::testing::Test {
protected:
    void TearDown() override
    {
        QSettings(QStringLiteral("mathsuite"), QStringLiteral("mathsuite"))
            .remove(QStringLiteral("interface/language"));
    }
};

TEST_F(StoredLanguage, TheOptionWinsTheStoredLanguageServesAnInteractiveRunAScriptSeesOriginal)
{
    storeLanguage(InterfaceLanguage::English);
    ASSERT_EQ(storedLanguage(), InterfaceLanguage::English);
    struct Case {
        QStringList arguments;
        InterfaceLanguage expected;
    };
    const Case cases[] = {
        {{}, InterfaceLanguage::English},
        {args({"--language", "cs"}), InterfaceLanguage::Czech},
        {args({"--language", "original"}), InterfaceLanguage::Original},
        {args({"--print", "Button1"}), InterfaceLanguage::Original},
        {args({"--language", "cs", "--print", "Button1"}), InterfaceLanguage::Czech},
        {args({"--language", "xx"}), InterfaceLanguage::Original},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageOfRun(parseScript(c.arguments)), c.expected) << c.arguments.join(u' ').toStdString();
}

TEST_F(StoredLanguage, NothingOrNonsenseStoredMeansOriginal)
{
    EXPECT_EQ(languageOfRun(parseScript({})), InterfaceLanguage::Original);
    QSettings(QStringLiteral("mathsuite"), QStringLiteral("mathsuite"))
        .setValue(QStringLiteral("interface/language"), QStringLiteral("klingon"));
    EXPECT_EQ(languageOfRun(parseScript({})), InterfaceLanguage::Original);
}

TEST_F(StoredLanguage, AStoredLanguageDoesNotReachAScript)
{
    storeLanguage(InterfaceLanguage::English);
    const ScriptResult stored = runProgram(curveplot, args({"--print", "Button2", "--print", "Draw2D"}));
    EXPECT_EQ(stored.exitCode, 0);
    EXPECT_EQ(stored.out, "Button2=konec\nDraw2D=Rovinné křivky\n");
    const ScriptResult asked =
        runProgram(curveplot, args({"--language", "cs", "--print", "Button2", "--print", "Draw2D"}));
    EXPECT_EQ(asked.out, "Button2=konec\nDraw2D=curveplot — obrázek\n");
    // The option is for its run only: the stored language stays.
    EXPECT_EQ(storedLanguage(), InterfaceLanguage::English);
}

TEST(LanguageOption, AMalformedLanguageEndsTheProgramWithStatusTwo)
{
    for (const QStringList& arguments : {args({"--language"}), args({"--language", "de"}), args({"--language", "EN"}),
                                         args({"--language", ""}), args({"--print", "Button2", "--language", "cz"})}) {
        const ScriptResult r = runProgram(curveplot, arguments, 20000);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("script: --language needs original, cs or en"), std::string::npos) << r.err;
    }
}

// --language alone is no script: the program starts as usual and waits for its user (here
// until the test gives up on it), where a script would have ended.
TEST(LanguageOption, TheLanguageAloneStartsTheProgramAsUsual)
{
    const ScriptResult alone = runProgram(curveplot, args({"--language", "en"}), 1500);
    EXPECT_EQ(alone.exitCode, -1);
    const ScriptResult script = runProgram(curveplot, args({"--language", "en", "--print", "Button2"}), 20000);
    EXPECT_EQ(script.exitCode, 0);
    EXPECT_EQ(script.out, "Button2=Exit\n");
}

}  // namespace
