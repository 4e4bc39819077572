// The translation of texts in process: messages made of a pattern and its arguments, the
// engine's texts, Qt's own texts, the captions that name the program, and Original
// touching nothing.
#include "CzechLetters.h"
#include "common/Fault.h"
#include "common/SystemError.h"
#include "plane/expression/Evaluate.h"
#include "plane/expression/Translate.h"
#include "tests/support/FaultText.h"
#include "ui/Language.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace {

// Each test chooses its language; the next starts from Original again.
class Translation : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left a test early, so a language set halfway through cannot
    // reach the next test. The application name is not reset here, which is why the caption tests
    // each set their own.
    void TearDown() override { useInterfaceLanguage(InterfaceLanguage::Original); }
};

// One message with the text expected of it in English and in Czech. The text under Original has no
// field of its own, since it must equal what the message itself gives.
struct MessageCase {
    const char* name;
    Message message;
    std::string english;
    std::string czech;
};

// Shortens the messages of the context "Plane". The arguments are messages too, so a reason can be
// nested and translated in its own right, as "it is compressed" is inside "Cannot read the
// picture".
Message plane(const char* pattern, std::vector<Message> arguments = {})
{
    return Message{"Plane", pattern, std::move(arguments)};
}

// Faults with a field's text that looks like a pattern or a message itself, a program's
// message with a number, a reason inside a message, a system reason in our own words, and
// a literal that no translation touches.
const MessageCase messageCases[] = {
    {"overflow", Message{"Fault", "Floating point overflow", {}}, "Floating point overflow",
     "Přetečení reálného čísla"},
    {"field", Message{"Fault", "'%1' is not a valid floating point value", {Message::literal("abc")}},
     "'abc' is not a valid floating point value", "'abc' není platné reálné číslo"},
    {"field looking like a pattern", Message{"Fault", "'%1' is not a valid integer value", {Message::literal("%1 %2")}},
     "'%1 %2' is not a valid integer value", "'%1 %2' není platné celé číslo"},
    {"field holding a caption",
     Message{"Fault", "'%1' is not a valid floating point value", {Message::literal("Konec")}},
     "'Konec' is not a valid floating point value", "'Konec' není platné reálné číslo"},
    {"empty field", Message{"Fault", "'%1' is not a valid floating point value", {Message::literal("")}},
     "'' is not a valid floating point value", "'' není platné reálné číslo"},
    {"number", Message{"lsysplants", "The brackets are nested deeper than %1 levels.", {Message::literal("4194304")}},
     "The brackets are nested deeper than 4194304 levels.", "Závorky jsou vnořeny hlouběji než do 4194304 úrovní."},
    {"reason",
     plane("Cannot read the picture \"%1\": %2", {Message::literal("podklad.bmp"), plane("it is compressed")}),
     "Cannot read the picture \"podklad.bmp\": it is compressed",
     "Obrázek „podklad.bmp“ nelze přečíst: je komprimovaný"},
    {"reason with a number",
     plane("Cannot read the picture \"%1\": %2",
           {Message::literal("x.bmp"), plane("it is larger than %1 pixels on a side", {Message::literal("30000")})}),
     "Cannot read the picture \"x.bmp\": it is larger than 30000 pixels on a side",
     "Obrázek „x.bmp“ nelze přečíst: má stranu delší než 30000 pixelů"},
    {"system reason",
     plane("Cannot write the picture \"%1\": %2", {Message::literal("obr.bmp"), systemErrorMessage(ENOENT)}),
     "Cannot write the picture \"obr.bmp\": No such file or directory",
     "Obrázek „obr.bmp“ nelze zapsat: Soubor nebo složka neexistuje"},
    {"five numbers",
     plane("Cannot load \"%1\": the picture is %2 x %3 pixels, the plane %4 x %5.",
           {Message::literal("podklad.bmp"), Message::literal("10"), Message::literal("20"), Message::literal("512"),
            Message::literal("512")}),
     "Cannot load \"podklad.bmp\": the picture is 10 x 20 pixels, the plane 512 x 512.",
     "„podklad.bmp“ nelze načíst: obrázek má 10 x 20 pixelů, rovina 512 x 512."},
    {"program's Czech message", Message{"radiusplot", "Pro t1 < t2 musí být počet segmentů kladný.", {}},
     "With t1 < t2 the number of segments must be positive.", "Pro t1 < t2 musí být počet segmentů kladný."},
    {"literal", Message::literal("Dělení nulou"), "Dělení nulou", "Dělení nulou"},
};

