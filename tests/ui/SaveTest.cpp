// Ctrl+S, Ctrl+C and Ctrl+P in the plane window: a save dialog (PNG, the exact 24-bit BMP
// or PDF), the clipboard, the print dialog.
#include "plane/BmpFile.h"
#include "plane/Plane.h"
#include "tests/support/ProgramRun.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/PlaneWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

namespace {

// A plane with a picture that shows flips and colour swaps, and buttons that press Ctrl+S,
// Ctrl+C and Ctrl+P in its window (the script answers the dialogs meanwhile).
struct Fixture {
    Fixture() : plane(std::make_unique<Plane>(PlaneProfile::curveplot())), window(new PlaneWindow(*plane))
    {
        plane->SetPlaneSize(9, 5);
        plane->Image1().setPixel(0, 0, Color{255, 0, 0});
        plane->Image1().setPixel(8, 4, Color{0, 0, 255});
        plane->Image1().setPixel(3, 1, Color{0, 128, 0});
        const std::pair<const char*, Qt::Key> keys[] = {
            {"PressCtrlS", Qt::Key_S}, {"PressCtrlC", Qt::Key_C}, {"PressCtrlP", Qt::Key_P}};
        for (const auto& [name, key] : keys) {
            auto* press = new QPushButton(&buttons);
            press->setObjectName(name);
            Guard::connect(press, &QPushButton::clicked, press, [this, key] {
                QApplication::setActiveWindow(window);
                QTest::keyClick(window, key, Qt::ControlModifier);
            });
        }
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    ~Fixture() { delete window; }
    std::unique_ptr<Plane> plane;
    PlaneWindow* window;
    QWidget buttons;
};

// The bitmap's pixels as rows of R, G, B bytes, top row first: what a PDF image holds.
QByteArray rgbRowsOf(const Bitmap& picture)
{
    QByteArray rows;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Color c = picture.pixel(x, y);
            rows.append(char(c.R)).append(char(c.G)).append(char(c.B));
        }
    return rows;
}

// What a test needs of a PDF as Qt writes it: objects "N 0 obj", dictionaries in the clear,
// streams deflated (zlib) with their lengths as objects of their own.
struct Pdf {
    QByteArray bytes;

    static Pdf read(const QString& fileName)
    {
        QFile file(fileName);
        return {file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()};
    }
    int pages() const { return int(bytes.count("/Type /Page\n")); }
    // The numbers that the groups of `pattern` match first in `text`.
    static std::vector<double> numbers(const QByteArray& text, const QString& pattern)
    {
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(QString::fromLatin1(text));
        std::vector<double> found;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            found.push_back(m.captured(i).toDouble());
        return found;
    }
    std::vector<double> mediaBox() const
    {
        return numbers(bytes, R"(/MediaBox \[([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)\])");
    }
    qsizetype start(int object) const { return bytes.indexOf("\n" + QByteArray::number(object) + " 0 obj\n"); }
    // The object's dictionary (or value): up to its stream or its end.
    QByteArray head(int object) const
    {
        const qsizetype from = start(object);
        const qsizetype stream = bytes.indexOf("stream\n", from);
        const qsizetype end = bytes.indexOf("endobj", from);
        return from < 0 ? QByteArray() : bytes.mid(from, (stream >= 0 && stream < end ? stream : end) - from);
    }
    // The number of the first object whose head has `key`.
    int objectWith(const QByteArray& key) const
    {
        const qsizetype at = bytes.indexOf(key);
        const qsizetype from = bytes.lastIndexOf(" 0 obj\n", at);
        const qsizetype line = bytes.lastIndexOf('\n', from);
        return at < 0 ? -1 : bytes.mid(line + 1, from - line - 1).toInt();
    }
    // The object's stream inflated; `size` is at least what it inflates to.
    QByteArray stream(int object, qsizetype size) const
    {
        const std::vector<double> length = numbers(head(object), R"(/Length (\d+) 0 R)");
        const std::vector<double> count = length.empty() ? length : numbers(head(int(length[0])), R"(obj\n(\d+))");
        if (count.empty())
            return {};
        QByteArray zlib(4, 0);
        qToBigEndian(quint32(size), zlib.data());
        return qUncompress(zlib + bytes.mid(bytes.indexOf("stream\n", start(object)) + 7, qsizetype(count[0])));
    }
};

}  // namespace

