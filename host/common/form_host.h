#pragma once

// The calls on one window, passed from its id to the backend's own window for that form. A
// backend's host derives from FormHost over its form window, hands each window it makes to
// adopt(), and answers itself only the calls that are not about one window. So a new call on
// a window is one line here and one method of each backend's form window.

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

    void setControlCaption(WindowId w, const std::string& control,
                           const std::string& caption) override {
        form(w).setControlCaption(control, caption);
    }
    void setEnabled(WindowId w, const std::string& control, bool enabled) override {
        form(w).setEnabled(control, enabled);
    }
    void setControlVisible(WindowId w, const std::string& control, bool visible) override {
        form(w).setControlVisible(control, visible);
    }
    void setFocus(WindowId w, const std::string& control) override { form(w).setFocus(control); }
    bool isSelected(WindowId w, const std::string& optionButton) override {
        return form(w).isSelected(optionButton);
    }
    double controlWidth(WindowId w, const std::string& control) override {
        return form(w).controlWidth(control);
    }
    double controlHeight(WindowId w, const std::string& control) override {
        return form(w).controlHeight(control);
    }

    void setTimerInterval(WindowId w, const std::string& timer, int milliseconds) override {
        form(w).setTimerInterval(timer, milliseconds);
    }
    void setTimerEnabled(WindowId w, const std::string& timer, bool enabled) override {
        form(w).setTimerEnabled(timer, enabled);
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
