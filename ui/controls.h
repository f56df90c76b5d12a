#pragma once

// The controls of a form as its code reaches them. Each is a member of its form, made with
// the name its row has in the form's layout, written once there; the form binds every one to
// the host's id for it when it loads, checking the row's kind, and from then on a call goes
// to the host by that id. Each kind shows only the calls a control of that kind takes, so a
// call on the wrong kind does not compile: a label cannot be enabled, a timer has no caption.

#include <string>

#include "host/host.h"

namespace ui {

class Form;

// What every kind is bound by: the form it belongs to, its name and kind, and once the form
// has loaded, its id.
class Control {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const char* name() const { return name_; }
    host::ControlKind kind() const { return kind_; }
    const Form& form() const { return form_; }

  protected:
    Control(Form& form, const char* name, host::ControlKind kind);
    ~Control() = default;

    // The calls of the host on a control; each kind makes public those it takes.
    void setCaption(const std::string& caption);
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    void setFocus();
    double width() const;  // twips
    double height() const;
    // The id the form bound; the form must have been loaded.
    host::ControlId id() const;
    host::Host& host() const;

  private:
    friend class Form;

    Form& form_;
    const char* name_;
    host::ControlKind kind_;
    int row_ = -1;  // in the form's layout, once bound
    host::ControlId id_;
};

class Label : public Control {
  public:
    Label(Form& form, const char* name) : Control(form, name, host::ControlKind::Label) {}
    using Control::height;
    using Control::setCaption;
    using Control::setVisible;
    using Control::width;
};

class Frame : public Control {
  public:
    Frame(Form& form, const char* name) : Control(form, name, host::ControlKind::Frame) {}
    using Control::height;
    using Control::setCaption;
    using Control::setVisible;
    using Control::width;
};

class CommandButton : public Control {
  public:
    CommandButton(Form& form, const char* name)
        : Control(form, name, host::ControlKind::CommandButton) {}
    using Control::height;
    using Control::setCaption;
    using Control::setEnabled;
    using Control::setFocus;
    using Control::setVisible;
    using Control::width;
};

class OptionButton : public Control {
  public:
    OptionButton(Form& form, const char* name)
        : Control(form, name, host::ControlKind::OptionButton) {}
    using Control::height;
    using Control::setCaption;
    using Control::setEnabled;
    using Control::setFocus;
    using Control::setVisible;
    using Control::width;
    bool isSelected() const;
};

class PictureBox : public Control {
  public:
    PictureBox(Form& form, const char* name) : Control(form, name, host::ControlKind::PictureBox) {}
    using Control::height;
    using Control::setFocus;
    using Control::setVisible;
    using Control::width;
};

class Image : public Control {
  public:
    Image(Form& form, const char* name) : Control(form, name, host::ControlKind::Image) {}
    using Control::height;
    using Control::setVisible;
    using Control::width;
};

// A row of the layout but no control on the screen: it only ticks.
class Timer : public Control {
  public:
    Timer(Form& form, const char* name) : Control(form, name, host::ControlKind::Timer) {}
    // 0 delivers nothing.
    void setInterval(int milliseconds);
    // Cleared, the ticks stop; set, they resume.
    void setEnabled(bool enabled);
};

// An item of the form's menu. The host is never handed one; it only clicks.
class MenuItem {
  public:
    MenuItem(Form& form, const char* name);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const char* name() const { return name_; }
    const Form& form() const { return form_; }

  private:
    Form& form_;
    const char* name_;
};

}  // namespace ui
