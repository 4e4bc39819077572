#pragma once

#include <QImage>
#include <QString>

class PlaneWindow;

// The script's --save-frames DIR: every picture the plane window shows from then on is
// written into DIR as frame-00001.png, frame-00002.png, ... (each file whole or not at
// all). A frame is offered at every repaint the program asks for and at the end of every
// script action (the command's final state); it is written when it differs from the last
// frame written (or, for the first, from the picture when recording began). While frames
// are recorded every repaint counts, not only those that reach the screen within a
// display frame, so the frames do not depend on the machine's speed or on --no-wait.
namespace FrameRecorder {

// Starts writing into `folder` (made when missing), numbering from 1; the picture the
// window shows now is the reference the first frame must differ from. False (and
// nothing recorded) when the folder cannot be made.
bool start(const QString& folder, const PlaneWindow* window);
void stop();
bool recording();

// Writes the window's shown picture as the next frame when it differs from the last one.
void offer(const PlaneWindow& window);

// The frames written since start().
int framesWritten();

// The first frame that could not be written since the last call, "NAME: REASON" ("" when
// none): the script stops with status 1 and names it.
QString takeFailure();

}  // namespace FrameRecorder
