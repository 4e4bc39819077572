// --save-frames: every picture the plane shows during the commands, as numbered PNG files.
#include "plane/Plane.h"
#include "tests/support/ProgramRun.h"
#include "ui/EventPump.h"
#include "ui/Guard.h"
#include "ui/PlaneWindow.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The same opaque red as qRgb(255, 0, 0), which redPixels() counts in the saved files.
constexpr Color Red{255, 0, 0};

// "Animate" draws three steps, each shown and followed by a pause, repaints the unchanged
// picture once more, and ends with a pixel drawn but never repainted (the command's final
// state). "Nothing" changes nothing.
struct Fixture {
    // The plane is declared before the window, so it already exists when the window takes its
    // reference.
    Fixture() : plane(std::make_unique<Plane>(PlaneProfile::familyplot())), window(new PlaneWindow(*plane))
    {
        plane->SetPlaneSize(8, 4);
        animate.setObjectName("Animate");
        Guard::connect(&animate, &QPushButton::clicked, &animate, [this] {
            for (int step = 0; step < 3; ++step) {
                plane->Image1().setPixel(step, 0, Red);
                plane->Repaint();
                EventPump::pause(40);
            }
            plane->Repaint();
            // No repaint follows, so this pixel can reach a file only through the picture saved at
            // the end of the command.
            plane->Image1().setPixel(7, 3, Red);
        });
        nothing.setObjectName("Nothing");
        Guard::connect(&nothing, &QPushButton::clicked, &nothing, [this] { plane->Repaint(); });
    }
    // The window refers to the plane, so it has to go here, before the plane member is destroyed.
    ~Fixture() { delete window; }
    std::unique_ptr<Plane> plane;
    PlaneWindow* window;
    QPushButton animate;
    QPushButton nothing;
};

// Reads the whole folder, so a stray file fails the name check. Numbers start at 1 and are padded
// to five digits (i = 0 expects frame-00001.png), which makes name order equal to frame order.
std::vector<QImage> framesIn(const QString& folder)
{
    std::vector<QImage> frames;
    const QStringList names = QDir(folder).entryList({"*"}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], QStringLiteral("frame-%1.png").arg(i + 1, 5, 10, QChar(u'0')));
        frames.push_back(QImage(QDir(folder).filePath(names[i]), "PNG"));
        EXPECT_FALSE(frames.back().isNull()) << names[i].toStdString();
    }
    return frames;
}

// Each comparison adds 0 or 1. The alpha of 255 in qRgb() counts too.
int redPixels(const QImage& image)
{
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    return red;
}

}  // namespace

// Frame i holds i + 1 red pixels: one to three from the steps, four with the final (7, 3). A blank
// frame from "Nothing", or a second copy from the extra repaint, would break both the count and
// this sequence.
TEST(SaveFrames, EveryShownStepAndTheFinalStateOnce)
{
    QTemporaryDir dir;
    Fixture f;
    const ScriptResult r = runScript({"--click", "Nothing", "--save-frames", dir.path(), "--click", "Nothing",
                                      "--click", "Animate", "--click", "Nothing"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<QImage> frames = framesIn(dir.path());
    // An assertion rather than an expectation, because the loop below indexes four frames.
    ASSERT_EQ(frames.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frames[i].size(), QSize(8, 4));
        EXPECT_EQ(redPixels(frames[i]), i + 1) << "frame " << i + 1;
    }
    EXPECT_EQ(frames[3].pixel(7, 3), qRgb(255, 0, 0));
}

TEST(SaveFrames, NoWaitGivesTheSamePictures)
{
    QTemporaryDir paced, quick;
    {
        // Each run gets a fresh plane; on a used one the three step pixels would already be red
        // and the steps would change nothing.
        Fixture f;
        ASSERT_EQ(runScript({"--save-frames", paced.path(), "--click", "Animate"}).exitCode, 0);
    }
    {
        Fixture f;
        ASSERT_EQ(runScript({"--no-wait", "--save-frames", quick.path(), "--click", "Animate"}).exitCode, 0);
    }
    const std::vector<QImage> a = framesIn(paced.path());
    const std::vector<QImage> b = framesIn(quick.path());
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]) << "frame " << i + 1;
}

TEST(SaveFrames, StopsWithTheScriptAndFolderIsMadeWhenMissing)
{
    QTemporaryDir dir;
    // Two levels are missing, so the parent folder has to be made as well.
    const QString folder = dir.filePath("new/frames");
    {
        Fixture f;
        ASSERT_EQ(runScript({"--save-frames", folder, "--click", "Animate"}).exitCode, 0);
        EXPECT_EQ(framesIn(folder).size(), 4u);
        // Drawing after the script ended writes nothing more.
        f.plane->Image1().setPixel(5, 2, Red);
        // The picture has changed, so a saver still at work would write a fifth file here.
        f.plane->Repaint();
    }
    EXPECT_EQ(framesIn(folder).size(), 4u);
}

TEST(SaveFrames, FolderThatCannotBeMadeGivesStatusOne)
{
    QTemporaryDir dir;
    // A plain file takes the place of the parent folder, so no folder can be made below it.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Fixture f;
    const ScriptResult r = runScript({"--save-frames", dir.filePath("file/frames"), "--click", "Animate"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("--save-frames"), std::string::npos) << r.err;
}

TEST(SaveFrames, NeedsAFolder)
{
    EXPECT_EQ(runScript({"--save-frames"}).exitCode, 2);
    // An option after --save-frames is not taken as the folder name. Both calls give status 2,
    // unlike the 1 of a folder that cannot be made.
    EXPECT_EQ(runScript({"--save-frames", "--no-wait"}).exitCode, 2);
}
