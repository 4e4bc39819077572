// The built programs in each interface language: original shows exactly the texts it showed
// before languages existed (kept in original/), en shows no Czech, cs no English, and under
// en and cs every window's caption names its program.
#include "support/ScriptArgs.h"
#include "CzechLetters.h"
#include "tests/support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct ProgramCase {
    const char* name;
    const char* program;
    std::vector<const char*> script;
};

// Every program's windows as they open, the texts a panel sets while it runs, and error
// boxes of every kind: engine texts, faults with a field's text, programs' messages with
// a number in them.
const ProgramCase programCases[] = {
    {"curveplot", "curveplot", {"--print-texts"}},
    {"radiusplot", "radiusplot", {"--print-texts"}},
    {"familyplot", "familyplot", {"--print-texts"}},
    {"levelsets", "levelsets", {"--print-texts"}},
    {"zeroset", "zeroset", {"--print-texts"}},
    {"wheeltrace", "wheeltrace", {"--print-texts"}},
    {"lsysplants", "lsysplants", {"--print-texts"}},
    {"trifractal", "trifractal", {"--print-texts"}},
    {"peanopuzzle", "peanopuzzle", {"--print-texts"}},
    {"halfcircles", "halfcircles", {"--print-texts"}},
    {"seriescheck", "seriescheck", {"--print-texts"}},
    {"mulcalc", "mulcalc", {"--print-texts"}},
    {"sumorder", "sumorder", {"--print-texts"}},
    {"termsum", "termsum", {"--print-texts"}},
    {"seriescheck_verdict",
     "seriescheck",
     {"--no-wait", "--check", "CheckBox1=off", "--click", "Button2", "--print-texts"}},
    {"wheeltrace_circle_in", "wheeltrace", {"--click", "StaticText3", "--print-texts"}},
    {"curveplot_logarithm", "curveplot", {"--set", "EditFce=ln(x)", "--click", "ButtonF"}},
    {"curveplot_window", "curveplot", {"--set", "EditX2=-20", "--click", "ButtonF"}},
    {"curveplot_formula", "curveplot", {"--set", "EditFce=sin(", "--click", "ButtonF"}},
    {"familyplot_field", "familyplot", {"--set", "EditC1=abc", "--click", "Button1"}},
    {"familyplot_step", "familyplot", {"--set", "EditStep=0", "--click", "Button1"}},
    {"radiusplot_segments", "radiusplot", {"--set", "EditSeg=0", "--click", "Button1"}},
    {"wheeltrace_radius", "wheeltrace", {"--set", "EditR0=0", "--click", "Button2"}},
    {"termsum_terms", "termsum", {"--set", "EditN=2000000000", "--click", "Button1"}},
    {"termsum_field", "termsum", {"--set", "EditN=abc", "--click", "Button1"}},
    {"lsysplants_string",
     "lsysplants",
     {"--no-wait", "--set", "EditRuleF=FFFFFFFFFF", "--set", "SpinEdit1=12", "--click", "Button1"}},
    {"levelsets_formula", "levelsets", {"--set", "EditEq=sin(", "--click", "Button1"}},
};

// Test names and failure messages show the case by its name.
void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

QString programPath(const char* program)
{
    return QDir(QStringLiteral(PROGRAM_FOLDER)).filePath(QString::fromLatin1(program));
}

ScriptResult runIn(const ProgramCase& c, const QStringList& language)
{
    QStringList script = language;
    for (const char* argument : c.script)
        script << QString::fromUtf8(argument);
    return runProgram(programPath(c.program), script, 60000);
}

std::string transcript(const ScriptResult& r) { return r.out + "-- stderr --\n" + r.err; }

QString snapshotPath(const ProgramCase& c)
{
    return QDir(QStringLiteral(ORIGINAL_TEXTS_FOLDER)).filePath(QString::fromLatin1(c.name) + ".txt");
}

// The texts a run showed: what follows "=" on each --print-texts line, and each error
// box's text (without the script's "error: ").
QStringList shownTexts(const ScriptResult& r)
{
    QStringList texts;
    for (const QString& line : QString::fromStdString(r.out).split(u'\n', Qt::SkipEmptyParts))
        texts << line.mid(line.indexOf(u'=') + 1);
    for (QString line : QString::fromStdString(r.err).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("error: ")))
            line = line.mid(7);
        texts << line;
    }
    return texts;
}

