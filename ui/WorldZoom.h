#pragma once

#include "plane/Bitmap.h"
#include "plane/Color.h"
#include "plane/Plane.h"
#include "plane/ShortDecimal.h"
#include "plane/WorldWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/PanelState.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class PlaneWindow;
class QLineEdit;
class QWidget;
enum class PictureDrag;

// What a program tells the zoom: which fields are its window, how it reads them, and how
// it erases and draws.
struct ZoomableProgram {
    std::array<QLineEdit*, 4> window{};   // the fields of X1, X2, Y1, Y2
    char separator = '.';                 // the decimal separator of the texts written there
    FieldReader read;                     // how the program reads a window field
    // The program's own check of a window, which shows its message; empty when it has none.
    std::function<bool(const WorldWindow&)> accepts;
    std::function<void()> stop;           // as its "Stop" does
    std::function<bool()> stopRequested;  // whether a command ended because it was stopped
    // The erase is the picture as it was right after the program's erase (or start-up),
    // put back; this resets what else the erase resets (may be empty).
    std::function<void()> clear;
    std::function<void(int command)> run; // runs a drawing command by its number
};

// Zooming and panning the world window with the mouse. The program records its drawing
// commands (drawing(), then drawn() once the window is set) and its erase (cleared());
// a zoom writes short exact texts into the window fields and replays every command drawn
// since the last erase, each with the fields it was drawn with, in the new window, so that
// the picture is the one those fields would give by hand. Home goes back to the window
// before the first zoom, Backspace one window back.
class WorldZoom : public QObject {
    Q_OBJECT
public:
    WorldZoom(PlaneWindow& window, Plane& plane, QWidget& panel, ZoomableProgram program);
    ~WorldZoom() override;

    // One run of a drawing command, made where it starts; it is kept for replaying once
    // drawn() says the command got as far as setting its window.
    class Drawing {
    public:
        explicit Drawing(WorldZoom& zoom, int command);
        ~Drawing();
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
        void drawn();

    private:
        friend class WorldZoom;
        WorldZoom& zoom_;
        Drawing* outer_;
        int command_;
        PanelState state_;
        Color colour_;
        Color frameColour_;
        int frames_ = 0;
        int entry_ = -1;   // its place in the replay list, once drawn
        QStringList boxes_;   // the boxes this run showed
        std::optional<BoxMemory> memory_;
    };
    [[nodiscard]] Drawing drawing(int command) { return Drawing(*this, command); }
    // The running command has set its window: it is drawn (Drawing::drawn of the innermost).
    void windowSet();

    // After every frame (or row) a command shows: true when a replay must stop here, as
    // the run it replays was stopped here.
    bool frameShown();
    // The program's erase ran: the picture starts again.
    void cleared();
    bool replaying() const { return replaying_; }
    // A drawing command is running (a zoom now stops it first).
    bool commandRunning() const { return current_ != nullptr; }

    // The mouse's and the script's handlers, in picture pixels.
    void wheel(QPoint pixel, int notches);
    void drag(QPoint from, QPoint to, PictureDrag drag);
    void home();
    void back();
    // Zooms to `window`, written as short exact texts; false when it is refused or ignored
    // (the previous window stays) or left for a running command to end first.
    bool zoomTo(const WorldWindow& window);

    // The window of the picture now (that of the last command drawn since the erase).
    std::optional<WorldWindow> pictureWindow() const;
    std::size_t windowsBack() const { return history_.size(); }

private:
    using WindowTexts = std::array<QString, 4>;
    struct Entry {
        int command = -1;   // -1: the erase the picture starts from
        PanelState state;
        Color colour;
        Color frameColour;
        std::optional<int> stopAfterFrames;
        QStringList boxes;   // the boxes its first run showed, not shown again by a replay
    };

    Entry entryNow(int command) const;
    void keepErasedPicture();
    void putErasedPictureBack();
    std::optional<WindowTexts> exactTexts(const WorldWindow& window) const;
    std::optional<WorldWindow> windowOf(const WindowTexts& texts) const;
    WindowTexts lastTexts() const;
    bool waitsForRunningCommand(std::function<void()> then);
    void goTo(const WindowTexts& texts);
    void replayWith(const WindowTexts& texts);
    void replayEntry(Entry& entry, const WindowTexts& texts);
    void restore(const PanelState& state, Color colour, Color frameColour, const WindowTexts& texts);
    void ended(Drawing& drawing);
    void later(std::function<void()> action);
    void addActions();

    PlaneWindow& window_;
    Plane& plane_;
    QWidget& panel_;
    ZoomableProgram program_;
    std::vector<Entry> entries_;
    std::array<Bitmap, 2> erased_;          // both images right after the last erase
    std::vector<WindowTexts> history_;
    Drawing* current_ = nullptr;
    Entry* replayed_ = nullptr;
    bool replaying_ = false;
    bool abandon_ = false;                  // a zoom came during the replay
    bool stoppedByZoom_ = false;            // the running command was stopped for a zoom
    std::function<void()> pending_;         // a zoom that waits for a running command
};
