#pragma once

class QLayout;
class QPushButton;
class QWidget;

// The layout the three numeric demonstrations share, from top to bottom: the count row
// (its caption, the field of fixed width, the "?" at the right), the formula's picture,
// the results, and the buttons row (the command's button at the left, the end at the
// right). The form keeps its size.
struct DemoFormLayout {
    QWidget* countCaption;
    QWidget* countField;
    int countWidth;
    const char* program;       // the help page
    QWidget* formula;
    QLayout* results;
    QPushButton* command;      // none: the results have their own buttons
    QPushButton* end;
};

void layOutDemoForm(QWidget& form, const DemoFormLayout& parts);
