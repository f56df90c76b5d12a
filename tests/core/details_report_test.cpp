/*
 * Checks the text of the error details report against random sources whose values are known or
 * bounded. One test scripts each draw and compares the whole report, one feeds the same extreme
 * value to every draw, and one runs thousands of reports from a seeded stream through patterns for
 * the single lines. Lines and Join convert between the report, whose lines are parted by CR, and a
 * list of lines.
 */
#include "core/details_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/scripted_random.h"

namespace {

using testing_support::kMaxNext;
using testing_support::ScriptedRandom;
using testing_support::ValueFor;

// A CR at the very end would add no empty last line, as getline stops there. Ten lines together
// with nine CRs therefore show that the report does not end in one.
std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(report);
    while (std::getline(in, line, '\r')) lines.push_back(line);
    return lines;
}

// Puts a CR between lines and none after the last, so the comparison also covers how the report
// ends.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? "\r" : "") + lines[i];
    return s;
}

// The values are queued in the order in which the report draws them; changing that order changes
// the text even if the layout stays. The digits 0 1 3 7 show up as "0137" in the address and, with
// the letters, are rearranged in the registers.
TEST(BuildDetailsReport, TheWorkedExampleCharacterByCharacter) {
    ScriptedRandom r;
    r.push(ValueFor(7, 15));  // module 8
    for (int d : {0, 1, 3, 7}) r.push(ValueFor(d, 10));
    for (int h : {1, 5, 5, 0, 2, 4}) r.push(ValueFor(h, 6));  // b f f a c e
    for (int b : {12, 0, 98, 7, 45, 3, 60, 21, 9, 88, 5, 34, 71, 0, 16, 52}) {
        r.push(ValueFor(b, 99));
    }
    // CS is a plain number below 9999, drawn after the sixteen bytes although it is printed before
    // them.
    r.push(ValueFor(4213, 9999));
    // A second set of four digits: EIP ends in 280a5, and EFLGS in 2580, the same digits in
    // another order.
    for (int n : {2, 8, 0, 5}) r.push(ValueFor(n, 9));

    const std::string report = core::BuildDetailsReport("MSPUB", r);
    EXPECT_EQ(
        report,
        Join({"MSPUB has caused an invalid page fault in", "module WSOCK32N.DLL at 0137:bff130a0.",
              "Registers:", "EAX=e0170371 CS=4213 EIP=bff280a5 EFLGS=73102580",
              "EBX=280fcb85 SS=153f ESP=710ffb07 EBP=302f8300",
              "ECX=031702b5 DS=310b ESI=283f2801 FS=0ace",
              "EDX=afb0137a ES=200c EDI=723f10e3 GS=7230",
              "Bytes at CS:EIP:", "12 0 98 7 45 3 60 21 9 88 5 34 71 0 16 52", "Stack dump:"}));
    // 1 module, 4 digits, 6 letters, 16 bytes, 1 CS and 4 more digits make 32 draws. Nothing may
    // be left in the queue, and the report must not reseed the source.
    EXPECT_EQ(r.draws, 32);
    EXPECT_EQ(r.pending(), 0u);
    EXPECT_EQ(r.reseeds, 0);
}

// With one value for every draw, each choice lands on its first or last option. At the top the
// digits are 9, the letters f, the bytes 98 and CS 9998, while the last four digits stop at 8,
// hence EFLGS=99998888.
TEST(BuildDetailsReport, AllZeroAndAllMaximumSources) {
    struct Case {
        float next;
        std::vector<std::string> lines;
    } cases[] = {
        {0.0f,
         {"WIN has caused an invalid page fault in", "module MSPRINT2.DLL at 0000:aaa000a0.",
          "Registers:", "EAX=a0000000 CS=0 EIP=aaa000a0 EFLGS=00000000",
          "EBX=000aaa00 SS=000a ESP=000aaa00 EBP=000a0000",
          "ECX=000000a0 DS=000a ESI=000a0000 FS=0aaa", "EDX=aaa0000a ES=000a EDI=000a00a0 GS=0000",
          "Bytes at CS:EIP:", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "Stack dump:"}},
        {kMaxNext,
         {"WIN has caused an invalid page fault in", "module TAPI32.DLL at 9999:fff999f9.",
          "Registers:", "EAX=f9999999 CS=9998 EIP=fff888f8 EFLGS=99998888",
          "EBX=888fff88 SS=989f ESP=998fff89 EBP=998f8989",
          "ECX=999988f8 DS=999f ESI=889f8899 FS=9fff", "EDX=fff9999f ES=889f EDI=989f99f9 GS=9899",
          "Bytes at CS:EIP:", "98 98 98 98 98 98 98 98 98 98 98 98 98 98 98 98", "Stack dump:"}},
    };
    for (const Case& c : cases) {
        ScriptedRandom r(c.next);
        EXPECT_EQ(core::BuildDetailsReport("WIN", r), Join(c.lines)) << c.next;
        EXPECT_EQ(r.draws, 32);
    }
}

