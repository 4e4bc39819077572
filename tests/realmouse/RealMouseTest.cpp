// The picture window under the real X pointer and keyboard: a virtual screen (Xvfb) with a
// window manager (openbox), the pointer and keys moved by xdotool, the clipboard read by
// xclip. curveplot draws a sine; one wheel notch over the picture zooms the world window in,
// a left drag zooms to a rectangle (the panel's window fields, which the program prints
// whenever they change, show both), and Ctrl+C puts on the clipboard exactly the picture that
// the program saved once the mouse's commands had ended. Every wait polls with a time limit;
// nothing sleeps for a guessed time.
//
//   real_mouse_test PROGRAM     exit 0 passed, 1 failed, 77 skipped (a tool is missing)
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

constexpr int Skipped = 77;
constexpr int StepMs = 10000;   // the longest any one step may take
constexpr QSize PictureSize(656, 652);   // curveplot's
constexpr const char* WindowFields[] = {"EditX1", "EditX2", "EditY1", "EditY2"};

int failed(const QString& why)
{
    std::fprintf(stderr, "real mouse: %s\n", qPrintable(why));
    return 1;
}

// Polls `done` until it is true or the time is up.
bool within(int ms, const std::function<bool()>& done)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

struct Run {
    int exitCode = -1;
    QByteArray out;
};

// A short tool run to its end (xdotool, xclip): nothing when it does not end in time.
std::optional<Run> run(const QString& program, const QStringList& arguments, int ms = StepMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return Run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

bool xdotool(const QStringList& arguments)
{
    const std::optional<Run> r = run(QStringLiteral("xdotool"), arguments);
    return r && r->exitCode == 0;
}

// The program's --watch lines "NAME=TEXT", the latest text of each name.
struct Fields {
    QProcess& program;
    QByteArray pending;
    QMap<QString, QString> latest;

    void read()
    {
        pending += program.readAllStandardOutput();
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (const qsizetype equals = line.indexOf(u'='); equals > 0)
                latest[line.left(equals)] = line.mid(equals + 1);
        }
    }
    QString window() const
    {
        QStringList texts;
        for (const char* name : WindowFields)
            texts << latest.value(QString::fromLatin1(name));
        return texts.join(u' ');
    }
    // Waits until each of the four fields differs from `before` (a zoom changes them all).
    bool changeFrom(const QString& before)
    {
        const QStringList old = before.split(u' ');
        return within(StepMs, [&] {
            program.waitForReadyRead(20);
            read();
            const QStringList now = window().split(u' ');
            for (qsizetype i = 0; i < 4; ++i)
                if (now[i].isEmpty() || now[i] == old.value(i))
                    return false;
            return true;
        });
    }
};

// The picture window's client area on the screen: X, Y, WIDTH, HEIGHT.
std::optional<QRect> clientArea(const QString& window)
{
    const std::optional<Run> r = run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
    if (!r || r->exitCode != 0)
        return std::nullopt;
    std::map<QString, int> values;
    for (const QByteArray& line : r->out.split('\n'))
        if (const qsizetype equals = line.indexOf('='); equals > 0)
            values[QString::fromLatin1(line.left(equals))] = line.mid(equals + 1).toInt();
    return QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
}

QStringList moveTo(QPoint p) { return {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())}; }

