// The translation of texts in process: message texts with and without parts that vary,
// the walk over the windows, and Original touching nothing.
#include "ui/Language.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Each test chooses its language; the next starts from Original again.
class Translation : public ::testing::Test {
protected:
    void TearDown() override { useInterfaceLanguage(InterfaceLanguage::Original); }
};

struct MessageCase {
    std::string original;
    std::string english;
    std::string czech;
};

// Engine texts, faults (one with a field's text that looks like a pattern or a message
// itself), programs' texts with numbers and names, a reason inside a message, and texts
// the catalogue does not know (left as they are).
const MessageCase messageCases[] = {
    {"Nepřípustný argument logaritmu", "Invalid argument of the logarithm", "Nepřípustný argument logaritmu"},
    {"Chybny vyraz", "Invalid expression", "Chybny vyraz"},
    {"Dělení nulou", "Division by zero", "Dělení nulou"},
    {"Floating point overflow", "Floating point overflow", "Přetečení reálného čísla"},
    {"Invalid floating point operation", "Invalid floating point operation", "Neplatná operace s reálnými čísly"},
    {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value",
     "'abc' není platné reálné číslo"},
    {"'%1 %2' is not a valid integer value", "'%1 %2' is not a valid integer value", "'%1 %2' není platné celé číslo"},
    {"'Konec' is not a valid floating point value", "'Konec' is not a valid floating point value",
     "'Konec' není platné reálné číslo"},
    {"'' is not a valid floating point value", "'' is not a valid floating point value", "'' není platné reálné číslo"},
    {"Křivka by měla víc než 1000000 úseků: zvolte kratší interval.",
     "The curve would have more than 1000000 segments: choose a shorter interval.",
     "Křivka by měla víc než 1000000 úseků: zvolte kratší interval."},
    {"Soubor /tmp/a b.png nelze zapsat.", "The file /tmp/a b.png cannot be written.", "Soubor /tmp/a b.png nelze zapsat."},
    {"The brackets are nested deeper than 4194304 levels.", "The brackets are nested deeper than 4194304 levels.",
     "Závorky jsou vnořeny hlouběji než do 4194304 úrovní."},
    {"Cannot read the picture \"podklad.bmp\": it is compressed",
     "Cannot read the picture \"podklad.bmp\": it is compressed", "Obrázek „podklad.bmp“ nelze přečíst: je komprimovaný"},
    {"Cannot read the picture \"x.bmp\": it is larger than 30000 pixels on a side",
     "Cannot read the picture \"x.bmp\": it is larger than 30000 pixels on a side",
     "Obrázek „x.bmp“ nelze přečíst: má stranu delší než 30000 pixelů"},
    {"Cannot write the picture \"obr.bmp\": Permission denied",
     "Cannot write the picture \"obr.bmp\": Permission denied", "Obrázek „obr.bmp“ nelze zapsat: Permission denied"},
    {"Cannot write the picture \"a.png\"", "Cannot write the picture \"a.png\"", "Obrázek „a.png“ nelze zapsat"},
    {"Cannot load \"podklad.bmp\": the picture is 10 x 20 pixels, the plane 512 x 512.",
     "Cannot load \"podklad.bmp\": the picture is 10 x 20 pixels, the plane 512 x 512.",
     "„podklad.bmp“ nelze načíst: obrázek má 10 x 20 pixelů, rovina 512 x 512."},
    {"std::bad_alloc", "std::bad_alloc", "std::bad_alloc"},
    {"", "", ""},
    {"Dělení nulou!", "Dělení nulou!", "Dělení nulou!"},
};

TEST_F(Translation, MessagesInEachLanguage)
{
    for (const MessageCase& c : messageCases)
        EXPECT_EQ(messageText(c.original), c.original);
    useInterfaceLanguage(InterfaceLanguage::English);
    for (const MessageCase& c : messageCases)
        EXPECT_EQ(messageText(c.original), c.english);
    useInterfaceLanguage(InterfaceLanguage::Czech);
    for (const MessageCase& c : messageCases)
        EXPECT_EQ(messageText(c.original), c.czech);
}

TEST_F(Translation, TextsSetWhileRunning)
{
    EXPECT_EQ(uiText("Řada konverguje"), QStringLiteral("Řada konverguje"));
    EXPECT_EQ(uiText("Circle in"), QStringLiteral("Circle in"));
    useInterfaceLanguage(InterfaceLanguage::English);
    EXPECT_EQ(uiText("Řada konverguje"), QStringLiteral("The series converges"));
    EXPECT_EQ(uiText("Circle in"), QStringLiteral("Circle in"));
    useInterfaceLanguage(InterfaceLanguage::Czech);
    EXPECT_EQ(uiText("Řada diverguje"), QStringLiteral("Řada diverguje"));
    EXPECT_EQ(uiText("Circle in"), QStringLiteral("Kružnice uvnitř"));
}

