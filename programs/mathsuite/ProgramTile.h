#pragma once

#include <QAbstractButton>
#include <QImage>

// One program in the launcher: its icon, its name with its title, and its purpose below, as
// one large button. A click, Enter or Space opens the program; the arrow keys ask the
// launcher to move to a neighbouring tile.
class ProgramTile : public QAbstractButton {
    Q_OBJECT
public:
    ProgramTile(const QString& programName, const QString& iconPath, QWidget* parent = nullptr);

    const QString& programName() const { return programName_; }
    // text() becomes "name — title"; the purpose is also the tool tip and the description
    // read aloud.
    void setTexts(const QString& title, const QString& purpose);
    const QString& title() const { return title_; }
    const QString& purpose() const { return purpose_; }

    // The icon at `side` × `side` pixels (transparent where the picture is).
    QImage iconImage(int side) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void moveRequested(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int iconSide() const;
    int padding() const;
    QFont nameFont() const;
    QRect textArea(const QRect& tile) const;
    int textHeight(int textWidth) const;

    QString programName_;
    QString iconPath_;
    QString title_;
    QString purpose_;
    QImage iconCache_;   // at the last painted size
};
