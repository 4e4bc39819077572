// The help: a page per program and language, the shared formula section in the formula
// programs' pages, and F1 / "?" opening the page of the running program.
#include "plane/Plane.h"
#include "plane/expression/Translate.h"
#include "ui/HelpPages.h"
#include "ui/HelpWindow.h"
#include "ui/Language.h"
#include "ui/PlaneWindow.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

struct ProgramHelp {
    const char* program;
    bool readsFormulas;
    std::vector<const char*> captions;  // every button, check box and radio button as the panel shows it
};

const std::vector<ProgramHelp>& programs()
{
    static const std::vector<ProgramHelp> table{
        {"curveplot", true, {"barva", "stop", "vymaž", "ulož", "konec", "f(x) =", "x =", "y =", "r =", "0 =", "pohyb",
                             "souřadné osy", "stupnice na okraji", "bez souřadných os", "pauza mezi snímky (ms)"}},
        {"radiusplot", true, {"Kresli", "Vymaž", "Konec", "Barva", "prostá parametrizace", "parametrizace obloukem",
                              "parametrizace plochou", "zobraz osy", "zobraz plochy"}},
        {"familyplot", true, {"Draw", "Exit", "Show Coor. Axes"}},
        {"levelsets", true, {"Draw", "Stop", "Exit"}},
        {"zeroset", true, {"Draw", "Stop", "Clear", "Exit"}},
        {"wheeltrace", false, {"Setting", "Start", "Exit", "Circle out", "Circle in"}},
        {"lsysplants", true, {"Draw", "Stop", "Clear", "Exit", "Sierp. Curve", "Plant 1", "Plant 2", "Plant 3", "Plant 4"}},
        {"trifractal", false, {"Draw", "Exit"}},
        {"peanopuzzle", false, {"Draw", "Exit"}},
        {"halfcircles", false, {"Start"}},
        {"seriescheck", true, {"Sečítej", "Stop", "Konec", "znázornit graficky"}},
        {"mulcalc", false, {"Počítej", "Konec"}},
        {"sumorder", false, {"Počítej", "Konec"}},
        {"termsum", false, {"Počítej", "Konec"}},
    };
    return table;
}

const QStringList languages{QStringLiteral("cs"), QStringLiteral("en")};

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
    QFile source(QStringLiteral(TRANSLATE_SOURCE));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(source.readAll());
    static const QRegularExpression entry(QStringLiteral("\\{\"([A-Z]+)\", Code::"));
    QStringList names;
    for (QRegularExpressionMatchIterator it = entry.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        const std::string code = TranslateExpression(name.toStdString() + "(X)", FormulaLanguage::WithTrunc);
        if (!code.empty() && Code::isFunction(static_cast<unsigned char>(code[0])))
            names << name;
    }
    return names;
}

TEST(HelpPages, EveryProgramHasItsPagesAndNoOtherPageExists)
{
    QStringList expected;
    for (const ProgramHelp& help : programs())
        expected << QString::fromLatin1(help.program);
    expected.sort();
    EXPECT_EQ(HelpPages::programs(), expected);
    EXPECT_TRUE(HelpPages::page(QStringLiteral("nosuchprogram"), QStringLiteral("en")).isEmpty());
}

TEST(HelpPages, EachPageNamesEveryControlOfItsPanel)
{
    for (const ProgramHelp& help : programs())
        for (const QString& language : languages) {
            const QString text = plainText(HelpPages::page(QString::fromLatin1(help.program), language));
            ASSERT_GT(text.size(), 500) << help.program << " " << language.toStdString();
            EXPECT_TRUE(text.contains(QString::fromLatin1(help.program)));
            for (const char* caption : help.captions)
                EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << help.program << " " << language.toStdString()
                                                                        << ": " << caption;
        }
}

TEST(HelpPages, FormulaProgramsIncludeTheFormulaLanguageWithEveryFunction)
{
    const QStringList functions = engineFunctionNames();
    ASSERT_GE(functions.size(), 13);  // the table was found and read
    for (const QString& language : languages) {
        const QString section = plainText(HelpPages::page(QStringLiteral("formulas"), language));
        for (const QString& name : functions)
            EXPECT_TRUE(section.contains(name.toLower() + QLatin1Char('('))) << name.toStdString();
        for (const char* message : {"Chybny vyraz", "Chybne cislo", "Chybný výraz", "Dělení nulou",
                                    "Nepřípustný základ reálné mocniny", "Nepřípustný argument logaritmu",
                                    "Nedefinovaný tangens", "Záporný argument odmocniny", "Nepřípustný argument arcsin",
                                    "Nepřípustný argument arccos", "Nepřípustný argument faktoriálu"})
            EXPECT_TRUE(section.contains(QString::fromUtf8(message))) << message;
        for (const ProgramHelp& help : programs()) {
            const QString page = HelpPages::page(QString::fromLatin1(help.program), language);
            EXPECT_FALSE(page.contains(QStringLiteral("<!--include"))) << help.program;
            EXPECT_EQ(plainText(page).contains(section.section(QLatin1Char('\n'), 0, 0)), help.readsFormulas)
                << help.program << " " << language.toStdString();
        }
    }
}

// A panel with its "?" and a plane window, as a program has them.
class HelpKey : public testing::Test {
protected:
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
    void TearDown() override
    {
        delete HelpWindow::current();
        window.reset();
        plane.reset();
        panel.reset();
        setInterfaceLanguage(InterfaceLanguage::Original);
    }

    static void pressF1(QWidget* target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    std::unique_ptr<QWidget> panel;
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
        for (QWidget* target : {static_cast<QWidget*>(field), static_cast<QWidget*>(window.get())}) {
            delete HelpWindow::current();
            pressF1(target);
            HelpWindow* help = HelpWindow::current();
            ASSERT_NE(help, nullptr) << c.code;
            EXPECT_TRUE(help->isVisible());
            EXPECT_EQ(help->shownProgram(), QStringLiteral("levelsets"));
            EXPECT_EQ(help->shownLanguage(), QString::fromLatin1(c.code));
            EXPECT_TRUE(help->browser()->toPlainText().contains(QString::fromUtf8(c.phrase)));
            EXPECT_EQ(help->browser()->toHtml().isEmpty(), false);
        }
    }
}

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
    for (QWidget* w : QApplication::topLevelWidgets())
        helpWindows += qobject_cast<HelpWindow*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(helpWindows, 1);
    EXPECT_FALSE(first->isModal());
}

}  // namespace
