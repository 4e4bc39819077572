#pragma once

#include "LauncherTable.h"
#include "ProgramStarter.h"
#include "ui/Language.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <vector>

class ProgramTile;
class QComboBox;
class QLabel;
class QScrollArea;

// The suite's launcher: the programs in their groups, each opened by one click as a process
// of its own, and the interface language that every program started afterwards reads.
// The size (presentation) the programs start in is chosen and kept the same way.
// Its texts are English sources (contexts "Launcher" and "LauncherTable") translated by the
// suite's translations. It shows them in the language of its run (--language, else the
// stored one) until another is chosen; having no original texts of its own, under "original"
// it speaks the desktop's language.
class Launcher : public QWidget {
    Q_OBJECT
public:
    // `programFolder` holds the programs' binaries (the launcher's own folder).
    Launcher(const LauncherTable& table, const QString& programFolder, ProgramStarter starter,
             QWidget* parent = nullptr);
    ~Launcher() override;

    // Starts the program `name` of the table; a program that is not in the table is ignored.
    void open(const QString& name);
    // Chooses, stores and shows the language (the language box does this).
    void chooseLanguage(InterfaceLanguage language);
    // Chooses and stores the size the programs started from now on show themselves in
    // (the size box does this); the launcher keeps its own until it starts again.
    void choosePresentation(PresentationSize size);

    ProgramTile* tile(const QString& name) const;
    const std::vector<ProgramTile*>& tiles() const { return tiles_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeGroups();
    void scaleFontToScreen();
    void fitToScreen(const QScrollArea& scroll);
    void applyLanguage(InterfaceLanguage language);
    void retranslate();
    void moveFocus(ProgramTile* from, int key);
    bool isRepeatedClick(const QString& name);
    void warn(const QString& text);

    LauncherTable table_;
    QString programFolder_;
    ProgramStarter starter_;

    QWidget* header_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* languageLabel_ = nullptr;
    QComboBox* languageBox_ = nullptr;
    QLabel* presentationLabel_ = nullptr;
    QComboBox* presentationBox_ = nullptr;
    QLabel* statusLine_ = nullptr;
    std::vector<QLabel*> groupTitles_;
    std::vector<ProgramTile*> tiles_;
    std::vector<std::vector<ProgramTile*>> columns_;

    QString lastStarted_;
    QElapsedTimer sinceLastStart_;
};
