#include "ui/RangeRow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

void addRangeRow(QGridLayout& grid, int row, const char* letter, QLineEdit* from, QLineEdit* to, QWidget* labelParent)
{
    grid.addWidget(new QLabel(QString::fromUtf8(letter), labelParent), row, 0);
    grid.addWidget(from, row, 1);
    grid.addWidget(to, row, 2);
}