QStringList words(const QString& text)
{
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    return text.split(nonLetters, Qt::SkipEmptyParts);
}

// Czech words of the programs without diacritics (the others give themselves away).
const std::set<QString> czechWords = {
    "barva",  "konec",   "pohyb",  "graf",   "funkce",        "osy",      "kresli",     "rovnice",   "pole",
    "chybny", "chybne",  "vyraz",  "cislo",  "parametrizace", "obloukem", "plochou",    "zobraz",    "plochy",
    "zleva",  "doprava", "zprava", "doleva", "graficky",      "tato",     "konverguje", "diverguje", "nulou",
    "okna",   "platit",  "soubor", "nelze",  "zapsat",        "parametr", "parametru",  "zvolte",    "krok",
    "se",     "bez",     "na",     "okraji", "stupnice",      "obr",      "je",         "pauza",
};

// English words of the programs that Czech does not use.
const std::set<QString> englishWords = {
    "draw",        "exit",        "clear",      "scale",      "levels",     "level",     "parameter", "step",
    "number",      "segments",    "show",       "coor",       "axes",       "setting",   "course",    "length",
    "pen",         "turn",        "speed",      "circle",     "production", "rule",      "angle",     "random",
    "window",      "curve",       "curves",     "plant",      "control",    "panel",     "function",  "rolling",
    "radius",      "plot",        "sierpinski", "triangle",   "puzzle",     "iteration", "graphic",   "plane",
    "picture",     "coordinates", "error",      "invalid",    "floating",   "point",     "value",     "integer",
    "valid",       "the",         "is",         "not",        "must",       "greater",   "than",      "small",
    "change",      "fixed",       "needs",      "other",      "would",      "never",     "move",      "enter",
    "substituted", "string",      "longer",     "characters", "brackets",   "nested",    "deeper",    "cannot",
    "write",       "read",        "load",       "overflow",   "division",   "zero",      "range",     "check",
    "unknown",     "no",          "of",         "dir",        "subst",      "in",        "out",       "on",
};

// Every window caption names the program: "curveplot — ...", the plane window "curveplot — WHAT".
void expectTitlesNameTheProgram(const ProgramCase& c, const ScriptResult& r, const QString& picture)
{
    const QString prefix = QString::fromLatin1(c.program) + QStringLiteral(" — ");
    for (const QString& line : QString::fromStdString(r.out).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.contains(QStringLiteral(".windowTitle=")))
            continue;
        const QString title = line.mid(line.indexOf(u'=') + 1);
        EXPECT_TRUE(title.startsWith(prefix) && title.size() > prefix.size()) << title.toStdString();
        if (line.startsWith(QStringLiteral("Draw2D."))) {
            EXPECT_EQ(title, prefix + picture);
        }
    }
}

class ProgramLanguage : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramLanguage, OriginalShowsTheProgramsOwnTexts)
{
    const ProgramCase& c = GetParam();
    const ScriptResult plain = runIn(c, {});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    QFile snapshot(snapshotPath(c));
    if (qEnvironmentVariableIsSet("LANGUAGE_RECORD_ORIGINAL")) {
        ASSERT_TRUE(snapshot.open(QIODevice::WriteOnly));
        snapshot.write(QByteArray::fromStdString(transcript(plain)));
        return;
    }
    ASSERT_TRUE(snapshot.open(QIODevice::ReadOnly)) << snapshotPath(c).toStdString();
    const std::string before = snapshot.readAll().toStdString();
    EXPECT_EQ(transcript(plain), before);
    const ScriptResult original = runIn(c, args({"--language", "original"}));
    EXPECT_EQ(original.exitCode, 0);
    EXPECT_EQ(transcript(original), before);
}

