#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/module1.h"
#include "fake_host.h"
#include "scripted_random.h"
#include "ui/program.h"

namespace ui_testing {

using testing_support::FakeHost;
using testing_support::ValueFor;

// The program started on a fake 1024 x 768 screen, waiting in its control window.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { program.start(); }

    const core::Module1& module() const { return program.module(); }
    FakeHost::WindowState& win(const std::string& name) { return host.window(name); }
    FakeHost::ControlState& ctl(const std::string& window, const std::string& control) {
        return host.control(window, control);
    }

    // Picks a range and a lapse and presses cmdGO: the run is on, and the records start
    // afresh.
    void startRun(const std::string& range, const std::string& lapse) {
        host.select("frmWUGGLE", range);
        host.select("frmWUGGLE", lapse);
        ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));
        ASSERT_EQ(ctl("frmWUGGLE", "Timer1").timerInterval, module().intLAPSE);
        host.clearRecords();
    }

    // Queues one tick of the run's range: the program 1..25, the pick 1..55, the two numbers
    // 1..range, the address `addr1`:`addr2` and the IP address 0.0.0.0.
    void queueTick(int program, int pick, int first, int second, int addr1 = 1234,
                   int addr2 = 567) {
        host.script.queue(testing_support::Tick(module().intRANGE)
                              .program(program)
                              .pick(pick)
                              .numbers(first, second)
                              .address(addr1, addr2)
                              .ip(0, 0, 0, 0));
    }

    FakeHost host;
    ui::Program program{host};
};

// The about window's notice as the user must read it, ending with this build's address.
inline std::string ExpectedAboutMessage() {
    return std::string("\r") +
           "This program is completely harmless. It displays random (and often nonsense) "
           "error messages.\r\r"
           "The author of this program will not be held responsible for any damage, deaths, "
           "job losses, world wars or any other act caused directly or indirectly by the use "
           "of this program.\r"
           "USE AT YOUR OWN RISK!\r"
           "Any comments or suggestions can be sent to " WUGGLE_CONTACT;
}

// One box as the fake host saw it, for comparing lists of boxes.
struct Box {
    std::string text;
    int style;
    std::string title;
    bool operator==(const Box& o) const {
        return text == o.text && style == o.style && title == o.title;
    }
};

inline std::vector<Box> BoxesOf(const FakeHost& host) {
    std::vector<Box> out;
    for (const FakeHost::BoxCall& b : host.boxes())
        out.push_back({b.text, core::Code(b.style), b.title});
    return out;
}

inline void PrintTo(const Box& b, std::ostream* os) {
    *os << b.style << " " << FakeHost::Quoted(b.title) << " " << FakeHost::Quoted(b.text);
}

}  // namespace ui_testing
