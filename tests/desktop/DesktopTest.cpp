// The desktop folder: a menu entry and an icon for each of the fourteen programs, and the
// install rules that put them under the prefix.
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace {

// Each name is also the base name of its .desktop and .svg file and the suffix of its test cases.
// GoogleTest takes only letters, digits and underscores there, so a name with a hyphen would not
// do.
const char* const programs[] = {"curveplot",   "radiusplot", "familyplot", "levelsets",   "zeroset",
                                "wheeltrace",  "lsysplants", "trifractal", "peanopuzzle", "halfcircles",
                                "seriescheck", "mulcalc",    "sumorder",   "termsum"};

// DESKTOP_DIR has to be defined as a string literal, because it is joined to the slash at compile
// time. Paths starting with "../" reach the rest of the source tree from there.
QString desktopFile(const QString& name) { return QStringLiteral(DESKTOP_DIR "/") + name; }

// The [Desktop Entry] group as key -> value (keys with their locale, "Name[cs]").
std::map<QString, QString> readEntry(const QString& path)
{
    std::map<QString, QString> entry;
    QFile file(path);
    // A file that cannot be opened gives an empty map, which the caller reports as a missing
    // entry.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Every group header sets the flag anew, so keys of a later group cannot replace those of
        // the main one. A line is split at its first "=" only: "Exec=a=b" would give the key
        // "Exec" and the value "a=b".
        if (line.startsWith(u'['))
            inGroup = line == "[Desktop Entry]";
        else if (inGroup && line.contains(u'=') && !line.startsWith(u'#'))
            entry[line.section(u'=', 0, 0)] = line.section(u'=', 1);
    }
    return entry;
}

}  // namespace

class DesktopEntry : public ::testing::TestWithParam<const char*> {};

TEST_P(DesktopEntry, NamesTheProgramItsIconAndTheEducationMenu)
{
    const QString name = GetParam();
    const auto entry = readEntry(desktopFile(name + ".desktop"));
    ASSERT_FALSE(entry.empty()) << "no entry for " << GetParam();
    // A missing key reads as an empty string, so it fails the comparison below instead of throwing
    // from at().
    auto value = [&](const char* key) { return entry.count(key) ? entry.at(key) : QString(); };
    EXPECT_EQ(value("Type"), "Application");
    EXPECT_EQ(value("Exec"), name);
    EXPECT_EQ(value("Icon"), name);
    EXPECT_EQ(value("Categories"), "Education;Math;");
    for (const char* key : {"Name", "Name[cs]", "Comment", "Comment[cs]"})
        EXPECT_FALSE(value(key).isEmpty()) << key;
    // With just one of the two names missing this would still pass; the loop above is what catches
    // that.
    EXPECT_NE(value("Name"), value("Name[cs]"));
}

TEST_P(DesktopEntry, IconIsAWellFormedScalableSvg)
{
    QFile file(desktopFile(QStringLiteral("icons/%1.svg").arg(GetParam())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_FALSE(xml.attributes().value("viewBox").isEmpty());
    // The root element has been consumed already, so this counts the start elements inside it, at
    // any depth.
    int shapes = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++shapes;
    }
    // The loop also ends at the first syntax error, since atEnd() is true then; only this check
    // tells a damaged file from a complete one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GE(shapes, 2);   // a frame and a picture
}

INSTANTIATE_TEST_SUITE_P(Programs, DesktopEntry, ::testing::ValuesIn(programs),
                         [](const auto& testCase) { return std::string(testCase.param); });

TEST(DesktopInstall, EveryProgramIsInstalledWithItsEntryAndIcon)
{
    // The programs are named once, in the top-level list the install rules walk.
    QFile top(desktopFile("../CMakeLists.txt"));
    ASSERT_TRUE(top.open(QIODevice::ReadOnly));
    const QString topRules = QString::fromUtf8(top.readAll());
    const qsizetype listStart = topRules.indexOf("set(SUITE_PROGRAMS");
    ASSERT_GE(listStart, 0);
    // The list is cut at the first closing parenthesis after its start, so one inside the list,
    // even in a CMake comment, would hide the names behind it.
    const QString list = topRules.mid(listStart, topRules.indexOf(')', listStart) - listStart);
    // The word boundaries keep a longer name from counting as a shorter one: "sumorder2" would not
    // stand for "sumorder".
    for (const char* program : programs)
        EXPECT_TRUE(list.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(program)))) << program;
    QFile file(desktopFile("CMakeLists.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rules = QString::fromUtf8(file.readAll());
    // The rules are compared as plain text and CMake is not run, so even a changed space inside
    // one of these phrases fails the test.
    EXPECT_TRUE(rules.contains("foreach(program IN LISTS SUITE_PROGRAMS"));
    EXPECT_TRUE(rules.contains("if(TARGET ${program})"));
    // Each program is installed where it is made (suite_program), the launcher beside its target.
    QFile programRules(desktopFile("../cmake/SuiteProgram.cmake"));
    ASSERT_TRUE(programRules.open(QIODevice::ReadOnly));
    const QString suiteProgram = QString::fromUtf8(programRules.readAll());
    EXPECT_TRUE(suiteProgram.contains("install(TARGETS ${name}"));
    EXPECT_TRUE(suiteProgram.contains("  suite_install_program(${name})"));
    QFile launcherRules(desktopFile("../programs/mathsuite/CMakeLists.txt"));
    ASSERT_TRUE(launcherRules.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(launcherRules.readAll()).contains("suite_install_program(mathsuite)"));
    EXPECT_TRUE(rules.contains("${CMAKE_INSTALL_DATADIR}/applications"));
    EXPECT_TRUE(rules.contains("${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"));
}
