#pragma once

// The host interface realised on FLTK 1.3 and X11. It turns any layout it is given into
// real windows and knows nothing of what the forms mean.

#include <FL/Fl_Menu_Bar.H>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/fltk/display.h"
#include "host/fltk/dpi.h"
#include "host/fltk/fonts.h"
#include "host/fltk/pictures.h"
#include "host/fltk/tiled_draws.h"
#include "host/fltk/widgets.h"
#include "host/fltk/window_manager.h"
#include "host/host.h"

namespace host::fltk {

class FltkHost : public host::Host {
  public:
    // The display must be open (OpenDisplay). `random` outlives the host.
    explicit FltkHost(core::RandomSource& random);
    ~FltkHost() override;
    FltkHost(const FltkHost&) = delete;
    FltkHost& operator=(const FltkHost&) = delete;

    // Serves events until end().
    int run();

    core::BoxAnswer messageBox(const std::string& text, core::BoxStyle style,
                               const std::string& title) override;
    core::RandomSource& random() override { return random_; }
    unsigned windowsDirectory(char* buffer, unsigned size) override;
    double screenWidth() override;
    double screenHeight() override;

    host::WindowId createWindow(const host::FormSpec& design, host::WindowEvents& events) override;
    void show(host::WindowId w) override;
    void hide(host::WindowId w) override;
    bool isVisible(host::WindowId w) override;
    void setCaption(host::WindowId w, const std::string& caption) override;
    void setLeft(host::WindowId w, double twips) override;
    void setTop(host::WindowId w, double twips) override;
    void setHeight(host::WindowId w, double twips) override;
    double left(host::WindowId w) override;
    double top(host::WindowId w) override;
    double width(host::WindowId w) override;
    double height(host::WindowId w) override;

    void setControlCaption(host::WindowId w, const std::string& control,
                           const std::string& caption) override;
    void setEnabled(host::WindowId w, const std::string& control, bool enabled) override;
    void setControlVisible(host::WindowId w, const std::string& control, bool visible) override;
    void setFocus(host::WindowId w, const std::string& control) override;
    bool isSelected(host::WindowId w, const std::string& optionButton) override;
    double controlWidth(host::WindowId w, const std::string& control) override;
    double controlHeight(host::WindowId w, const std::string& control) override;

    void setTimerInterval(host::WindowId w, const std::string& timer, int milliseconds) override;
    void setTimerEnabled(host::WindowId w, const std::string& timer, bool enabled) override;

    [[noreturn]] void end() override;

    // The native side of a window and its controls, as a person at the screen finds them.
    FormWindow* nativeWindow(host::WindowId w);
    Fl_Widget* nativeControl(host::WindowId w, const std::string& control);
    const Scale& scale() const { return scale_; }

  private:
    class PaintCanvas;
    struct Timer;
    struct MenuItem;
    struct Window;

    Window& win(host::WindowId w);
    Control* control(host::WindowId w, const std::string& name);
    // Only while the window paints; the canvas handed to its paint handler comes here.
    void drawPicture(host::WindowId w, const host::Picture& picture, double x, double y);
    FrameExtents frameOf(Window& w);
    FrameExtents expectedFrame();
    void frameChanged(Window& w);
    static int onSystemEvent(void* event, void* data);
    void place(Window& w);
    void openFaces(Window& w);
    void watch(Window& w);
    void arm(Timer& t);
    static void onTimer(void* data);
    static void settlePosition(void* data);

    core::RandomSource& random_;
    Scale scale_;
    FontTable fonts_;
    PictureImages images_;
    TiledDraws tiles_;
    std::optional<FrameExtents> expectedFrame_;  // the frame last seen, or asked for
    unsigned long askedManager_ = 0;             // the window manager last asked

    std::vector<std::unique_ptr<Window>> windows_;
};

}  // namespace host::fltk
