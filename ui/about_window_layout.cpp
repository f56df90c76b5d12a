#include <string>
#include <utility>

#include "ui/layout_rows.h"
#include "ui/layouts.h"

namespace ui {

namespace {

using host::Align;
using host::Border;
using namespace ui::layout;

const host::Font kButtonFont{"Comic Sans MS", 15.75, 700};
const host::Font kTextFont{"Comic Sans MS", 12, 400};
const host::Colour kBlue{0, 0, 255};
const host::Colour kYellow{255, 255, 0};

host::ControlDesign Panel(std::string name, int top, int height, int tabIndex) {
    // Both panels: yellow on blue, boxed, every line centred; the load handler fills them.
    host::ControlDesign c = Label(std::move(name), "", 45, top, 6585, height, tabIndex, "Label1",
                                  kTextFont, Border::FixedSingle, Align::Center);
    c.back = kBlue;
    c.fore = kYellow;
    return c;
}

host::FormDesign Make() {
    host::FormDesign f;
    f.name = "frmABOUT";
    f.caption = "About Wuggle Errors . . .";
    f.clientWidth = 6690;
    f.clientHeight = 6225;
    f.back = kBlue;
    f.controlBox = false;  // only cmdOK leaves this window
    // clang-format off
    f.controls = {
        //      name          left   top  width height tab  caption
        Button("cmdOK",       2250, 5625, 2400,  555,  0,  "Excellent!", kButtonFont),
        //     name          top   height tab
        Panel("panTITLE",     180, 1230,  1),
        Panel("panMESSAGE",  1530, 3975,  2),
    };
    // clang-format on
    return f;
}

}  // namespace

const host::FormDesign& AboutWindowLayout() {
    static const host::FormDesign design = Make();
    return design;
}

}  // namespace ui
