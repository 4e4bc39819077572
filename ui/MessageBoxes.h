#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The two boxes a program shows, with a text already in the language of the run (tr(),
// engineText, translated). In script mode neither opens: each prints one line
// "error: TEXT" on stderr, and a second line "detail: TEXT" when it has a detail, and
// counts as answered with OK.

// What a box adds under its main text (its informative text), such as where a formula
// goes wrong: rich text for the box, one plain line for the script mode.
struct BoxDetail {
    QString richText;
    QString plainText;

    bool empty() const { return plainText.isEmpty(); }
};

// A modal box with the error icon and one OK button, for the engine's texts
// ("Chybny vyraz", "Dělení nulou", ...) and a program's own messages.
void showErrorBox(const QString& text, QWidget* parent = nullptr, const BoxDetail& detail = {});

// The application's general error box for a fault that abandoned a command (the texts of
// Fault, e.g. "Floating point division by zero"). Guard::run calls it; programs rarely do.
void showFaultBox(const QString& text, const BoxDetail& detail = {});

// The boxes of one run of a drawing command, for replaying it in another window: while a
// BoxMemory lives, the main text of every box shown is added to `shown`; while one lives
// with `repeat` set to an earlier run's texts, a box with one of those texts is neither shown
// nor printed again (a formula that does not compile says so once, not at every zoom).
// Another box still opens: a window can give an error of its own.
class BoxMemory {
public:
    explicit BoxMemory(QStringList& shown, const QStringList* repeat = nullptr);
    ~BoxMemory();
    BoxMemory(const BoxMemory&) = delete;
    BoxMemory& operator=(const BoxMemory&) = delete;

    // Whether the box with `text` opens; notes it in the innermost memory.
    static bool opens(const QString& text);

private:
    QStringList& shown_;
    const QStringList* repeat_;
    BoxMemory* outer_;
};
