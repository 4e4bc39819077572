/*
 * Holds the launcher's built-in list of programs, gives flat views of it and turns its texts into
 * display text. The table stores plain English literals, so it does not depend on the language.
 * launcherText() does the lookup at the moment of the call, and a text already on screen has to be
 * fetched again after a language change. programs() and texts() walk the groups in table order, so
 * that order is the one their callers see.
 */
#include "LauncherTable.h"

#include <QCoreApplication>

// Flattens the groups into copies in table order. The built-in table gives 6 + 4 + 4 = 14 entries,
// and a group without programs adds nothing.
std::vector<ProgramEntry> LauncherTable::programs() const
{
    std::vector<ProgramEntry> all;
    for (const ProgramGroup& group : groups)
        all.insert(all.end(), group.programs.begin(), group.programs.end());
    return all;
}

// Puts each group's title before its programs, and each program's title before its purpose:
// "Curves", "Curve Plotter", its purpose, "Curve r(t)" and so on. The built-in table gives 3
// titles + 14 × 2 = 31 texts. Repeated texts are kept, and only pointers are copied, so the
// strings must outlive the result.
std::vector<const char*> LauncherTable::texts() const
{
    std::vector<const char*> all;
    for (const ProgramGroup& group : groups) {
        all.push_back(group.title);
        for (const ProgramEntry& program : group.programs) {
            all.push_back(program.title);
            all.push_back(program.purpose);
        }
    }
    return all;
}

// The context here must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses.
// A miss returns the English source itself.
QString launcherText(const char* source) { return QCoreApplication::translate("LauncherTable", source); }

// Built on the first call and then shared, so the reference stays valid until the program exits.
// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it in English.
const LauncherTable& builtInLauncherTable()
{
    // The names are plain file names beside the launcher (letters and digits only), as the
    // tests check against the build.
    // A row a program, laid out by hand.
    // clang-format off
    static const LauncherTable table{{
    {QT_TRANSLATE_NOOP("LauncherTable", "Curves"),
     {{"curveplot", QT_TRANSLATE_NOOP("LauncherTable", "Curve Plotter"),
       QT_TRANSLATE_NOOP("LauncherTable", "Graphs y = f(x), parametric, polar and implicit curves for a parameter k, also as a motion")},
      {"radiusplot", QT_TRANSLATE_NOOP("LauncherTable", "Curve r(t)"),
       QT_TRANSLATE_NOOP("LauncherTable", "A curve r(t) traced plainly, by arc length and by swept area, with the sectors filled")},
      {"familyplot", QT_TRANSLATE_NOOP("LauncherTable", "Family of Graphs"),
       QT_TRANSLATE_NOOP("LauncherTable", "A family of graphs y = f(x) with a parameter k running over a range")},
      {"levelsets", QT_TRANSLATE_NOOP("LauncherTable", "Level Curves"),
       QT_TRANSLATE_NOOP("LauncherTable", "Level curves f(x, y) = C for all multiples of 1/4, found pixel by pixel")},
      {"zeroset", QT_TRANSLATE_NOOP("LauncherTable", "Zero-Level Curve"),
       QT_TRANSLATE_NOOP("LauncherTable", "The zero-level curve f(x, y) = 0, found pixel by pixel")},
      {"wheeltrace", QT_TRANSLATE_NOOP("LauncherTable", "Rolling Circle"),
       QT_TRANSLATE_NOOP("LauncherTable", "A circle rolling outside or inside a fixed circle traces epitrochoids and hypotrochoids")}}},
    {QT_TRANSLATE_NOOP("LauncherTable", "Patterns and fractals"),
     {{"lsysplants", QT_TRANSLATE_NOOP("LauncherTable", "L-System Plants"),
       QT_TRANSLATE_NOOP("LauncherTable", "Plants and curves drawn by a turtle from an L-system with two rules")},
      {"trifractal", QT_TRANSLATE_NOOP("LauncherTable", "Sierpinski Triangle"),
       QT_TRANSLATE_NOOP("LauncherTable", "The Sierpinski triangle to a chosen level")},
      {"peanopuzzle", QT_TRANSLATE_NOOP("LauncherTable", "Hilbert Curve Puzzle"),
       QT_TRANSLATE_NOOP("LauncherTable", "The Hilbert (Peano) space-filling curve built as a puzzle of moved, turned and joined copies")},
      {"halfcircles", QT_TRANSLATE_NOOP("LauncherTable", "Semicircle Chain"),
       QT_TRANSLATE_NOOP("LauncherTable", "A chain of semicircles whose radii shrink by a ratio q")}}},
    {QT_TRANSLATE_NOOP("LauncherTable", "Series and numbers"),
     {{"seriescheck", QT_TRANSLATE_NOOP("LauncherTable", "Series Convergence"),
       QT_TRANSLATE_NOOP("LauncherTable", "Sums a series term by term, draws the terms and tells whether the sum converges")},
      {"mulcalc", QT_TRANSLATE_NOOP("LauncherTable", "Product of Powers"),
       QT_TRANSLATE_NOOP("LauncherTable", "A product against a quotient of integer powers")},
      {"sumorder", QT_TRANSLATE_NOOP("LauncherTable", "Summation Order"),
       QT_TRANSLATE_NOOP("LauncherTable", "The series for π summed in both orders: rounding makes the results differ")},
      {"termsum", QT_TRANSLATE_NOOP("LauncherTable", "Partial Sum"),
       QT_TRANSLATE_NOOP("LauncherTable", "A partial sum of the series for π: how slowly it approaches π")}}},
    }};
    // clang-format on
    return table;
}

// Only builds the path, without checking that it exists: "curveplot" gives
// ":/mathsuite/icons/curveplot.svg".
QString iconResource(const QString& programName) { return QStringLiteral(":/mathsuite/icons/%1.svg").arg(programName); }