TEST(SaveShortcut, WritesTheExactBmpOrAPngAsTheNameSays)
{
    QTemporaryDir dir;
    Fixture f;
    const QString bmp = dir.filePath("plane.bmp");
    const QString png = dir.filePath("plane.png");
    const ScriptResult r =
        runScript({"--dialog", bmp, "--click", "PressCtrlS", "--dialog", png, "--click", "PressCtrlS"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    Bitmap read;
    readBmp(bmp.toStdString(), read);
    EXPECT_EQ(read, f.plane->Image1());
    const QImage image(png, "PNG");
    ASSERT_EQ(image.size(), QSize(9, 5));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(8, 4), qRgb(0, 0, 255));
}

TEST(SaveShortcut, NameWithoutExtensionBecomesPng)
{
    QTemporaryDir dir;
    Fixture f;
    const ScriptResult r = runScript({"--dialog", dir.filePath("picture"), "--click", "PressCtrlS"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(QImage(dir.filePath("picture.png"), "PNG").isNull());
    EXPECT_FALSE(QFile::exists(dir.filePath("picture")));
}

TEST(SaveShortcut, CancelWritesNothingAndAFailureShowsTheErrorBox)
{
    QTemporaryDir dir;
    Fixture f;
    const QString unwritable = dir.filePath("no/such/folder/a.png");
    const ScriptResult r =
        runScript({"--dialog", "cancel", "--click", "PressCtrlS", "--dialog", unwritable, "--click", "PressCtrlS"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err,
              "error: Cannot write the picture \"" + unwritable.toStdString() + "\": No such file or directory\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST(CopyShortcut, PutsThePictureItselfOnTheClipboardNotTheZoomedDisplay)
{
    Fixture f;
    f.window->setZoom(3);
    QGuiApplication::clipboard()->clear();
    const ScriptResult r = runScript({"--click", "PressCtrlC"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(9, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x) {
            const Color c = f.plane->Image1().pixel(x, y);
            EXPECT_EQ(copied.pixel(x, y), qRgb(c.R, c.G, c.B)) << x << "," << y;
        }
}

// One page exactly the picture's size (a pixel a point), the image in it pixel for pixel:
// kept losslessly and not marked for smoothing.
TEST(PdfPicture, IsOnePageOfThePicturesSizeWithItsExactPixels)
{
    QTemporaryDir dir;
    Fixture f;
    const QString name = dir.filePath("plane.pdf");
    const ScriptResult r = runScript({"--save-plane", name});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Pdf pdf = Pdf::read(name);
    ASSERT_TRUE(pdf.bytes.startsWith("%PDF-"));
    EXPECT_EQ(pdf.pages(), 1);
    EXPECT_EQ(pdf.mediaBox(), (std::vector<double>{0, 0, 9, 5}));
    const int image = pdf.objectWith("/Subtype /Image");
    const QByteArray head = pdf.head(image);
    EXPECT_TRUE(head.contains("/Width 9\n") && head.contains("/Height 5\n")) << head.toStdString();
    EXPECT_TRUE(head.contains("/ColorSpace /DeviceRGB") && head.contains("/Filter /FlateDecode")) << head.toStdString();
    EXPECT_FALSE(pdf.bytes.contains("/Interpolate true"));
    EXPECT_EQ(pdf.stream(image, 9 * 5 * 3), rgbRowsOf(f.plane->Image1()));
}

// Printed into a PDF file (the script's answer to the print dialog): the picture as large as
// the printable area allows, its aspect kept, its pixels as they are; cancelled, nothing.
TEST(PrintShortcut, FitsThePictureToThePageAndCancelPrintsNothing)
{
    QTemporaryDir dir;
    Fixture f;
    const QString name = dir.filePath("printed.pdf");
    const ScriptResult r = runScript({"--dialog", "cancel", "--click", "PressCtrlP", "--dialog", name, "--click",
                                      "PressCtrlP", "--dialog", "cancel", "--click", "PressCtrlP"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"printed.pdf"});
    const Pdf pdf = Pdf::read(name);
    EXPECT_EQ(pdf.pages(), 1);
    const std::vector<double> page = pdf.mediaBox();
    ASSERT_EQ(page.size(), 4u);
    const int image = pdf.objectWith("/Subtype /Image");
    EXPECT_EQ(pdf.stream(image, 9 * 5 * 3), rgbRowsOf(f.plane->Image1()));
    EXPECT_FALSE(pdf.bytes.contains("/Interpolate true"));
    // Where the image lands: its unit square through every scaling "a 0 0 d e f cm" before
    // the "Do" that draws it, the innermost first.
    const QByteArray contents = pdf.stream(int(Pdf::numbers(pdf.bytes, R"(/Contents (\d+) 0 R)").at(0)), 1 << 16);
    const QString drawing = QString::fromLatin1(contents.left(contents.indexOf(" Do")));
    std::vector<std::array<double, 4>> matrices;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(R"(([-\d.]+) 0 0 ([-\d.]+) ([-\d.]+) ([-\d.]+) cm)").globalMatch(drawing))
        matrices.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                            m.captured(4).toDouble()});
    ASSERT_FALSE(matrices.empty()) << contents.toStdString();
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    for (auto m = matrices.rbegin(); m != matrices.rend(); ++m) {
        const auto [a, d, e, g] = *m;
        std::tie(x0, x1) = std::minmax(a * x0 + e, a * x1 + e);
        std::tie(y0, y1) = std::minmax(d * y0 + g, d * y1 + g);
    }
    const double width = x1 - x0, height = y1 - y0;
    EXPECT_NEAR(width / height, 9.0 / 5.0, 0.002) << width << " x " << height;
    EXPECT_GE(x0, 0);
    EXPECT_GE(y0, 0);
    EXPECT_LE(x1, page[2]);
    EXPECT_LE(y1, page[3]);
    // Wider than the page: it takes the page's width but for the margins, centred.
    EXPECT_GT(width, 0.9 * page[2]);
    EXPECT_NEAR(x0, page[2] - x1, 1);
}

// An installed program's own folder cannot be written to: the dialog opens where the user
// can save. (The tests run as root, who may write anywhere: the folders' writability is
// told.)
TEST(SaveDialogFolder, StartsInAWritableFolder)
{
    const QString own = QStringLiteral("/opt/suite/bin");
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_FALSE(pictures.isEmpty());
    struct Case {
        const char* name;
        QStringList writable;
        QString wanted;
        QString expected;
    };
    const Case cases[] = {
        {"the program's folder where it is writable", {own, pictures}, own, own},
        {"else the pictures folder", {pictures}, own, pictures},
        {"else home", {}, own, QDir::homePath()},
        {"no folder asked for stays so", {}, QString(), QString()},
    };
    for (const Case& c : cases) {
        const auto writable = [&](const QString& folder) { return c.writable.contains(folder); };
        EXPECT_EQ(writableStartFolder(c.wanted, writable), c.expected) << c.name;
    }
    // Without a told writability the folder itself answers: a missing one is not writable.
    EXPECT_NE(writableStartFolder(QStringLiteral("/no/such/folder")), QStringLiteral("/no/such/folder"));
}
