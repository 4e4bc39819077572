// The launcher's table against what it stands for: the programs' menu entries, their icons
// and the binaries the build makes.
#include "LauncherTable.h"
#include "PairTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

QString desktopFolder() { return QStringLiteral(DESKTOP_FOLDER); }

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "Name=" and "Name[cs]=" of a menu entry.
TextPair menuName(const QString& program)
{
    TextPair name;
    const QString entry = QString::fromUtf8(contents(desktopFolder() + "/" + program + ".desktop"));
    for (const QString& line : entry.split('\n')) {
        if (line.startsWith("Name="))
            name.english = line.mid(5);
        else if (line.startsWith("Name[cs]="))
            name.czech = line.mid(9);
    }
    return name;
}

QSet<QString> tableNames()
{
    QSet<QString> names;
    for (const ProgramEntry& program : builtInLauncherTable().programs())
        names.insert(program.name);
    return names;
}

}  // namespace

TEST(LauncherTable, NamesEveryProgramOfTheMenuOnce)
{
    const auto programs = builtInLauncherTable().programs();
    EXPECT_EQ(programs.size(), 14u);
    EXPECT_EQ(tableNames().size(), qsizetype(programs.size())) << "a program is listed twice";
    QSet<QString> menu;
    for (const QString& entry : QDir(desktopFolder()).entryList({"*.desktop"}, QDir::Files))
        menu.insert(QFileInfo(entry).completeBaseName());
    menu.remove(QStringLiteral("mathsuite"));
    EXPECT_EQ(tableNames(), menu);
}

TEST(LauncherTable, EveryProgramIsBuiltBesideTheLauncher)
{
    // The tests are built into the same folder as the programs and the launcher.
    const QDir bin(QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QFileInfo(bin.filePath("mathsuite")).isExecutable());
    for (const QString& name : tableNames())
        EXPECT_TRUE(QFileInfo(bin.filePath(name)).isExecutable()) << name.toStdString();
}

TEST(LauncherTable, TitlesAreTheMenuEntriesNamesAndIconsTheirPictures)
{
    for (const ProgramEntry& program : builtInLauncherTable().programs()) {
        SCOPED_TRACE(program.name.toStdString());
        const TextPair menu = menuName(program.name);
        EXPECT_EQ(program.title.english, menu.english);
        EXPECT_EQ(program.title.czech, menu.czech);
        const QByteArray icon = contents(desktopFolder() + "/icons/" + program.name + ".svg");
        ASSERT_FALSE(icon.isEmpty());
        EXPECT_EQ(contents(iconResource(program.name)), icon);
    }
    EXPECT_FALSE(contents(iconResource("mathsuite")).isEmpty());
}

TEST(LauncherTable, TheLauncherHasAMenuEntryAndAnIconOfItsOwn)
{
    const QString entry = QString::fromUtf8(contents(desktopFolder() + "/mathsuite.desktop"));
    for (const char* line : {"Type=Application", "Exec=mathsuite", "Icon=mathsuite", "Categories=Education;Math;"})
        EXPECT_TRUE(entry.split('\n').contains(line)) << line;
    const TextPair name = menuName("mathsuite");
    EXPECT_FALSE(name.english.isEmpty());
    EXPECT_FALSE(name.czech.isEmpty());
    EXPECT_NE(name.english, name.czech);
    EXPECT_TRUE(QSvgRenderer(desktopFolder() + "/icons/mathsuite.svg").isValid());
}

TEST(LauncherTable, EveryTextHasCzechThatDiffersFromTheEnglish)
{
    // Names and formulas stay as they are, so a few titles and purposes could be the same in
    // both languages; none of ours is, and a copied English text is a forgotten translation.
    for (const TextPair& pair : builtInLauncherTable().allPairs()) {
        EXPECT_FALSE(pair.english.isEmpty());
        EXPECT_NE(pair.czech, pair.english) << pair.english.toStdString();
    }
}

TEST(LauncherTable, MalformedTablesAreRejected)
{
    const char* program = R"({"name": "curveplot", "title": {"en": "A", "cs": "B"}, "purpose": {"en": "C", "cs": "D"}})";
    const auto table = [](const QString& programs, const QString& texts = "[]") {
        return QStringLiteral(R"({"groups": [{"title": {"en": "G", "cs": "H"}, "programs": [%1]}], "texts": %2})")
            .arg(programs, texts)
            .toUtf8();
    };
    const auto read = readLauncherTable(table(program));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->programs().front().name, "curveplot");

    const QByteArray rejected[] = {
        "",
        "not json",
        R"({"groups": []})",
        table(""),
        table(QString(program).replace("curveplot", "../curveplot")),
        table(QString(program).replace("curveplot", "-platform")),
        table(QString(program).replace("curveplot", "curve plot")),
        table(QString(program).replace("curveplot", "")),
        table(QString(program).replace(R"("cs": "B")", R"("cs": "")")),
        table(QString(program).replace(R"(, "purpose": {"en": "C", "cs": "D"})", "")),
        table(program, R"([{"en": "only English"}])"),
    };
    for (const QByteArray& json : rejected)
        EXPECT_FALSE(readLauncherTable(json).has_value()) << json.toStdString();
}

TEST(PairTranslator, AnswersTheLauncherContextOnly)
{
    const PairTranslator czech(std::vector<TextPair>{{"Mathematics", "Matematika"}});
    EXPECT_EQ(czech.translate("Launcher", "Mathematics"), "Matematika");
    EXPECT_EQ(czech.translate("Launcher", "Physics"), "");
    EXPECT_EQ(czech.translate("QMessageBox", "Mathematics"), "");
    EXPECT_FALSE(czech.isEmpty());
}
