#include "host/win32/form_window.h"

#include <algorithm>

#include "host/win32/caption.h"
#include "host/win32/classic_look.h"
#include "host/win32/control_drawing.h"
#include "host/win32/dpi.h"
#include "host/win32/text.h"

namespace host::win32 {
namespace {

constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which keys send
constexpr const wchar_t* kContainerClass = L"Wuggle.Container";

void RegisterClassOnce(const std::wstring& name, WNDPROC proc, HICON icon) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, name.c_str(), &existing)) return;
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = proc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    cls.hIcon = icon;
    cls.lpszClassName = name.c_str();
    RegisterClassExW(&cls);
}

bool HasWindow(ControlKind kind) {
    return kind != ControlKind::Image && kind != ControlKind::Timer;
}

bool IsContainer(ControlKind kind) {
    return kind == ControlKind::Frame || kind == ControlKind::PictureBox;
}

// A caption as a control shows it: "&" marks the access key only where the design says so.
std::wstring ButtonText(const ControlDesign& design, const std::string& caption) {
    const std::wstring shown = DisplayText(caption);
    return design.accessKey ? shown : LiteralAmpersands(shown);
}

// The menu bar with one command per item, on the classic face; null for a form without one.
HMENU MakeMenu(const std::vector<MenuItemDesign>& items) {
    if (items.empty()) return nullptr;
    HMENU menu = CreateMenu();
    for (std::size_t i = 0; i < items.size(); ++i)
        AppendMenuW(menu, MF_STRING, kFirstMenuId + i, Widen(items[i].caption).c_str());
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_BACKGROUND;
    info.hbrBack = look::FaceBrush();
    SetMenuInfo(menu, &info);
    return menu;
}

}  // namespace

FormWindow::FormWindow(const FormDesign& design, WindowEvents& events, PictureCache& pictures)
    : design_(design), events_(events), pictures_(pictures) {
    surface_.form = this;
    HICON programIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    const std::wstring className = Widen("Wuggle." + design_.name);
    RegisterClassOnce(className, WindowProc, programIcon);
    RegisterClassOnce(kContainerClass, WindowProc, nullptr);

    if (design_.back) back_ = CreateSolidBrush(Ref(*design_.back));
    makeRecords();
    createFrame(className, MakeMenu(design_.menu));
    createControls(nullptr);
    layout(true);
    setIcons();
}

// The big and the small icon at the sizes the system asks for at the window's DPI (32 and 16
// pixels at 96 DPI, 64 and 32 at 192): the design's own picture where it is of that size, else
// the program's icon, which holds a picture drawn for each of those sizes from the same pixels.
void FormWindow::setIcons() {
    auto make = [&](int size) {
        if (design_.icon && design_.icon->width == size && design_.icon->height == size)
            return MakeIcon(*design_.icon);
        HICON icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        return icon || !design_.icon ? icon : MakeIcon(*design_.icon);
    };
    HICON big = make(MetricAt(SM_CXICON, dpi_));
    HICON small = make(MetricAt(SM_CXSMICON, dpi_));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
    bigIcon_ = big;
    smallIcon_ = small;
}

// One record per control of the layout, in the layout's order, each tied to its container.
void FormWindow::makeRecords() {
    for (std::size_t i = 0; i < design_.controls.size(); ++i) {
        auto control = std::make_unique<Control>();
        control->design = design_.controls[i];
        control->id = kFirstControlId + static_cast<int>(i);
        control->visible = control->design.visible;
        control->surface = Surface{this, control.get()};
        if (control->design.back) control->back = CreateSolidBrush(Ref(*control->design.back));
        byName_[control->design.name] = control.get();
        controls_.push_back(std::move(control));
    }
    for (auto& control : controls_) {
        if (control->design.container.empty()) continue;
        Control* container = find(control->design.container);
        RequireRow(NameKind::Container, container ? &container->design : nullptr,
                   control->design.container, design_.name);
        control->parent = container;
    }
}

