/*
 * Passes a callable through FLTK's untyped timeout argument as a heap object.
 */
#include "session.h"

#include <FL/Fl.H>

namespace fltk_testing {

void Later(std::function<void()> f) {
    // Must outlive this call; the one-shot timeout deletes it after running.
    auto* task = new std::function<void()>(std::move(f));
    Fl::add_timeout(
        0.0,
        [](void* data) {
            auto* task = static_cast<std::function<void()>*>(data);
            (*task)();
            delete task;
        },
        task);
}

}  // namespace fltk_testing
