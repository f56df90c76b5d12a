// Writes the program's icon at one size as a PNG file, from the same pixel data the windows
// show. Usage: wuggle_icon_tool SIZE OUTPUT.png

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>

#include "host/common/icon_tool/png_writer.h"
#include "ui/program_icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    try {
        const std::string png = host::EncodePng(ui::ProgramIcon(std::atoi(argv[1])));
        std::ofstream out(argv[2], std::ios::binary);
        out << png;
        out.close();
        if (!out) {
            std::perror(argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