// The pattern has to be looked up with its %1 still in place: once filled in, "'abc' is not a
// valid floating point value" would match no known text. An argument put in must not be searched
// for markers again either, or the field "%1 %2" would not survive.
TEST_F(Translation, MessagesAreTranslatedFirstAndFilledInAfter)
{
    for (const MessageCase& c : messageCases) {
        SCOPED_TRACE(c.name);
        // Under Original the translation must be the message's own text. For the radiusplot case
        // that text is Czech, so the english column would be wrong here.
        EXPECT_EQ(translated(c.message).toStdString(), c.message.text());
        useInterfaceLanguage(InterfaceLanguage::English);
        EXPECT_EQ(translated(c.message).toStdString(), c.english);
        useInterfaceLanguage(InterfaceLanguage::Czech);
        EXPECT_EQ(translated(c.message).toStdString(), c.czech);
        // The next case begins with its check under Original, and TearDown comes only after the
        // whole loop.
        useInterfaceLanguage(InterfaceLanguage::Original);
    }
}

// The faults the platform throws carry their pattern: the original text is exactly as
// specified, the Czech one comes from the same fault.
TEST_F(Translation, FaultsCarryTheirMessage)
{
    // The fault is thrown and caught while Original is in force. The field "1,5x" has to come
    // through both languages as typed.
    const std::optional<Fault> fault = faultOf([] { Fault::invalidFloat("1,5x"); });
    // An ASSERT, since the lines below dereference the optional, which must not be done when no
    // fault was thrown.
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->text(), "'1,5x' is not a valid floating point value");
    useInterfaceLanguage(InterfaceLanguage::Czech);
    // The language was changed after the fault arose, so this holds only if the fault keeps the
    // pattern and the field apart and the text is made at this call.
    EXPECT_EQ(translated(fault->message()), QStringLiteral("'1,5x' není platné reálné číslo"));
}

// The original is both the key given to engineText and the text expected back under Original.
struct EngineCase {
    std::string_view original;
    const char* english;
    const char* czech;
};

// Both spellings of the engine's "bad expression" become one Czech text with diacritics.
const EngineCase engineCases[] = {
    {BadExpressionText, "Invalid expression", "Chybný výraz"},
    {EvaluationText::BadExpression, "Invalid expression", "Chybný výraz"},
    {EvaluationText::BadLogarithm, "Invalid argument of the logarithm", "Nepřípustný argument logaritmu"},
    {EvaluationText::DivisionByZero, "Division by zero", "Dělení nulou"},
    {EvaluationText::BadFactorial, "Invalid argument of the factorial", "Nepřípustný argument faktoriálu"},
};

TEST_F(Translation, EngineTextsInEachLanguage)
{
    for (const EngineCase& c : engineCases) {
        // Must run before a language is chosen; the last line of the loop brings Original back for
        // the next case.
        EXPECT_EQ(engineText(c.original).toStdString(), c.original);
        useInterfaceLanguage(InterfaceLanguage::English);
        EXPECT_EQ(engineText(c.original), QString::fromUtf8(c.english));
        useInterfaceLanguage(InterfaceLanguage::Czech);
        EXPECT_EQ(engineText(c.original), QString::fromUtf8(c.czech));
        useInterfaceLanguage(InterfaceLanguage::Original);
    }
    // A language is switched on first because under Original the texts above come back as they
    // are, and the check would then tell nothing about unknown texts.
    useInterfaceLanguage(InterfaceLanguage::English);
    EXPECT_EQ(engineText("not an engine text"), QStringLiteral("not an engine text"));
}

