/*
 * Notifies handlers in the order added, iterating over a copy so that one may register or Clear
 * meanwhile.
 */
#include "platform/core/AppLifecycle.h"

namespace engine {

void AppLifecycle::NotifyFocus(bool focus) {
    auto handlers = focus_;
    for (auto& h : handlers) h(focus);
}

void AppLifecycle::NotifyQuit() {
    auto handlers = quit_;
    for (auto& h : handlers) h();
}

void AppLifecycle::Clear() {
    focus_.clear();
    quit_.clear();
}

}  // namespace engine
