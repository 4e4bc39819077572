#pragma once

#include "common/Fault.h"
#include "plane/Plane.h"
#include "ui/ClickLabel.h"
#include "ui/Dialogs.h"
#include "ui/SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class PlaneWindow;

// A panel with one control of every kind the script mode drives, and handlers that
// throw, wait, pause and nest, each through the guard. Every event is written to `log`.
class TestPanel : public QWidget {
public:
    TestPanel();
    ~TestPanel() override;

    std::vector<std::string> log;
    int clicks = 0;
    bool tickSeen = false;
    int ticks = 0;

    QPushButton* Count;
    QLabel* CountLabel;
    QLineEdit* Edit1;
    SpinEdit* SpinEdit1;
    QCheckBox* CheckBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QComboBox* ComboBox1;   // editable
    QComboBox* ComboBox2;   // a fixed list
    QSlider* TrackBar1;
    ClickLabel* ColorIndicator;
    QLabel* Stage;
    QTimer* Timer1;
    ColorDialog ColorDialog1{this};
    SavePictureDialog SavePictureDialog1{this};
    std::unique_ptr<Plane> plane;
    PlaneWindow* Draw2D;

    static const std::vector<std::pair<FaultKind, const char*>>& faultButtons();

private:
    QPushButton* addButton(const char* name);
    void waitForKeys();
    void Roll();
    void Nest();
    void drawAxes();
};
