// A person using the shipped program from outside it, for the scripts that run `wuggle` on a
// private X server. It finds the program's windows by their titles, reaches the controls where
// the layout tables put them, and answers every fake error. Commands:
//
//   geometry TITLE           waits for a window so titled and prints "x y w h"
//   click CONTROL...         clicks controls of the control window, in order
//   key TITLE KEY [alt]      brings the window so titled forward and presses the key (an X
//                            key name), with Alt held where asked
//   go RANGE LAPSE           chooses both options, presses "Go for it!", waits for the window
//                            to go away
//   answer SECONDS [HOLD CYCLE]
//                            answers every box (with a button drawn at random) and presses
//                            Details, then Close, on every crash dialog. With HOLD and CYCLE,
//                            each CYCLE seconds start with HOLD seconds in which boxes are
//                            left open, so that ticks pile them up to the program's bound.
//                            Fails if more boxes are ever open than that bound. Prints what
//                            it met.
//   destroy-box              waits for a fake error box or a crash dialog and destroys it
//                            from outside
//   places TITLE SECONDS     waits for a window so titled and prints "x y w h" for every
//                            place it takes in the SECONDS that follow
//   dialog-places SECONDS    answers boxes until a crash dialog comes, prints "collapsed x y w
//                            h" for every place it takes in SECONDS, presses Details and
//                            prints "expanded x y w h" likewise
//
// Every wait has a limit; exit status 0 when the command did what it says.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/error_catalogue.h"
#include "core/error_tick.h"
#include "core/module1.h"
#include "ui/layouts.h"
#include "ui/program.h"
#include "x_user.h"

namespace {

using endurance::TopWindow;
using endurance::XUser;
using Clock = std::chrono::steady_clock;

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The titles the program gives its fake error boxes and its crash dialog.
std::set<std::string> BoxTitles() {
    std::set<std::string> titles{"Fatal Error"};
    for (int pick : {8, 15, 23})
        for (core::BoxAnswer answer :
             {core::BoxAnswer::Abort, core::BoxAnswer::Retry, core::BoxAnswer::Ignore})
            if (auto box = core::FollowUpFor(pick, answer)) titles.insert(box->title);
    return titles;
}

std::set<std::string> ProgramNames() {
    core::ProgramList list;
    core::FillProgramList(list);
    std::set<std::string> names;
    for (int i = 1; i <= core::ProgramList::kCount; ++i) names.insert(list(i));
    return names;
}

std::optional<TopWindow> Find(XUser& user, const std::string& title) {
    for (const TopWindow& w : user.windows())
        if (w.title == title) return w;
    return std::nullopt;
}

std::optional<TopWindow> WaitFor(XUser& user, const std::string& title, double seconds) {
    const auto start = Clock::now();
    do {
        if (auto w = Find(user, title)) return w;
        Sleep(0.05);
    } while (Since(start) < seconds);
    return std::nullopt;
}

// Where a control of a form lies within the window's client area, in twips, from its own
// place and those of its containers.
struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
};
TwipRect PlaceOf(const host::FormDesign& form, const std::string& name) {
    TwipRect r;
    std::string container = name;
    bool first = true;
    while (!container.empty()) {
        const host::ControlDesign* found = nullptr;
        for (const host::ControlDesign& c : form.controls)
            if (c.name == container) found = &c;
        if (!found) throw std::runtime_error("no control " + container + " in " + form.name);
        if (first) {
            r.width = found->width;
            r.height = found->height;
            first = false;
        }
        r.left += found->left;
        r.top += found->top;
        container = found->container;
    }
    return r;
}

// The centre of a control on the screen. The window's width gives the pixels per twip; what
// the window has above its client area (a menu bar) is what its height has beyond the form's.
void ClickControl(XUser& user, const TopWindow& w, const host::FormDesign& form,
                  const std::string& name) {
    const double perTwip = w.w / static_cast<double>(form.clientWidth);
    const int above = w.h - static_cast<int>(std::lround(form.clientHeight * perTwip));
    const TwipRect r = PlaceOf(form, name);
    const int x = w.x + static_cast<int>((r.left + r.width / 2.0) * perTwip);
    const int y = w.y + std::max(0, above) + static_cast<int>((r.top + r.height / 2.0) * perTwip);
    user.click(x, y);
}

int Geometry(XUser& user, const std::string& title) {
    auto w = WaitFor(user, title, 10);
    if (!w) {
        std::fprintf(stderr, "no window titled \"%s\" within 10 s\n", title.c_str());
        return 1;
    }
    Sleep(0.3);  // let it settle where the program put it
    w = Find(user, title);
    if (!w) return 1;
    std::printf("%d %d %d %d\n", w->x, w->y, w->w, w->h);
    return 0;
}

