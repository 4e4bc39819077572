/*
 * Takes a snapshot of a panel's edit fields and checkable buttons and writes it back later. The
 * snapshot can be edited in between: setText changes a saved text without touching the widget.
 * Restoring applies the texts first, then the check states.
 */
#include "ui/PanelState.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

PanelState PanelState::of(const QWidget& panel)
{
    PanelState state;
    for (QLineEdit* edit : panel.findChildren<QLineEdit*>())
        state.texts_.emplace_back(edit, edit->text());
    // Buttons that cannot be checked hold no state to save.
    for (QAbstractButton* button : panel.findChildren<QAbstractButton*>())
        if (button->isCheckable())
            state.checks_.emplace_back(button, button->isChecked());
    return state;
}

void PanelState::restore() const
{
    // A QPointer turns null when its widget is destroyed, so controls deleted since the snapshot
    // are skipped.
    for (const auto& [edit, text] : texts_)
        if (edit && edit->text() != text)
            edit->setText(text);
    // The checked radio button of a group unchecks the others; an auto-exclusive one is
    // never unchecked on its own.
    for (const auto& [button, checked] : checks_)
        if (button && button->isChecked() != checked && (checked || !button->autoExclusive()))
            button->setChecked(checked);
}

void PanelState::setText(const QLineEdit* edit, const QString& text)
{
    for (auto& [field, value] : texts_)
        if (field == edit)
            value = text;
}

QString PanelState::text(const QLineEdit* edit) const
{
    for (const auto& [field, value] : texts_)
        if (field == edit)
            return value;
    return {};
}
