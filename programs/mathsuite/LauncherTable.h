#pragma once

#include <QString>

#include <optional>
#include <vector>

// The launcher's data, kept in launcher.json (a resource): the programs in their groups with
// their titles and one-line purposes, and the Czech for each English text the launcher
// shows. English is the source language; the Czech reaches the screen through a translator.
struct TextPair {
    QString english;
    QString czech;
};

struct ProgramEntry {
    QString name;      // the binary beside the launcher, e.g. "curveplot"
    TextPair title;    // as in the program's menu entry
    TextPair purpose;  // one line
};

struct ProgramGroup {
    TextPair title;
    std::vector<ProgramEntry> programs;
};

struct LauncherTable {
    std::vector<ProgramGroup> groups;
    std::vector<TextPair> texts;   // the launcher's own texts

    std::vector<ProgramEntry> programs() const;
    // Every pair: the groups', the programs' and the launcher's own texts.
    std::vector<TextPair> allPairs() const;
};

// Reads the table from JSON; nothing when it is not the expected shape (a name that is not a
// plain file name, a text missing in either language).
std::optional<LauncherTable> readLauncherTable(const QByteArray& json);

// The table built into the launcher.
const LauncherTable& builtInLauncherTable();

// The resource path of a program's icon, the same picture as its menu entry's.
QString iconResource(const QString& programName);
