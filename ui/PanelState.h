#pragma once

#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

// What a panel's fields hold at one moment: the text of every edit field (spin edits
// included) and the state of every check box and radio button. A command replayed with
// them restored reads what it read when it first ran.
class PanelState {
public:
    static PanelState of(const QWidget& panel);

    // Puts the texts and states back; a control that changed nothing is left alone, so
    // that no change event runs for it.
    void restore() const;
    // The text that `edit` will get back (nothing when `edit` is not in the panel).
    void setText(const QLineEdit* edit, const QString& text);
    QString text(const QLineEdit* edit) const;

private:
    std::vector<std::pair<QPointer<QLineEdit>, QString>> texts_;
    std::vector<std::pair<QPointer<QAbstractButton>, bool>> checks_;
};
