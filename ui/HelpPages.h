#pragma once

#include <QString>
#include <QStringList>

// The help pages, compiled in as resources: ":/help/<program>.<language>.html" for each
// program and language ("cs", "en"). A page that holds the line
//     <!--include formulas-->
// gets the shared description of the formula language ("formulas.<language>.html") in its
// place, so that the formula programs share one text per language.
namespace HelpPages {

// The page of the program in the language with its inclusions done; empty when there is
// no such page.
QString page(const QString& program, const QString& language);

// The programs that have a help page (in any language).
QStringList programs();

}  // namespace HelpPages
