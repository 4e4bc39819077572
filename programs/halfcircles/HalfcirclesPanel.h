#pragma once

#include "plane/Plane.h"
#include "ui/PlanePanel.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class SpinEdit;

// The panel of the semicircle chain (form TForm1, "Půlkružnice"): the ratio q, the number
// n and Start. The plane window Draw2D is created with the panel and lives as long as it.
class TForm1 : public PlanePanel<Plane> {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Start: draws the chain of n + 1 semicircles.
    void FormActivate();

    // The current semicircle: centre and radius.
    double Cx = 0, Cy = 0, r = 0;

    bool drawing() const { return drawing_; }
    int semicirclesDrawn() const { return semicirclesDrawn_; }

    // How a pause between semicircles is taken: through the event pump, so that the
    // windows stay painted and closable and --no-wait makes it take no time. Tests
    // replace it.
    std::function<void(int milliseconds)> pauseBetweenSemicircles;
    // The longest extra pause of the panel's field.
    static constexpr int MaxExtraPause = 5000;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void createAndShowPlane();

    // The steps of a drawing.
    void preparePlane();
    void drawSemicircle(int k, int count, double q);
    // Waits between semicircles while the windows go on painting and closing.
    void pauseAfterSemicircle();

    QLineEdit* Edit1;
    SpinEdit* SpinEdit1;
    // Beside the design: an extra pause after each semicircle (0: none, as designed), so
    // that a class can follow the chain.
    SpinEdit* EditPause;
    QPushButton* Button1;

    bool drawing_ = false;
    bool closing_ = false;
    int semicirclesDrawn_ = 0;
};
