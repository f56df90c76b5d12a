// GoogleTest's Notification for the win32 thread model, force-included into GoogleTest and
// every test program of the Windows build. The model's std::mutex and std::condition_variable
// are missing from this GCC's runtime, and GoogleTest's own Notification is written with them;
// this one waits on a manual-reset event instead. Only GoogleTest's thread helpers use it.
#pragma once

#include <gtest/internal/gtest-port-arch.h>
#include <windows.h>

namespace testing::internal {

class Notification {
  public:
    Notification() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Notification() { CloseHandle(event_); }
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { SetEvent(event_); }
    void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

  private:
    HANDLE event_;
};

}  // namespace testing::internal
