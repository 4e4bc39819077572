#pragma once

#include "plane/Plane.h"
#include "programs/seriescheck/SeriesSum.h"
#include "ui/PlanePanel.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The panel of the series check (form TForm1): the sum written as a formula whose first
// index, sign rule and term are fields, the graph check box, the index and sum reached,
// the verdict, and Sečítej, Stop, Konec. The plane window Draw2D (32-bit window and
// variables) is made with the panel and visible from the start.
class TForm1 : public PlanePanel<Plane32> {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Set by Stop, cleared when a summation starts, tested after every pass.
    bool StopRequested = false;

    // Handlers, named after the form events that run them.
    void SumSeries();     // Sečítej
    void Button1Click();  // Stop
    void Button3Click();  // Konec

    // The steps of a summation.
    bool startSummation();
    void sumPasses();
    void finishSummation();
    float readFirstIndex();
    bool compileTerm();
    void prepareGraph();
    void drawStep();
    void showProgress(long double index);
    void drawLimit();

    bool summing() const { return summing_; }
    const Summation& summation() const { return sum_; }

private:
    void buildControls();
    void layOutControls();
    void connectHandlers();
    SignRule currentSignRule() const;

    QLabel* LabelSum;
    QLabel* LabelSigmaTop;
    QLabel* LabelSigma;
    QLabel* LabelFrom;
    QLineEdit* EditN1;
    QComboBox* ComboBox1;
    QLabel* LabelTimes;
    QComboBox* ComboBox2;
    QLineEdit* EditK;
    QLineEdit* EditS;
    QCheckBox* CheckBox1;
    QLabel* LabelKonv;
    QPushButton* Button2;
    QPushButton* Button1;
    QPushButton* Button3;

    Summation sum_;
    bool graph_ = false;    // arrows are drawn for the first passes of this summation
    bool summing_ = false;  // a summation runs (and hands events to the interface)
};
