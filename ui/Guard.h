#pragma once

#include <QObject>

#include <concepts>
#include <functional>
#include <type_traits>
#include <string>
#include <utility>

class QWidget;

// Every event handler of a program runs through this guard, so that no exception ever
// leaves a handler: a Fault shows its exact text in the general error box, any other
// std::exception its what(), anything else a generic text. The command is abandoned at
// the point of the fault and the program goes back to waiting with its windows as they are.
namespace Guard {

void run(const std::function<void()>& handler);

// The text the general error box shows for the exception being handled, in the language of
// the run; call only inside a catch block.
std::string currentExceptionText();

// connect() whose slot is a member handler run through the guard; the signal's
// arguments are dropped (handlers read the panel themselves). The handler may be a member
// of a base class of the receiver.
//   Guard::connect(Button1, &QPushButton::clicked, this, &ControlPanel::Funkce);
template <typename Sender, typename Signal, typename Receiver, typename Handler>
    requires std::is_member_function_pointer_v<Handler> && std::is_base_of_v<QObject, Receiver>
QMetaObject::Connection connect(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] { run([&] { (receiver->*handler)(); }); });
}

// The same for any callable without arguments; `context` ends the connection when it goes.
template <typename Sender, typename Signal, typename Callable>
    requires std::invocable<std::decay_t<Callable>&>
QMetaObject::Connection connect(Sender* sender, Signal signal, const QObject* context, Callable&& callable)
{
    return QObject::connect(sender, signal, context,
                            [call = std::forward<Callable>(callable)]() mutable { run([&] { call(); }); });
}

// Runs `handler` through the guard whenever the focus leaves `widget` for another control
// (the focus-leave event of an edit field, combo box or spin edit). A popup opening or
// another window becoming active is no leave: the control keeps its window's focus. The
// script mode's --set delivers the same event.
void onFocusLeave(QWidget* widget, std::function<void()> handler);

// Whether a focus-out event means that the focus moved to another control.
bool isFocusLeave(const QEvent* event);

}  // namespace Guard
