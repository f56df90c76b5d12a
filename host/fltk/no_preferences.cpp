// The toolkit reads its options (visible focus, arrow keys, tooltips...) from preference
// files under /etc/fltk and ~/.fltk the first time any of them is asked for, and writes both
// files back, creating their folders, because merely opening a group marks it changed. The
// program reads no configuration and writes no file, so it links this store in place of the
// toolkit's: it holds nothing, and every option takes the toolkit's built-in default. The
// plugin registry that shares the store's code, asked only when reading back a window drawn
// with OpenGL, holds no plugin either; the program draws nothing with OpenGL. The image
// cache asks the store for unique names, which a counter gives.
//
// Only the calls that the rest of the toolkit makes are here. Should the program ever link a
// part of the toolkit that needs more of the store, the toolkit's own store comes along with
// it and the link fails on these duplicate definitions, so it cannot slip in unnoticed.

#include <FL/Fl_Plugin.H>
#include <FL/Fl_Preferences.H>

#include <cstdio>

Fl_Preferences::Fl_Preferences(Root, const char*, const char*) : node(nullptr), rootNode(nullptr) {}

Fl_Preferences::Fl_Preferences(Fl_Preferences&, const char*) : node(nullptr), rootNode(nullptr) {}

Fl_Preferences::~Fl_Preferences() = default;

char Fl_Preferences::get(const char*, int& value, int defaultValue) {
    value = defaultValue;
    return 0;
}

const char* Fl_Preferences::newUUID() {
    // The process's, as the toolkit's own store is: the names stay unique whatever host asks.
    static unsigned long long count = 0;
    static char name[40];
    std::snprintf(name, sizeof name, "00000000-0000-4000-8000-%012llx", ++count);
    return name;
}

Fl_Plugin_Manager::Fl_Plugin_Manager(const char*) : Fl_Preferences(USER, nullptr, nullptr) {}

Fl_Plugin_Manager::~Fl_Plugin_Manager() = default;

Fl_Plugin* Fl_Plugin_Manager::plugin(const char*) {
    return nullptr;
}
