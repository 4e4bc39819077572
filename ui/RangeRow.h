#pragma once

#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

// A "from … to …" row of a panel's grid: the variable's letter ("x", "t", "c") in column 0,
// then the range's two bounds in columns 1 and 2. The letter's label is made here, with
// `labelParent` (none: it joins the grid's widget), so that the panel's controls keep the
// order in which they were made.
void addRangeRow(QGridLayout& grid, int row, const QString& letter, QLineEdit* from, QLineEdit* to,
                 QWidget* labelParent = nullptr);
