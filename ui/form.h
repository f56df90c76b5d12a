#pragma once

#include <optional>
#include <string>

#include "host/host.h"

namespace ui {

class Program;

// One window of the program. The native window is made the first time anything refers to it,
// and its load handler has run by the time that first reference returns; from then on the
// window lives until the program ends and is only shown and hidden.
class Form : public host::WindowEvents {
  public:
    Form(Program& program, const host::FormSpec& layout);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    host::WindowId window();
    bool loaded() const { return window_.has_value(); }
    const host::FormSpec& layout() const { return layout_; }

    // A window with no handler for an event lets it pass: the dialogs have no control box, so
    // a close request from the window manager is not theirs to grant.
    void onClick(const std::string&) override {}
    void onTick(const std::string&) override {}
    void onPaint() override {}
    void onCloseRequest() override {}
    // A window that someone else destroyed comes back as it was.
    void onDestroyed() override;

  protected:
    virtual void Form_Load() {}

    Program& program_;
    host::Host& host_;

  private:
    const host::FormSpec& layout_;
    std::optional<host::WindowId> window_;
};

// Puts a window's outer rectangle in the middle of the screen. The arithmetic is single
// precision, and a screen smaller than the window gives a negative edge that stays negative.
void CentreOnScreen(host::Host& host, host::WindowId window);

}  // namespace ui
