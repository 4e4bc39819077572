#pragma once

#include "plane/Plane.h"
#include "ui/PlanePanel.h"
#include "ui/WorldZoom.h"

#include <QWidget>

#include <memory>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The control panel "y=f(x) control panel" of familyplot: a family of graphs y = f(x, k)
// for k from c1 in steps up to c2, drawn into one picture.
class TControl_Panel : public PlanePanel<Plane> {
    Q_OBJECT
public:
    explicit TControl_Panel(QWidget* parent = nullptr);

    // True from start-up until the end of the first drawing.
    bool FirstDraw = true;

    // The form's handlers, each run through the guard by its control.
    void SetDraw2D();
    void Explicit_Curve();
    void Finish();

    // Zooming and panning the window with the mouse (FamilyZoom.cpp).
    std::unique_ptr<WorldZoom> zoom;

private:
    void setUpWorldZoom();
    void buildControls();
    void layOutControls();
    void connectHandlers();
    void readPanel();

    QPushButton* Button1;
    QPushButton* Button2;
    QLineEdit* EditFunction;
    QLineEdit* EditC1;
    QLineEdit* EditC2;
    QLineEdit* EditStep;
    QLineEdit* EditX1;
    QLineEdit* EditX2;
    QLineEdit* EditY1;
    QLineEdit* EditY2;
    QLineEdit* EditSeg;
    QCheckBox* CheckBox1;

    // Read at each drawing.
    std::string formula_;
    int n_ = 0;
    double ParamStep = 0;
};