// The top-level window, hidden, its client area of the designed size at the system's DPI.
void FormWindow::createFrame(const std::wstring& className, HMENU menu) {
    // Every form draws its own frame and caption bar (caption.h); a form with a control box has
    // the window menu, and a button on the taskbar as a captioned window has.
    buttons_ = CaptionButtons{design_.controlBox, design_.controlBox, !design_.menu.empty()};
    for (const MenuItemDesign& item : design_.menu) menuTexts_.push_back(Widen(item.caption));
    style_ = WS_CLIPCHILDREN | WS_POPUP | (design_.controlBox ? WS_SYSMENU : 0);
    exStyle_ = WS_EX_CONTROLPARENT | (design_.controlBox ? WS_EX_APPWINDOW : 0);
    dpi_ = SystemDpi();
    clientHeightTwips_ = design_.clientHeight;
    RECT outer{0, 0, TwipsToPixels(design_.clientWidth, dpi_),
               TwipsToPixels(design_.clientHeight, dpi_)};
    AdjustForDpi(&outer, style_, false, exStyle_, dpi_);
    const RECT chrome = CaptionChrome(dpi_, buttons_);
    outer.right += chrome.left + chrome.right;
    outer.bottom += chrome.top + chrome.bottom;
    hwnd_ = CreateWindowExW(exStyle_, className.c_str(), Widen(design_.caption).c_str(), style_,
                            CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                            outer.bottom - outer.top, nullptr, menu, GetModuleHandleW(nullptr),
                            &surface_);
    dpi_ = WindowDpi(hwnd_);
    look::Unthemed(hwnd_);
}

FormWindow::~FormWindow() {
    destroying_ = true;
    if (hwnd_) DestroyWindow(hwnd_);
    for (auto& control : controls_)
        if (control->back) DeleteObject(control->back);
    if (back_) DeleteObject(back_);
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

// Within a container, the controls come in the order of their tab index; labels come last so
// that every windowed control stands in front of them, as they are drawn on the surface.
void FormWindow::createControls(Control* container) {
    std::vector<Control*> children;
    for (auto& control : controls_)
        if (control->parent == container && HasWindow(control->design.kind))
            children.push_back(control.get());
    auto rank = [](const Control* c) {
        const bool label = c->design.kind == ControlKind::Label;
        const int tab = c->design.tabIndex < 0 ? 1 << 30 : c->design.tabIndex;
        return std::make_pair(label, tab);
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](const Control* a, const Control* b) { return rank(a) < rank(b); });
    bool previousWasOption = false;
    for (Control* child : children) {
        const bool option = child->design.kind == ControlKind::OptionButton;
        // Each run of option buttons is one group for the arrow keys; Tab enters it once.
        const bool startsGroup = !option || !previousWasOption;
        createControl(*child, startsGroup ? WS_GROUP | (option ? WS_TABSTOP : 0) : 0);
        previousWasOption = option;
        if (IsContainer(child->design.kind)) createControls(child);
    }
}

void FormWindow::createControl(Control& control, DWORD group) {
    const ControlDesign& design = control.design;
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | group | (design.visible ? WS_VISIBLE : 0);
    DWORD exStyle = 0;
    const wchar_t* cls = L"BUTTON";
    std::wstring text;
    void* param = nullptr;
    switch (design.kind) {
        case ControlKind::Label:
            cls = L"STATIC";
            style |= (design.align == Align::Center ? SS_CENTER : SS_LEFT) |
                     (design.accessKey ? 0 : SS_NOPREFIX);
            text = DisplayText(design.caption);
            break;
        // Buttons are drawn by the form itself (WM_DRAWITEM), in the classic look.
        case ControlKind::CommandButton:
            style |= BS_OWNERDRAW | (design.tabIndex >= 0 ? WS_TABSTOP : 0);
            text = ButtonText(design, design.caption);
            break;
        case ControlKind::OptionButton:
            style |= BS_OWNERDRAW;
            text = ButtonText(design, design.caption);
            break;
        // A picture box is a control of its own that takes the focus; a frame is a container
        // that keyboard navigation enters.
        case ControlKind::PictureBox:
            cls = kContainerClass;
            style |= WS_CLIPCHILDREN | (design.tabIndex >= 0 ? WS_TABSTOP : 0);
            param = &control.surface;
            break;
        case ControlKind::Frame:
            cls = kContainerClass;
            style |= WS_CLIPCHILDREN;
            exStyle |= WS_EX_CONTROLPARENT;
            param = &control.surface;
            break;
        default:
            return;
    }
    if (design.kind != ControlKind::Frame) {
        // With the 3D look a single border is sunken as well, and as wide.
        if (design.border != Border::None) exStyle |= WS_EX_CLIENTEDGE;
    }
    // Made where it goes, so that placing it after is no move at all.
    const RECT r = controlRect(control);
    control.hwnd = CreateWindowExW(
        exStyle, cls, text.c_str(), style, r.left, r.top, r.right - r.left, r.bottom - r.top,
        containerHandle(control.parent), reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
        GetModuleHandleW(nullptr), param);
    // The system's classes are the classic ones here, with no visual style to take off (the
    // program asks for no newer common controls); only the form itself is given no style.
    if (design.kind == ControlKind::OptionButton ||
        (design.kind == ControlKind::Label && design.border == Border::FixedSingle)) {
        SetWindowLongPtrW(control.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
        control.systemProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            control.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProc)));
    }
}

