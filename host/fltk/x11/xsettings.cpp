#include "host/fltk/x11/xsettings.h"

#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <cstdio>

#include "host/fltk/x11/display.h"

namespace host::fltk {

namespace {

// Reads the protocol's numbers in the byte order its first byte names.
class Reader {
  public:
    explicit Reader(const std::string& data) : data_(data) {}
    bool has(std::size_t n) const { return at_ <= data_.size() && data_.size() - at_ >= n; }
    void skip(std::size_t n) { at_ += n; }
    std::uint32_t number(int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            const auto b = static_cast<unsigned char>(data_[at_ + (msbFirst ? i : bytes - 1 - i)]);
            v = v << 8 | b;
        }
        at_ += static_cast<std::size_t>(bytes);
        return v;
    }
    std::string text(std::size_t n) {
        std::string s = data_.substr(at_, n);
        at_ += n;
        return s;
    }
    bool msbFirst = false;

  private:
    const std::string& data_;
    std::size_t at_ = 0;
};

std::size_t Padded(std::size_t n) {
    return (n + 3) / 4 * 4;
}

}  // namespace

std::optional<bool> EventSoundsSettingIn(const std::string& data) {
    Reader r(data);
    if (!r.has(12)) return std::nullopt;
    r.msbFirst = r.number(1) != 0;
    r.skip(3);
    r.skip(4);  // the manager's serial
    const std::uint32_t count = r.number(4);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!r.has(4)) return std::nullopt;
        const std::uint32_t type = r.number(1);
        r.skip(1);
        const std::size_t nameLength = r.number(2);
        if (!r.has(Padded(nameLength) + 4)) return std::nullopt;
        const std::string name = r.text(nameLength);
        r.skip(Padded(nameLength) - nameLength + 4);  // the padding, the setting's serial
        switch (type) {
            case 0: {  // an integer
                if (!r.has(4)) return std::nullopt;
                const auto value = static_cast<std::int32_t>(r.number(4));
                if (name == "Net/EnableEventSounds") return value != 0;
                break;
            }
            case 1: {  // a string
                if (!r.has(4)) return std::nullopt;
                const std::size_t length = r.number(4);
                if (!r.has(Padded(length))) return std::nullopt;
                r.skip(Padded(length));
                break;
            }
            case 2:  // a colour
                if (!r.has(8)) return std::nullopt;
                r.skip(8);
                break;
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

bool DesktopAllowsEventSounds() {
    char selection[32];
    std::snprintf(selection, sizeof selection, "_XSETTINGS_S%d", fl_screen);
    const Window owner = XGetSelectionOwner(fl_display, XInternAtom(fl_display, selection, False));
    if (owner == 0) return true;
    const Atom settings = XInternAtom(fl_display, "_XSETTINGS_SETTINGS", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* bytes = nullptr;
    // The manager may go between the two requests; its window's going is no fault.
    ForgiveNextRequest();
    if (XGetWindowProperty(fl_display, owner, settings, 0, 1 << 16, False, settings, &type, &format,
                           &items, &after, &bytes) != Success ||
        !bytes)
        return true;
    std::string data;
    if (type == settings && format == 8) data.assign(reinterpret_cast<char*>(bytes), items);
    XFree(bytes);
    return EventSoundsSettingIn(data).value_or(true);
}

}  // namespace host::fltk
