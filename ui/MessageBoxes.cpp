#include "ui/MessageBoxes.h"

#include "ui/ScriptMode.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The text is shown in the language of the run (the script prints it so too).
void showBox(const QString& title, const std::string& text, QWidget* parent)
{
    const std::string shown = messageText(text);
    if (ScriptSession* session = ScriptSession::current()) {
        session->reportBox(shown);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, QString::fromStdString(shown), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void showErrorBox(const std::string& text, QWidget* parent)
{
    showBox(QString::fromStdString(messageText("Error")), text, parent);
}

void showFaultBox(const std::string& text)
{
    showBox(QApplication::applicationName(), text, QApplication::activeWindow());
}
