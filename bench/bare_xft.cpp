// The floor for the control window on X11: plain Xlib and Xft, no toolkit. It opens the same
// seven faces at the same sizes as the control window on the display's density (the dialog
// face for the menu and, bold, for the caption, and the five Comic ones), and draws what the
// control window shows: its own classic frame and active caption bar (the table of
// host/common/classic_metrics.h, the icon, the title and the close box, the bar one column at
// a time as the program draws it), the menu bar, the tile, the bevelled labels and picture
// boxes with their icons, the two frames with their options, and the two buttons, all with
// the same strings. Each Expose is drawn whole, straight onto the window. It stays up until it
// is ended.

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "host/common/classic_metrics.h"
#include "ui/pictures.h"

namespace {

// As the program finds it: the desktop's Xft.dpi, else the screen's physical size.
double Dpi(Display* d) {
    if (const char* resource = XGetDefault(d, "Xft", "dpi")) {
        const double dpi = std::strtod(resource, nullptr);
        // Text that is not a number parses as 0, so a malformed or non-positive setting falls
        // through to the screen's physical size.
        if (dpi > 0) return dpi;
    }
    const int mm = DisplayWidthMM(d, DefaultScreen(d));
    // 1920 pixels over 508 mm give 96 DPI. A server that reports a width of 0 mm gets 96 outright,
    // which also avoids dividing by zero.
    return mm > 0 ? DisplayWidth(d, DefaultScreen(d)) * 25.4 / mm : 96.0;
}

// A typeface request. Both family names go into one Xft pattern, the preferred one first, and main
// turns the points into whole pixels.
struct Face {
    const char* family;
    const char* fallback;
    double points;
    bool bold;
};
// Menu (the dialog face), title, frame, option, warning, button, caption (the dialog face, bold).
const Face kFaces[] = {
    {"MS Sans Serif", "Nimbus Sans", 8, false},   {"Comic Sans MS", "Comic Neue", 12, true},
    {"Comic Sans MS", "Comic Neue", 8.25, true},  {"Comic Sans MS", "Comic Neue", 12, false},
    {"Comic Sans MS", "Comic Neue", 14.25, true}, {"Comic Sans MS", "Comic Neue", 15.75, true},
    {"MS Sans Serif", "Nimbus Sans", 8, true}};
// Indexes into both kFaces and Painter::fonts, so the order here must match the rows of kFaces,
// and kFaceCount must stay last because it sizes the font array.
enum { kMenu, kTitle, kFrame, kOption, kWarning, kButton, kCaption, kFaceCount };

// Packs a colour as 0xRRGGBB, so 192, 192, 192 becomes 0xC0C0C0. The literal colours in the
// drawing code are handed to the server in the same layout, which assumes a true-colour visual
// with red in the high byte.
unsigned long Pixel(const host::classic::Rgb& c) {
    return (static_cast<unsigned long>(c.r) << 16) | (static_cast<unsigned long>(c.g) << 8) | c.b;
}

// The close box's cross, one character a pixel at 96 DPI.
constexpr const char* kCross[] = {"xx....xx", ".xx..xx.", "..xxxx..", "...xx...",
                                  "..xxxx..", ".xx..xx.", "xx....xx"};

// The drawing state for the one window. The members are filled in by main, and dpi has to come
// first because px, metric and chrome work from it. The helpers take client coordinates and add ox
// and oy themselves; fillWindow and windowChrome work from the window's own corner.
struct Painter {
    Display* d;
    Window w;
    GC gc;
    XftDraw* draw;
    XftColor black, white;
    XftFont* fonts[kFaceCount];
    double dpi;
    int ox = 0, oy = 0;  // where the client area starts, inside the frame and under the caption