// Under cs Qt's own texts (dialogs, the boxes' buttons) are Czech too; under en and
// original they are Qt's English.
TEST_F(Translation, QtsOwnTextsFollowCzech)
{
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    useInterfaceLanguage(InterfaceLanguage::English);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    useInterfaceLanguage(InterfaceLanguage::Czech);
    EXPECT_EQ(cancel(), QStringLiteral("Zrušit"));
    useInterfaceLanguage(InterfaceLanguage::Original);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

// A small panel: captions are translated, what fields and editable combo boxes hold is not.
struct Panel {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton* button = new QPushButton(QStringLiteral("Konec"));
    QLabel* label = new QLabel(QStringLiteral("Počet členů"));
    QLineEdit* field = new QLineEdit(QStringLiteral("Konec"));
    QComboBox* formulas = new QComboBox;
    QComboBox* choices = new QComboBox;
    QGroupBox* group = new QGroupBox(QStringLiteral("graf funkce"));
    QCheckBox* check = new QCheckBox(QStringLiteral("Show Coor. Axes"));

    Panel()
    {
        window->setWindowTitle(QStringLiteral("Součet"));
        formulas->setEditable(true);
        formulas->addItems({QStringLiteral("Konec"), QStringLiteral("x^2")});
        choices->addItems({QStringLiteral("Konec"), QStringLiteral("x^2")});
        field->setToolTip(QStringLiteral("Barva"));
        auto* layout = new QVBoxLayout(window.get());
        for (QWidget* w : std::initializer_list<QWidget*>{button, label, field, formulas, choices, group, check})
            layout->addWidget(w);
    }
};

TEST_F(Translation, TheWindowsInEnglish)
{
    QCoreApplication::setApplicationName(QStringLiteral("sumorder"));
    Panel panel;
    useInterfaceLanguage(InterfaceLanguage::English);
    translateWindows(*panel.window);
    translateWindows(*panel.window);   // a second pass changes nothing
    EXPECT_EQ(panel.window->windowTitle(), QStringLiteral("sumorder — Summation order"));
    EXPECT_EQ(panel.button->text(), QStringLiteral("Exit"));
    EXPECT_EQ(panel.label->text(), QStringLiteral("Number of terms"));
    EXPECT_EQ(panel.field->text(), QStringLiteral("Konec"));
    EXPECT_EQ(panel.field->toolTip(), QStringLiteral("Colour"));
    EXPECT_EQ(panel.formulas->itemText(0), QStringLiteral("Konec"));
    EXPECT_EQ(panel.choices->itemText(0), QStringLiteral("Exit"));
    EXPECT_EQ(panel.choices->itemText(1), QStringLiteral("x^2"));
    EXPECT_EQ(panel.group->title(), QStringLiteral("graph of a function"));
    EXPECT_EQ(panel.check->text(), QStringLiteral("Show Coor. Axes"));
}

TEST_F(Translation, AnUnknownProgramKeepsItsCaptionAfterItsName)
{
    QCoreApplication::setApplicationName(QStringLiteral("newprogram"));
    Panel panel;
    useInterfaceLanguage(InterfaceLanguage::Czech);
    translateWindows(*panel.window);
    translateWindows(*panel.window);
    EXPECT_EQ(panel.window->windowTitle(), QStringLiteral("newprogram — Součet"));
    EXPECT_EQ(panel.check->text(), QStringLiteral("Zobraz souřadné osy"));
    EXPECT_EQ(panel.button->text(), QStringLiteral("Konec"));
}

TEST_F(Translation, OriginalTouchesNothing)
{
    QCoreApplication::setApplicationName(QStringLiteral("sumorder"));
    Panel panel;
    useInterfaceLanguage(InterfaceLanguage::Original);
    translateWindows(*panel.window);
    EXPECT_EQ(panel.window->windowTitle(), QStringLiteral("Součet"));
    EXPECT_EQ(panel.button->text(), QStringLiteral("Konec"));
    EXPECT_EQ(panel.check->text(), QStringLiteral("Show Coor. Axes"));
    EXPECT_EQ(panel.choices->itemText(0), QStringLiteral("Konec"));
}

}  // namespace
