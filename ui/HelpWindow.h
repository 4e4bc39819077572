#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The help window: the page of the running program in the interface's two-language code
// (twoLanguageCode()), in a resizable window that does not block the program. F1 anywhere
// in the program and the panel's "?" button open it; a second request raises the open
// window instead of opening another.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Opens (or raises) the window on the page of the program set by setProgram.
    static void open();
    // The open window, or nullptr.
    static HelpWindow* current();

    // The program whose page F1 and the "?" button show: set by its panel.
    static void setProgram(const QString& program);
    static QString program();

    // F1 in every window of the application opens the help (SuiteApplication does it).
    static void installHelpKey();

    // The panel's small "?" button (objectName "HelpButton"); it also makes `program`
    // the one whose page the help shows.
    static QToolButton* makeButton(QWidget* parent, const QString& program);

    QString shownProgram() const { return program_; }
    QString shownLanguage() const { return language_; }
    QTextBrowser* browser() const { return browser_; }

private:
    HelpWindow();
    void showPage(const QString& program, const QString& language);

    QTextBrowser* browser_;
    QString program_;
    QString language_;
};
