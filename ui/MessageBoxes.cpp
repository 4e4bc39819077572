#include "ui/MessageBoxes.h"

#include "ui/ScriptMode.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(const QString& title, const std::string& text, QWidget* parent)
{
    if (ScriptSession* session = ScriptSession::current()) {
        session->reportBox(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void showErrorBox(const std::string& text, QWidget* parent)
{
    showBox(QStringLiteral("Error"), text, parent);
}

void showFaultBox(const std::string& text)
{
    showBox(QApplication::applicationName(), text, QApplication::activeWindow());
}
