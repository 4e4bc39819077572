#include "LauncherTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// {"en": ..., "cs": ...} with both texts present.
std::optional<TextPair> readPair(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    TextPair pair{object.value("en").toString(), object.value("cs").toString()};
    if (pair.english.isEmpty() || pair.czech.isEmpty())
        return std::nullopt;
    return pair;
}

// The name becomes a path beside the launcher: letters and digits only, nothing that could
// climb out of the folder or be read as an option.
bool isProgramName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z][a-z0-9]*$"));
    return plain.match(name).hasMatch();
}

std::optional<ProgramEntry> readProgram(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QString name = object.value("name").toString();
    const auto title = readPair(object.value("title"));
    const auto purpose = readPair(object.value("purpose"));
    if (!isProgramName(name) || !title || !purpose)
        return std::nullopt;
    return ProgramEntry{name, *title, *purpose};
}

std::optional<ProgramGroup> readGroup(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const auto title = readPair(object.value("title"));
    const QJsonArray programs = object.value("programs").toArray();
    if (!title || programs.isEmpty())
        return std::nullopt;
    ProgramGroup group{*title, {}};
    for (const QJsonValue& program : programs) {
        auto entry = readProgram(program);
        if (!entry)
            return std::nullopt;
        group.programs.push_back(*entry);
    }
    return group;
}

}  // namespace

std::vector<ProgramEntry> LauncherTable::programs() const
{
    std::vector<ProgramEntry> all;
    for (const ProgramGroup& group : groups)
        all.insert(all.end(), group.programs.begin(), group.programs.end());
    return all;
}

std::vector<TextPair> LauncherTable::allPairs() const
{
    std::vector<TextPair> pairs = texts;
    for (const ProgramGroup& group : groups) {
        pairs.push_back(group.title);
        for (const ProgramEntry& program : group.programs) {
            pairs.push_back(program.title);
            pairs.push_back(program.purpose);
        }
    }
    return pairs;
}

std::optional<LauncherTable> readLauncherTable(const QByteArray& json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonArray groups = root.value("groups").toArray();
    if (groups.isEmpty())
        return std::nullopt;
    LauncherTable table;
    for (const QJsonValue& value : groups) {
        auto group = readGroup(value);
        if (!group)
            return std::nullopt;
        table.groups.push_back(*group);
    }
    for (const QJsonValue& value : root.value("texts").toArray()) {
        auto pair = readPair(value);
        if (!pair)
            return std::nullopt;
        table.texts.push_back(*pair);
    }
    return table;
}

const LauncherTable& builtInLauncherTable()
{
    static const LauncherTable table = [] {
        QFile file(QStringLiteral(":/mathsuite/launcher.json"));
        file.open(QIODevice::ReadOnly);
        auto read = readLauncherTable(file.readAll());
        // The table is compiled in and checked by the tests: a broken one is a build fault.
        if (!read)
            throw std::logic_error("the launcher's built-in table is malformed");
        return *read;
    }();
    return table;
}

QString iconResource(const QString& programName)
{
    return QStringLiteral(":/mathsuite/icons/%1.svg").arg(programName);
}
