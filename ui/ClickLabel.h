#pragma once

#include <QLabel>

// A label or image that answers a click (a static text or image control with a click
// event, e.g. curveplot's ColorIndicator). The script mode's --click emits clicked().
// Once it has the focus (makeKeyboardFriendly puts the ones with a handler into the Tab
// chain), Space or Enter clicks it too; the focus shows as a dotted frame.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);

    // Whether anything is connected to clicked().
    bool hasClickHandler() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
