#pragma once
// The error box: the one place where an exception that reached a slot, a command or the event
// loop is shown to the user, in an error message box of the prompt service. Exceptions never
// cross Qt's event loop: slot and command boundaries run their work through GuardedCall (or
// connect a Guarded(...) functor), and TApplication::notify guards every event delivery.

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace kredix {

// The user-facing text of an exception: Exception::Message, what() of a std::exception,
// a fixed Polish text for anything else.
QString ExceptionMessage(std::exception_ptr error);

// Shows the exception in the error box. Never throws: a failure of the prompt service itself
// goes to the Qt warning log.
void ShowException(std::exception_ptr error) noexcept;

// Runs work; an exception it throws is shown in the error box. True when work completed.
bool GuardedCall(const std::function<void()>& work) noexcept;

// Wraps a callable for a signal connection, so that the slot is guarded.
template <typename F>
auto Guarded(F work)
{
    return
        [work = std::move(work)](auto&&... args) { GuardedCall([&] { work(std::forward<decltype(args)>(args)...); }); };
}

} // namespace kredix
