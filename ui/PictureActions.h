#pragma once

class PlaneWindow;
class QWidget;

// The plane window's display actions with their keys: fit to window, fit to screen, 100 %,
// zoom in and out, copy, save, print. The picture's context menu lists them, shortcuts included, with
// a line telling that F2 brings the window back after it was closed.
void addPictureActions(PlaneWindow& window);

// F2, anywhere in the program (panel, dialogs, the plane window): shows every plane window
// that the user closed; no command shows it again. SuiteApplication installs it on the
// panel, whose description for screen readers then tells of it.
void addShowPictureShortcut(QWidget& panel);
