#pragma once

#include <QString>

#include <vector>

// The launcher's data: the programs in their groups with their titles and one-line purposes.
// The texts are English sources marked for lupdate (context "LauncherTable") and reach the
// screen through the suite's translations like every other text.
struct ProgramEntry {
    QString name;          // the binary beside the launcher, e.g. "curveplot"
    const char* title;     // as in the program's menu entry
    const char* purpose;   // one line
};

struct ProgramGroup {
    const char* title;
    std::vector<ProgramEntry> programs;
};

struct LauncherTable {
    std::vector<ProgramGroup> groups;

    std::vector<ProgramEntry> programs() const;
    // Every text of the table: the groups' titles, the programs' titles and purposes.
    std::vector<const char*> texts() const;
};

// A text of the table in the language of the run.
QString launcherText(const char* source);

// The table built into the launcher.
const LauncherTable& builtInLauncherTable();

// The resource path of a program's icon, the same picture as its menu entry's.
QString iconResource(const QString& programName);
