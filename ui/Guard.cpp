#include "ui/Guard.h"

#include "common/Fault.h"
#include "ui/FormulaErrors.h"
#include "ui/MessageBoxes.h"
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QWidget>

#include <exception>

namespace Guard {

std::string currentExceptionText()
{
    try {
        throw;
    } catch (const Fault& fault) {
        return translated(fault.message()).toStdString();
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return QCoreApplication::translate("Guard", "Unknown error").toStdString();
    }
}

void run(const std::function<void()>& handler)
{
    std::string text;
    // Kept to mark the formula the fault came from; the box may show only once the handler's
    // catch block is left, and the object lives on in this exception_ptr till then.
    std::exception_ptr exception;
    const Fault* fault = nullptr;
    try {
        handler();
        return;
    } catch (const Fault& caught) {
        exception = std::current_exception();
        fault = &caught;
        text = currentExceptionText();
    } catch (...) {
        text = currentExceptionText();
    }
    // The box is shown outside the catch block: it runs an event loop of its own, in which
    // other handlers may run and throw.
    try {
        showFaultBoxWithFormula(QString::fromStdString(text), fault);
    } catch (...) {
        // Showing the box itself failed (out of memory): nothing more can be said.
    }
}

namespace {

class FocusLeaveFilter : public QObject {
public:
    FocusLeaveFilter(QWidget* widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (isFocusLeave(event))
            run(handler_);
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

bool isFocusLeave(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void onFocusLeave(QWidget* widget, std::function<void()> handler)
{
    widget->installEventFilter(new FocusLeaveFilter(widget, std::move(handler)));
}

}  // namespace Guard
