#pragma once

// A host on the real display with events recorded, for tests that build their own forms.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/host.h"

namespace fltk_testing {

class RecordingEvents : public host::WindowEvents {
  public:
    void onClick(const std::string& control) override {
        clicks.push_back(control);
        if (click) click(control);
    }
    void onTick(const std::string& timer) override {
        ++ticks[timer];
        if (tick) tick(timer);
    }
    void onPaint(host::Canvas& canvas) override {
        ++paints;
        if (paint) paint(canvas);
    }
    void onCloseRequest() override { ++closeRequests; }

    std::vector<std::string> clicks;
    std::map<std::string, int> ticks;
    int paints = 0;
    int closeRequests = 0;
    std::function<void(const std::string&)> click, tick;
    std::function<void(host::Canvas&)> paint;
};

// Runs `f` on the toolkit's thread from its event loop, soon; call it under the lock.
void Later(std::function<void()> f);

}  // namespace fltk_testing