// Under cs Qt's own texts (dialogs, the boxes' buttons) are Czech too; under en and
// original they are Qt's English.
TEST_F(Translation, QtsOwnTextsFollowCzech)
{
    // A function and not a stored string, so that each call looks the text up in the language then
    // in force. Where no translator knows a text, Qt's translate returns the source, here
    // "Cancel".
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    useInterfaceLanguage(InterfaceLanguage::English);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    useInterfaceLanguage(InterfaceLanguage::Czech);
    EXPECT_EQ(cancel(), QStringLiteral("Zrušit"));
    // Leaving Czech has to undo it: if Qt's Czech texts stayed installed, this would still read
    // "Zrušit".
    useInterfaceLanguage(InterfaceLanguage::Original);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

// The caption becomes the application name, a dash and the English title. A pass that put the name
// in front without looking would end at "sumorder — sumorder — Summation order".
TEST_F(Translation, TheCaptionNamesTheProgramOnce)
{
    // The name belongs to the whole process and stays set after the test, so a caption test must
    // not count on the one it finds.
    QCoreApplication::setApplicationName(QStringLiteral("sumorder"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Součet"));
    useInterfaceLanguage(InterfaceLanguage::English);
    nameTheWindows(window);
    nameTheWindows(window);   // a second pass changes nothing
    EXPECT_EQ(window.windowTitle(), QStringLiteral("sumorder — Summation order"));
}

// With no title known for the program, its own caption "Součet" stays, and the name goes in front
// of it once, although two passes are made.
TEST_F(Translation, AnUnknownProgramKeepsItsCaptionAfterItsName)
{
    QCoreApplication::setApplicationName(QStringLiteral("newprogram"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Součet"));
    useInterfaceLanguage(InterfaceLanguage::Czech);
    nameTheWindows(window);
    nameTheWindows(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("newprogram — Součet"));
}

// The caption already begins with the application name, so even the first pass must leave it
// alone.
TEST_F(Translation, AWindowThatNamesItsProgramKeepsItsCaption)
{
    QCoreApplication::setApplicationName(QStringLiteral("mathsuite"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("mathsuite — Mathematics"));
    useInterfaceLanguage(InterfaceLanguage::English);
    nameTheWindows(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("mathsuite — Mathematics"));
}

// Sets no language itself: it relies on Original being in force, which TearDown restores after
// every other test of this fixture.
TEST_F(Translation, OriginalTouchesNothing)
{
    QCoreApplication::setApplicationName(QStringLiteral("sumorder"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Součet"));
    nameTheWindows(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Součet"));
    // No translator may answer under Original, so the source text comes back.
    EXPECT_EQ(QCoreApplication::translate("TForm1", "Počet členů"), QStringLiteral("Počet členů"));
}

// One entry of a Qt Linguist file. An entry without a type is a finished one.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;   // "unfinished", "vanished", "obsolete" or empty
};

// Walks the file once and relies on the order of its elements: the name of a context comes before
// its messages, and a message opens before its source and translation, which are written into the
// last entry added.
std::vector<TsMessage> readTs(const QString& path)
{
    QFile file(path);
    // An EXPECT, since gtest's ASSERT macros can stand only in functions that return void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    // An error in the XML ends the loop as well as the end of the file does; the check after the
    // loop tells the two apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QStringLiteral("name"))
            context = xml.readElementText();
        else if (xml.name() == QStringLiteral("message"))
            messages.push_back({context, {}, {}, {}});
        else if (xml.name() == QStringLiteral("source"))
            messages.back().source = xml.readElementText();
        else if (xml.name() == QStringLiteral("translation")) {
            // The type has to be read before the text: readElementText moves the reader on to the
            // end tag, where the attributes are gone.
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// Gives the markers with their repetitions, in sorted order. "%2 of %1" and "%1: %2" give the same
// list, so a translation may reorder its arguments but not drop, add or repeat one.
QStringList placeholders(const QString& text)
{
    // One digit is taken, so "%10" would count as "%1".
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

// Every text of the code is translated in both languages (update_translations followed by
// filling in leaves nothing unfinished), with the same %N parts, without stray spaces at
// its ends, and the English without Czech letters.
TEST(TranslationSources, EveryTextIsFinishedInBothLanguages)
{
    for (const char* language : {"cs", "en"}) {
        SCOPED_TRACE(language);
        // The macro has to expand to a string literal, since it is joined to the file name by the
        // compiler. The %1 becomes cs or en.
        const auto messages =
            readTs(QStringLiteral(TRANSLATIONS_FOLDER "/mathsuite_%1.ts").arg(QLatin1String(language)));
        // Without a lower bound, a file that gave no entries would pass every check of the loop
        // below.
        EXPECT_GT(messages.size(), 200u);
        for (const TsMessage& m : messages) {
            // Names the entry by context and source, as the same source may stand in several
            // contexts.
            const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.isEmpty()) << where;
            // A marker lost in translation would lose its argument from the message shown.
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
            EXPECT_EQ(m.translation.trimmed(), m.translation) << where;
            // The string_view makes this compare characters; two char pointers would be compared
            // by address. Only English is checked, where a Czech letter betrays a text left
            // untranslated.
            if (language == std::string_view("en")) {
                EXPECT_FALSE(hasCzechLetter(m.translation)) << where;
            }
        }
    }
}

// The engine's texts in one context, Engine, and all of them have a Czech text with its
// diacritics.
TEST(TranslationSources, TheEngineSpeaksCzechWithDiacritics)
{
    for (const TsMessage& m : readTs(QStringLiteral(TRANSLATIONS_FOLDER "/mathsuite_cs.ts")))
        if (m.context == QStringLiteral("Engine")) {
            // Meant for spellings such as "Deleni nulou" in place of "Dělení nulou".
            EXPECT_TRUE(hasCzechLetter(m.translation)) << m.source.toStdString();
        }
}

}  // namespace
