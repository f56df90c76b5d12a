// Whole ticks and reports with the random stream at its extremes, alone and mixed, through the
// real window layer: every index must stay inside its list (the sanitizer build checks each
// access) and every drawn number inside its range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "ui/program.h"

namespace {

using testing_support::FakeHost;
using testing_support::kMaxNext;

constexpr float kExtremes[] = {0.0f, 1.0f / 16777216.0f, 0.5f, kMaxNext};

// Cycles through a pattern of values for as long as it is asked.
class CyclingRandom : public core::RandomSource {
  public:
    explicit CyclingRandom(std::vector<float> pattern) : pattern_(std::move(pattern)) {}
    void reseed() override {}
    float next() override { return pattern_[i_++ % pattern_.size()]; }

  private:
    std::vector<float> pattern_;
    std::size_t i_ = 0;
};

std::vector<std::vector<float>> Patterns() {
    std::vector<std::vector<float>> patterns;
    for (float v : kExtremes) patterns.push_back({v});
    // Every ordered pair, and one pattern that is not a divisor of ten or 32 draws long, so
    // each draw of a tick and of a report meets every extreme over the run.
    for (float a : kExtremes) {
        for (float b : kExtremes) patterns.push_back({a, b});
    }
    patterns.push_back({kMaxNext, 0.0f, 0.5f, 1.0f / 16777216.0f, kMaxNext, kMaxNext, 0.0f});
    return patterns;
}

TEST(ExtremeValues, TicksAndReportsStayInRangeForEveryRange) {
    for (const char* option : {"optSMALL", "optMEDIUM", "optLARGE", "optXLARGE", "optSUPER"}) {
        for (const std::vector<float>& pattern : Patterns()) {
            CyclingRandom random(pattern);
            FakeHost host(random);
            using core::BoxAnswer;
            host.answers = {BoxAnswer::Abort, BoxAnswer::Retry, BoxAnswer::Ignore,
                            BoxAnswer::Abort, BoxAnswer::Retry, BoxAnswer::Ignore};
            ui::Program program(host);
            program.start();
            host.select("frmWUGGLE", option);
            host.select("frmWUGGLE", "optSEC1");
            ASSERT_TRUE(host.click("frmWUGGLE", "cmdGO"));
            for (int t = 0; t < 200; ++t) {
                host.tick();
                const core::Module1& m = program.module();
                ASSERT_GE(m.intPROGRAM, 1);
                ASSERT_LE(m.intPROGRAM, 25);
                if (host.window("frmBADERROR").visible) {
                    const std::string program = m.strPROGRAMS(m.intPROGRAM);
                    EXPECT_EQ(host.window("frmBADERROR").caption, program);
                    ASSERT_TRUE(host.click("frmBADERROR", "cmdDETAILS"));
                    const std::string report = host.control("frmBADERROR", "lblDETAILS").caption;
                    EXPECT_EQ(report.rfind(program + " has caused", 0), 0u);
                    EXPECT_EQ(report.find('\n'), std::string::npos);
                    ASSERT_TRUE(host.click("frmBADERROR", "cmdCLOSE"));
                }
            }
            for (const FakeHost::BoxCall& box : host.boxes()) {
                EXPECT_FALSE(box.text.empty()) << "a box with no row";
            }
        }
    }
}

}  // namespace
