// A person using the shipped program from outside it, for the scripts that run `wuggle` on a
// private X server. It finds the program's windows by their titles, reaches the controls where
// the layout tables put them, and answers every fake error. Commands:
//
//   geometry TITLE           waits for a window so titled and prints "x y w h"
//   click CONTROL...         clicks controls of the control window, in order
//   key TITLE KEY [alt]      brings the window so titled forward and presses the key (an X
//                            key name), with Alt held where asked
//   gone TITLE               waits for no window so titled to be on the screen
//   go RANGE LAPSE           chooses both options, presses "Go for it!", waits for the window
//                            to go away
//   answer SECONDS [HOLD CYCLE] [--quiet S]
//                            answers every box (with a button drawn at random) and presses
//                            Details, then Close, on every crash dialog. With HOLD and CYCLE,
//                            each CYCLE seconds start with HOLD seconds in which boxes are
//                            left open, so that ticks pile them up to the program's bound.
//                            Fails if more boxes are ever open than that bound, if a crash
//                            dialog does not open or close when its button is pressed, or if
//                            the run stops: no new box for S seconds (30 unless told) while fewer
//                            than the bound are open and no crash dialog is. Prints what it met.
//   destroy-box              waits for a fake error box or a crash dialog and destroys it
//                            from outside
//   places TITLE SECONDS     waits for a window so titled and prints "x y w h" for every
//                            place it takes in the SECONDS that follow
//   dialog-places SECONDS    answers boxes until a crash dialog comes, prints "collapsed x y w
//                            h" for every place it takes in SECONDS, presses Details and
//                            prints "expanded x y w h" likewise
//   titles                   prints the program's window titles as NAME=TITLE lines, for a
//                            test to hold scripts/lib/titles.sh to them; needs no display
//
// Every wait has a limit; exit status 0 when the command did what it says.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <map>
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
#include "ui/crash_dialog.h"
#include "ui/layouts.h"
#include "ui/program.h"
#include "ui/texts.h"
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

// The limits of the waits: what a loaded machine may take, many times what an idle one does.
constexpr double kComeUp = 30;  // a window to come up, settle or go
// A run at the quarter second the scripts choose brings a box or the crash dialog at every
// A run at Small and the quarter second that the scripts choose brings a box one tick in ten:
// thirty seconds without one befall a working run once in some 300,000 (0.9 ** 120). Other
// runs give their own limit (--quiet), 0 for none.
constexpr double kQuiet = 30;

std::string Describe(const TopWindow& w) {
    return "\"" + w.title + "\" at " + std::to_string(w.x) + "," + std::to_string(w.y) + " " +
           std::to_string(w.w) + "x" + std::to_string(w.h);
}

