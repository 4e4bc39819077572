/*
 * Arranges widgets the caller has made into the shared form, adding only the help button itself.
 */
#include "programs/numeric/DemoFormLayout.h"

#include "ui/HelpWindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

void layOutDemoForm(QWidget& form, const DemoFormLayout& parts)
{
    auto* top = new QHBoxLayout;
    // A caption that is no QLabel simply gets no buddy.
    if (auto* caption = qobject_cast<QLabel*>(parts.countCaption))
        caption->setBuddy(parts.countField);
    top->addWidget(parts.countCaption);
    parts.countField->setFixedWidth(parts.countWidth);
    top->addWidget(parts.countField);
    top->addStretch();
    top->addWidget(HelpWindow::makeButton(&form, QString::fromLatin1(parts.program)));

    auto* buttons = new QHBoxLayout;
    // Without a command the stretch still keeps the end button at the right.
    if (parts.command)
        buttons->addWidget(parts.command);
    buttons->addStretch();
    buttons->addWidget(parts.end);

    auto* layout = new QVBoxLayout(&form);
    layout->addLayout(top);
    layout->addWidget(parts.formula);
    layout->addLayout(parts.results);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // Holds the form at its size hint, so it follows its contents and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
