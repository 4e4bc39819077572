#pragma once

#include "plane/Plane.h"
#include "ui/Dialogs.h"
#include "ui/PlanePanel.h"
#include "ui/WorldZoom.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The control panel "Control_Panel" of radiusplot: the curve r(t), traced plainly, by
// arc or by area, with the swept sectors filled on request.
class TControl_Panel : public PlanePanel<Plane> {
    Q_OBJECT
public:
    explicit TControl_Panel(QWidget* parent = nullptr);

    // The form's handlers, each run through the guard by its control.
    void SetDraw2D();
    void Radius_Plot();
    void Clear();
    void ChangeColor();
    void Finish();

    // Zooming and panning the window with the mouse (RadiusZoom.cpp).
    std::unique_ptr<WorldZoom> zoom;

private:
    void setUpWorldZoom();
    void buildControls();
    void layOutControls();
    void connectHandlers();
    // The t interval's field whose formula the engine refused (ErrorText says why), or null.
    QLineEdit* readPanel();

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QLineEdit* EditEq;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QLineEdit* EditX1;
    QLineEdit* EditX2;
    QLineEdit* EditY1;
    QLineEdit* EditY2;
    QLineEdit* EditFi1;
    QLineEdit* EditFi2;
    QLineEdit* EditSeg;
    QLabel* ColorIndicator;
    ColorDialog ColorDialog1{this};

    // Read at each drawing.
    std::string formula_;
    int n_ = 0;
};