// The titles the program gives its fake error boxes and its crash dialog.
std::set<std::string> BoxTitles() {
    std::set<std::string> titles{core::kTickBoxTitle};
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

// Every window on the screen, for a failure to name what the user saw.
std::string Screen(XUser& user) {
    std::string seen;
    for (const TopWindow& w : user.windows()) seen += (seen.empty() ? "" : ", ") + Describe(w);
    return seen.empty() ? "no window" : seen;
}

// Waits for a window so titled whose place and size stay the same over three looks a tenth of
// a second apart: the program and a window manager may still move it once it is mapped.
std::optional<TopWindow> WaitFor(XUser& user, const std::string& title, double seconds) {
    const auto start = Clock::now();
    std::optional<TopWindow> last;
    int same = 0;
    do {
        auto w = Find(user, title);
        const bool unchanged = w && last && w->id == last->id && w->x == last->x &&
                               w->y == last->y && w->w == last->w && w->h == last->h;
        same = unchanged ? same + 1 : 0;
        last = w;
        if (same >= 2) return w;
        Sleep(0.1);
    } while (Since(start) < seconds);
    return last;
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

// The client heights a form's window takes, in twips, tallest first: the crash dialog's two,
// one for every other form.
std::vector<int> ClientHeights(const host::FormDesign& form) {
    if (form.name != ui::CrashDialogLayout().name) return {form.clientHeight};
    return {form.clientHeight, ui::CrashDialog::kCollapsedHeight - ui::CrashDialog::kClassicFrame};
}

// The client height the window has now, in twips: the tallest that leaves room for what the
// window has above its client area (its caption bar, a menu bar), which is less than the
// heights differ by.
int ClientHeightNow(const TopWindow& w, const host::FormDesign& form) {
    const double perTwip = w.w / static_cast<double>(form.clientWidth);
    const std::vector<int> heights = ClientHeights(form);
    for (int h : heights)
        if (w.h >= h * perTwip) return h;
    return heights.back();
}

bool Expanded(const TopWindow& crash) {
    return ClientHeightNow(crash, ui::CrashDialogLayout()) == ui::CrashDialogLayout().clientHeight;
}

// The centre of a control on the screen, from the window as it is. The window's width gives
// the pixels per twip; what it has above its client area is what its height has beyond the
// client height it has now.
std::pair<int, int> CentreOf(const TopWindow& w, const host::FormDesign& form,
                             const std::string& name) {
    const double perTwip = w.w / static_cast<double>(form.clientWidth);
    const int above = w.h - static_cast<int>(std::lround(ClientHeightNow(w, form) * perTwip));
    const TwipRect r = PlaceOf(form, name);
    return {w.x + static_cast<int>((r.left + r.width / 2.0) * perTwip),
            w.y + std::max(0, above) + static_cast<int>((r.top + r.height / 2.0) * perTwip)};
}

int Geometry(XUser& user, const std::string& title) {
    auto w = WaitFor(user, title, kComeUp);
    if (!w) {
        std::fprintf(stderr, "no window titled \"%s\" within %.0f s; on the screen: %s\n",
                     title.c_str(), kComeUp, Screen(user).c_str());
        return 1;
    }
    std::printf("%d %d %d %d\n", w->x, w->y, w->w, w->h);
    return 0;
}

// Clicks each control once the window has settled with the control on the screen: a window
// manager may hold the window where part of it is out of reach for a while.
int Click(XUser& user, const std::vector<std::string>& controls) {
    const host::FormDesign& form = ui::ControlWindowLayout();
    for (const std::string& name : controls) {
        const auto start = Clock::now();
        for (;;) {
            const auto w = WaitFor(user, form.caption, kComeUp - Since(start));
            if (!w) {
                std::fprintf(stderr,
                             "no control window to press %s on within %.0f s; on the screen: %s\n",
                             name.c_str(), kComeUp, Screen(user).c_str());
                return 1;
            }
            const auto [x, y] = CentreOf(*w, form, name);
            if (user.onScreen(x, y)) {
                user.click(x, y);
                break;
            }
            if (Since(start) > kComeUp) {
                std::fprintf(stderr,
                             "%s of the control window stayed off the screen for %.0f s: %s\n",
                             name.c_str(), kComeUp, Describe(*w).c_str());
                return 1;
            }
        }
    }
    return 0;
}

int Key(XUser& user, const std::string& title, const std::string& key, bool alt) {
    auto w = WaitFor(user, title, kComeUp);
    if (!w) {
        std::fprintf(stderr, "no window titled \"%s\" within %.0f s; on the screen: %s\n",
                     title.c_str(), kComeUp, Screen(user).c_str());
        return 1;
    }
    user.bringForward(*w);
    user.key(key.c_str(), alt);
    return 0;
}

int Gone(XUser& user, const std::string& title) {
    const auto start = Clock::now();
    while (auto w = Find(user, title)) {
        if (Since(start) > kComeUp) {
            std::fprintf(stderr, "%s stayed %.0f s\n", Describe(*w).c_str(), kComeUp);
            return 1;
        }
        Sleep(0.05);
    }
    return 0;
}

// A click that lands as a window manager moves the window misses its option, and Go then
// says "No Value!": a person answers that box and chooses again, and so does the user, for as
// long as the window waits stay within their limit.
int Go(XUser& user, const std::string& range, const std::string& lapse) {
    const auto start = Clock::now();
    for (int tries = 1;; ++tries) {
        if (int failed = Click(user, {range, lapse, "cmdGO"})) return failed;
        const auto pressed = Clock::now();
        for (;;) {
            if (!Find(user, ui::ControlWindowLayout().caption)) return 0;
            if (Find(user, ui::kNoValueTitle)) break;
            if (Since(pressed) > kComeUp) {
                std::fprintf(stderr,
                             "the control window stayed %.0f s after Go; on the screen: %s\n",
                             kComeUp, Screen(user).c_str());
                return 1;
            }
            Sleep(0.05);
        }
        if (Since(start) > 2 * kComeUp) {
            std::fprintf(stderr, "Go said \"%s\" %d times in %.0f s; on the screen: %s\n",
                         ui::kNoValueTitle, tries, Since(start), Screen(user).c_str());
            return 1;
        }
        if (int failed = Key(user, ui::kNoValueTitle, "Return", false)) return failed;
        if (int failed = Gone(user, ui::kNoValueTitle)) return failed;
    }
}

int Answer(XUser& user, double seconds, double hold, double cycle, double quiet) {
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
    // When each open box came, in looks: only the newest box takes input, and the top of the
    // stack need not be it. With no manager nothing restacks what another client raises, and
    // this user's own raise of the box it last saw as newest can land just after a newer one
    // maps, over it; the person's click that would bring the newest forward is never made.
    std::map<unsigned long, long> cameAt;
    long looks = 0;
    int answered = 0, dialogs = 0, details = 0, closed = 0, most = 0;
    // The crash dialog on the screen, how many looks it has kept its place and size, the button
    // last pressed on it, where and when. A button is pressed once: the dialog's Details turns
    // it back, so a second press before the first is seen to would undo it.
    std::optional<TopWindow> dialogShown;
    int steady = 0;
    std::string pressed;
    std::pair<int, int> pressedAt;
    const auto start = Clock::now();
    auto lastPress = start, lastNew = start;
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
                if (w.title != core::kTickBoxTitle) followUps.insert(w.id);
            } else if (programs.count(w.title)) {
                crash = w;
            }
        }
        for (unsigned long id : open) answered += now.count(id) == 0;
        for (unsigned long id : now)
            if (seen.insert(id).second) lastNew = Clock::now();
        ++looks;
        for (auto it = cameAt.begin(); it != cameAt.end();)
            it = now.count(it->first) ? std::next(it) : cameAt.erase(it);
        for (unsigned long id : now) cameAt.emplace(id, looks);
        open = now;
        most = std::max(most, static_cast<int>(boxes.size()));
        if (static_cast<int>(boxes.size()) > ui::kMaxOpenTickBoxes) {
            std::fprintf(stderr, "%zu boxes open at once, more than the bound of %d\n",
                         boxes.size(), ui::kMaxOpenTickBoxes);
            return 1;
        }
        // The ticks stop at the bound and while the crash dialog is open; else a run that
        // brings no new box for so long has stopped.
        if (crash || static_cast<int>(boxes.size()) >= ui::kMaxOpenTickBoxes)
            lastNew = Clock::now();
        if (quiet > 0 && Since(lastNew) > quiet) {
            std::fprintf(stderr,
                         "no new box for %.0f s with %zu open and no crash dialog: the run has "
                         "stopped; on the screen: %s\n",
                         quiet, boxes.size(), Screen(user).c_str());
            return 1;
        }

        if (dialogShown && (!crash || crash->id != dialogShown->id)) {
            if (pressed == "cmdCLOSE") ++closed;
            dialogShown.reset();
            pressed.clear();
        }
        if (crash && dialogShown) {
            const TopWindow& d = *dialogShown;
            steady = crash->x == d.x && crash->y == d.y && crash->w == d.w && crash->h == d.h
                         ? steady + 1
                         : 0;
            dialogShown = crash;
        } else if (crash) {
            ++dialogs;
            dialogShown = crash;
            steady = 0;
            lastPress = Clock::now();
        }

        // The dialog waits for the boxes before it to be answered; its time runs from then.
        if (crash && !boxes.empty()) lastPress = Clock::now();
        if (!boxes.empty() && !holding) {
            // The newest box: the one that came last and, of those that came in one look (the
            // first look finds all open), the one made last. A client's window ids rise as it
            // makes windows, until it has used up some two million of them.
            const auto made = [&](const TopWindow& w) { return std::pair(cameAt.at(w.id), w.id); };
            const TopWindow* newest = &boxes.front();
            for (const TopWindow& w : boxes)
                if (made(w) > made(*newest)) newest = &w;
            const TopWindow& box = *newest;
            user.bringForward(box);
            const auto& a = answers[std::uniform_int_distribution<std::size_t>(
                0, std::size(answers) - 1)(hand)];
            user.key(a.key, a.alt);
        } else if (boxes.empty() && crash) {
            const bool expanded = Expanded(*crash);
            const std::string aim = expanded ? "cmdCLOSE" : "cmdDETAILS";
            const auto centre = CentreOf(*crash, dialog, aim);
            if (Since(lastPress) > kComeUp) {
                if (aim == pressed)
                    std::fprintf(stderr,
                                 "pressed %s at %d,%d on the crash dialog %.0f s ago, and it is "
                                 "still %s: %s\n",
                                 pressed.c_str(), pressedAt.first, pressedAt.second, kComeUp,
                                 expanded ? "open" : "collapsed", Describe(*crash).c_str());
                else
                    std::fprintf(stderr,
                                 "the crash dialog gave no place to press %s for %.0f s: %s\n",
                                 aim.c_str(), kComeUp, Describe(*crash).c_str());
                return 1;
            }
            if (aim != pressed && steady >= 2 && user.onScreen(centre.first, centre.second)) {
                details += pressed == "cmdDETAILS";
                user.bringForward(*crash);
                user.click(centre.first, centre.second);
                pressedAt = centre;
                pressed = aim;
                lastPress = Clock::now();
            }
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

int Titles() {
    std::printf("control_title=%s\n", ui::ControlWindowLayout().caption.c_str());
    std::printf("about_title=%s\n", ui::AboutWindowLayout().caption.c_str());
    std::printf("no_value_title=%s\n", ui::kNoValueTitle);
    std::printf("help_title=%s\n", ui::kHelpTitle);
    std::printf("tick_box_title=%s\n", core::kTickBoxTitle);
    std::printf("retry_box_title=%s\n",
                core::FollowUpFor(15, core::BoxAnswer::Retry)->title.c_str());
    for (const std::string& title : BoxTitles()) std::printf("box_title=%s\n", title.c_str());
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: wuggle_user geometry TITLE | click CONTROL... | key TITLE KEY [alt] |"
                 " gone TITLE | go RANGE LAPSE |"
                 " answer SECONDS [HOLD CYCLE] [--quiet S] | destroy-box | places TITLE SECONDS |"
                 " dialog-places SECONDS | titles\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "titles" && args.empty()) return Titles();
    try {
        XUser user;
        if (command == "geometry" && args.size() == 1) return Geometry(user, args[0]);
        if (command == "click" && !args.empty()) return Click(user, args);
        if (command == "key" && (args.size() == 2 || (args.size() == 3 && args[2] == "alt")))
            return Key(user, args[0], args[1], args.size() == 3);
        if (command == "gone" && args.size() == 1) return Gone(user, args[0]);
        if (command == "go" && args.size() == 2) return Go(user, args[0], args[1]);
        if (command == "destroy-box" && args.empty()) return DestroyBox(user);
        if (command == "places" && args.size() == 2)
            return Places(user, args[0], std::atof(args[1].c_str()));
        if (command == "dialog-places" && args.size() == 1)
            return DialogPlaces(user, std::atof(args[0].c_str()));
        if (command == "answer") {
            std::vector<std::string> rest = args;
            double quiet = kQuiet;
            if (rest.size() >= 2 && rest[rest.size() - 2] == "--quiet") {
                quiet = std::atof(rest.back().c_str());
                rest.resize(rest.size() - 2);
            }
            if (rest.size() == 1 || rest.size() == 3)
                return Answer(user, std::atof(rest[0].c_str()),
                              rest.size() == 3 ? std::atof(rest[1].c_str()) : 0,
                              rest.size() == 3 ? std::atof(rest[2].c_str()) : 0, quiet);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wuggle_user: %s\n", e.what());
        return 1;
    }
    return Usage();
}
