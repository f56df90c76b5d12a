#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "ui/controls.h"

namespace ui {

class Program;

// What a handler answers: a click of a command button or menu item, or a timer's tick.
enum class Event { Click, Tick };

// One row of a form's handler table: one of the form's own controls that raises an event,
// and what runs when it does. Only the kinds that raise one make a row.
struct Handler {
    Handler(const CommandButton& button, std::function<void()> run);
    Handler(const MenuItem& item, std::function<void()> run);
    Handler(const Timer& timer, std::function<void()> run);

    const Form* form;
    const char* control;
    Event event;
    std::function<void()> run;
};

// One window of the program. load() makes the native window, hidden, and runs the load
// handler; from then on the window lives until the program ends and is only shown and hidden.
class Form : public host::WindowEvents {
  public:
    Form(Program& program, const host::FormDesign& layout);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Does nothing for a form already loaded. Before the window is made, each of the form's
    // controls is found in the layout by its name: one that is not there, or is there as
    // another kind, ends the program as an unknown name does on every host. Once the window
    // is made, each is bound to its id before the load handler runs.
    void load();
    bool loaded() const { return window_.has_value(); }
    // The native window; the form must have been loaded.
    host::WindowId window() const;
    const host::FormDesign& layout() const { return layout_; }
    // The form's controls, in the order they were made; the whole of what its code can
    // hand the host.
    const std::vector<Control*>& controls() const { return controls_; }

    void onClick(const std::string& control) final;
    void onTick(const std::string& timer) final;
    // A window that paints nothing leaves its background to the platform; one with no close
    // handler lets the request pass: the dialogs have no control box, so a close request from
    // the window manager is not theirs to grant.
    void onPaint(host::Canvas&) override {}
    void onCloseRequest() override {}
    // A window that someone else destroyed comes back as it was.
    void onDestroyed() override;

  protected:
    // Called once by each form's constructor; every row's control must be the form's own.
    void attach(std::vector<Handler> handlers);
    virtual void Form_Load() {}

    Program& program_;
    host::Host& host_;

  private:
    friend class Control;
    friend class MenuItem;
    void enlist(Control& control);
    void enlist(MenuItem& item);
    void dispatch(const std::string& control, Event event);

    const host::FormDesign& layout_;
    std::vector<Handler> handlers_;
    std::vector<Control*> controls_;
    std::vector<const MenuItem*> menuItems_;
    std::optional<host::WindowId> window_;
};

// Puts a window's outer rectangle in the middle of the screen. The arithmetic is single
// precision, and a screen smaller than the window gives a negative edge that stays negative.
void CentreOnScreen(host::Host& host, host::WindowId window);

}  // namespace ui
