// The help as each built program shows it in each language: every placeholder filled, the
// captions those of the panel in that language, the formula messages those of the engine in
// that language. The program runs out of process (--open-help --print-texts), as a teacher's
// script would check it.
#include "tests/support/ProgramRun.h"
#include "tests/ui/BuiltProgramList.h"
#include "ui/HelpPages.h"
#include "ui/HelpPlaceholders.h"
#include "ui/Translation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const languages[] = {"original", "cs", "en"};

InterfaceLanguage languageNamed(const char* name)
{
    return languageFromName(QString::fromLatin1(name)).value_or(InterfaceLanguage::Original);
}

// What one run shows: the help's text, and the captions of the program's own windows
// (texts of buttons, labels and groups; what fields hold is data, not a caption).
struct ShownTexts {
    QString help;
    std::set<QString> captions;
    std::map<QString, QString> byControl;  // the named controls' captions
    std::set<QString> items;               // what lists offer (the launcher's languages)
};

QString unescaped(QString text) { return text.replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

// The named controls by their kind, as --help lists them ("  Button1  button \"Draw\": ...").
std::map<QString, QString> controlKinds(const QString& program)
{
    const ScriptResult help = runProgram(program, {QStringLiteral("--help")}, 60000);
    static const QRegularExpression line(QStringLiteral("^  (\\S+) +([a-z ]+?)(?: \".*\")?: --"));
    std::map<QString, QString> kinds;
    for (const QString& text : QString::fromStdString(help.out).split(u'\n'))
        if (const QRegularExpressionMatch match = line.match(text); match.hasMatch())
            kinds[match.captured(1)] = match.captured(2);
    return kinds;
}

// The controls whose ".text" is what the user typed, not a caption.
std::set<QString> dataControls(const std::map<QString, QString>& kinds)
{
    std::set<QString> names;
    for (const auto& [name, kind] : kinds)
        if (kind.startsWith(QLatin1String("edit")) || kind == QLatin1String("combo box") ||
            kind == QLatin1String("spin edit"))
            names.insert(name);
    return names;
}

ShownTexts shownTexts(const BuiltProgram& program, const char* language, const std::set<QString>& dataNames,
                      const QTemporaryDir& settings)
{
    // The launcher's language is the stored one; the programs' that of --language.
    const QStringList environment{QStringLiteral("XDG_CONFIG_HOME=") + settings.path()};
    const ScriptResult run = runProgram(QString::fromLatin1(program.path),
                                        {QStringLiteral("--language"), QString::fromLatin1(language),
                                         QStringLiteral("--open-help"), QStringLiteral("--print-texts")},
                                        60000, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ShownTexts shown;
    static const QRegularExpression line(QStringLiteral("^([^./]+)(?:/([^.]+))?\\.(\\w+)=(.*)$"));
    for (const QString& text : QString::fromStdString(run.out).split(u'\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        const QString window = match.captured(1);
        const QString control = match.captured(2);
        const QString property = match.captured(3);
        if (window == QLatin1String("HelpWindow")) {
            if (property == QLatin1String("plainText"))
                shown.help = unescaped(match.captured(4));
            continue;
        }
        if (property == QLatin1String("item"))
            shown.items.insert(match.captured(4));
        const bool isCaption =
            property == QLatin1String("title") || (property == QLatin1String("text") && !dataNames.contains(control) &&
                                                   control != QLatin1String("QLineEdit"));
        if (!isCaption)
            continue;
        const QString caption = HelpPlaceholders::withoutAccelerator(unescaped(match.captured(4))).trimmed();
        shown.captions.insert(caption);
        if (!control.isEmpty() && !control.startsWith(u'Q'))
            shown.byControl[control] = caption;
    }
    return shown;
}

// The stored language of the launcher, in the suite's settings under `folder`.
void storeLanguageIn(const QTemporaryDir& folder, const char* language)
{
    QFile file(folder.filePath(QStringLiteral("mathsuite/mathsuite.conf")));
    QDir().mkpath(folder.filePath(QStringLiteral("mathsuite")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("[interface]\nlanguage=") + language + '\n');
}

// The caption as a word of the text: not a part of a longer word.
bool namesCaption(const QString& text, const QString& caption)
{
    const QRegularExpression word(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(caption) +
                                  QStringLiteral("(?!\\w)"));
    return word.match(text).hasMatch();
}

// Letters that only Czech uses among the suite's texts.
bool hasCzechLetter(const QString& text)
{
    static const QRegularExpression czech(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    return czech.match(text).hasMatch();
}

QString withoutTexts(QString text, const std::set<QString>& texts)
{
    for (const QString& shown : texts)
        text.replace(shown, QStringLiteral(" "));
    return text;
}

bool readsFormulas(const QString& program)
{
    return HelpPages::page(program, QStringLiteral("en")).contains(QStringLiteral("id=\"formulas\""));
}

}  // namespace

class ShownHelp : public ::testing::TestWithParam<BuiltProgram> {
protected:
    void TearDown() override { useInterfaceLanguage(InterfaceLanguage::Original); }
};

TEST_P(ShownHelp, FillsEveryPlaceholderWithTheTextsOfThePanelAndTheEngineInEachLanguage)
{
    const BuiltProgram program = GetParam();
    const QString name = QString::fromLatin1(program.name);
    const std::map<QString, QString> kinds = controlKinds(QString::fromLatin1(program.path));
    const std::set<QString> dataNames = dataControls(kinds);
    std::map<std::string, ShownTexts> shown;
    for (const char* language : languages) {
        QTemporaryDir settings;
        ASSERT_TRUE(settings.isValid());
        storeLanguageIn(settings, language);
        shown[language] = shownTexts(program, language, dataNames, settings);
    }

    static const QRegularExpression leftOver(QStringLiteral("\\[\\?|\\{[a-z]+:"));
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        const ShownTexts& texts = shown[language];
        ASSERT_GT(texts.help.size(), 500) << "no help page shown";
        EXPECT_TRUE(texts.help.contains(name));
        const QRegularExpressionMatch unresolved = leftOver.match(texts.help);
        EXPECT_FALSE(unresolved.hasMatch()) << texts.help.mid(unresolved.capturedStart(), 40).toStdString();

        // Every button, check box and radio button of the panel is explained.
        for (const auto& [control, kind] : kinds) {
            const auto caption = texts.byControl.find(control);
            const bool named = kind.endsWith(QLatin1String("button")) || kind == QLatin1String("check box");
            if (named && caption != texts.byControl.end()) {
                EXPECT_TRUE(texts.help.contains(caption->second))
                    << control.toStdString() << " " << caption->second.toStdString();
            }
        }

        // A caption the page writes in its own language is one the panel shows in it.
        const QString page = HelpPages::page(name, QString::fromLatin1(language));
        for (const QString& placeholder : HelpPlaceholders::placeholdersIn(page)) {
            if (language != std::string_view("original") && placeholder.startsWith(QLatin1String("shown:"))) {
                EXPECT_TRUE(texts.captions.contains(placeholder.mid(6)))
                    << "the panel does not show " << placeholder.mid(6).toStdString();
            }
        }

        // The formula section's table: each message as the engine's box shows it in this language.
        if (readsFormulas(name)) {
            useInterfaceLanguage(languageNamed(language));
            const QStringList lines = texts.help.split(u'\n');
            for (const HelpPlaceholders::EngineMessage& message : HelpPlaceholders::engineMessages()) {
                const QString shownMessage = HelpPlaceholders::engineMessage(message.original);
                EXPECT_TRUE(lines.contains(shownMessage)) << message.key << ": " << shownMessage.toStdString();
            }
            useInterfaceLanguage(InterfaceLanguage::Original);
        }
    }

    // A caption that one language's panel shows and the other's does not belongs to that
    // language only: the other language's help does not name it.
    const auto onlyIn = [&](const char* language, const char* other) {
        std::set<QString> only;
        for (const QString& caption : shown[language].captions)
            if (!shown[other].captions.contains(caption) && caption.size() > 1)
                only.insert(caption);
        return only;
    };
    for (const QString& caption : onlyIn("cs", "en"))
        EXPECT_FALSE(namesCaption(shown["en"].help, caption)) << "the English help names " << caption.toStdString();
    for (const QString& caption : onlyIn("en", "cs"))
        EXPECT_FALSE(namesCaption(shown["cs"].help, caption)) << "the Czech help names " << caption.toStdString();

    // English help is English, but for what the English panel itself shows (a name of a language).
    const QString english = withoutTexts(withoutTexts(shown["en"].help, shown["en"].captions), shown["en"].items);
    static const QRegularExpression czechWord(QStringLiteral("\\w*[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]\\w*"));
    EXPECT_FALSE(hasCzechLetter(english)) << czechWord.match(english).captured().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Built, ShownHelp, ::testing::ValuesIn(builtPrograms),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
