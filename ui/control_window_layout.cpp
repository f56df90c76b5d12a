/*
 * Describes the start-up window as data: its size, colours, menu and a table of controls, built
 * once and handed out by reference. The control window passes the design to its base form and
 * finds controls by the names given here, so a renamed row must be renamed in its handlers and
 * choice tables too. Captions such as "1 to 50" or "1/2 Second" only describe values held in those
 * tables, so the two must change together.
 */
#include "ui/layout_rows.h"
#include "ui/layouts.h"
#include "ui/pictures.h"

namespace ui {

namespace {

using host::Align;
using host::Border;
using namespace ui::layout;

const host::Font kTitleFont{"Comic Sans MS", 12, 700};
const host::Font kFrameFont{"Comic Sans MS", 8.25, 700};
const host::Font kOptionFont{"Comic Sans MS", 12, 400};
const host::Font kWarningFont{"Comic Sans MS", 14.25, 700};
const host::Font kButtonFont{"Comic Sans MS", 15.75, 700};

// Positions are in twips, relative to the named container, or to the form when that is empty.
// optSEC1 thus sits at 135 + 3285 + 315 = 3735 from the form's left edge. Image1 matters for its
// size, which Form_Paint uses as the tiling step. Timer1 gets no interval here; cmdGO_Click
// supplies it.
host::FormDesign Make() {
    host::FormDesign f;
    f.name = "frmWUGGLE";
    // The title bar keeps the version of an older build; only the title label shows the
    // current one.
    f.caption = "Wuggle Errors v1.10.970806";
    f.clientWidth = 6690;
    f.clientHeight = 5835;
    // Form_Paint lays the tile picture over this colour.
    f.back = host::Colour{255, 0, 0};
    f.controlBox = true;
    f.menu = {{"mnuABOUT", "&About"}, {"mnuHELP", "&Help!"}};
    // Stores an address, so the picture has to outlive the design, which lasts until the program
    // ends.
    f.icon = &ErrorIcon32();
    // clang-format off
    f.controls = {
        //       name          container    left   top  width height tab  caption
        Label(  "panTITLE",   "",           945,   135, 4830,  960,  2,  "", kTitleFont, Border::FixedSingle, Align::Center),
        PictureBox("Picture1", "",          180,   270,  600,  600, 15,  nullptr),
        PictureBox("Picture2", "Picture1",    0,     0,  555,  555, 16,  &ErrorIcon32()),
        PictureBox("Picture3", "",         5895,   270,  600,  600, 17,  nullptr),
        PictureBox("Picture4", "Picture3",    0,     0,  555,  555, 18,  &ErrorIcon32()),
        Frame(  "fraNUMBER",  "",           135,  1215, 6405, 2895,  3,  "Select a number array size", kFrameFont),
        Option( "optSMALL",   "fraNUMBER",  135,   225, 3075,  465,  9,  "Small (1 to 10)", kOptionFont),
        Option( "optMEDIUM",  "fraNUMBER",  135,   708, 3075,  465, 10,  "Medium (1 to 25)", kOptionFont),
        Option( "optLARGE",   "fraNUMBER",  135,  1191, 3075,  465, 11,  "Large (1 to 50)", kOptionFont),
        Option( "optXLARGE",  "fraNUMBER",  135,  1674, 3075,  465, 12,  "Extra Large (1 to 100)", kOptionFont),
        Option( "optSUPER",   "fraNUMBER",  135,  2160, 3075,  465, 13,  "Super (1 to 1000)", kOptionFont),
        Frame(  "fraSEC",     "fraNUMBER", 3285,   450, 2940, 2265,  4,  "Time between number generation", kFrameFont),
        Option( "optSEC1",    "fraSEC",     315,   225, 2040,  420,  5,  "1/4 Second", kOptionFont),
        Option( "optSEC2",    "fraSEC",     315,   720, 2040,  420,  6,  "1/2 Second", kOptionFont),
        Option( "optSEC3",    "fraSEC",     315,  1215, 2040,  420,  7,  "1 Second", kOptionFont),
        Option( "optSEC4",    "fraSEC",     315,  1710, 2040,  420,  8,  "2 Seconds", kOptionFont),
        Label(  "lblWARNING", "",           180,  4185, 6360,  825, 14,  "Warning: Once you hit GO, get ready to make a hasty retreat!", kWarningFont, Border::FixedSingle, Align::Center),
        Image(  "Image1",                     0,  4095,  240,  240,      &TilePicture()),
        Button( "cmdGO",                    360,  5130, 2625,  585,  0,  "Go for it!", kButtonFont),
        Button( "cmdQUIT",                 3600,  5130, 2625,  585,  1,  "Enough! I Quit!", kButtonFont),
        Timer(  "Timer1"),
    };
    // clang-format on
    return f;
}

}  // namespace

const host::FormDesign& ControlWindowLayout() {
    // Built on the first call; later calls return the same object.
    static const host::FormDesign design = Make();
    return design;
}

}  // namespace ui
