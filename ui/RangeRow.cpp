/*
 * Puts a label made for the first field, then the two given fields, side by side in a grid row.
 */
#include "ui/RangeRow.h"

#include "ui/Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

void addRangeRow(QGridLayout& grid, int row, const QString& letter, QLineEdit* from, QLineEdit* to,
                 QWidget* labelParent)
{
    grid.addWidget(makeLabelFor(from, letter, labelParent), row, 0);
    grid.addWidget(from, row, 1);
    grid.addWidget(to, row, 2);
}
