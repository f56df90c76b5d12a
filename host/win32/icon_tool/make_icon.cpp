// Writes the program's icon file from the error icon the windows show: make_icon OUTPUT.ico

#include <cstdio>
#include <exception>

#include "host/win32/icon_tool/ico_file.h"
#include "ui/program_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    try {
        // The sizes Explorer and the taskbar ask for, from small icons to extra large.
        const host::Picture icons[] = {ui::ProgramIcon(16), ui::ProgramIcon(32),
                                       ui::ProgramIcon(48), ui::ProgramIcon(256)};
        const auto bytes = icon_tool::EncodeIco({&icons[0], &icons[1], &icons[2], &icons[3]});
        std::FILE* out = std::fopen(argv[1], "wb");
        if (!out) {
            std::perror(argv[1]);
            return 1;
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        if (std::fclose(out) != 0 || !written) {
            std::perror(argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
