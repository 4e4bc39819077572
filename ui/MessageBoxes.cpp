#include "ui/MessageBoxes.h"

#include "ui/ScriptMode.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(const QString& title, const QString& text, QWidget* parent)
{
    if (ScriptSession* session = ScriptSession::current()) {
        session->reportBox(text.toStdString());
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void showErrorBox(const QString& text, QWidget* parent)
{
    showBox(QCoreApplication::translate("MessageBoxes", "Error"), text, parent);
}

void showFaultBox(const QString& text) { showBox(QApplication::applicationName(), text, QApplication::activeWindow()); }
