// end() from three message boxes deep: the process is gone at once with status 0.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// Starts this same test program again as a child with a special argument, because ending the
// process would end the test run too; the exit status tells how the child ended.
TEST(Win32HostEnd, EndsTheProcessWithStatusZeroFromInsideNestedBoxes) {
    wchar_t self[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    std::wstring command = L"\"" + std::wstring(self) + L"\" --end-inside-boxes";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &child));
    const DWORD waited = WaitForSingleObject(child.hProcess, 20000);
    // Keeps a stuck child from outliving the test.
    if (waited != WAIT_OBJECT_0) TerminateProcess(child.hProcess, 9);
    // Stays 99 if the status cannot be read, so a failed query does not pass as 0.
    DWORD status = 99;
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    ASSERT_EQ(waited, WAIT_OBJECT_0) << "the child did not end";
    EXPECT_EQ(status, 0u) << "3: a handler ran after end(); 4: a box closed; 5: the loop ended";
}

}  // namespace
