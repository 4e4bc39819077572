#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// Making a panel's controls. A control gets its objectName, by which the script mode and
// the tests find it, and its caption or text, written in UTF-8 (Czech captions).

template <typename Control>
Control* makeNamed(const char* name, const char* caption, QWidget* parent)
{
    auto* control = new Control(QString::fromUtf8(caption), parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

inline QLineEdit* makeEdit(const char* name, const char* text, QWidget* parent)
{
    return makeNamed<QLineEdit>(name, text, parent);
}

// A push button by default; check boxes and radio buttons name their type.
template <typename Button = QPushButton>
Button* makeButton(const char* name, const char* caption, QWidget* parent)
{
    return makeNamed<Button>(name, caption, parent);
}

// A caption that nothing looks up needs no name.
inline QLabel* makeLabel(const char* caption, QWidget* parent)
{
    return new QLabel(QString::fromUtf8(caption), parent);
}

inline QLabel* makeLabel(const char* name, const char* caption, QWidget* parent)
{
    return makeNamed<QLabel>(name, caption, parent);
}
