#pragma once

#include "plane/Color.h"
#include "ui/Controls.h"

#include <QSize>

class QLabel;

// The swatch beside a panel's "Barva" button: a label of a fixed size filled with the
// drawing colour. A ClickLabel when clicking it chooses the colour too.
template <typename Label = QLabel>
Label* makeColorIndicator(const char* name, QSize size, QWidget* parent = nullptr)
{
    auto* indicator = named(new Label(QString(), parent), name);
    indicator->setFixedSize(size);
    return indicator;
}

// Fills the whole indicator with `colour`.
void showColor(QLabel& indicator, Color colour);
