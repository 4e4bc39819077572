/*
 * Puts error texts into a modal box or, during a script session, into the session's report. Both
 * public functions go through showBox, which first asks the innermost BoxMemory whether the text
 * may appear. Living memories form a stack linked through outer_.
 */
#include "ui/MessageBoxes.h"

#include "ui/ScriptMode.h"

#include <QApplication>
#include <QMessageBox>

namespace {

BoxMemory* innermostMemory = nullptr;

void showBox(const QString& title, const QString& text, QWidget* parent, const BoxDetail& detail)
{
    // Asked before the script branch, so a repeated text is dropped there too.
    if (!BoxMemory::opens(text))
        return;
    if (ScriptSession* session = ScriptSession::current()) {
        session->reportBox(text.toStdString(), detail.plainText.toStdString());
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    if (!detail.empty())
        box.setInformativeText(detail.richText.isEmpty() ? detail.plainText : detail.richText);
    box.exec();
}

}  // namespace

void showErrorBox(const QString& text, QWidget* parent, const BoxDetail& detail)
{
    showBox(QCoreApplication::translate("MessageBoxes", "Error"), text, parent, detail);
}

void showFaultBox(const QString& text, const BoxDetail& detail)
{
    showBox(QApplication::applicationName(), text, QApplication::activeWindow(), detail);
}

BoxMemory::BoxMemory(QStringList& shown, const QStringList* repeat)
    : shown_(shown), repeat_(repeat), outer_(innermostMemory)
{
    innermostMemory = this;
}

// Memories must end in reverse order of creation, or innermostMemory would point to a destroyed
// one.
BoxMemory::~BoxMemory() { innermostMemory = outer_; }

bool BoxMemory::opens(const QString& text)
{
    BoxMemory* memory = innermostMemory;
    if (!memory)
        return true;
    // Only the innermost memory's list counts; a suppressed text is not added to shown_.
    if (memory->repeat_ && memory->repeat_->contains(text))
        return false;
    memory->shown_.append(text);
    return true;
}
