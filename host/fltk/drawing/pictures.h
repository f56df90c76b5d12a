#pragma once

#include <FL/Fl_RGB_Image.H>

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "host/host.h"

namespace host::fltk {

// A picture's pixels at `factor` screen pixels per picture pixel (nearest neighbour), as RGB
// when every pixel is opaque and as RGBA otherwise. Row by row from the top left.
struct ScaledPixels {
    int width = 0, height = 0, depth = 3;
    std::vector<unsigned char> bytes;
};
ScaledPixels ScalePicture(const host::Picture& picture, double factor);

// The toolkit images of the pictures a run draws, made once each and kept: pictures live for
// the whole run, and every paint draws every tile anew.
class PictureImages {
  public:
    explicit PictureImages(double factor) : factor_(factor) {}
    ~PictureImages();
    PictureImages(const PictureImages&) = delete;
    PictureImages& operator=(const PictureImages&) = delete;
    Fl_RGB_Image* image(const host::Picture& picture);
    // An opaque picture's pixels in a pixmap on the X server (an Fl_Offscreen), made at its
    // first use inside a draw with the toolkit's own image drawing; 0 for a picture with
    // transparent pixels or none.
    unsigned long offscreen(const host::Picture& picture);
    // How many pictures have their images made.
    std::size_t made() const { return entries_.size(); }

  private:
    struct Entry {
        ScaledPixels pixels;
        std::unique_ptr<Fl_RGB_Image> image;
        unsigned long offscreen = 0;
    };
    double factor_;
    std::map<const host::Picture*, Entry> entries_;
};

}  // namespace host::fltk
