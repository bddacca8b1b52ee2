#pragma once
// The boundary where input and timers enter the layer's handlers: an exception that escapes a handler is
// reported (the application shows it, as a desktop program does) and the loop goes on.
#include <exception>
#include <functional>

namespace ui {

// Runs f, reporting an exception that escapes it; with no reporter installed it goes on up.
void Guarded(const std::function<void()>& f);
// The application installs itself here; nullptr removes it.
void SetExceptionReporter(std::function<void(const std::exception&)> reporter);

} // namespace ui
