#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"

namespace ui {

class Program;

// What a handler answers: a click of a command button or menu item, or a timer's tick.
enum class Event { Click, Tick };

// One row of a form's handler table: the control of its layout and the event it handles.
struct Handler {
    std::string control;
    Event event;
    std::function<void()> run;
};

// A name of a layout that a form's code hands to the host, and the kind of call it goes to.
// The code passes `name` from here, never a literal of its own, so that the form's list of
// the names it uses is the whole of them.
struct HostName {
    const host::FormDesign& (*layout)();  // the layout that holds it: the form's own or another's
    const char* name;
    host::NameKind kind;
};

// One window of the program. load() makes the native window, hidden, and runs the load
// handler; from then on the window lives until the program ends and is only shown and hidden.
class Form : public host::WindowEvents {
  public:
    Form(Program& program, const host::FormDesign& layout);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Does nothing for a form already loaded. Before the window is made, every row of the
    // handler table is checked against the layout, and every name the form's code hands to
    // the host against the layout that holds it: a name that is not there, or not of a kind
    // its event or call can take, ends the program as an unknown name does on every host.
    void load();
    bool loaded() const { return window_.has_value(); }
    // The native window; the form must have been loaded.
    host::WindowId window() const;
    const host::FormDesign& layout() const { return layout_; }
    // The names the form's code hands to the host, as its constructor listed them.
    const std::vector<HostName>& names() const { return names_; }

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
    // Called once by each form's constructor.
    void attach(std::vector<Handler> handlers);
    void uses(std::vector<HostName> names);
    virtual void Form_Load() {}

    Program& program_;
    host::Host& host_;

  private:
    void dispatch(const std::string& control, Event event);

    const host::FormDesign& layout_;
    std::vector<Handler> handlers_;
    std::vector<HostName> names_;
    std::optional<host::WindowId> window_;
};

// Puts a window's outer rectangle in the middle of the screen. The arithmetic is single
// precision, and a screen smaller than the window gives a negative edge that stays negative.
void CentreOnScreen(host::Host& host, host::WindowId window);

}  // namespace ui