// Over many random sources: every register has its length, every byte its range, the layout
// never breaks and every module name turns up.
TEST(BuildDetailsReport, PropertiesHoldOverManySources) {
    // The patterns are named by line number counted from 1, so line2 is matched against lines[1].
    const std::regex line2(R"(module ([A-Z0-9]+\.DLL) at [0-9]{4}:[a-f0-9]{8}\.)");
    const std::regex line4(
        R"(EAX=[a-f0-9]{8} CS=(0|[1-9][0-9]{0,3}) EIP=[a-f0-9]{8} EFLGS=[0-9]{8})");
    const std::regex line5(R"(EBX=[a-f0-9]{8} SS=[a-f0-9]{4} ESP=[a-f0-9]{8} EBP=[a-f0-9]{8})");
    const std::regex line6(R"(ECX=[a-f0-9]{8} DS=[a-f0-9]{4} ESI=[a-f0-9]{8} FS=[a-f0-9]{4})");
    // GS consists of decimal digits alone, unlike the other segment registers in these patterns.
    const std::regex line7(R"(EDX=[a-f0-9]{8} ES=[a-f0-9]{4} EDI=[a-f0-9]{8} GS=[0-9]{4})");
    // One byte and fifteen more, each after a single space and without a leading zero.
    const std::regex line9(R"((0|[1-9][0-9]?)( (0|[1-9][0-9]?)){15})");
    std::set<std::string> modules;
    core::SeededStream stream(99);
    // Adapts the stream to the interface the report draws from. It keeps a reference, so `stream`
    // is declared first, and all the reports continue the same sequence; reseed does nothing to
    // it.
    class FromStream : public core::RandomSource {
      public:
        explicit FromStream(core::SeededStream& s) : s_(s) {}
        void reseed() override {}
        float next() override { return s_.next(); }

      private:
        core::SeededStream& s_;
    } random(stream);
    for (int i = 0; i < 3000; ++i) {
        const std::string report = core::BuildDetailsReport("DOOM", random);
        ASSERT_EQ(report.find('\n'), std::string::npos);
        ASSERT_EQ(std::count(report.begin(), report.end(), '\r'), 9);
        const auto lines = Lines(report);
        // An ASSERT, because the indexing below would run past the end of a shorter list.
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[0], "DOOM has caused an invalid page fault in");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[1], m, line2)) << lines[1];
        modules.insert(m[1]);
        ASSERT_TRUE(std::regex_match(lines[3], line4)) << lines[3];
        ASSERT_TRUE(std::regex_match(lines[4], line5)) << lines[4];
        ASSERT_TRUE(std::regex_match(lines[5], line6)) << lines[5];
        ASSERT_TRUE(std::regex_match(lines[6], line7)) << lines[6];
        ASSERT_TRUE(std::regex_match(lines[8], line9)) << lines[8];
        // EFLGS ends with N1 N4 N2 N3, and no N is ever 9.
        const std::string eflgs = lines[3].substr(lines[3].find("EFLGS=") + 6);
        // For EFLGS=73102580 this looks at 2580; the first four digits may well contain a 9.
        ASSERT_EQ(eflgs.substr(4).find('9'), std::string::npos) << lines[3];
        EXPECT_EQ(lines[9], "Stack dump:");
    }
    // The set keeps each name once, so 15 means that every module was drawn at least once in the
    // 3000 reports.
    EXPECT_EQ(modules.size(), 15u);
}

}  // namespace