// A process of the test's own, ended politely at the end (Xvfb then removes its lock file).
struct Started : QProcess {
    ~Started() override
    {
        if (state() == QProcess::NotRunning)
            return;
        terminate();
        if (!waitForFinished(3000)) {
            kill();
            waitForFinished();
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return failed(QStringLiteral("usage: real_mouse_test PROGRAM"));
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xclip"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("real mouse: skipped, %s is not installed\n", tool);
            return Skipped;
        }
    QTemporaryDir folder;

    // Xvfb picks a free display and writes its number on its stdout.
    Started screen;
    screen.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    QByteArray number;
    if (!within(StepMs, [&] {
            screen.waitForReadyRead(20);
            number += screen.readAllStandardOutput();
            return number.contains('\n');
        }))
        return failed(QStringLiteral("Xvfb did not start"));
    qputenv("DISPLAY", ":" + number.trimmed());

    Started windowManager;
    windowManager.start(QStringLiteral("openbox"), {});
    // The window manager is up once it tells the desktops' number.
    if (!within(StepMs, [] { return xdotool({"get_num_desktops"}); }))
        return failed(QStringLiteral("openbox did not start"));

    // The program waits for these files: to save its picture once the mouse's commands have
    // ended, and to end.
    const QString save = folder.filePath(QStringLiteral("save"));
    const QString end = folder.filePath(QStringLiteral("end"));
    const QString saved = folder.filePath(QStringLiteral("saved.png"));
    Started program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    // Started in the scratch folder: a path given relative to here must still find it.
    program.start(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(),
                  {"--set", "EditFce=sin(x)", "--click", "ButtonF", "--watch", "EditX1", "--watch", "EditX2", "--watch",
                   "EditY1", "--watch", "EditY2", "--wait-for", save, "--save-plane", saved, "--wait-for", end});
    Fields fields{program, {}, {}};
    if (!fields.changeFrom(QString()))
        return failed("the program did not start: " + program.errorString() + ' ' +
                      QString::fromLocal8Bit(program.readAllStandardError()));
    const QString drawn = fields.window();

    // The picture window: the program's visible window that holds the whole picture (the
    // panel has the same caption and is narrower).
    QString window;
    std::optional<QRect> area;
    if (!within(StepMs, [&] {
            const std::optional<Run> r =
                run(QStringLiteral("xdotool"),
                    {"search", "--onlyvisible", "--pid", QString::number(program.processId()), "--name", "."});
            for (const QByteArray& id : r ? r->out.split('\n') : QList<QByteArray>{}) {
                area = id.isEmpty() ? std::nullopt : clientArea(QString::fromLatin1(id));
                window = QString::fromLatin1(id);
                if (area && area->width() >= PictureSize.width() && area->height() >= PictureSize.height())
                    return true;
            }
            return false;
        }))
        return failed(QStringLiteral("no picture window on the screen"));
    const QPoint middle = area->center() - QPoint(0, 20);

    if (!xdotool(moveTo(middle) + QStringList{"click", "4"}) || !fields.changeFrom(drawn))
        return failed("the wheel changed no window field: " + drawn);
    const QString wheeled = fields.window();

    const QPoint from = middle - QPoint(100, 80), to = middle + QPoint(60, 50);
    if (!xdotool(moveTo(from) + QStringList{"mousedown", "1"} + moveTo(middle) + moveTo(to) +
                 QStringList{"mouseup", "1"}) ||
        !fields.changeFrom(wheeled))
        return failed("the drag changed no window field: " + wheeled);

    QFile(save).open(QIODevice::WriteOnly);
    if (!within(StepMs, [&] { return QFileInfo::exists(saved); }))
        return failed(QStringLiteral("the program saved no picture"));
    if (!xdotool({"windowactivate", "--sync", window}) || !xdotool({"key", "ctrl+c"}))
        return failed(QStringLiteral("Ctrl+C could not be pressed"));
    QImage copied;
    if (!within(StepMs, [&] {
            const std::optional<Run> r =
                run(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", "image/png", "-o"}, 3000);
            return r && r->exitCode == 0 && copied.loadFromData(r->out, "PNG");
        }))
        return failed(QStringLiteral("no picture on the clipboard"));

    QFile(end).open(QIODevice::WriteOnly);
    if (!program.waitForFinished(StepMs) || program.exitCode() != 0)
        return failed("the program did not end well: " + QString::fromLocal8Bit(program.readAllStandardError()));
    const QImage picture(saved, "PNG");
    if (picture.size() != PictureSize || copied.size() != picture.size())
        return failed(QStringLiteral("the clipboard's picture is not the saved one's size"));
    if (copied.convertToFormat(QImage::Format_RGB32) != picture.convertToFormat(QImage::Format_RGB32))
        return failed(QStringLiteral("the clipboard's picture differs from the saved one"));
    std::printf("real mouse: window %s, wheeled %s, dragged %s; the clipboard holds the %dx%d picture\n",
                qPrintable(drawn), qPrintable(wheeled), qPrintable(fields.window()), picture.width(), picture.height());
    return 0;
}
