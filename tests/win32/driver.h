#pragma once

// Drives real windows through Win32 itself: pumps the thread's messages, and finds, reads and
// answers the message boxes that the code under test opens on this thread.

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace win32_testing {

// Serves this thread's messages for `ms` milliseconds.
void PumpFor(int ms);
// Serves messages until `done` holds or `ms` milliseconds pass; returns whether it held.
bool PumpUntil(const std::function<bool()>& done, int ms);

// What a message box showed, read back from its window.
struct SeenBox {
    std::string title;
    std::string text;       // line breaks as the program writes them (CR alone)
    std::set<int> buttons;  // the command IDs present: IDOK, IDABORT, IDRETRY, IDIGNORE...
    bool topmost = false;   // above every window that is not
};

// While alive, answers every message box of this thread, oldest first, with the next answer of
// its script (IDOK once the script is used up) after holding it open for `holdMs`. A thread
// timer does the work, so it runs inside the box's own modal loop, as a user would.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(std::vector<int> answers = {}, int holdMs = 0);
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    const std::vector<SeenBox>& seen() const { return seen_; }
    // Called at the moment a box is first seen, before it is answered.
    std::function<void(const SeenBox&)> onSeen;

  private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void poll();

    std::vector<int> answers_;
    std::size_t next_ = 0;
    int holdMs_;
    UINT_PTR timer_ = 0;
    HWND current_ = nullptr;
    DWORD seenAt_ = 0;
    std::vector<SeenBox> seen_;
};

// Every visible message box (class #32770) of this thread.
std::vector<HWND> OpenBoxes();

std::string WindowText(HWND hwnd);
RECT ClientRect(HWND hwnd);
RECT WindowRect(HWND hwnd);

}  // namespace win32_testing
