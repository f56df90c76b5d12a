// A person typing into the window that has the keyboard, from one client that stays up: the
// phrase and Return, again and again, a key every 40 ms, so that they are never idle between
// lines as a new client per line may leave them on a loaded machine. After each line the
// number of lines typed so far goes to COUNT_FILE; at the end of a line the typing stops once
// STOP_FILE exists. Every key that goes out while another window than the one that had the
// keyboard at the start has it is told on standard output ("line L key K: focus on 0xID"),
// as a person would notice the keys going astray.
//
// Usage: typist PHRASE STOP_FILE COUNT_FILE

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <thread>

#include "x_user.h"

namespace {

bool Exists(const char* path) {
    return std::ifstream(path).good();
}

// The X name of the key that types `c`: letters and digits are their own names.
std::string KeyName(char c) {
    if (c == ' ') return "space";
    return std::string(1, c);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: typist PHRASE STOP_FILE COUNT_FILE\n");
        return 2;
    }
    const std::string phrase = argv[1];
    try {
        endurance::XUser person;
        const unsigned long own = person.focus();
        int lines = 0;
        while (!Exists(argv[2])) {
            for (std::size_t k = 0; k <= phrase.size(); ++k) {
                const unsigned long focus = person.focus();
                if (focus != own)
                    std::printf("line %d key %zu: focus on 0x%lx\n", lines + 1, k, focus);
                person.key(k < phrase.size() ? KeyName(phrase[k]).c_str() : "Return");
                std::this_thread::sleep_for(std::chrono::milliseconds(40));
            }
            ++lines;
            std::ofstream(argv[3]) << lines << "\n";
            std::fflush(stdout);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "typist: %s\n", e.what());
        return 1;
    }
}
