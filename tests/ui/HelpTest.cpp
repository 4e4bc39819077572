// The help: a page per program and language, the shared formula section in the formula
// programs' pages, and F1 / "?" opening the page of the running program.
#include "plane/Plane.h"
#include "plane/expression/Arithmetic.h"
#include "plane/expression/Compile.h"
#include "plane/expression/Translate.h"
#include "tests/support/FaultText.h"
#include "ui/HelpPages.h"
#include "ui/HelpPlaceholders.h"
#include "ui/HelpWindow.h"
#include "ui/Language.h"
#include "ui/PlaneWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

namespace {

// What a program's page must contain: readsFormulas demands the shared formula section, hasPicture
// the element with the id "picture". False demands that it be absent.
struct ProgramHelp {
    const char* program;
    bool readsFormulas;
    bool hasPicture;
};

// Built on the first call and shared by the tests. The names must match the pages' own list
// exactly, so a new program needs a row here.
const std::vector<ProgramHelp>& programs()
{
    static const std::vector<ProgramHelp> table{
        {"curveplot", true, true},    {"radiusplot", true, true},  {"familyplot", true, true},
        {"levelsets", true, true},    {"zeroset", true, true},     {"wheeltrace", false, true},
        {"lsysplants", true, true},   {"trifractal", false, true}, {"peanopuzzle", false, true},
        {"halfcircles", false, true}, {"seriescheck", true, true}, {"mulcalc", false, false},
        {"sumorder", false, false},   {"termsum", false, false},   {"mathsuite", false, false},
    };
    return table;
}

const QStringList languages{QStringLiteral("cs"), QStringLiteral("en")};

// Drops the tags and decodes the entities, so searches see what a reader sees. Blocks end in a
// line feed, which the formula section test uses to take the heading alone.
QString plainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The function names as the engine's translation holds them, read from its source, each
// confirmed by the translation itself: the help follows the engine, not a copy of it.
QStringList engineFunctionNames()
{
    // The path comes from the build as a macro. If the file cannot be opened the list is empty,
    // and the caller's minimum of 13 names fails instead of its loop passing with nothing to
    // check.
    QFile source(QStringLiteral(TRANSLATE_SOURCE));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(source.readAll());
    // Matches table entries by their spelling in the source: {"SIN", Code:: would give SIN. A
    // change to that layout has to be followed here.
    static const QRegularExpression entry(QStringLiteral("\\{\"([A-Z]+)\", Code::"));
    QStringList names;
    for (QRegularExpressionMatchIterator it = entry.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        // Translates a call such as SIN(X) and keeps the name only if the first code byte is a
        // function's. The cast to unsigned char keeps bytes above 127 from turning negative where
        // char is signed.
        const std::string code = TranslateExpression(name.toStdString() + "(X)", FormulaLanguage::WithTrunc);
        if (!code.empty() && Code::isFunction(static_cast<unsigned char>(code[0])))
            names << name;
    }
    return names;
}

// The expected names are sorted because the lists are compared in order. The shared "formulas" and
// "picture" pages can be fetched by name, yet must not be listed as programs.
TEST(HelpPages, EveryProgramHasItsPagesAndNoOtherPageExists)
{
    QStringList expected;
    for (const ProgramHelp& help : programs())
        expected << QString::fromLatin1(help.program);
    expected.sort();
    EXPECT_EQ(HelpPages::programs(), expected);
    EXPECT_TRUE(HelpPages::page(QStringLiteral("nosuchprogram"), QStringLiteral("en")).isEmpty());
}

TEST(HelpPages, EachPageIsAboutItsProgramAndNamesTextsOnlyThroughKnownPlaceholders)
{
    // Every kind needs at least one character after its colon. A new kind of placeholder has to be
    // added here before a page may use it.
    static const QRegularExpression placeholder(
        QStringLiteral("^(caption|label|heading|after|group|shown|menu|text|box):.+$|^message:.+$"));
    for (const ProgramHelp& help : programs())
        for (const QString& language : languages) {
            SCOPED_TRACE(std::string(help.program) + " " + language.toStdString());
            const QString page = HelpPages::page(QString::fromLatin1(help.program), language);
            // Counted on the visible text, so markup alone cannot make up the 500 characters.
            ASSERT_GT(plainText(page).size(), 500);
            EXPECT_TRUE(plainText(page).contains(QString::fromLatin1(help.program)));
            for (const QString& name : HelpPlaceholders::placeholdersIn(page))
                EXPECT_TRUE(placeholder.match(name).hasMatch()) << name.toStdString();
            // Checked both ways: a program without a picture must not carry the picture section
            // either.
            EXPECT_EQ(page.contains(QStringLiteral("id=\"picture\"")), help.hasPicture);
        }
}

TEST(HelpPages, FormulaProgramsIncludeTheFormulaLanguageWithEveryFunction)
{
    // Read once, since the names are the same for both languages.
    const QStringList functions = engineFunctionNames();
    ASSERT_GE(functions.size(), 13);  // the table was found and read
    for (const QString& language : languages) {
        // The section is fetched as a page of its own, then looked for inside the programs' pages
        // below.
        const QString section = plainText(HelpPages::page(QStringLiteral("formulas"), language));
        for (const QString& name : functions)
            EXPECT_TRUE(section.contains(name.toLower() + QLatin1Char('('))) << name.toStdString();
        // The table of messages lists every message of the engine once, in the engine's order.
        // (The fields' own messages follow the table.)
        QStringList fieldMessages;
        // The fields' messages use the same "message:" prefix, so they are collected first in
        // order to be left out of the comparison with the engine's list.
        for (const HelpPlaceholders::EngineMessage& message : HelpPlaceholders::fieldMessages())
            fieldMessages << QStringLiteral("message:") + QString::fromLatin1(message.key);
        QStringList listed;
        // The prefix "message:" is 8 characters long, so mid(8) turns message:BadLogarithm into
        // the bare key BadLogarithm.
        for (const QString& name :
             HelpPlaceholders::placeholdersIn(HelpPages::page(QStringLiteral("formulas"), language)))
            if (name.startsWith(QLatin1String("message:")) && !fieldMessages.contains(name))
                listed << name.mid(8);
        QStringList engine;
        for (const HelpPlaceholders::EngineMessage& message : HelpPlaceholders::engineMessages())
            engine << QString::fromLatin1(message.key);
        EXPECT_EQ(listed, engine) << language.toStdString();
        for (const ProgramHelp& help : programs()) {
            const QString page = HelpPages::page(QString::fromLatin1(help.program), language);
            // An include mark still in the page would mean that the shared section was not put in
            // its place.
            EXPECT_FALSE(page.contains(QStringLiteral("<!--include"))) << help.program;
            // The first line of the section stands for the whole. It must be present exactly when
            // the program reads formulas.
            EXPECT_EQ(plainText(page).contains(section.section(QLatin1Char('\n'), 0, 0)), help.readsFormulas)
                << help.program << " " << language.toStdString();
        }
    }
}

// The help's list of messages is the engine's: every domain error, both compile errors and
// every fault that an evaluation can raise.
TEST(HelpPages, TheMessagesOfTheFormulaSectionAreAllTheEngineCanGive)
{
    std::set<std::string> engine{std::string(BadExpressionText), std::string(BadNumberText)};
    // Walks the enumeration by number, so BadExpression must stay its first value and BadFactorial
    // its last; an error placed outside these two would not be compared.
    for (auto error = static_cast<int>(engine::DomainError::BadExpression);
         error <= static_cast<int>(engine::DomainError::BadFactorial); ++error)
        engine.insert(std::string(engine::textOf(static_cast<engine::DomainError>(error))));
    // These texts are taken from faults really thrown, not from a list.
    for (FaultKind kind : {FaultKind::InvalidOperation, FaultKind::DivisionByZero, FaultKind::Overflow,
                           FaultKind::RangeCheck, FaultKind::IntegerOverflow})
        engine.insert(faultText([kind] { throwFault(kind); }));
    // Sets ignore order and repetition; the order is checked by the formula section test. Equality
    // works both ways: a message missing from the help fails, and so does one the engine cannot
    // give.
    std::set<std::string> help;
    for (const HelpPlaceholders::EngineMessage& message : HelpPlaceholders::engineMessages())
        help.insert(message.original);
    EXPECT_EQ(help, engine);
}

// Placeholders are filled with the live texts; one without a text stays visible.
TEST(HelpPlaceholders, FillsEachPlaceholderAndMarksTheOnesWithoutAText)
{
    const auto lookup = [](const QString& kind, const QString& argument) -> std::optional<QString> {
        if (kind == QLatin1String("caption") && argument == QLatin1String("Button1"))
            return QStringLiteral("Draw <now>");
        if (kind == QLatin1String("box"))
            return QStringLiteral("[") + argument + QStringLiteral("]");
        return std::nullopt;
    };
    // In the box row the page holds &lt; and the result holds it once, not as &amp;lt;, so the
    // argument is not escaped twice. In the last row {b} has no colon and {c:} no argument:
    // neither is a placeholder, so both stay as they are and are not reported as unresolved.
    const struct {
        const char* page;
        const char* html;
        QStringList unresolved;
    } cases[] = {
        {"Click <b>{caption:Button1}</b>.", "Click <b>Draw &lt;now&gt;</b>.", {}},
        {"{caption:Button9} and {caption:Button1}", "[?caption:Button9?] and Draw &lt;now&gt;", {"caption:Button9"}},
        {"“{box:Pro t1 &lt; t2}”", "“[Pro t1 &lt; t2]”", {}},
        {"{nokind:x}", "[?nokind:x?]", {"nokind:x"}},
        {"a {b} {c:} d", "a {b} {c:} d", {}},
    };
    for (const auto& c : cases) {
        const HelpPlaceholders::FilledPage filled = HelpPlaceholders::fill(QString::fromUtf8(c.page), lookup);
        EXPECT_EQ(filled.html, QString::fromUtf8(c.html)) << c.page;
        EXPECT_EQ(filled.unresolved, c.unresolved) << c.page;
    }
    // A single & marks the accelerator and goes; a doubled one stands for a real & and becomes
    // one.
    EXPECT_EQ(HelpPlaceholders::withoutAccelerator(QStringLiteral("&Draw && go")), QStringLiteral("Draw & go"));
}

// The live texts: a control's caption without its accelerator, a field's label (its buddy
// before the label laid out in front of it), a group's title, a message in the language of
// the run; nothing for a name no window has.
TEST(HelpPlaceholders, LooksUpTheTextsTheWindowsShowNow)
{
    // The panel is never shown, so the lookup has to find controls in hidden windows too.
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    auto* group = new QGroupBox(QStringLiteral("&Window"), &panel);
    auto* row = new QHBoxLayout(group);
    // Has no buddy, so only its place directly in front of EditX makes it that field's label.
    auto* before = new QLabel(QStringLiteral("x ="), group);
    auto* field = new QLineEdit(group);
    field->setObjectName(QStringLiteral("EditX"));
    auto* other = new QLineEdit(group);
    other->setObjectName(QStringLiteral("EditY"));
    auto* buddy = new QLabel(QStringLiteral("&y ="), group);
    // Stands behind its field in the row, so EditY can get "y =" as its label only through the
    // buddy link.
    buddy->setBuddy(other);
    for (QWidget* widget : std::initializer_list<QWidget*>{before, field, other, buddy})
        row->addWidget(widget);
    auto* button = new QPushButton(QStringLiteral("&Draw"), &panel);
    button->setObjectName(QStringLiteral("Button1"));
    // A heading over a field of the grid, and over a row that is a layout of its own.
    auto* grid = new QGridLayout;
    // Spans columns 0 and 1, while EditR below sits in column 1 alone: the heading has to be found
    // by the columns it covers, not by an equal start.
    grid->addWidget(new QLabel(QStringLiteral("Course"), &panel), 0, 0, 1, 2);
    auto* radius = new QLineEdit(&panel);
    radius->setObjectName(QStringLiteral("EditR"));
    grid->addWidget(radius, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Length of the pen"), &panel), 2, 0, 1, 2);
    // The field lies one layout deeper than its heading, so the search has to climb from this row
    // to the grid cell that holds it.
    auto* pen = new QHBoxLayout;
    auto* length = new QLineEdit(&panel);
    length->setObjectName(QStringLiteral("EditP"));
    pen->addWidget(length);
    pen->addWidget(new QLabel(QStringLiteral("*r"), &panel));
    grid->addLayout(pen, 3, 0, 1, 2);
    // The grid joins the panel's layout last. Its widgets were given the panel as parent by hand
    // because the grid had no parent widget while it was being filled.
    layout->addWidget(group);
    layout->addWidget(button);
    layout->addLayout(grid);

    // EditY finds the same text as "label" and as "after", once by buddy and once by position.
    // EditP has no "label", as the "*r" behind it does not count as one. The message row expects
    // Czech without setting a language, so a test that left another one set would upset it.
    const struct {
        const char* kind;
        const char* argument;
        std::optional<QString> text;
    } cases[] = {
        {"caption", "Button1", QStringLiteral("Draw")},
        {"caption", "Button9", std::nullopt},
        {"label", "EditX", QStringLiteral("x =")},
        {"label", "EditY", QStringLiteral("y =")},
        {"group", "EditX", QStringLiteral("Window")},
        {"heading", "EditR", QStringLiteral("Course")},
        {"heading", "EditP", QStringLiteral("Length of the pen")},
        {"heading", "EditX", std::nullopt},
        {"after", "EditP", QStringLiteral("*r")},
        {"after", "EditY", QStringLiteral("y =")},
        {"label", "EditP", std::nullopt},
        {"group", "Button1", std::nullopt},
        {"message", "BadLogarithm", QStringLiteral("Nepřípustný argument logaritmu")},
        {"message", "NoSuchMessage", std::nullopt},
        {"shown", "Scale", QStringLiteral("Scale")},
        {"nokind", "Button1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpPlaceholders::liveText(QString::fromLatin1(c.kind), QString::fromLatin1(c.argument)), c.text)
            << c.kind << ":" << c.argument;
}

// The picture window's section names every command of its menu that has a key.
TEST(HelpPages, ThePictureSectionNamesEveryCommandOfThePictureWindow)
{
    Plane plane(PlaneProfile::curveplot());
    PlaneWindow window(plane);
    for (const QString& language : languages) {
        const QStringList named =
            HelpPlaceholders::placeholdersIn(HelpPages::page(QStringLiteral("picture"), language));
        // Portable text gives the same key names on every platform, so an action on Ctrl++ is
        // looked for as menu:Ctrl++. Actions without a key are passed over.
        for (const QAction* action : window.actions()) {
            // Named by its first key; the others (Ctrl+= beside Ctrl++) are told in words.
            const QString keys = action->shortcut().toString(QKeySequence::PortableText);
            if (!keys.isEmpty()) {
                EXPECT_TRUE(named.contains(QStringLiteral("menu:") + keys))
                    << action->text().toStdString() << " " << language.toStdString();
            }
        }
    }
}

// A panel with its "?" and a plane window, as a program has them.
class HelpKey : public testing::Test {
protected:
    // Runs before each test of the class, so installing the help key has to bear repetition within
    // one process. The button names "levelsets" while the plane has another profile; the page the
    // tests expect therefore comes from the button.
    void SetUp() override
    {
        HelpWindow::installHelpKey();
        panel = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(panel.get());
        field = new QLineEdit(panel.get());
        layout->addWidget(field);
        layout->addWidget(HelpWindow::makeButton(panel.get(), QStringLiteral("levelsets")));
        panel->show();
        plane = std::make_unique<Plane>(PlaneProfile::curveplot());
        window = std::make_unique<PlaneWindow>(*plane);
        plane->SetPlaneSize(50, 40);
    }
    // The window goes before the plane it refers to. Deleting the current help window is harmless
    // when none is open, as deleting null does nothing. The language is shared by the whole
    // process and has to be put back for later tests.
    void TearDown() override
    {
        delete HelpWindow::current();
        window.reset();
        plane.reset();
        panel.reset();
        setInterfaceLanguage(InterfaceLanguage::Original);
    }

    // Sends the key straight to the widget and returns once it is handled, so the tests need
    // neither keyboard focus nor an active window.
    static void pressF1(QWidget* target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    std::unique_ptr<QWidget> panel;
    // Owned by the panel, so it must not be used after the panel is reset.
    QLineEdit* field = nullptr;
    std::unique_ptr<Plane> plane;
    std::unique_ptr<PlaneWindow> window;
};

TEST_F(HelpKey, F1InThePanelOrThePictureOpensTheProgramsPageInTheInterfaceLanguage)
{
    const struct {
        InterfaceLanguage language;
        const char* code;
        const char* phrase;  // in that page only
    } cases[] = {{InterfaceLanguage::Czech, "cs", "Vyzkoušejte"}, {InterfaceLanguage::English, "en", "Try it"}};
    for (const auto& c : cases) {
        setInterfaceLanguage(c.language);
        // The casts give both targets one pointer type, which the braced list needs.
        for (QWidget* target : {static_cast<QWidget*>(field), static_cast<QWidget*>(window.get())}) {
            // Each of the four combinations of language and target starts without a help window,
            // so the one checked below was opened by this very key press.
            delete HelpWindow::current();
            pressF1(target);
            HelpWindow* help = HelpWindow::current();
            // Stops here if nothing opened, since the checks below use the pointer.
            ASSERT_NE(help, nullptr) << c.code;
            EXPECT_TRUE(help->isVisible());
            EXPECT_EQ(help->shownProgram(), QStringLiteral("levelsets"));
            EXPECT_EQ(help->shownLanguage(), QString::fromLatin1(c.code));
            EXPECT_TRUE(help->browser()->toPlainText().contains(QString::fromUtf8(c.phrase)));
            EXPECT_EQ(help->browser()->toHtml().isEmpty(), false);
        }
    }
}

// Opens the help by the button, then by F1 in the picture, then by the button again. The pointer
// must stay the same throughout.
TEST_F(HelpKey, TheQuestionButtonOpensTheSameWindowAgainInsteadOfASecond)
{
    auto* button = panel->findChild<QToolButton*>(QStringLiteral("HelpButton"));
    ASSERT_NE(button, nullptr);
    button->click();
    HelpWindow* first = HelpWindow::current();
    ASSERT_NE(first, nullptr);
    pressF1(window.get());
    button->click();
    EXPECT_EQ(HelpWindow::current(), first);
    int helpWindows = 0;
    // Counts the visible help windows among all top-level widgets, each comparison adding 0 or 1.
    // The pointer check alone would miss a second window that had not become the current one.
    for (QWidget* w : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<HelpWindow*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(helpWindows, 1);
    // A modal window would block the panel and the picture while the help is open.
    EXPECT_FALSE(first->isModal());
}

}  // namespace