int Click(XUser& user, const std::vector<std::string>& controls) {
    const host::FormDesign& form = ui::ControlWindowLayout();
    auto w = WaitFor(user, form.caption, 10);
    if (!w) {
        std::fprintf(stderr, "the control window did not come up within 10 s\n");
        return 1;
    }
    Sleep(0.3);
    for (const std::string& name : controls) {
        w = Find(user, form.caption);
        if (!w) {
            std::fprintf(stderr, "the control window went away before %s\n", name.c_str());
            return 1;
        }
        ClickControl(user, *w, form, name);
        Sleep(0.15);
    }
    return 0;
}

int Key(XUser& user, const std::string& title, const std::string& key, bool alt) {
    auto w = WaitFor(user, title, 10);
    if (!w) {
        std::fprintf(stderr, "no window titled \"%s\" within 10 s\n", title.c_str());
        return 1;
    }
    Sleep(0.3);
    user.bringForward(*w);
    user.key(key.c_str(), alt);
    return 0;
}

int Go(XUser& user, const std::string& range, const std::string& lapse) {
    if (int failed = Click(user, {range, lapse, "cmdGO"})) return failed;
    const auto start = Clock::now();
    while (Find(user, ui::ControlWindowLayout().caption)) {
        if (Since(start) > 5) {
            std::fprintf(stderr, "the control window stayed after Go\n");
            return 1;
        }
        Sleep(0.05);
    }
    return 0;
}

int Answer(XUser& user, double seconds, double hold, double cycle) {
    const std::set<std::string> boxTitles = BoxTitles(), programs = ProgramNames();
    const host::FormDesign& dialog = ui::CrashDialogLayout();
    std::mt19937 hand(std::random_device{}());
    // Enter and Space press the focused (first) button; the access keys press Abort, Retry and
    // Ignore where a box has them and do nothing where it has only OK.
    const struct {
        const char* key;
        bool alt;
    } answers[] = {{"Return", false}, {"space", false}, {"a", true}, {"r", true}, {"i", true}};

    std::set<unsigned long> open, seen, followUps;
    int answered = 0, dialogs = 0, details = 0, closed = 0, most = 0;
    unsigned long dialogShown = 0;
    bool dialogExpanded = false;
    const auto start = Clock::now();
    auto lastDialogClick = start;
    while (Since(start) < seconds) {
        const double t = Since(start);
        const bool holding = cycle > 0 && std::fmod(t, cycle) < hold;
        std::vector<TopWindow> boxes;
        std::optional<TopWindow> crash;
        std::set<unsigned long> now;
        for (const TopWindow& w : user.windows()) {
            if (boxTitles.count(w.title)) {
                boxes.push_back(w);
                now.insert(w.id);
                if (w.title != "Fatal Error") followUps.insert(w.id);
            } else if (programs.count(w.title)) {
                crash = w;
            }
        }
        for (unsigned long id : open) answered += now.count(id) == 0;
        for (unsigned long id : now) seen.insert(id);
        open = now;
        most = std::max(most, static_cast<int>(boxes.size()));
        if (static_cast<int>(boxes.size()) > ui::kMaxOpenTickBoxes) {
            std::fprintf(stderr, "%zu boxes open at once, more than the bound of %d\n",
                         boxes.size(), ui::kMaxOpenTickBoxes);
            return 1;
        }
        if (crash && crash->id != dialogShown) {
            ++dialogs;
            dialogShown = crash->id;
            dialogExpanded = false;
        }

        if (!boxes.empty() && !holding) {
            // Only the newest box takes input; it is the last one mapped, the top of the stack.
            const TopWindow& box = boxes.back();
            user.bringForward(box);
            const auto& a = answers[std::uniform_int_distribution<std::size_t>(
                0, std::size(answers) - 1)(hand)];
            user.key(a.key, a.alt);
        } else if (boxes.empty() && crash && Since(lastDialogClick) > 0.3) {
            // Collapsed, the dialog is well under half its design height; expanded, all of it.
            const bool expanded =
                crash->h > dialog.clientHeight * crash->w / dialog.clientWidth * 3 / 4;
            user.bringForward(*crash);
            if (!expanded) {
                ClickControl(user, *crash, dialog, "cmdDETAILS");
                details += !dialogExpanded;
                dialogExpanded = true;
            } else {
                ClickControl(user, *crash, dialog, "cmdCLOSE");
                ++closed;
            }
            lastDialogClick = Clock::now();
        }
        Sleep(0.04);
    }
    std::printf(
        "boxes %zu follow-ups %zu answered %d most-open %d bound %d dialogs %d details %d "
        "closes %d\n",
        seen.size(), followUps.size(), answered, most, ui::kMaxOpenTickBoxes, dialogs, details,
        closed);
    return 0;
}

