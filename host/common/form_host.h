#pragma once

// The calls on one window, passed from its id, or a control's id, to the backend's own window
// for that form, which reaches the control by its row. A backend's host derives from FormHost
// over its form window, hands each window it makes to adopt(), and answers itself only the
// calls that are not about one window. So a new call on a window is one line here and one
// method of each backend's form window.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/common/running_host.h"

namespace host {

template <class Window>
class FormHost : public RunningHost {
  public:
    // The window behind an id; one that createWindow never returned ends the program.
    Window& form(WindowId w) const {
        if (w < 1 || static_cast<std::size_t>(w) > forms_.size())
            NoSuch(NameKind::Window, std::to_string(w), "");
        return *forms_[static_cast<std::size_t>(w) - 1];
    }
    // Every window made so far, in the order of their ids.
    const std::vector<std::unique_ptr<Window>>& forms() const { return forms_; }

    void show(WindowId w) override { form(w).show(); }
    void hide(WindowId w) override { form(w).hide(); }
    bool isVisible(WindowId w) override { return form(w).isVisible(); }
    void setCaption(WindowId w, const std::string& caption) override {
        form(w).setCaption(caption);
    }
    void setLeft(WindowId w, double twips) override { form(w).setLeft(twips); }
    void setTop(WindowId w, double twips) override { form(w).setTop(twips); }
    void setHeight(WindowId w, double twips) override { form(w).setHeight(twips); }
    double left(WindowId w) override { return form(w).left(); }
    double top(WindowId w) override { return form(w).top(); }
    double width(WindowId w) override { return form(w).width(); }
    double height(WindowId w) override { return form(w).height(); }

    void setControlCaption(ControlId c, const std::string& caption) override {
        form(c.window).setControlCaption(c.row, caption);
    }
    void setEnabled(ControlId c, bool enabled) override {
        form(c.window).setEnabled(c.row, enabled);
    }
    void setControlVisible(ControlId c, bool visible) override {
        form(c.window).setControlVisible(c.row, visible);
    }
    void setFocus(ControlId c) override { form(c.window).setFocus(c.row); }
    bool isSelected(ControlId c) override { return form(c.window).isSelected(c.row); }
    double controlWidth(ControlId c) override { return form(c.window).controlWidth(c.row); }
    double controlHeight(ControlId c) override { return form(c.window).controlHeight(c.row); }

    void setTimerInterval(ControlId c, int milliseconds) override {
        form(c.window).setTimerInterval(c.row, milliseconds);
    }
    void setTimerEnabled(ControlId c, bool enabled) override {
        form(c.window).setTimerEnabled(c.row, enabled);
    }

  protected:
    WindowId adopt(std::unique_ptr<Window> window) {
        forms_.push_back(std::move(window));
        return static_cast<WindowId>(forms_.size());
    }
    // For a host whose windows use what it holds itself: they go first, from its destructor.
    void destroyWindows() { forms_.clear(); }

  private:
    std::vector<std::unique_ptr<Window>> forms_;
};

}  // namespace host
