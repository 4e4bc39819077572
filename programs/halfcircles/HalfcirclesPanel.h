#pragma once

#include "plane/Plane.h"
#include "ui/PlanePanel.h"

#include <QWidget>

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void createAndShowPlane();

    // The steps of a drawing.
    void preparePlane();
    void drawSemicircle(int k, double q);
    // Waits between semicircles while the windows go on painting and closing.
    void pauseBetweenSemicircles();

    QLineEdit* Edit1;
    SpinEdit* SpinEdit1;
    QPushButton* Button1;

    bool drawing_ = false;
    bool closing_ = false;
    int semicirclesDrawn_ = 0;
};
