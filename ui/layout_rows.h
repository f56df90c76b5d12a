#pragma once

// Short constructors for the rows of the layout tables, one per kind of control, so that each
// table reads one control to a line, its properties always in the same order.

#include <string>
#include <utility>

#include "host/host.h"

namespace ui::layout {

// Images and timers have no place in the tab order. Labels and frames keep the place their
// row gives them, which numbers the controls after them, but never take the focus: Tab passes
// over them.
constexpr int kNoFocus = -1;

inline host::ControlDesign Row(std::string name, host::ControlKind kind, std::string container,
                               int left, int top, int width, int height, int tabIndex) {
    host::ControlDesign c;
    c.name = std::move(name);
    c.kind = kind;
    c.container = std::move(container);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.tabIndex = tabIndex;
    return c;
}

inline host::ControlDesign Label(std::string name, std::string container, int left, int top,
                                 int width, int height, int tabIndex, std::string caption,
                                 host::Font font, host::Border border, host::Align align) {
    host::ControlDesign c = Row(std::move(name), host::ControlKind::Label, std::move(container),
                                left, top, width, height, tabIndex);
    c.caption = std::move(caption);
    c.font = std::move(font);
    c.border = border;
    c.align = align;
    return c;
}

inline host::ControlDesign Frame(std::string name, std::string container, int left, int top,
                                 int width, int height, int tabIndex, std::string caption,
                                 host::Font font) {
    host::ControlDesign c = Row(std::move(name), host::ControlKind::Frame, std::move(container),
                                left, top, width, height, tabIndex);
    c.caption = std::move(caption);
    c.font = std::move(font);
    return c;
}

inline host::ControlDesign Option(std::string name, std::string container, int left, int top,
                                  int width, int height, int tabIndex, std::string caption,
                                  host::Font font) {
    host::ControlDesign c = Row(std::move(name), host::ControlKind::OptionButton,
                                std::move(container), left, top, width, height, tabIndex);
    c.caption = std::move(caption);
    c.font = std::move(font);
    return c;
}

// `accessKey`: the caption marks its access key with "&".
inline host::ControlDesign Button(std::string name, int left, int top, int width, int height,
                                  int tabIndex, std::string caption, host::Font font,
                                  bool accessKey = false) {
    host::ControlDesign c = Row(std::move(name), host::ControlKind::CommandButton, "", left, top,
                                width, height, tabIndex);
    c.caption = std::move(caption);
    c.accessKey = accessKey;
    c.font = std::move(font);
    return c;
}

// A picture box keeps the default sunken border and face colour; `picture` may be null.
inline host::ControlDesign PictureBox(std::string name, std::string container, int left, int top,
                                      int width, int height, int tabIndex,
                                      const host::Picture* picture) {
    host::ControlDesign c = Row(std::move(name), host::ControlKind::PictureBox,
                                std::move(container), left, top, width, height, tabIndex);
    c.border = host::Border::Sunken;
    c.picture = picture;
    return c;
}

inline host::ControlDesign Image(std::string name, int left, int top, int width, int height,
                                 const host::Picture* picture) {
    host::ControlDesign c =
        Row(std::move(name), host::ControlKind::Image, "", left, top, width, height, kNoFocus);
    c.picture = picture;
    return c;
}

inline host::ControlDesign Timer(std::string name) {
    return Row(std::move(name), host::ControlKind::Timer, "", 0, 0, 0, 0, kNoFocus);
}

}  // namespace ui::layout
