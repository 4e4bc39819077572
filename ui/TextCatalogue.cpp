/*
 * Holds source texts for translation as tables of string literals, filed under the contexts Panel,
 * Message and Reason. At run time QT_TRANSLATE_NOOP leaves just the literal; the context beside it
 * is for lupdate, which reads it from the source. Texts without a varying part stand in tables
 * that no function here reads, while the two tables of patterns with "%1" are handed out by the
 * functions at the end. Each literal is a lookup key and has to match the program's wording
 * character by character: "Control Panel", "Control panel" and "Control Panel " with its trailing
 * space are three separate entries.
 */
#include "ui/TextCatalogue.h"

#include <QtGlobal>

namespace {

// Captions of the panels, program by program (a text used by several programs is listed once).
[[maybe_unused]] const char* const panelTexts[] = {
    // curveplot
    QT_TRANSLATE_NOOP("Panel", "Rovinné křivky"),
    QT_TRANSLATE_NOOP("Panel", "barva"),
    QT_TRANSLATE_NOOP("Panel", "stop"),
    QT_TRANSLATE_NOOP("Panel", "vymaž"),
    QT_TRANSLATE_NOOP("Panel", "ulož"),
    QT_TRANSLATE_NOOP("Panel", "konec"),
    QT_TRANSLATE_NOOP("Panel", "graf funkce"),
    QT_TRANSLATE_NOOP("Panel", "křivka zadaná parametricky"),
    QT_TRANSLATE_NOOP("Panel", "křivka v polárních souřadnicích"),
    QT_TRANSLATE_NOOP("Panel", "křivka zadaná implicitně"),
    QT_TRANSLATE_NOOP("Panel", "parametr pro systém křivek"),
    QT_TRANSLATE_NOOP("Panel", "pohyb"),
    QT_TRANSLATE_NOOP("Panel", "rozměry výstupního okna"),
    QT_TRANSLATE_NOOP("Panel", "souřadné osy"),
    QT_TRANSLATE_NOOP("Panel", "stupnice na okraji"),
    QT_TRANSLATE_NOOP("Panel", "bez souřadných os"),
    QT_TRANSLATE_NOOP("Panel", "pauza mezi snímky (ms)"),
    // radiusplot
    QT_TRANSLATE_NOOP("Panel", "Control_Panel"),
    QT_TRANSLATE_NOOP("Panel", "Kresli"),
    QT_TRANSLATE_NOOP("Panel", "Vymaž"),
    QT_TRANSLATE_NOOP("Panel", "Konec"),
    QT_TRANSLATE_NOOP("Panel", "prostá parametrizace "),
    QT_TRANSLATE_NOOP("Panel", "parametrizace obloukem"),
    QT_TRANSLATE_NOOP("Panel", "parametrizace plochou"),
    QT_TRANSLATE_NOOP("Panel", "zobraz osy"),
    QT_TRANSLATE_NOOP("Panel", "zobraz plochy"),
    QT_TRANSLATE_NOOP("Panel", "Barva"),
    QT_TRANSLATE_NOOP("Panel", "Rovnice"),
    QT_TRANSLATE_NOOP("Panel", "Zorné pole"),
    QT_TRANSLATE_NOOP("Panel", "segmentů"),
    QT_TRANSLATE_NOOP("Panel", "Radius Plot"),
    // familyplot
    QT_TRANSLATE_NOOP("Panel", "y=f(x) control panel"),
    QT_TRANSLATE_NOOP("Panel", "Draw"),
    QT_TRANSLATE_NOOP("Panel", "Exit"),
    QT_TRANSLATE_NOOP("Panel", "Show Coor. Axes"),
    QT_TRANSLATE_NOOP("Panel", "Parameter"),
    QT_TRANSLATE_NOOP("Panel", "Step"),
    QT_TRANSLATE_NOOP("Panel", "Scale"),
    QT_TRANSLATE_NOOP("Panel", "Number of Segments"),
    QT_TRANSLATE_NOOP("Panel", "Function y=f(x)"),
    // levelsets, zeroset
    QT_TRANSLATE_NOOP("Panel", "Stop"),
    QT_TRANSLATE_NOOP("Panel", "Clear"),
    QT_TRANSLATE_NOOP("Panel", "Levels"),
    // wheeltrace
    QT_TRANSLATE_NOOP("Panel", "Control panel"),
    QT_TRANSLATE_NOOP("Panel", "Setting"),
    QT_TRANSLATE_NOOP("Panel", "Start"),
    QT_TRANSLATE_NOOP("Panel", "Circle out"),
    QT_TRANSLATE_NOOP("Panel", "Circle in"),
    QT_TRANSLATE_NOOP("Panel", "Course"),
    QT_TRANSLATE_NOOP("Panel", "Length of the Pen"),
    QT_TRANSLATE_NOOP("Panel", "No of Turn"),
    QT_TRANSLATE_NOOP("Panel", "speed"),
    QT_TRANSLATE_NOOP("Panel", "Turn Dir."),
    QT_TRANSLATE_NOOP("Panel", "Speed"),
    QT_TRANSLATE_NOOP("Panel", "max"),
    QT_TRANSLATE_NOOP("Panel", "min"),
    QT_TRANSLATE_NOOP("Panel", "Rolling the Circle on the Circle"),
    // lsysplants
    QT_TRANSLATE_NOOP("Panel", "Control Panel"),
    QT_TRANSLATE_NOOP("Panel", "Axiom"),
    QT_TRANSLATE_NOOP("Panel", "Production rule F->"),
    QT_TRANSLATE_NOOP("Panel", "Production rule G->"),
    QT_TRANSLATE_NOOP("Panel", "Angle"),
    QT_TRANSLATE_NOOP("Panel", "Length"),
    QT_TRANSLATE_NOOP("Panel", "No of Subst."),
    QT_TRANSLATE_NOOP("Panel", "Random"),
    QT_TRANSLATE_NOOP("Panel", "Sierp. Curve"),
    QT_TRANSLATE_NOOP("Panel", "Plant 1"),
    QT_TRANSLATE_NOOP("Panel", "Plant 2"),
    QT_TRANSLATE_NOOP("Panel", "Plant 3"),
    QT_TRANSLATE_NOOP("Panel", "Plant 4"),
    QT_TRANSLATE_NOOP("Panel", "2D Window"),
    // trifractal
    QT_TRANSLATE_NOOP("Panel", "Control Panel "),
    QT_TRANSLATE_NOOP("Panel", "Level"),
    QT_TRANSLATE_NOOP("Panel", "Sierpinski Triangle"),
    // peanopuzzle
    QT_TRANSLATE_NOOP("Panel", "Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration"),
    // halfcircles
    QT_TRANSLATE_NOOP("Panel", "Půlkružnice"),
    // seriescheck
    QT_TRANSLATE_NOOP("Panel", "Konverguje tato řada?"),
    QT_TRANSLATE_NOOP("Panel", "znázornit graficky"),
    QT_TRANSLATE_NOOP("Panel", "Sečítej"),
    QT_TRANSLATE_NOOP("Panel", "Řada konverguje"),
    QT_TRANSLATE_NOOP("Panel", "Řada diverguje"),
    // mulcalc, sumorder, termsum
    QT_TRANSLATE_NOOP("Panel", "Součin"),
    QT_TRANSLATE_NOOP("Panel", "Součet"),
    QT_TRANSLATE_NOOP("Panel", "Počítej"),
    QT_TRANSLATE_NOOP("Panel", "Počet členů"),
    QT_TRANSLATE_NOOP("Panel", "zleva doprava "),
    QT_TRANSLATE_NOOP("Panel", "zprava doleva"),
    // the plane window of every program
    QT_TRANSLATE_NOOP("Panel", "2D Graphic Plane"),
    QT_TRANSLATE_NOOP("Panel", "2D - Curves"),
    QT_TRANSLATE_NOOP("Panel", "Souřadnice"),
    // the save dialog's kinds of picture
    QT_TRANSLATE_NOOP("Panel", "Bitmaps (*.bmp)"),
    QT_TRANSLATE_NOOP("Panel", "PNG (*.png)"),
};

// Texts of the error boxes without a varying part.
[[maybe_unused]] const char* const messageTexts[] = {
    // the box's caption
    QT_TRANSLATE_NOOP("Message", "Error"),
    // the engine
    QT_TRANSLATE_NOOP("Message", "Chybny vyraz"),
    QT_TRANSLATE_NOOP("Message", "Chybne cislo"),
    QT_TRANSLATE_NOOP("Message", "Chybný výraz"),
    QT_TRANSLATE_NOOP("Message", "Dělení nulou"),
    QT_TRANSLATE_NOOP("Message", "Nepřípustný základ reálné mocniny"),
    QT_TRANSLATE_NOOP("Message", "Nepřípustný argument logaritmu"),
    QT_TRANSLATE_NOOP("Message", "Nedefinovaný tangens"),
    QT_TRANSLATE_NOOP("Message", "Záporný argument odmocniny"),
    QT_TRANSLATE_NOOP("Message", "Nepřípustný argument arcsin"),
    QT_TRANSLATE_NOOP("Message", "Nepřípustný argument arccos"),
    QT_TRANSLATE_NOOP("Message", "Nepřípustný argument faktoriálu"),
    // the platform's faults
    QT_TRANSLATE_NOOP("Message", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("Message", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("Message", "Floating point overflow"),
    QT_TRANSLATE_NOOP("Message", "Range check error"),
    QT_TRANSLATE_NOOP("Message", "Integer overflow"),
    QT_TRANSLATE_NOOP("Message", "Unknown error"),
    // curveplot
    QT_TRANSLATE_NOOP("Message", "Nepřípustné rozměry výstupního okna: musí platit x1 < x2 a y1 < y2."),
    QT_TRANSLATE_NOOP("Message", "Nepřípustný interval parametru t: t1 = t2."),
    // familyplot
    QT_TRANSLATE_NOOP("Message", "The step must be greater than 0."),
    QT_TRANSLATE_NOOP("Message", "The step is too small: the family would have more than 2147483647 members."),
    QT_TRANSLATE_NOOP("Message", "The step is too small to change k."),
    // radiusplot
    QT_TRANSLATE_NOOP("Message", "Interval parametru t je prázdný: t1 = t2."),
    QT_TRANSLATE_NOOP("Message", "Pro t1 < t2 musí být počet segmentů kladný."),
    QT_TRANSLATE_NOOP("Message", "Krok parametru t je příliš malý: t se nemění."),
    // wheeltrace
    QT_TRANSLATE_NOOP("Message", "R = 0: the fixed circle needs a radius other than 0."),
    QT_TRANSLATE_NOOP("Message", "r = 0: the rolling circle needs a radius other than 0."),
    QT_TRANSLATE_NOOP("Message", "speed = 0: the circle would never move; enter a speed other than 0."),
    // sumorder, termsum
    QT_TRANSLATE_NOOP("Message", "Počet členů musí být menší než 1073741824 (2^30)."),
};

// Message texts with varying parts, returned by messagePatterns() and therefore without the
// maybe_unused mark of the fixed tables. The order counts, because the patterns are tried from the
// top. The text Cannot write the picture "a": no "b" fits both patterns that begin this way: the
// longer one gives %1 = a and %2 = no "b", the shorter one would take a": no "b" as the file name.
// The longer one therefore stands first, and a new pattern that is a special case of another
// belongs above it. Translations may reorder the numbered places but must keep their numbers.
const char* const messagePatternTexts[] = {
    QT_TRANSLATE_NOOP("Message", "'%1' is not a valid floating point value"),
    QT_TRANSLATE_NOOP("Message", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("Message", "Křivka by měla víc než %1 úseků: zvolte kratší interval."),
    QT_TRANSLATE_NOOP("Message", "Soubor %1 nelze zapsat."),
    QT_TRANSLATE_NOOP("Message", "The substituted string would be longer than %1 characters."),
    QT_TRANSLATE_NOOP("Message", "The brackets are nested deeper than %1 levels."),
    QT_TRANSLATE_NOOP("Message", "The plane cannot be larger than %1 pixels on a side."),
    QT_TRANSLATE_NOOP("Message", "Cannot read the picture \"%1\": %2"),
    QT_TRANSLATE_NOOP("Message", "Cannot write the picture \"%1\": %2"),
    QT_TRANSLATE_NOOP("Message", "Cannot write the picture \"%1\""),
    QT_TRANSLATE_NOOP("Message", "Cannot load \"%1\": the picture is %2 x %3 pixels, the plane %4 x %5."),
};

// Reasons without a varying part, which fill a place such as the %2 of Cannot read the picture
// "%1": %2. They have a context of their own because each is translated by itself before it goes
// into the message, so a translation has to read well after the colon; that is why they start in
// lower case and have no full stop. Nothing in the code reads the array, hence maybe_unused: it
// exists so that lupdate finds the texts. A reason that contains a number which varies belongs in
// reasonPatternTexts instead.
[[maybe_unused]] const char* const reasonTexts[] = {
    QT_TRANSLATE_NOOP("Reason", "the file is too short for a bitmap picture"),
    QT_TRANSLATE_NOOP("Reason", "it is not a bitmap picture (no \"BM\" at its start)"),
    QT_TRANSLATE_NOOP("Reason", "the size in its header does not match the file's size"),
    QT_TRANSLATE_NOOP("Reason", "its information header is not the 40-byte one"),
    QT_TRANSLATE_NOOP("Reason", "its width and height must be positive"),
    QT_TRANSLATE_NOOP("Reason", "its number of planes is not 1"),
    QT_TRANSLATE_NOOP("Reason", "it does not have 24 bits per pixel"),
    QT_TRANSLATE_NOOP("Reason", "it is compressed"),
    QT_TRANSLATE_NOOP("Reason", "its pixel data would start inside the headers or past the end"),
    QT_TRANSLATE_NOOP("Reason", "its pixel data is shorter than its width and height need"),
    QT_TRANSLATE_NOOP("Reason", "the image size in its header does not match its width and height"),
    QT_TRANSLATE_NOOP("Reason", "it is not a regular file"),
    QT_TRANSLATE_NOOP("Reason", "the file is too large for a picture of the plane"),
};

// Reasons with a varying part. Their places are numbered on their own, apart from those of the
// message around them. For example, Cannot read the picture "a.bmp": it is larger than 1000 pixels
// on a side is taken apart in two steps: the message pattern gives %1 = a.bmp and %2 = the whole
// reason, then this pattern gives its own %1 = 1000. The text is an array even with a single
// entry, so that it can be returned as a span like the message patterns.
const char* const reasonPatternTexts[] = {
    QT_TRANSLATE_NOOP("Reason", "it is larger than %1 pixels on a side"),
};

}  // namespace

namespace TextCatalogue {

// The span takes its length from the array's type, so a pattern added to the table is included
// without a count to update. It only refers to the array and copies nothing; the array and its
// literals live as long as the program, so a caller may keep the span. The table consists of
// constants, so it is also ready for code that runs before main.
std::span<const char* const> messagePatterns() { return messagePatternTexts; }
// These patterns must be looked up under the context "Reason", not "Message": Qt finds a
// translation by context and text together, and under the wrong context it would give back the
// untranslated text.
std::span<const char* const> reasonPatterns() { return reasonPatternTexts; }

}  // namespace TextCatalogue
