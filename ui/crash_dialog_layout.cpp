#include "ui/layout_rows.h"
#include "ui/layouts.h"
#include "ui/pictures.h"

namespace ui {

namespace {

using host::Align;
using host::Border;
using namespace ui::layout;

const host::Font kDialogFont{};  // the platform's dialog font, as the system's own dialogs
const host::Font kDetailsFont{"Courier", 9.75, 400};

host::FormDesign Make() {
    host::FormDesign f;
    f.name = "frmBADERROR";
    f.caption = "";  // every presentation names the program that "crashed"
    f.clientWidth = 5955;
    f.clientHeight = 3630;
    f.controlBox = false;  // only its own buttons dismiss it
    f.keptInSight = true;
    // clang-format off
    f.controls = {
        //          name           container  left   top  width height tab  caption
        PictureBox("picRIGHT",     "",         135,  135,  555,  555,  0,  &ErrorIcon32()),
        Label(     "lblBADERROR",  "",         855,  135, 3435, 1185,  1,  "This program has performed an illegal operation", kDialogFont, Border::Borderless, Align::Left),
        Button(    "cmdCLOSE",                4680,  120, 1155,  330,  2,  "&Close", kDialogFont, true),
        Button(    "cmdDETAILS",              4680,  990, 1155,  330,  3,  "&Details>>", kDialogFont, true),
        Label(     "lblDETAILS",   "",         180, 1560, 5625, 1995,  4,  "MSPUB has caused an invalid page fault in", kDetailsFont, Border::FixedSingle, Align::Left),
    };
    // clang-format on
    return f;
}

}  // namespace

const host::FormDesign& CrashDialogLayout() {
    static const host::FormDesign design = Make();
    return design;
}

}  // namespace ui
