// The test program. Run with --end-inside-boxes it is instead the child that the end test
// watches: it opens message boxes from ticks, one inside the other, and ends from the deepest.
// Run with --pose NAME it holds the program in one state for scripts/windows/screenshot.sh.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/common/clock_random.h"
#include "host/win32/win32_host.h"
#include "tests/win32/pose.h"
#include "ui/layout_rows.h"

namespace {

constexpr int kDepth = 3;

class NestingEvents : public host::WindowEvents {
  public:
    explicit NestingEvents(host::Host& host) : host_(host) {}
    void onClick(const std::string&) override {}
    void onPaint(host::Canvas&) override {}
    void onCloseRequest() override {}
    void onTick(const std::string&) override {
        if (depth_ == kDepth) {
            host_.end();
            std::_Exit(3);  // end() came back: a handler would run after it
        }
        ++depth_;
        host_.messageBox("Box " + std::to_string(depth_), core::BoxStyle::StopOk, "Nested");
        std::_Exit(4);  // a box was closed: nobody answers them in this scenario
    }

  private:
    host::Host& host_;
    int depth_ = 0;
};

int EndInsideBoxes() {
    host::ClockRandom random;
    host::win32::Win32Host host(random);
    NestingEvents events(host);
    host::FormDesign design;
    design.name = "frmNEST";
    design.clientWidth = 1500;
    design.clientHeight = 1500;
    design.controls = {ui::layout::Timer("Timer1")};
    const host::WindowId w = host.createWindow(design, events);
    host.setTimerInterval({w, 0}, 50);  // the layout's one row
    host.run();
    return 5;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--end-inside-boxes") == 0) return EndInsideBoxes();
    if ((argc == 3 || (argc == 4 && std::strcmp(argv[3], "--parts") == 0)) &&
        std::strcmp(argv[1], "--pose") == 0)
        return PoseFor(argv[2], argc == 4);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
