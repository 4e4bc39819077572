#include "ui/MessageBoxes.h"

#include "ui/ScriptMode.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(const QString& title, const QString& text, QWidget* parent, const BoxDetail& detail)
{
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
