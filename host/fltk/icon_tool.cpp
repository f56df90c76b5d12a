// Writes the program's icon as a PNG file, from the same pixel data the windows show.
// Usage: wuggle_icon_tool OUTPUT.png

#include <cstdio>
#include <fstream>

#include "host/fltk/png_writer.h"
#include "ui/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << host::fltk::EncodePng(ui::ErrorIcon32());
    return out ? 0 : 1;
}
