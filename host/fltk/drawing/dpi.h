#pragma once

// Twips above, pixels below: every length of a layout goes through one Scale, so that windows,
// fonts and pictures grow together on a denser display.

namespace host::fltk {

class Scale {
  public:
    explicit Scale(double dpi = 96.0);

    double dpi() const { return dpi_; }
    // A length in twips as whole pixels, rounded to nearest.
    int px(double twips) const;
    // Whole pixels back in twips: 15 per pixel at 96 DPI.
    double twips(int pixels) const;
    // A font size in points as a pixel height: the whole pixels it takes at 96 DPI (rounded
    // down), in proportion to this density, so that every text keeps its width to its
    // window's. Rounded down where the proportion is not whole.
    int fontPx(double points) const;
    // A length designed in pixels at 96 DPI (a bevel, a margin) on this display; at least 1.
    int metric(int pixelsAt96) const;
    // How many screen pixels one picture pixel covers.
    double pictureFactor() const { return dpi_ / 96.0; }

  private:
    double dpi_;
};

// The densest display the windows are made for: five times the classic 96 DPI, past the
// densest monitors and laptops. A server that claims more (a desktop setting of 2400, a
// screen of a millimetre) would make windows of many thousand pixels a side.
constexpr double kMostDpi = 480.0;

// A display reports its density with a little noise (millimetres are whole numbers): a
// 96 DPI screen can come out as 95.9. Whole DPI keeps 15 twips per pixel exact there; an
// unusable value (zero, negative, NaN, under 24) falls back to 96, one past kMostDpi is
// capped to it.
double SnapDpi(double measured);

// Whether SnapDpi caps this density.
bool DpiCapped(double measured);

}  // namespace host::fltk