// Every length follows the DPI; the edges are rounded, not the sizes, so that controls that
// meet in the design still meet on the screen.
RECT FormWindow::controlRect(const Control& control) const {
    const ControlDesign& s = control.design;
    return RECT{TwipsToPixels(s.left, dpi_), TwipsToPixels(s.top, dpi_),
                TwipsToPixels(s.left + s.width, dpi_), TwipsToPixels(s.top + s.height, dpi_)};
}

// Controls just made were made where they go, in a window not yet shown: they only take
// their fonts, and nothing is drawn again for it.
void FormWindow::layout(bool justMade) {
    clientHeightPx_ = TwipsToPixels(clientHeightTwips_, dpi_);
    setClientSize(TwipsToPixels(design_.clientWidth, dpi_), clientHeightPx_);
    for (auto& control : controls_) {
        if (!control->hwnd) continue;
        if (!justMade) {
            const RECT r = controlRect(*control);
            RECT now{};
            GetWindowRect(control->hwnd, &now);
            MapWindowPoints(HWND_DESKTOP, containerHandle(control->parent),
                            reinterpret_cast<POINT*>(&now), 2);
            if (!EqualRect(&now, &r))
                SetWindowPos(control->hwnd, nullptr, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        SendMessageW(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont(*control)),
                     !justMade);
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// A label's lines that are meant to fit it must not wrap: its font is narrowed until they fit.
HFONT FormWindow::controlFont(const Control& control) {
    const ControlDesign& design = control.design;
    if (design.kind != ControlKind::Label) return fonts_.get(design.font, dpi_);
    RECT client{};
    GetClientRect(control.hwnd, &client);
    return fonts_.fitted(design.font, dpi_, client.right, DisplayText(design.caption));
}

void FormWindow::setClientSize(int width, int height) {
    RECT outer{0, 0, width, height};
    AdjustForDpi(&outer, style_, false, exStyle_, dpi_);
    const RECT chrome = CaptionChrome(dpi_, buttons_);
    outer.right += chrome.left + chrome.right;
    outer.bottom += chrome.top + chrome.bottom;
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, flags);
    // A menu bar that wraps, or a frame the estimate got wrong: measure and correct once.
    RECT client{};
    GetClientRect(hwnd_, &client);
    const int dw = width - client.right, dh = height - client.bottom;
    if (dw != 0 || dh != 0) {
        SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left + dw,
                     outer.bottom - outer.top + dh, flags);
    }
}

void FormWindow::setHeight(double twips) {
    // The outer height as Windows measures it: what caption, border and menu bar take now is
    // read off the window, and the client area gets the rest.
    RECT outer{}, client{};
    GetWindowRect(hwnd_, &outer);
    GetClientRect(hwnd_, &client);
    const int chromePx = (outer.bottom - outer.top) - client.bottom;
    clientHeightPx_ = std::max(0, TwipsToPixels(twips, dpi_) - chromePx);
    clientHeightTwips_ = PixelsToTwips(clientHeightPx_, dpi_);
    setClientSize(client.right, clientHeightPx_);
}

RECT FormWindow::outerRect() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return r;
}

