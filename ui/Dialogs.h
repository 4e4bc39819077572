#pragma once

#include "plane/Color.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The colour dialog (ColorDialog1): opens with its colour, which is the colour last
// chosen in it (black the first time) unless the program sets it.
// In script mode, execute() takes the next --dialog answer: "#RRGGBB" chooses that
// colour, "cancel" (or a file name, or no answer left) cancels.
class ColorDialog {
public:
    explicit ColorDialog(QWidget* parent = nullptr) : parent_(parent) {}

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // True when the user confirmed; color() is then the chosen colour.
    bool execute();

private:
    QWidget* parent_;
    Color color_ = Black;
};

// The save dialog for pictures (SavePictureDialog1). No default extension is added and no
// question is asked before an existing file is replaced. `filter` is in Qt's form,
// e.g. "Bitmaps (*.bmp)".
// In script mode, execute() takes the next --dialog answer as the file name; "cancel" or
// no answer left cancels.
class SavePictureDialog {
public:
    explicit SavePictureDialog(QWidget* parent = nullptr) : parent_(parent) {}

    QString filter;
    QString initialDir;
    QString fileName;   // the chosen name, exactly as given, after a confirmed execute()
    QString selectedFilter;   // the filter the user left chosen (the first one in script mode)

    bool execute();

private:
    QWidget* parent_;
};

// The system's print dialog for `printer`; true when the user chose to print.
// In script mode it takes the next --dialog answer instead: a file name makes the printer
// write a PDF file of that name; "cancel" or no answer left cancels.
bool executePrintDialog(QPrinter& printer, QWidget* parent);

// The folder a save dialog opens in: `wanted` where it can be written to; else the user's
// pictures folder, else the home folder (an installed program's own folder is not
// writable). An empty `wanted` stays empty. `writable` tells whether a folder is.
QString writableStartFolder(const QString& wanted, const std::function<bool(const QString&)>& writable = {});
