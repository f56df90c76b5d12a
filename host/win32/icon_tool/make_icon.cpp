// Writes the program's icon file from the error icon the windows show: make_icon OUTPUT.ico

#include <cstdio>
#include <exception>
#include <vector>

#include "host/win32/icon_tool/ico_file.h"
#include "ui/program_icon.h"

// Returns 2 for a wrong argument count, 1 when encoding, opening or writing fails, and 0 once the
// file is closed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    try {
        std::vector<host::Picture> icons;
        for (int size : icon_tool::kProgramIconSizes) icons.push_back(ui::ProgramIcon(size));
        // Pointers are taken only once icons has stopped growing, since a push_back can move its
        // elements.
        std::vector<const host::Picture*> images;
        for (const host::Picture& icon : icons) images.push_back(&icon);
        const auto bytes = icon_tool::EncodeIco(images);
        std::FILE* out = std::fopen(argv[1], "wb");
        if (!out) {
            std::perror(argv[1]);
            return 1;
        }
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        // fclose stands first so that the file is closed even after a short write; it also reports
        // bytes that fail to flush.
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
