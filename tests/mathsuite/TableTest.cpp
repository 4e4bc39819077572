// The launcher's table against what it stands for: the programs' menu entries, their icons
// and the binaries the build makes.
#include "LauncherTable.h"
#include "TableText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

struct MenuName {
    QString english;
    QString czech;
};

// "Name=" and "Name[cs]=" of a menu entry.
MenuName menuName(const QString& program)
{
    MenuName name;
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
        const MenuName menu = menuName(program.name);
        EXPECT_EQ(QString::fromUtf8(program.title), menu.english);
        EXPECT_EQ(czechTableText(program.title), menu.czech);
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
    const MenuName name = menuName("mathsuite");
    EXPECT_FALSE(name.english.isEmpty());
    EXPECT_FALSE(name.czech.isEmpty());
    EXPECT_NE(name.english, name.czech);
    EXPECT_TRUE(QSvgRenderer(desktopFolder() + "/icons/mathsuite.svg").isValid());
}

TEST(LauncherTable, EveryTextHasCzechThatDiffersFromTheEnglish)
{
    // Names and formulas stay as they are, so a few titles and purposes could be the same in
    // both languages; none of ours is, and a copied English text is a forgotten translation.
    for (const char* text : builtInLauncherTable().texts()) {
        const QString english = QString::fromUtf8(text);
        EXPECT_FALSE(english.isEmpty());
        EXPECT_FALSE(czechTableText(text).isEmpty()) << text;
        EXPECT_NE(czechTableText(text), english) << text;
    }
}

TEST(LauncherTable, NamesArePlainFileNames)
{
    // A name becomes a path beside the launcher: nothing that could climb out of the folder
    // or be read as an option.
    static const QRegularExpression plain(QStringLiteral("^[a-z][a-z0-9]*$"));
    for (const ProgramEntry& program : builtInLauncherTable().programs())
        EXPECT_TRUE(plain.match(program.name).hasMatch()) << program.name.toStdString();
}
