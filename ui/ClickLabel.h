#pragma once

#include <QLabel>

// A label or image that answers a click (a static text or image control with a click
// event, e.g. curveplot's ColorIndicator). The script mode's --click emits clicked().
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
