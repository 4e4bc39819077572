// Ctrl+S in the plane window: a save dialog, PNG or the exact 24-bit BMP.
#include "plane/BmpFile.h"
#include "plane/Plane.h"
#include "tests/support/ProgramRun.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/PlaneWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A plane with a picture that shows flips and colour swaps, and a button that presses
// Ctrl+S in its window (the script answers the dialog meanwhile).
struct Fixture {
    Fixture() : plane(std::make_unique<Plane>(PlaneProfile::curveplot())), window(new PlaneWindow(*plane))
    {
        plane->SetPlaneSize(9, 5);
        plane->Image1().setPixel(0, 0, Color{255, 0, 0});
        plane->Image1().setPixel(8, 4, Color{0, 0, 255});
        press.setObjectName("PressCtrlS");
        Guard::connect(&press, &QPushButton::clicked, &press, [this] {
            QApplication::setActiveWindow(window);
            QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    ~Fixture() { delete window; }
    std::unique_ptr<Plane> plane;
    PlaneWindow* window;
    QPushButton press;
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
