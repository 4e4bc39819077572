#pragma once

#include <QString>
#include <QStringList>

// The help pages, compiled in as resources: ":/help/<program>.<language>.html" for each
// program and language ("cs", "en"). A page that holds the line
//     <!--include formulas-->
// gets the shared section "formulas.<language>.html" in its place (likewise "picture"), so
// that the programs share one text per language. Pages name captions and messages through
// placeholders (HelpPlaceholders.h), which page() leaves as they are.
namespace HelpPages {

// The page of the program in the language with its inclusions done; empty when there is
// no such page.
QString page(const QString& program, const QString& language);

// The programs that have a help page (in any language), the launcher "mathsuite" among them.
QStringList programs();

// The shared sections that pages include: "formulas" (the formula language and its
// messages) and "picture" (the picture window).
QStringList sections();

}  // namespace HelpPages