    // There are 1440 twips to the inch, so 6690 twips at 96 DPI are 446 pixels.
    int px(double twips) const { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }
    // For sizes given in pixels at 96 DPI. The floor of 1 keeps thin lines from vanishing at low
    // densities; at 144 DPI a 1 becomes 2 and a 9 becomes 14.
    int metric(int at96) const {
        return std::max(1, static_cast<int>(std::lround(at96 * dpi / 96.0)));
    }
    // Frame and caption sizes use the scaling that goes with the shared metrics table. It is given
    // a whole DPI, so the fractional value is rounded first.
    int chrome(int at96) const {
        return host::classic::Scaled(at96, static_cast<int>(std::lround(dpi)));
    }
    // In the client area's coordinates.
    void fill(unsigned long colour, int x, int y, int width, int height) {
        fillWindow(colour, ox + x, oy + y, width, height);
    }
    void fillWindow(unsigned long colour, int x, int y, int width, int height) {
        XSetForeground(d, gc, colour);
        XFillRectangle(d, w, gc, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    }
    // Two-pixel bevel: outer top-left / bottom-right, inner top-left / bottom-right.
    void bevel(int x, int y, int width, int height, unsigned long a, unsigned long b,
               unsigned long c, unsigned long e) {
        // The bottom and right strips are painted after the top and left ones, so they own the two
        // corners where the strips cross; the inner ring repeats this one line further in. In a
        // box 40 high with t at 1, the outer bottom line is at y + 39 and the inner at y + 38. The
        // middle is left untouched, so the caller fills it.
        const int t = metric(1);
        fill(a, x, y, width, t);
        fill(a, x, y, t, height);
        fill(b, x, y + height - t, width, t);
        fill(b, x + width - t, y, t, height);
        fill(c, x + t, y + t, width - 2 * t, t);
        fill(c, x + t, y + t, t, height - 2 * t);
        fill(e, x + t, y + height - 2 * t, width - 2 * t, t);
        fill(e, x + width - 2 * t, y + t, t, height - 2 * t);
    }
    void sunken(int x, int y, int width, int height) {
        bevel(x, y, width, height, 0x808080, 0xFFFFFF, 0x000000, 0xDFDFDF);
    }
    void raised(int x, int y, int width, int height) {
        bevel(x, y, width, height, 0xFFFFFF, 0x000000, 0xDFDFDF, 0x808080);
    }
    int textWidth(int face, const char* text) {
        XGlyphInfo g;
        XftTextExtentsUtf8(d, fonts[face], reinterpret_cast<const FcChar8*>(text),
                           static_cast<int>(std::strlen(text)), &g);
        // The advance rather than the width of the ink, so that the result can be used to place
        // whatever follows the text.
        return g.xOff;
    }
    void text(int face, int x, int baseline, const char* s) {
        // Here y is the baseline, not the top of the line, so callers add the font's ascent to a
        // top edge. The length is in bytes, as Xft expects for UTF-8.
        XftDrawStringUtf8(draw, &black, fonts[face], ox + x, oy + baseline,
                          reinterpret_cast<const FcChar8*>(s), static_cast<int>(std::strlen(s)));
    }
    // Lines centred in a box, as a label centres its wrapped caption.
    void centred(int face, int x, int y, int width, int height, std::vector<const char*> lines) {
        XftFont* f = fonts[face];
        const int lineHeight = f->ascent + f->descent;
        // The lines are centred as one block, then each is centred by its own width. Two lines of
        // 20 pixels in a box 64 high start at y + 12 and y + 32. A block taller than the box
        // sticks out above and below, as nothing clips it.
        int top = y + (height - lineHeight * static_cast<int>(lines.size())) / 2;
        for (const char* line : lines) {
            text(face, x + (width - textWidth(face, line)) / 2, top + f->ascent, line);
            top += lineHeight;
        }
    }
    void frame(int x, int y, int width, int height, const char* caption) {
        const int t = metric(1);
        // The top line of the frame runs through the middle of the caption's height, so the
        // rectangles lose mid - y from their height to keep the bottom edge in place.
        const int mid = y + fonts[kFrame]->ascent / 2;
        XSetForeground(d, gc, 0x808080);
        // Grey first, then the same rectangle in white moved right and down by t, gives the etched
        // look. XDrawRectangle covers one pixel more than the width it is given, so with t at 1
        // the grey ends at x + width - 2 and the white at x + width - 1, still inside the box.
        XDrawRectangle(d, w, gc, ox + x, oy + mid, static_cast<unsigned>(width - 2 * t),
                       static_cast<unsigned>(height - (mid - y) - 2 * t));
        XSetForeground(d, gc, 0xFFFFFF);
        XDrawRectangle(d, w, gc, ox + x + t, oy + mid + t, static_cast<unsigned>(width - 2 * t),
                       static_cast<unsigned>(height - (mid - y) - 2 * t));
        const int tw = textWidth(kFrame, caption);
        // Wipes a gap in the top line for the caption, so it must come after the rectangles and
        // before the text. At 96 DPI a caption 100 wide gets a patch from 7 to 111 and text from 9
        // to 109, two pixels clear on each side.
        fill(0xC0C0C0, x + metric(7), y, tw + metric(4), fonts[kFrame]->ascent + 2);
        text(kFrame, x + metric(9), y + fonts[kFrame]->ascent, caption);
    }
    void option(int x, int y, int width, int height, const char* caption) {
        // Despite its name, r is the diameter of the button's circle.
        const int r = metric(12);
        const int cy = y + (height - r) / 2;
        fill(0xC0C0C0, x, y, width, height);
        // From here x and y are window coordinates, for the raw Xlib arcs. cy was worked out
        // before the shift, so it still needs oy, and the text call below takes ox and oy off
        // again because text adds them.
        x += ox;
        y += oy;
        XSetForeground(d, gc, 0xFFFFFF);
        XFillArc(d, w, gc, x, oy + cy, static_cast<unsigned>(r), static_cast<unsigned>(r), 0,
                 360 * 64);
        XSetForeground(d, gc, 0x808080);
        // X counts angles in 64ths of a degree, anticlockwise from three o'clock. Starting at 45
        // and sweeping 180 degrees shades the upper left half of the circle, which makes it look
        // sunken.
        XDrawArc(d, w, gc, x, oy + cy, static_cast<unsigned>(r), static_cast<unsigned>(r), 45 * 64,
                 180 * 64);
        XSetForeground(d, gc, 0x000000);
        XDrawArc(d, w, gc, x + 1, oy + cy + 1, static_cast<unsigned>(r - 2),
                 static_cast<unsigned>(r - 2), 45 * 64, 180 * 64);
        XftFont* f = fonts[kOption];
        text(kOption, x - ox + r + metric(5),
             y - oy + (height - (f->ascent + f->descent)) / 2 + f->ascent, caption);
    }
    // The window's own frame and its active caption bar, in the window's coordinates.
    void windowChrome(int width, int height, const char* title, XImage* icon) {
        namespace c = host::classic;
        const int line = chrome(c::kEdgeLine), border = chrome(c::kBorder);
        // bevel goes through fill, which adds ox and oy, so they are zeroed while the frame is
        // drawn from the window's corner. They must be put back before returning, or the client
        // area would be drawn over the frame.
        const int saved[2] = {ox, oy};
        ox = oy = 0;
        bevel(0, 0, width, height, Pixel(c::kHighlight), Pixel(c::kDarkShadow), Pixel(c::kLight),
              Pixel(c::kShadow));
        // The bevel takes two lines of the border and face grey fills the rest: a border of 4 with
        // lines of 1 leaves strips of 2. The four strips overlap at the corners, which does no
        // harm in one colour.
        const int edge = 2 * line, face = border - edge;
        const unsigned long grey = Pixel(c::kFace);
        fillWindow(grey, edge, edge, width - 2 * edge, face);
        fillWindow(grey, edge, height - border, width - 2 * edge, face);
        fillWindow(grey, edge, edge, face, height - 2 * edge);
        fillWindow(grey, width - border, edge, face, height - 2 * edge);
        const int barX = border, barY = border, barW = width - 2 * border;
        const int barH = chrome(c::kCaptionBar);
        fillWindow(grey, barX, barY + barH, barW, chrome(c::kCaptionGap));
        // One less than the width, so that the last column has i equal to span and sits at the
        // very end of the blend. The floor of 1 keeps a bar one pixel wide from giving a span of
        // 0.
        const int span = std::max(1, barW - 1);
        for (int i = 0; i < barW; ++i)
            fillWindow(Pixel(c::CaptionColourAt(c::kActiveCaption, i, span)), barX + i, barY, 1,
                       barH);
        const int iconSize = chrome(c::kIconSize);
        const int iconX = barX + chrome(c::kIconInset), iconY = barY + (barH - iconSize) / 2;
        XPutImage(d, w, gc, icon, 0, 0, iconX, iconY, static_cast<unsigned>(iconSize),
                  static_cast<unsigned>(iconSize));
        // The close box.
        const int closeW = chrome(c::kButtonWidth), closeH = chrome(c::kButtonHeight);
        const int closeX = barX + barW - chrome(c::kButtonInset) - closeW;
        const int closeY = barY + (barH - closeH) / 2;
        fillWindow(grey, closeX, closeY, closeW, closeH);
        bevel(closeX, closeY, closeW, closeH, Pixel(c::kHighlight), Pixel(c::kDarkShadow),
              Pixel(c::kLight), Pixel(c::kShadow));
        const int dot = chrome(1);
        // The cross is 8 cells wide and 7 high, each cell dot pixels square, and is centred as a
        // whole. A box of 16 by 14 with dot at 1 puts it 4 in and 3 down.
        const int crossX = closeX + (closeW - 8 * dot) / 2,
                  crossY = closeY + (closeH - 7 * dot) / 2;
        XSetForeground(d, gc, Pixel(c::kText));
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 8; ++col)
                if (kCross[row][col] == 'x')
                    XFillRectangle(d, w, gc, crossX + col * dot, crossY + row * dot,
                                   static_cast<unsigned>(dot), static_cast<unsigned>(dot));
        // The title, cut at the close box, in the bar's middle.
        const int indent = chrome(c::kTitleIndent);
        const int titleX = iconX + iconSize + indent, room = closeX - indent - titleX;
        XftFont* f = fonts[kCaption];
        const XRectangle clip{static_cast<short>(titleX), static_cast<short>(barY),
                              static_cast<unsigned short>(room), static_cast<unsigned short>(barH)};
        // The title calls Xft directly because text draws only in black. The clip stays on the
        // shared XftDraw until it is removed, so it has to go straight after the title or later
        // client text would be cut to the caption bar.
        XftDrawSetClipRectangles(draw, 0, 0, &clip, 1);
        XftDrawStringUtf8(
            draw, &white, f, titleX, barY + (barH - (f->ascent + f->descent)) / 2 + f->ascent,
            reinterpret_cast<const FcChar8*>(title), static_cast<int>(std::strlen(title)));
        XftDrawSetClip(draw, nullptr);
        ox = saved[0];
        oy = saved[1];
    }
};

// The picture over a plain colour (the face grey unless told), scaled by whole or nearest
// pixels as the density asks.
XImage* PictureImage(Display* d, const host::Picture& p, int width, int height,
                     host::classic::Rgb under = host::classic::kFace) {
    const int screen = DefaultScreen(d);
    // Allocated with malloc because the XImage takes the buffer over and XDestroyImage would
    // release it with free. Four bytes a pixel matches the 32-bit row padding and a depth stored
    // in 32 bits.
    auto* data = static_cast<char*>(std::malloc(static_cast<std::size_t>(width) * height * 4));
    XImage* image = XCreateImage(
        d, DefaultVisual(d, screen), static_cast<unsigned>(DefaultDepth(d, screen)), ZPixmap, 0,
        data, static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Nearest-pixel lookup: column 47 of a 48-wide copy of a 32-wide picture reads 47 * 32
            // / 48 = 31. As x stays below width, the index stays inside the source row.
            const std::uint32_t c =
                p.rgba[static_cast<std::size_t>(y * p.height / height) * p.width +
                       static_cast<std::size_t>(x * p.width / width)];
            const unsigned a = c & 0xFF;
            // Ordinary alpha blending, done here because XPutImage copies pixels without
            // transparency. An alpha of 255 keeps the picture and 0 the backing; 255 over 192 at
            // alpha 128 gives 57024 / 255 = 223.
            auto mix = [a](unsigned v, unsigned back) { return (v * a + back * (255 - a)) / 255; };
            XPutPixel(image, x, y,
                      (mix(c >> 24, under.r) << 16) | (mix((c >> 16) & 0xFF, under.g) << 8) |
                          mix((c >> 8) & 0xFF, under.b));
        }
    return image;
}

}  // namespace

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "bare_xft: cannot open display\n");
        return 1;
    }
    const int screen = DefaultScreen(d);
    Painter p{};
    p.d = d;
    p.dpi = Dpi(d);
    for (int i = 0; i < kFaceCount; ++i) {
        const Face& f = kFaces[i];
        // Sizes are cut down to whole pixels: 8 points at 96 DPI is 10.67 and becomes 10, while
        // 8.25 points is 11. The small addition stops a product that lands a hair under a whole
        // number from losing a pixel.
        const double size = std::floor(f.points * p.dpi / 72.0 + 1e-6);
        // The size is given in pixels, so that Xft applies no density of its own. The argument
        // list must end with the null pointer.
        p.fonts[i] = XftFontOpen(d, screen, XFT_FAMILY, XftTypeString, f.family, XFT_FAMILY,
                                 XftTypeString, f.fallback, XFT_WEIGHT, XftTypeInteger,
                                 f.bold ? XFT_WEIGHT_BOLD : XFT_WEIGHT_MEDIUM, XFT_PIXEL_SIZE,
                                 XftTypeDouble, size, XFT_ANTIALIAS, XftTypeBool, False, nullptr);
        if (!p.fonts[i]) return 1;
    }
    // The menu font's pixel size plus 9 scaled pixels: 10 + 9 = 19 at 96 DPI.
    const int menuH = static_cast<int>(std::floor(8 * p.dpi / 72.0 + 1e-6)) + p.metric(9);
    const int w = p.px(6690), h = menuH + p.px(5835);
    namespace classic = host::classic;
    p.ox = p.chrome(classic::kBorder);
    p.oy = p.chrome(classic::kCaptionTop);
    // p.oy covers the whole top, caption included, while p.ox serves for the left, right and
    // bottom borders.
    const int outerW = w + 2 * p.ox, outerH = h + p.oy + p.ox;
    Visual* visual = DefaultVisual(d, screen);
    Colormap colormap = DefaultColormap(d, screen);
    XRenderColor rc{0, 0, 0, 0xFFFF};
    XftColorAllocValue(d, visual, colormap, &rc, &p.black);
    const classic::Rgb& t = classic::kActiveCaption.text;
    // XRenderColor channels are 16 bits wide. Multiplying by 257 stretches a byte over the full
    // range, so 255 becomes 65535.
    XRenderColor rcWhite{static_cast<unsigned short>(t.r * 257),
                         static_cast<unsigned short>(t.g * 257),
                         static_cast<unsigned short>(t.b * 257), 0xFFFF};
    XftColorAllocValue(d, visual, colormap, &rcWhite, &p.white);

    // The tile as the window's background: the server repaints it, as the program's
    // background draws it.
    const host::Picture& tile = ui::TilePicture();
    const int tileSide = static_cast<int>(std::lround(tile.width * p.dpi / 96.0));
    p.w =
        XCreateSimpleWindow(d, RootWindow(d, screen), (DisplayWidth(d, screen) - outerW) / 2,
                            (DisplayHeight(d, screen) - outerH) / 2, static_cast<unsigned>(outerW),
                            static_cast<unsigned>(outerH), 0, 0, 0xC0C0C0);
    p.gc = XCreateGC(d, p.w, 0, nullptr);
    XImage* tileImage = PictureImage(d, tile, tileSide, tileSide);
    const Pixmap tilePixmap =
        XCreatePixmap(d, p.w, static_cast<unsigned>(tileSide), static_cast<unsigned>(tileSide),
                      static_cast<unsigned>(DefaultDepth(d, screen)));
    // The scaled tile is sent once and kept in a pixmap on the server, so filling with it at each
    // Expose transfers no image data.
    XPutImage(d, tilePixmap, p.gc, tileImage, 0, 0, 0, 0, static_cast<unsigned>(tileSide),
              static_cast<unsigned>(tileSide));
    // 555 twips less two double margins, which is 37 - 4 = 33 pixels at 96 DPI.
    const int iconSide = p.px(555) - 2 * p.metric(2);
    XImage* icon = PictureImage(d, ui::ErrorIcon32(), iconSide, iconSide);
    const int captionIconSide = p.chrome(classic::kIconSize);
    // Blended over the colour at the start of the caption's gradient, since the icon sits at the
    // bar's left end. Its side must match the iconSize that windowChrome copies.
    XImage* captionIcon = PictureImage(d, ui::ErrorIcon32(), captionIconSide, captionIconSide,
                                       classic::kActiveCaption.from);
    const char* const title = "Wuggle Errors v1.10.970806";

    XStoreName(d, p.w, title);
    // Events are selected before the window is mapped, so that the first Expose cannot be missed.
    XSelectInput(d, p.w, ExposureMask);
    p.draw = XftDrawCreate(d, p.w, visual, colormap);
    XMapWindow(d, p.w);

    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        // A non-zero count means more Expose events of the same batch follow. As the window is
        // redrawn whole, only the last one needs an answer.
        if (e.type != Expose || e.xexpose.count != 0) continue;
        p.windowChrome(outerW, outerH, title, captionIcon);
        // Menu bar.
        p.fill(0xC0C0C0, 0, 0, w, menuH);
        // Centres ascent plus descent in the bar and gives the baseline: a bar of 19 with ascent
        // 10 and descent 3 gives 13.
        const int menuBase = (menuH + p.fonts[kMenu]->ascent - p.fonts[kMenu]->descent) / 2;
        p.text(kMenu, p.metric(9), menuBase, "About");
        p.text(kMenu, p.metric(9) + p.textWidth(kMenu, "About") + p.metric(16), menuBase, "Help!");
        XSetForeground(d, p.gc, 0);
        // Underlines the A of "About" one pixel below the baseline. This is a raw Xlib call, so it
        // adds ox and oy itself.
        XDrawLine(d, p.w, p.gc, p.ox + p.metric(9), p.oy + menuBase + 1,
                  p.ox + p.metric(9) + p.textWidth(kMenu, "A"), p.oy + menuBase + 1);
        // The tile under everything else.
        XSetTile(d, p.gc, tilePixmap);
        XSetFillStyle(d, p.gc, FillTiled);
        // Anchors the pattern to the corner below the menu bar; by default it would start from the
        // window's corner, under the frame.
        XSetTSOrigin(d, p.gc, p.ox, p.oy + menuH);
        XFillRectangle(d, p.w, p.gc, p.ox, p.oy + menuH, static_cast<unsigned>(w),
                       static_cast<unsigned>(h - menuH));
        // The graphics context is shared with fillWindow and the arcs, so it must return to solid
        // or they would paint the tile instead of their colour.
        XSetFillStyle(d, p.gc, FillSolid);
        // Turns a control's place and size from twips to pixels and moves it below the menu bar.
        // The callback receives client coordinates, ready for the helpers but still without ox and
        // oy.
        auto at = [&](int left, int top, int width, int height, auto&& paint) {
            paint(p.px(left), menuH + p.px(top), p.px(width), p.px(height));
        };
        at(945, 135, 4830, 960, [&](int x, int y, int bw, int bh) {
            p.fill(0xC0C0C0, x, y, bw, bh);
            p.sunken(x, y, bw, bh);
            p.centred(kTitle, x, y, bw, bh,
                      {"Telmor's Wuggle Win 95 Error Generator", "v1.10.980130"});
        });
        for (int left : {180, 5895})
            at(left, 270, 600, 600, [&](int x, int y, int bw, int bh) {
                p.fill(0xC0C0C0, x, y, bw, bh);
                p.sunken(x, y, bw, bh);
                // XPutImage bypasses the helpers, hence the explicit p.ox and p.oy. The inset of
                // two margins keeps the icon off the bevel.
                XPutImage(d, p.w, p.gc, icon, 0, 0, p.ox + x + p.metric(2) * 2,
                          p.oy + y + p.metric(2) * 2, static_cast<unsigned>(iconSide),
                          static_cast<unsigned>(iconSide));
            });
        const int fx = p.px(135), fy = menuH + p.px(1215);
        p.fill(0xC0C0C0, fx, fy, p.px(6405), p.px(2895));
        p.frame(fx, fy, p.px(6405), p.px(2895), "Select a number array size");
        const char* sizes[] = {"Small (1 to 10)", "Medium (1 to 25)", "Large (1 to 50)",
                               "Extra Large (1 to 100)", "Super (1 to 1000)"};
        // Listed rather than computed because the spacing is uneven: the steps are 483 twips and
        // the last one is 486.
        const int sizeTops[] = {225, 708, 1191, 1674, 2160};
        for (int i = 0; i < 5; ++i)
            p.option(fx + p.px(135), fy + p.px(sizeTops[i]), p.px(3075), p.px(465), sizes[i]);
        // The second frame is placed relative to the first one's corner, so moving fx or fy
        // carries it and its options along.
        const int sx = fx + p.px(3285), sy = fy + p.px(450);
        p.frame(sx, sy, p.px(2940), p.px(2265), "Time between number generation");
        const char* periods[] = {"1/4 Second", "1/2 Second", "1 Second", "2 Seconds"};
        for (int i = 0; i < 4; ++i)
            p.option(sx + p.px(315), sy + p.px(225 + 495 * i), p.px(2040), p.px(420), periods[i]);
        at(180, 4185, 6360, 825, [&](int x, int y, int bw, int bh) {
            p.fill(0xC0C0C0, x, y, bw, bh);
            p.sunken(x, y, bw, bh);
            p.centred(kWarning, x, y, bw, bh,
                      {"Warning: Once you hit GO, get ready to make a", "hasty retreat!"});
        });
        // The first entry settles the list's element type as std::pair, and the second pair of
        // braces converts to it.
        for (auto [left, caption] : {std::pair{360, "Go for it!"}, {3600, "Enough! I Quit!"}})
            at(left, 5130, 2625, 585, [&](int x, int y, int bw, int bh) {
                p.fill(0xC0C0C0, x, y, bw, bh);
                p.raised(x, y, bw, bh);
                p.centred(kButton, x, y, bw, bh, {caption});
            });
        // Sends the finished drawing now instead of leaving it in Xlib's output buffer.
        XFlush(d);
    }
}
