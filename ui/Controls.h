#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// Making a panel's controls. A control gets its objectName, by which the script mode and
// the tests find it, and its caption (tr("..."): the original text, translated) or its text
// (what a field holds, not translated). Without a parent a control joins the widget whose
// layout it is added to, in the order it is added.

// A control made with other arguments (a spin edit, a picture, a combo box) is named here.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

template <typename Control>
Control* makeNamed(const char* name, const QString& caption, QWidget* parent = nullptr)
{
    return named(new Control(caption, parent), name);
}

inline QLineEdit* makeEdit(const char* name, const QString& text, QWidget* parent = nullptr)
{
    return named(new QLineEdit(text, parent), name);
}

// A push button by default; check boxes and radio buttons name their type.
template <typename Button = QPushButton>
Button* makeButton(const char* name, const QString& caption, QWidget* parent = nullptr)
{
    return makeNamed<Button>(name, caption, parent);
}

// A caption that nothing looks up needs no name.
inline QLabel* makeLabel(const QString& caption, QWidget* parent = nullptr) { return new QLabel(caption, parent); }

// A label that names a field: it is the field's buddy, so that the field's accessible name
// (ui/Keyboard.h) is the label's text in the language of the run.
inline QLabel* makeLabelFor(QWidget* field, const QString& caption, QWidget* parent = nullptr)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    return label;
}

inline QLabel* makeLabel(const char* name, const QString& caption, QWidget* parent = nullptr)
{
    return makeNamed<QLabel>(name, caption, parent);
}
