/*
 * Runs callbacks and hands a std::exception that escapes them to one shared reporter, or lets it
 * pass to the caller while none is set.
 */
#include "ui/Guard.h"

namespace ui {

namespace {
std::function<void(const std::exception&)>& Reporter() {
    static std::function<void(const std::exception&)> r;
    return r;
}
} // namespace

void Guarded(const std::function<void()>& f) {
    if (!Reporter()) return f();
    try {
        f();
    } catch (const std::exception& e) {
        Reporter()(e);
    }
}

void SetExceptionReporter(std::function<void(const std::exception&)> reporter) {
    Reporter() = std::move(reporter);
}

} // namespace ui
