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

void EventSoundsSwitch::onEvent(const XEvent& e) {
    if (!allowed_) return;
    const bool rewritten = owner_ && e.type == PropertyNotify && e.xproperty.window == owner_ &&
                           e.xproperty.atom == settings_;
    const bool gone = owner_ && e.type == DestroyNotify && e.xdestroywindow.window == owner_;
    // A manager that takes the selection says so to every client through the root.
    const bool newManager = e.type == ClientMessage && e.xclient.message_type == manager_ &&
                            e.xclient.window == RootWindow(fl_display, fl_screen) &&
                            static_cast<unsigned long>(e.xclient.data.l[1]) == selection_;
    if (rewritten || gone || newManager) read();
}

bool EventSoundsSwitch::allowed() {
    if (!allowed_) read();
    return *allowed_;
}

void EventSoundsSwitch::read() {
    if (!selection_) {
        char selection[32];
        std::snprintf(selection, sizeof selection, "_XSETTINGS_S%d", fl_screen);
        char* names[] = {selection, const_cast<char*>("_XSETTINGS_SETTINGS"),
                         const_cast<char*>("MANAGER")};
        Atom atoms[3] = {};
        XInternAtoms(fl_display, names, 3, False, atoms);  // one wait for the three
        selection_ = atoms[0];
        settings_ = atoms[1];
        manager_ = atoms[2];
    }
    allowed_ = true;
    owner_ = XGetSelectionOwner(fl_display, selection_);
    if (owner_ == 0) return;
    // Selected before the read: a manager that goes after it was read is told of; one that
    // went before answers both requests with an error, forgiven, and is taken for none.
    ForgiveNextRequest();
    XSelectInput(fl_display, owner_, PropertyChangeMask | StructureNotifyMask);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* bytes = nullptr;
    ForgiveNextRequest();
    if (XGetWindowProperty(fl_display, owner_, settings_, 0, 1 << 16, False, settings_, &type,
                           &format, &items, &after, &bytes) != Success) {
        owner_ = 0;
        return;
    }
    if (!bytes) return;  // nothing published yet; the manager's first settings are told of
    std::string data;
    if (type == settings_ && format == 8) data.assign(reinterpret_cast<char*>(bytes), items);
    XFree(bytes);
    allowed_ = EventSoundsSettingIn(data).value_or(true);
}

}  // namespace host::fltk