void FormWindow::moveTo(int x, int y) {
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::setLeft(double twips) {
    moveTo(TwipsToPixels(twips, dpi_), outerRect().top);
}

void FormWindow::setTop(double twips) {
    moveTo(outerRect().left, TwipsToPixels(twips, dpi_));
}

double FormWindow::left() const {
    return PixelsToTwips(outerRect().left, dpi_);
}

double FormWindow::top() const {
    return PixelsToTwips(outerRect().top, dpi_);
}

double FormWindow::width() const {
    const RECT r = outerRect();
    return PixelsToTwips(r.right - r.left, dpi_);
}

double FormWindow::height() const {
    const RECT r = outerRect();
    return PixelsToTwips(r.bottom - r.top, dpi_);
}

HWND FormWindow::containerHandle(const Control* container) const {
    return container ? container->hwnd : hwnd_;
}

FormWindow::Control* FormWindow::find(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

FormWindow::Control& FormWindow::at(int row, NameKind wanted) const {
    RowFor(wanted, design_, row);
    return *controls_[static_cast<std::size_t>(row)];
}

FormWindow::Control* FormWindow::findByHandle(HWND hwnd) const {
    if (!hwnd) return nullptr;
    for (auto& control : controls_)
        if (control->hwnd == hwnd) return control.get();
    return nullptr;
}

HWND FormWindow::controlHandle(const std::string& control) const {
    Control* c = find(control);
    return c ? c->hwnd : nullptr;
}

// Shown whole. A layered window stays off the screen until its attributes are set, while it
// and its controls are painted as any shown window is; and the form's first paint draws every
// control into its own back buffer too, so that the controls, each painting itself after it,
// put no new pixel on the screen. Without this they would come up one by one over the form.
// Once that first picture is on the screen the window is layered no more: a layered window is
// one that a window manager under Wine does not frame and that Windows composes apart.
void FormWindow::show() {
    shownByProgram_ = true;
    appearing_ = !IsWindowVisible(hwnd_);
    // Above every window that is not topmost, for as long as it is shown.
    if (design_.keptInSight)
        SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (appearing_) setLayered(true);
    ShowWindow(hwnd_, SW_SHOW);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & WS_EX_LAYERED) {
        SetLayeredWindowAttributes(hwnd_, 0, 255, LWA_ALPHA);
        // Wine draws the window anew once its attributes are set: the form first again.
        appearing_ = true;
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        setLayered(false);
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void FormWindow::setLayered(bool layered) {
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
    const LONG_PTR wanted = layered ? style | WS_EX_LAYERED : style & ~WS_EX_LAYERED;
    if (wanted != style) SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, wanted);
}

void FormWindow::hide() {
    shownByProgram_ = false;
    ShowWindow(hwnd_, SW_HIDE);
    if (design_.keptInSight)
        SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    setLayered(false);
}

void FormWindow::setCaption(const std::string& caption) {
    design_.caption = caption;
    SetWindowTextW(hwnd_, Widen(caption).c_str());
}

void FormWindow::setControlCaption(int row, const std::string& caption) {
    Control* c = &at(row);
    c->design.caption = caption;
    if (c->design.kind == ControlKind::Frame) {
        InvalidateRect(c->hwnd, nullptr, FALSE);
    } else if (c->design.kind == ControlKind::Label) {
        SendMessageW(c->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont(*c)), FALSE);
        SetWindowTextW(c->hwnd, DisplayText(caption).c_str());
    } else if (c->hwnd && c->design.kind != ControlKind::PictureBox) {
        SetWindowTextW(c->hwnd, ButtonText(c->design, caption).c_str());
    }
}

void FormWindow::setEnabled(int row, bool enabled) {
    if (Control& c = at(row); c.hwnd) EnableWindow(c.hwnd, enabled);
}

void FormWindow::setControlVisible(int row, bool visible) {
    Control* c = &at(row);
    c->visible = visible;
    if (c->hwnd) {
        ShowWindow(c->hwnd, visible ? SW_SHOWNA : SW_HIDE);
    } else if (c->design.kind == ControlKind::Image) {
        const RECT r = controlRect(*c);
        InvalidateRect(containerHandle(c->parent), &r, FALSE);
    }
}

bool FormWindow::isSelected(int row) const {
    Control* c = &at(row, NameKind::OptionButton);
    return c->hwnd && SendMessageW(c->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

double FormWindow::controlWidth(int row) const {
    const RECT r = controlRect(at(row));
    return PixelsToTwips(r.right - r.left, dpi_);
}

double FormWindow::controlHeight(int row) const {
    const RECT r = controlRect(at(row));
    return PixelsToTwips(r.bottom - r.top, dpi_);
}

void FormWindow::restartTimer(Control& timer) {
    const auto id = static_cast<UINT_PTR>(timer.id);
    if (timer.enabled && timer.interval > 0)
        SetTimer(hwnd_, id, static_cast<UINT>(timer.interval), nullptr);
    else
        KillTimer(hwnd_, id);
}

void FormWindow::setTimerInterval(int row, int milliseconds) {
    Control* timer = &at(row, NameKind::Timer);
    timer->interval = std::max(0, milliseconds);
    restartTimer(*timer);
}

void FormWindow::setTimerEnabled(int row, bool enabled) {
    Control* timer = &at(row, NameKind::Timer);
    if (timer->enabled == enabled) return;
    timer->enabled = enabled;
    restartTimer(*timer);
}

}  // namespace host::win32