TEST_P(ProgramLanguage, EnglishLeavesNoCzech)
{
    const ProgramCase& c = GetParam();
    const ScriptResult r = runIn(c, args({"--language", "en"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QStringList texts = shownTexts(r);
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) {
        EXPECT_FALSE(hasCzechLetter(text)) << text.toStdString();
        for (const QString& word : words(text))
            EXPECT_EQ(czechWords.count(word.toLower()), 0u) << word.toStdString() << " in " << text.toStdString();
    }
    expectTitlesNameTheProgram(c, r, QStringLiteral("picture"));
}

TEST_P(ProgramLanguage, CzechLeavesNoEnglish)
{
    const ProgramCase& c = GetParam();
    const ScriptResult r = runIn(c, args({"--language", "cs"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QStringList texts = shownTexts(r);
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts)
        for (const QString& word : words(text))
            EXPECT_EQ(englishWords.count(word.toLower()), 0u) << word.toStdString() << " in " << text.toStdString();
    expectTitlesNameTheProgram(c, r, QStringLiteral("obrázek"));
}

// The --print-texts lines of a run as (control.property, text), in their order, without
// the accelerators (a caption in another language may leave a button without one).
std::vector<std::pair<QString, QString>> printedTexts(const ScriptResult& r)
{
    static const QRegularExpression accelerator(QStringLiteral("^Alt\\+\\w$"));
    std::vector<std::pair<QString, QString>> lines;
    for (const QString& line : QString::fromStdString(r.out).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(u'=');
        if (!accelerator.match(line.mid(equals + 1)).hasMatch())
            lines.push_back({line.left(equals), line.mid(equals + 1)});
    }
    return lines;
}

// What a field holds (a formula, a number) is data, the same in every language.
bool isData(const QString& key)
{
    static const QRegularExpression field(QStringLiteral("/(Edit\\w*|ComboBox\\w*|QLineEdit)\\.text$"));
    return field.match(key).hasMatch();
}

// A text with a word in it (three letters or more); numbers and formulas ("f(x) =", "hk=")
// are the same in every language.
bool hasWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    return word.match(text).hasMatch();
}

// Texts that are the same in the original and in English: the original has them in good
// English already.
const std::set<QString> sameInEnglish = {
    "Draw",
    "Exit",
    "Stop",
    "Clear",
    "Start",
    "Axiom",
    "Angle",
    "Step",
    "max",
    "min",
    "Plant 1",
    "Plant 2",
    "Plant 3",
    "Plant 4",
    "Grow",
    "Pause (ms)",
    "Help",
    "Help (F1)",
    "Function y=f(x)",
    "F2 shows the picture window again after it was closed.",
};

// Texts that are the same in the original and in Czech without a Czech letter.
const std::set<QString> sameInCzech = {"Axiom", "max", "min", "Start"};

bool isCzech(const QString& text)
{
    const QStringList all = words(text);
    return hasCzechLetter(text) || sameInCzech.count(text) > 0 ||
           std::any_of(all.begin(), all.end(), [](const QString& w) { return czechWords.count(w.toLower()) > 0; });
}

// The name of the control a --print-texts key belongs to: "Form1/EditEq.accessibleName" -> "EditEq".
QString controlOf(const QString& key)
{
    const QString path = key.left(key.lastIndexOf(u'.'));
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// A text left as it was in cs or en is a forgotten translation, unless it is data, has no
// words, or is the same in both languages; and no control is named for a screen reader by
// its internal name.
TEST_P(ProgramLanguage, EveryTextIsTranslated)
{
    const ProgramCase& c = GetParam();
    const ScriptResult plain = runIn(c, {});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const auto original = printedTexts(plain);
    for (const char* language : {"en", "cs"}) {
        SCOPED_TRACE(language);
        const ScriptResult r = runIn(c, args({"--language", language}));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto translatedTexts = printedTexts(r);
        ASSERT_EQ(translatedTexts.size(), original.size());
        for (std::size_t i = 0; i < original.size(); ++i) {
            const auto& [key, text] = translatedTexts[i];
            ASSERT_EQ(key, original[i].first);
            if (key.endsWith(QStringLiteral(".accessibleName"))) {
                EXPECT_NE(text, controlOf(key)) << key.toStdString();
            }
            if (text != original[i].second || isData(key) || !hasWords(text))
                continue;
            const bool same = language == std::string_view("en") ? sameInEnglish.count(text) > 0 : isCzech(text);
            EXPECT_TRUE(same) << key.toStdString() << "=" << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramLanguage, ::testing::ValuesIn(programCases),
                         [](const ::testing::TestParamInfo<ProgramCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

}  // namespace
