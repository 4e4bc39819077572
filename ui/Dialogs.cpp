/*
 * Asks for a colour, a picture file name or a printer, either from the user or from a running
 * script. Each of the three dialog functions first looks for a script session: with one, it takes
 * a single answer and opens no window; without one, it shows the Qt dialog. The colour and picture
 * dialogs keep their results as members, which change only when execute() returns true. The
 * picture dialog also gets its start folder from writableStartFolder.
 */
#include "ui/Dialogs.h"

#include "ui/ScriptMode.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// "#RRGGBB" as a colour; nothing for any other text.
std::optional<Color> colorAnswer(const QString& answer)
{
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!form.match(answer).hasMatch())
        return std::nullopt;
    // "#FF8000" becomes 0xFF8000; the shifts and the narrowing to 8 bits give 255, 128 and 0.
    const uint rgb = answer.mid(1).toUInt(nullptr, 16);
    return Color{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
}

}  // namespace

bool ColorDialog::execute()
{
    if (ScriptSession* session = ScriptSession::current()) {
        const std::optional<QString> answer = session->takeDialogAnswer();
        // "cancel" needs no test of its own: it lacks the "#RRGGBB" form, so it yields nothing, as
        // a missing answer does.
        const std::optional<Color> chosen = answer ? colorAnswer(*answer) : std::nullopt;
        if (!chosen)
            return false;
        color_ = *chosen;
        return true;
    }
    // A cancelled QColorDialog returns an invalid colour, so color_ keeps its earlier value.
    const QColor chosen = QColorDialog::getColor(QColor(color_.R, color_.G, color_.B), parent_);
    if (!chosen.isValid())
        return false;
    color_ = Color{std::uint8_t(chosen.red()), std::uint8_t(chosen.green()), std::uint8_t(chosen.blue())};
    return true;
}

bool SavePictureDialog::execute()
{
    if (ScriptSession* session = ScriptSession::current()) {
        const std::optional<QString> answer = session->takeDialogAnswer();
        if (!answer || *answer == QStringLiteral("cancel") || answer->isEmpty())
            return false;
        fileName = *answer;
        selectedFilter = filter.section(QStringLiteral(";;"), 0, 0);
        return true;
    }
    // The filters are shown in the interface's language ("Bitmaps (*.bmp)", marked where
    // they are written, context "SavePictureDialog"); the program gets back its own wording
    // of the one chosen.
    const QStringList filters = filter.split(QStringLiteral(";;"));
    // Keeps the order of `filters`, so that an index found here also picks the program's own
    // wording.
    QStringList shown;
    for (const QString& f : filters)
        shown << QCoreApplication::translate("SavePictureDialog", f.toUtf8().constData());
    QString chosenFilter;
    const QString chosen =
        QFileDialog::getSaveFileName(parent_, {}, writableStartFolder(initialDir), shown.join(QStringLiteral(";;")),
                                     &chosenFilter, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    const qsizetype index = shown.indexOf(chosenFilter);
    // A filter text not found in the list gives index -1 and is passed on as the dialog reported
    // it.
    selectedFilter = index >= 0 ? filters[index] : chosenFilter;
    return true;
}

bool executePrintDialog(QPrinter& printer, QWidget* parent)
{
    if (ScriptSession* session = ScriptSession::current()) {
        const std::optional<QString> answer = session->takeDialogAnswer();
        // An answer starting with '#' is meant for the colour dialog and cancels here instead of
        // naming a file.
        if (!answer || *answer == QStringLiteral("cancel") || answer->isEmpty() || answer->startsWith(u'#'))
            return false;
        // Set explicitly, so that a name without the .pdf ending also produces a PDF.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*answer);
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString writableStartFolder(const QString& wanted, const std::function<bool(const QString&)>& writable)
{
    const auto canWrite = [&](const QString& folder) {
        if (folder.isEmpty())
            return false;
        if (writable)
            return writable(folder);
        const QFileInfo info(folder);
        return info.isDir() && info.isWritable();
    };
    if (wanted.isEmpty() || canWrite(wanted))
        return wanted;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The home folder is the last resort and is returned without a test.
    return canWrite(pictures) ? pictures : QDir::homePath();
}