int DestroyBox(XUser& user) {
    const std::set<std::string> boxTitles = BoxTitles(), programs = ProgramNames();
    const auto start = Clock::now();
    while (Since(start) < 20) {
        for (const TopWindow& w : user.windows()) {
            if (!boxTitles.count(w.title) && !programs.count(w.title)) continue;
            Sleep(0.1);  // let the program finish drawing it, so its own requests meet the gap
            user.destroy(w);
            return 0;
        }
        Sleep(0.05);
    }
    std::fprintf(stderr, "no box and no crash dialog came within 20 s\n");
    return 1;
}

// Every place a window takes over `seconds`, each printed once as it is first seen, after
// `label`; false where the window went meanwhile.
bool PrintPlaces(XUser& user, unsigned long id, const std::string& label, double seconds) {
    std::set<std::tuple<int, int, int, int>> seen;
    const auto start = Clock::now();
    while (Since(start) < seconds) {
        std::optional<TopWindow> now;
        for (const TopWindow& w : user.windows())
            if (w.id == id) now = w;
        if (!now) return false;
        if (seen.insert({now->x, now->y, now->w, now->h}).second)
            std::printf("%s%d %d %d %d\n", label.c_str(), now->x, now->y, now->w, now->h);
        Sleep(0.02);
    }
    std::fflush(stdout);
    return true;
}

int Places(XUser& user, const std::string& title, double seconds) {
    const auto w = WaitFor(user, title, 10);
    if (!w) {
        std::fprintf(stderr, "no window titled \"%s\" within 10 s\n", title.c_str());
        return 1;
    }
    return PrintPlaces(user, w->id, "", seconds) ? 0 : 1;
}

int DialogPlaces(XUser& user, double seconds) {
    const std::set<std::string> boxTitles = BoxTitles(), programs = ProgramNames();
    const auto start = Clock::now();
    while (Since(start) < 40) {
        for (const TopWindow& w : user.windows()) {
            if (boxTitles.count(w.title)) {
                user.bringForward(w);
                user.key("Return", false);
            } else if (programs.count(w.title)) {
                if (!PrintPlaces(user, w.id, "collapsed ", seconds)) return 1;
                // Pressed again while the dialog keeps its collapsed height, as a person would.
                for (int press = 0; press < 20; ++press) {
                    std::optional<TopWindow> now;
                    for (const TopWindow& v : user.windows())
                        if (v.id == w.id) now = v;
                    if (!now) return 1;
                    if (now->h != w.h) return PrintPlaces(user, w.id, "expanded ", seconds) ? 0 : 1;
                    user.bringForward(*now);
                    user.key("d", true);  // Details, by its access key
                    Sleep(0.5);
                }
                std::fprintf(stderr, "Details did not expand the crash dialog\n");
                return 1;
            }
        }
        Sleep(0.05);
    }
    std::fprintf(stderr, "no crash dialog came within 40 s\n");
    return 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: wuggle_user geometry TITLE | click CONTROL... | key TITLE KEY [alt] |"
                 " go RANGE LAPSE |"
                 " answer SECONDS [HOLD CYCLE] | destroy-box | places TITLE SECONDS |"
                 " dialog-places SECONDS\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        XUser user;
        if (command == "geometry" && args.size() == 1) return Geometry(user, args[0]);
        if (command == "click" && !args.empty()) return Click(user, args);
        if (command == "key" && (args.size() == 2 || (args.size() == 3 && args[2] == "alt")))
            return Key(user, args[0], args[1], args.size() == 3);
        if (command == "go" && args.size() == 2) return Go(user, args[0], args[1]);
        if (command == "destroy-box" && args.empty()) return DestroyBox(user);
        if (command == "places" && args.size() == 2)
            return Places(user, args[0], std::atof(args[1].c_str()));
        if (command == "dialog-places" && args.size() == 1)
            return DialogPlaces(user, std::atof(args[0].c_str()));
        if (command == "answer" && (args.size() == 1 || args.size() == 3))
            return Answer(user, std::atof(args[0].c_str()),
                          args.size() == 3 ? std::atof(args[1].c_str()) : 0,
                          args.size() == 3 ? std::atof(args[2].c_str()) : 0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wuggle_user: %s\n", e.what());
        return 1;
    }
    return Usage();
}
