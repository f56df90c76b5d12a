#include "host/win32/form_window.h"

#include <algorithm>

#include "host/win32/classic_look.h"
#include "host/win32/dpi.h"
#include "host/win32/text.h"

namespace host::win32 {
namespace {

constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which keys send
constexpr int kFirstMenuId = 1000;
constexpr UINT kBringBack = WM_APP + 1;  // posted to a shown window that someone else hid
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

COLORREF Ref(const Colour& c) {
    return RGB(c.r, c.g, c.b);
}

// A caption as a control shows it: "&" marks the access key only where the design says so.
std::wstring ButtonText(const ControlSpec& design, const std::string& caption) {
    const std::wstring shown = DisplayText(caption);
    return design.accessKey ? shown : LiteralAmpersands(shown);
}

// The menu bar with one command per item, on the classic face; null for a form without one.
HMENU MakeMenu(const std::vector<MenuItemSpec>& items) {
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

FormWindow::FormWindow(const FormSpec& design, WindowEvents& events, PictureCache& pictures)
    : spec_(design), events_(events), pictures_(pictures) {
    surface_.form = this;
    HICON programIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    const std::wstring className = Widen("Wuggle." + spec_.name);
    RegisterClassOnce(className, WindowProc, programIcon);
    RegisterClassOnce(kContainerClass, WindowProc, nullptr);

    if (spec_.back) back_ = CreateSolidBrush(Ref(*spec_.back));
    makeRecords();
    createFrame(className, MakeMenu(spec_.menu));
    createControls(nullptr);
    layout(true);
    if (spec_.icon) {
        icon_ = MakeIcon(*spec_.icon);
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    }
}

// One record per control of the layout, in the layout's order, each tied to its container.
void FormWindow::makeRecords() {
    for (std::size_t i = 0; i < spec_.controls.size(); ++i) {
        auto control = std::make_unique<Control>();
        control->design = spec_.controls[i];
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
                   control->design.container, spec_.name);
        control->parent = container;
    }
}

// The top-level window, hidden, its client area of the designed size at the system's DPI.
void FormWindow::createFrame(const std::wstring& className, HMENU menu) {
    // A window without a control box draws its own caption bar: a caption of the system's
    // always has a close button where a window manager (under Wine) or the desktop window
    // manager (on current Windows) draws it, whatever the window's style says.
    ownCaption_ = !spec_.controlBox;
    style_ = WS_CLIPCHILDREN | (ownCaption_ ? WS_POPUP : WS_CAPTION | WS_SYSMENU);
    exStyle_ = WS_EX_CONTROLPARENT;
    dpi_ = SystemDpi();
    clientHeightTwips_ = spec_.clientHeight;
    RECT outer{0, 0, TwipsToPixels(spec_.clientWidth, dpi_),
               TwipsToPixels(spec_.clientHeight, dpi_)};
    AdjustForDpi(&outer, style_, menu != nullptr, exStyle_, dpi_);
    if (ownCaption_) {
        const RECT chrome = captionChrome();
        outer.right += chrome.left + chrome.right;
        outer.bottom += chrome.top + chrome.bottom;
    }
    hwnd_ = CreateWindowExW(exStyle_, className.c_str(), Widen(spec_.caption).c_str(), style_,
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
    if (icon_) DestroyIcon(icon_);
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
    const ControlSpec& design = control.design;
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
        if (design.border == Border::FixedSingle) style |= WS_BORDER;
        if (design.border == Border::Sunken) exStyle |= WS_EX_CLIENTEDGE;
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

// What the system's classes would otherwise do in their own look: an option button keeps its
// state here and behaves as a radio button towards keyboard navigation; a label's single-line
// border is black, as the classic scheme drew window frames.
LRESULT CALLBACK FormWindow::ControlProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    auto base = [&] { return CallWindowProcW(control->systemProc, hwnd, message, wp, lp); };
    switch (message) {
        case BM_GETCHECK:
            return control->checked ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK:
            if (control->checked != (wp == BST_CHECKED)) {
                control->checked = wp == BST_CHECKED;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_GETDLGCODE:
            return base() | DLGC_RADIOBUTTON;
        case WM_SETFOCUS: {
            // As a radio button does: the focus given by the keyboard selects the option.
            const LRESULT result = base();
            if (!control->checked && GetCapture() != hwnd)
                SendMessageW(GetParent(hwnd), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
                             reinterpret_cast<LPARAM>(hwnd));
            return result;
        }
        case WM_NCPAINT: {
            if (control->design.kind != ControlKind::Label) break;
            HDC dc = GetWindowDC(hwnd);
            RECT r{};
            GetWindowRect(hwnd, &r);
            OffsetRect(&r, -r.left, -r.top);
            look::SingleLine(dc, &r, 1, look::kDarkShadow);
            ReleaseDC(hwnd, dc);
            return 0;
        }
        default:
            break;
    }
    return base();
}

// Every length follows the DPI; the edges are rounded, not the sizes, so that controls that
// meet in the design still meet on the screen.
RECT FormWindow::controlRect(const Control& control) const {
    const ControlSpec& s = control.design;
    return RECT{TwipsToPixels(s.left, dpi_), TwipsToPixels(s.top, dpi_),
                TwipsToPixels(s.left + s.width, dpi_), TwipsToPixels(s.top + s.height, dpi_)};
}

// Controls just made were made where they go, in a window not yet shown: they only take
// their fonts, and nothing is drawn again for it.
void FormWindow::layout(bool justMade) {
    clientHeightPx_ = TwipsToPixels(clientHeightTwips_, dpi_);
    setClientSize(TwipsToPixels(spec_.clientWidth, dpi_), clientHeightPx_);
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
    const ControlSpec& design = control.design;
    if (design.kind != ControlKind::Label) return fonts_.get(design.font, dpi_);
    RECT client{};
    GetClientRect(control.hwnd, &client);
    return fonts_.fitted(design.font, dpi_, client.right, DisplayText(design.caption));
}

void FormWindow::setClientSize(int width, int height) {
    RECT outer{0, 0, width, height};
    AdjustForDpi(&outer, style_, GetMenu(hwnd_) != nullptr, exStyle_, dpi_);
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

void FormWindow::setOuterHeight(double twips) {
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

FormWindow::Control& FormWindow::named(const std::string& name, NameKind wanted) const {
    Control* c = find(name);
    RequireRow(wanted, c ? &c->design : nullptr, name, spec_.name);
    return *c;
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
void FormWindow::show() {
    shownByProgram_ = true;
    appearing_ = !IsWindowVisible(hwnd_);
    if (appearing_)
        SetWindowLongPtrW(hwnd_, GWL_EXSTYLE,
                          GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) | WS_EX_LAYERED);
    ShowWindow(hwnd_, SW_SHOW);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & WS_EX_LAYERED) {
        SetLayeredWindowAttributes(hwnd_, 0, 255, LWA_ALPHA);
        // Wine draws the window anew once its attributes are set: the form first again.
        appearing_ = true;
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void FormWindow::hide() {
    shownByProgram_ = false;
    ShowWindow(hwnd_, SW_HIDE);
    // Layered no more once hidden, so that the next showing is held back in the same way.
    SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & ~WS_EX_LAYERED);
}

// Every visible control of `container` as it paints itself, borders included, bottom first,
// onto `dc`, whose origin is the container's client area's. Each control paints at the origin
// of a scratch bitmap: the system's controls clip to their client rectangle as if it were in
// device units. The container's controls share one, as large as the largest of them, since
// each paints the whole of its client area over what the one before left there.
void FormWindow::paintControlsInto(HWND container, HDC dc) {
    SIZE most{0, 0};
    for (HWND child = GetWindow(container, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT inner{};
        if (IsWindowVisible(child) && GetClientRect(child, &inner)) {
            most.cx = std::max(most.cx, inner.right);
            most.cy = std::max(most.cy, inner.bottom);
        }
    }
    HDC own = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    if (most.cx > 0 && most.cy > 0) {
        own = CreateCompatibleDC(dc);
        bitmap = CreateCompatibleBitmap(dc, most.cx, most.cy);
        old = SelectObject(own, bitmap);
    }
    for (HWND child = GetWindow(GetWindow(container, GW_CHILD), GW_HWNDLAST); child;
         child = GetWindow(child, GW_HWNDPREV)) {
        if (!IsWindowVisible(child)) continue;
        RECT outer{};
        GetWindowRect(child, &outer);
        MapWindowPoints(HWND_DESKTOP, container, reinterpret_cast<POINT*>(&outer), 2);
        if (const Control* c = findByHandle(child)) {
            RECT whole = outer;
            if (c->design.kind != ControlKind::Frame && c->design.border == Border::Sunken)
                look::Sunken(dc, &whole, 1);
            else if (c->design.kind == ControlKind::Label &&
                     c->design.border == Border::FixedSingle)
                look::SingleLine(dc, &whole, 1, look::kDarkShadow);
        }
        POINT at{0, 0};
        ClientToScreen(child, &at);
        ScreenToClient(container, &at);
        RECT inner{};
        GetClientRect(child, &inner);
        if (inner.right <= 0 || inner.bottom <= 0 || !own) continue;
        SendMessageW(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(own),
                     PRF_CLIENT | PRF_ERASEBKGND);
        paintControlsInto(child, own);
        BitBlt(dc, at.x, at.y, inner.right, inner.bottom, own, 0, 0, SRCCOPY);
    }
    if (own) {
        SelectObject(own, old);
        DeleteObject(bitmap);
        DeleteDC(own);
    }
}

void FormWindow::setCaption(const std::string& caption) {
    spec_.caption = caption;
    SetWindowTextW(hwnd_, Widen(caption).c_str());
}

void FormWindow::setControlCaption(const std::string& name, const std::string& caption) {
    Control* c = &named(name);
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

void FormWindow::setEnabled(const std::string& name, bool enabled) {
    if (Control& c = named(name); c.hwnd) EnableWindow(c.hwnd, enabled);
}

void FormWindow::setControlVisible(const std::string& name, bool visible) {
    Control* c = &named(name);
    c->visible = visible;
    if (c->hwnd) {
        ShowWindow(c->hwnd, visible ? SW_SHOWNA : SW_HIDE);
    } else if (c->design.kind == ControlKind::Image) {
        const RECT r = controlRect(*c);
        InvalidateRect(containerHandle(c->parent), &r, FALSE);
    }
}

void FormWindow::setFocus(const std::string& name) {
    Control* c = &named(name);
    if (!c->hwnd) return;
    savedFocus_ = c->hwnd;
    if (IsWindowVisible(hwnd_)) SetFocus(c->hwnd);
}

bool FormWindow::isSelected(const std::string& name) const {
    Control* c = &named(name, NameKind::OptionButton);
    return c->hwnd && SendMessageW(c->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

double FormWindow::controlWidth(const std::string& name) const {
    const RECT r = controlRect(named(name));
    return PixelsToTwips(r.right - r.left, dpi_);
}

double FormWindow::controlHeight(const std::string& name) const {
    const RECT r = controlRect(named(name));
    return PixelsToTwips(r.bottom - r.top, dpi_);
}

void FormWindow::restartTimer(Control& timer) {
    const auto id = static_cast<UINT_PTR>(timer.id);
    if (timer.enabled && timer.interval > 0)
        SetTimer(hwnd_, id, static_cast<UINT>(timer.interval), nullptr);
    else
        KillTimer(hwnd_, id);
}

void FormWindow::setTimerInterval(const std::string& name, int milliseconds) {
    Control* timer = &named(name, NameKind::Timer);
    timer->interval = std::max(0, milliseconds);
    restartTimer(*timer);
}

void FormWindow::setTimerEnabled(const std::string& name, bool enabled) {
    Control* timer = &named(name, NameKind::Timer);
    if (timer->enabled == enabled) return;
    timer->enabled = enabled;
    restartTimer(*timer);
}

void FormWindow::cycleFocus(bool backward) {
    // What the focus may go to: each option group counts once, at its entry.
    std::vector<Control*> order;
    for (auto& control : controls_) {
        Control* c = control.get();
        const ControlKind k = c->design.kind;
        if (!c->hwnd || c->design.tabIndex < 0 || !IsWindowVisible(c->hwnd) ||
            !IsWindowEnabled(c->hwnd) ||
            (k != ControlKind::CommandButton && k != ControlKind::OptionButton &&
             k != ControlKind::PictureBox))
            continue;
        if (k == ControlKind::OptionButton) {
            Control* entry = nullptr;
            for (auto& other : controls_) {
                Control* o = other.get();
                if (o->design.kind != ControlKind::OptionButton || o->parent != c->parent ||
                    !o->hwnd || o->design.tabIndex < 0)
                    continue;
                if (o->checked) {
                    entry = o;
                    break;
                }
                if (!entry || o->design.tabIndex < entry->design.tabIndex) entry = o;
            }
            if (entry != c) continue;
        }
        order.push_back(c);
    }
    if (order.empty()) return;
    std::sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
        return a->design.tabIndex < b->design.tabIndex;
    });
    const Control* focused = findByHandle(GetFocus());
    Control* next = nullptr;
    if (!focused || focused->design.tabIndex < 0) {
        next = backward ? order.back() : order.front();
    } else if (backward) {
        const int from = focused->design.tabIndex;
        for (auto it = order.rbegin(); it != order.rend() && !next; ++it)
            if ((*it)->design.tabIndex < from) next = *it;
        if (!next) next = order.back();
    } else {
        const int from = focused->design.tabIndex;
        for (Control* c : order)
            if (!next && c->design.tabIndex > from) next = c;
        if (!next) next = order.front();
    }
    SetFocus(next->hwnd);
}

bool FormWindow::translate(MSG& msg) {
    // Tab follows the forms' tab indexes, which Windows' own navigation cannot: it goes by the
    // order of the windows and passes picture boxes by.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && !(GetKeyState(VK_CONTROL) & 0x8000) &&
        !(GetKeyState(VK_MENU) & 0x8000)) {
        cycleFocus((GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return true;
    }
    if ((msg.message == WM_CHAR || msg.message == WM_KEYUP) && msg.wParam == VK_TAB) return true;
    // The arrow keys and access keys move between a form's controls as in a dialog.
    return IsDialogMessageW(hwnd_, &msg);
}

bool TranslateKeys(const std::vector<std::unique_ptr<FormWindow>>& forms, MSG& msg) {
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    for (auto& f : forms)
        if (f->handle() == root) return f->translate(msg);
    return false;
}

// The form's own surface as its paint handler sees it, for one WM_PAINT.
class FormWindow::PaintCanvas final : public Canvas {
  public:
    PaintCanvas(FormWindow& form, HDC dc) : form_(form), dc_(dc) {}
    void drawPicture(const Picture& picture, double x, double y) override {
        form_.pictures_.draw(dc_, picture, TwipsToPixels(x, form_.dpi_),
                             TwipsToPixels(y, form_.dpi_), form_.dpi_);
    }

  private:
    FormWindow& form_;
    HDC dc_;
};

void FormWindow::select(Control& option) {
    for (auto& control : controls_) {
        if (control->design.kind != ControlKind::OptionButton || control->parent != option.parent)
            continue;
        const bool chosen = control.get() == &option;
        SendMessageW(control->hwnd, BM_SETCHECK, chosen ? BST_CHECKED : BST_UNCHECKED, 0);
        // Tab enters a group of options at the one that is chosen.
        const LONG_PTR style = GetWindowLongPtrW(control->hwnd, GWL_STYLE);
        SetWindowLongPtrW(control->hwnd, GWL_STYLE,
                          chosen ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
}

void FormWindow::onCommand(WPARAM wp, LPARAM lp) {
    const int id = LOWORD(wp);
    if (lp == 0) {
        if (id >= kFirstMenuId && id < kFirstMenuId + static_cast<int>(spec_.menu.size())) {
            events_.onClick(spec_.menu[static_cast<std::size_t>(id - kFirstMenuId)].name);
        } else if (id == IDOK) {
            // Enter: the button that has the focus is pressed, as no button is the default.
            Control* focused = findByHandle(GetFocus());
            if (focused && focused->design.kind == ControlKind::CommandButton &&
                IsWindowEnabled(focused->hwnd))
                events_.onClick(focused->design.name);
        }
        return;
    }
    const WORD code = HIWORD(wp);
    Control* control = findByHandle(reinterpret_cast<HWND>(lp));
    if (!control) return;
    // A drawn button reports the second click of a double click apart; it is a press too.
    if (code != BN_CLICKED &&
        !(code == BN_DOUBLECLICKED && control->design.kind == ControlKind::CommandButton))
        return;
    if (control->design.kind == ControlKind::CommandButton)
        events_.onClick(control->design.name);
    else if (control->design.kind == ControlKind::OptionButton)
        select(*control);
}

LRESULT FormWindow::onControlColour(HWND child, HDC dc, HWND hwnd, UINT message, WPARAM wp,
                                    LPARAM lp) {
    Control* c = findByHandle(child);
    if (!c) return DefWindowProcW(hwnd, message, wp, lp);
    SetTextColor(dc, c->design.fore ? Ref(*c->design.fore) : look::kText);
    if (c->design.back) {
        SetBkColor(dc, Ref(*c->design.back));
        return reinterpret_cast<LRESULT>(c->back);
    }
    SetBkColor(dc, look::kFace);
    return reinterpret_cast<LRESULT>(look::FaceBrush());
}

// A frame is drawn as Windows draws a group box: an etched line whose top runs through the
// middle of the caption. It is drawn here rather than by a group-box control so that the frame
// can be the real parent of what it holds.
void FormWindow::paintFrame(const Control& frame, HDC dc, const RECT& area) {
    HGDIOBJ oldFont = SelectObject(dc, fonts_.get(frame.design.font, dpi_));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT edge = area;
    edge.top += metrics.tmHeight / 2;
    look::Etched(dc, edge, 1);
    const std::wstring text = DisplayText(frame.design.caption);
    if (!text.empty()) {
        const bool enabled = IsWindowEnabled(frame.hwnd);
        SetTextColor(dc, frame.design.fore && enabled ? Ref(*frame.design.fore)
                         : enabled                    ? look::kText
                                                      : look::kShadow);
        SetBkColor(dc, frame.design.back ? Ref(*frame.design.back) : look::kFace);
        SetBkMode(dc, OPAQUE);
        const int inset = MulDiv(8, static_cast<int>(dpi_), 96);
        RECT caption{area.left + inset, area.top, area.right - inset, area.top + metrics.tmHeight};
        const UINT flags =
            DT_SINGLELINE | DT_LEFT | DT_TOP | (frame.design.accessKey ? 0 : DT_NOPREFIX);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, flags | DT_CALCRECT);
        caption.right = std::min(caption.right, area.right - inset);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, flags);
    }
    SelectObject(dc, oldFont);
}

namespace {

// What an owner-drawn button shows, read off its drawing request.
struct ButtonFace {
    HDC dc = nullptr;
    RECT item{};  // the whole button
    std::wstring text;
    COLORREF fore = 0;
    bool focused = false, pressed = false, enabled = true;
    int scale = 1;  // device pixels per pixel at 96 DPI, at least one
};

// The caption's own rectangle within `box`, centred vertically and, where asked, across.
RECT PlaceCaption(const ButtonFace& face, const RECT& box, UINT align) {
    RECT measured = box;
    DrawTextW(face.dc, face.text.c_str(), static_cast<int>(face.text.size()), &measured,
              align | DT_WORDBREAK | DT_CALCRECT);
    const LONG h = measured.bottom - measured.top, w = measured.right - measured.left;
    RECT placed = box;
    placed.top = box.top + std::max<LONG>(0, (box.bottom - box.top - h) / 2);
    placed.bottom = placed.top + h;
    if (align & DT_CENTER)
        placed.left = box.left + std::max<LONG>(0, (box.right - box.left - w) / 2);
    placed.right = std::min(box.right, placed.left + w);
    return placed;
}

void DrawCommandButton(const ButtonFace& face) {
    HDC dc = face.dc;
    RECT r = face.item;
    if (face.focused || face.pressed) look::SingleLine(dc, &r, 1, look::kDarkShadow);
    if (face.pressed)
        look::Pressed(dc, &r, 1);
    else
        look::Raised(dc, &r, 1);
    RECT caption = PlaceCaption(face, r, DT_CENTER);
    if (face.pressed) OffsetRect(&caption, 1, 1);
    look::Text(dc, face.text, caption, DT_CENTER | DT_WORDBREAK, face.fore, face.enabled);
    if (face.focused) {
        RECT dots = face.item;
        InflateRect(&dots, -4 * face.scale, -4 * face.scale);
        SetTextColor(dc, look::kText);
        SetBkColor(dc, look::kFace);
        DrawFocusRect(dc, &dots);
    }
}

// `back` is what the dotted focus rectangle alternates with.
void DrawOptionButton(const ButtonFace& face, bool checked, COLORREF back) {
    HDC dc = face.dc;
    const RECT& r = face.item;
    const int d = 12 * face.scale;
    const int top = r.top + (r.bottom - r.top - d) / 2;
    look::OptionCircle(dc, r.left, top, d, checked);
    RECT box = r;
    box.left += d + 4 * face.scale;
    RECT caption = PlaceCaption(face, box, DT_LEFT);
    look::Text(dc, face.text, caption, DT_LEFT | DT_WORDBREAK, face.fore, face.enabled);
    if (face.focused) {
        InflateRect(&caption, 1, 1);
        SetTextColor(dc, look::kText);
        SetBkColor(dc, back);
        DrawFocusRect(dc, &caption);
    }
}

}  // namespace

// Buttons as the classic scheme drew them: a two-ring raised bevel, a black outline and a
// dotted rectangle while focused, a flat pressed state with the caption moved down and right;
// option buttons as a round well beside their caption, dotted around it while focused.
void FormWindow::drawItem(const DRAWITEMSTRUCT& item) {
    Control* c = findByHandle(item.hwndItem);
    if (!c) return;
    ButtonFace face;
    face.dc = item.hDC;
    face.item = item.rcItem;
    face.focused = item.itemState & ODS_FOCUS;
    face.pressed = item.itemState & ODS_SELECTED;
    face.enabled = !(item.itemState & ODS_DISABLED);
    face.scale = std::max(1, MulDiv(1, static_cast<int>(dpi_), 96));
    face.fore = c->design.fore ? Ref(*c->design.fore) : look::kText;
    HGDIOBJ oldFont = SelectObject(face.dc, controlFont(*c));
    const int length = GetWindowTextLengthW(c->hwnd);
    face.text.assign(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(c->hwnd, face.text.data(), length + 1);
    face.text.resize(static_cast<std::size_t>(length));
    FillRect(face.dc, &item.rcItem, c->back ? c->back : look::FaceBrush());
    if (c->design.kind == ControlKind::CommandButton)
        DrawCommandButton(face);
    else
        DrawOptionButton(face, c->checked, c->design.back ? Ref(*c->design.back) : look::kFace);
    SelectObject(face.dc, oldFont);
}

// A picture box's sunken edge, drawn in the classic colours over the client edge Windows keeps.
void FormWindow::paintBorder(const Control& box) {
    HDC dc = GetWindowDC(box.hwnd);
    RECT r{};
    GetWindowRect(box.hwnd, &r);
    OffsetRect(&r, -r.left, -r.top);
    look::Sunken(dc, &r, 1);
    ReleaseDC(box.hwnd, dc);
}

// The menu bar in the classic face, over whatever the system drew: grey, black captions with
// their access keys underlined. Windows itself honours the menu's background brush; Wine
// paints the bar in its theme's colours, so the bar is drawn again after it.
void FormWindow::paintMenuBar() {
    HMENU menu = GetMenu(hwnd_);
    MENUBARINFO info{};
    info.cbSize = sizeof info;
    if (!menu || !GetMenuBarInfo(hwnd_, OBJID_MENU, 0, &info)) return;
    RECT outer{};
    GetWindowRect(hwnd_, &outer);
    HDC dc = GetWindowDC(hwnd_);
    RECT bar = info.rcBar;
    OffsetRect(&bar, -outer.left, -outer.top);
    FillRect(dc, &bar, look::FaceBrush());
    HGDIOBJ oldFont = SelectObject(dc, fonts_.get(Font{}, dpi_));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        RECT item{};
        if (!GetMenuItemRect(hwnd_, menu, static_cast<UINT>(i), &item)) continue;
        OffsetRect(&item, -outer.left, -outer.top);
        const std::wstring text = Widen(spec_.menu[static_cast<std::size_t>(i)].caption);
        look::Text(dc, text, item, DT_CENTER | DT_VCENTER | DT_SINGLELINE, look::kText, true);
    }
    SelectObject(dc, oldFont);
    ReleaseDC(hwnd_, dc);
}

// What the caption bar and the frame take on each side, in pixels at the window's DPI: the
// classic frame and caption bar of the table every backend draws from.
RECT FormWindow::captionChrome() const {
    const int frame = classic::Scaled(classic::kBorder, static_cast<int>(dpi_));
    const int caption = classic::Scaled(classic::kCaptionBar, static_cast<int>(dpi_)) +
                        classic::Scaled(classic::kCaptionGap, static_cast<int>(dpi_));
    return RECT{frame, frame + caption, frame, frame};
}

// The classic frame and caption bar: a raised edge, the caption in the active (navy to blue)
// or inactive (grey) gradient, its text in bold dialog font; no icon and no button.
void FormWindow::paintCaption() {
    HDC dc = GetWindowDC(hwnd_);
    RECT r{};
    GetWindowRect(hwnd_, &r);
    OffsetRect(&r, -r.left, -r.top);
    const int dpi = static_cast<int>(dpi_);
    const RECT chrome = captionChrome();
    const int line = classic::Scaled(classic::kEdgeLine, dpi);
    look::Raised(dc, &r, line);
    look::SingleLine(dc, &r, chrome.left - 2 * line, look::kFace);
    RECT bar{r.left, r.top, r.right, r.top + classic::Scaled(classic::kCaptionBar, dpi)};
    const classic::CaptionColours& colours =
        active_ ? classic::kActiveCaption : classic::kInactiveCaption;
    const int span = std::max<LONG>(1, bar.right - bar.left - 1);
    for (LONG x = bar.left; x < bar.right; ++x) {
        SetBkColor(
            dc, look::Of(classic::CaptionColourAt(colours, static_cast<int>(x - bar.left), span)));
        const RECT column{x, bar.top, x + 1, bar.bottom};
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &column, nullptr, 0, nullptr);
    }
    const RECT below{bar.left, bar.bottom, bar.right, r.top + chrome.top - chrome.left};
    SetBkColor(dc, look::kFace);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &below, nullptr, 0, nullptr);
    HGDIOBJ oldFont = SelectObject(dc, fonts_.get(Font{kDialogFace, kDialogPoints, 700}, dpi_));
    RECT text = bar;
    text.left += classic::Scaled(classic::kTitleIndent, dpi);
    const std::wstring caption = Widen(spec_.caption);
    look::Text(dc, caption, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
               look::Of(colours.text), true);
    SelectObject(dc, oldFont);
    ReleaseDC(hwnd_, dc);
}

// One WM_PAINT, drawn off screen first so that the background never flickers through.
void FormWindow::paintBuffered(Surface& surface, HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client{};
    GetClientRect(hwnd, &client);
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1),
                                            std::max<LONG>(client.bottom, 1));
    HGDIOBJ old = SelectObject(buffer, bitmap);
    paintSurface(surface, buffer, client);
    if (!surface.control && appearing_) {
        // The first picture whole, the controls' places included: drawn through a context
        // that leaves them unclipped.
        appearing_ = false;
        paintControlsInto(hwnd, buffer);
        HDC whole = GetDCEx(hwnd, nullptr, DCX_CACHE);
        BitBlt(whole, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
        ReleaseDC(hwnd, whole);
        // The controls are on the screen as they paint themselves: painting them again would
        // only put the same pixels there once more.
        RedrawWindow(hwnd, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
    } else {
        BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, buffer, ps.rcPaint.left, ps.rcPaint.top,
               SRCCOPY);
    }
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
    EndPaint(hwnd, &ps);
}

void FormWindow::paintSurface(Surface& surface, HDC dc, const RECT& area) {
    Control* self = surface.control;
    HBRUSH brush = self ? self->back : back_;
    FillRect(dc, &area, brush ? brush : look::FaceBrush());
    if (!self) {
        PaintCanvas canvas(*this, dc);
        events_.onPaint(canvas);
    } else if (self->design.kind == ControlKind::PictureBox && self->design.picture) {
        pictures_.draw(dc, *self->design.picture, 0, 0, dpi_);
    } else if (self->design.kind == ControlKind::Frame) {
        paintFrame(*self, dc, area);
    }
    // Images have no window of their own: they are drawn on their container's surface.
    for (auto& control : controls_) {
        if (control->design.kind != ControlKind::Image || control->parent != self ||
            !control->visible || !control->design.picture)
            continue;
        const RECT r = controlRect(*control);
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        pictures_.draw(dc, *control->design.picture, r.left, r.top, dpi_);
        RestoreDC(dc, saved);
    }
}

LRESULT CALLBACK FormWindow::WindowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* surface = reinterpret_cast<Surface*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!surface || !surface->form || surface->form->destroying_)
        return DefWindowProcW(hwnd, message, wp, lp);
    return surface->form->handle(*surface, hwnd, message, wp, lp);
}

LRESULT FormWindow::handle(Surface& surface, HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (auto result = onSurfaceMessage(surface, hwnd, message, wp, lp)) return *result;
    if (surface.control) return DefWindowProcW(hwnd, message, wp, lp);
    if (ownCaption_) {
        if (auto result = onOwnCaptionMessage(hwnd, message, wp, lp)) return *result;
    }
    return onFormMessage(hwnd, message, wp, lp);
}

std::optional<LRESULT> FormWindow::onSurfaceMessage(Surface& surface, HWND hwnd, UINT message,
                                                    WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_COMMAND:
            onCommand(wp, lp);
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return onControlColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), hwnd,
                                   message, wp, lp);
        case WM_DRAWITEM:
            drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
            return TRUE;
        case WM_NCPAINT:
            if (surface.control && surface.control->design.border == Border::Sunken) {
                paintBorder(*surface.control);
                return 0;
            }
            return std::nullopt;
        case WM_LBUTTONDOWN:
            // A picture box takes the focus when clicked, as it does by Tab.
            if (surface.control && surface.control->design.kind == ControlKind::PictureBox &&
                surface.control->design.tabIndex >= 0)
                SetFocus(hwnd);
            return std::nullopt;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_PAINT:
            paintBuffered(surface, hwnd);
            return 0;
        case WM_PRINTCLIENT: {
            RECT client{};
            GetClientRect(hwnd, &client);
            paintSurface(surface, reinterpret_cast<HDC>(wp), client);
            return 0;
        }
        default:
            return std::nullopt;
    }
}

std::optional<LRESULT> FormWindow::onOwnCaptionMessage(HWND hwnd, UINT message, WPARAM wp,
                                                       LPARAM lp) {
    switch (message) {
        case WM_NCCALCSIZE: {
            auto* r = reinterpret_cast<RECT*>(lp);  // the first of NCCALCSIZE_PARAMS
            const RECT chrome = captionChrome();
            r->left += chrome.left;
            r->top += chrome.top;
            r->right -= chrome.right;
            r->bottom -= chrome.bottom;
            return 0;
        }
        case WM_NCHITTEST:
            return hitTest(hwnd, lp);
        case WM_NCPAINT:
            paintCaption();
            return 0;
        case WM_NCACTIVATE:
            active_ = wp != FALSE;
            paintCaption();
            return TRUE;
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(hwnd, message, wp, lp);
            paintCaption();
            return result;
        }
        default:
            return std::nullopt;
    }
}

// The caption bar moves the window; the frame does not resize it.
LRESULT FormWindow::hitTest(HWND hwnd, LPARAM lp) const {
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    if (!PtInRect(&outer, p)) return HTNOWHERE;
    RECT client{};
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    if (PtInRect(&client, p)) return HTCLIENT;
    return p.y < client.top ? HTCAPTION : HTBORDER;
}

LRESULT FormWindow::onFormMessage(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_NCPAINT:
        case WM_NCACTIVATE: {
            const LRESULT result = DefWindowProcW(hwnd, message, wp, lp);
            paintMenuBar();
            return result;
        }
        case WM_EXITMENULOOP:
            RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
            return 0;
        case WM_TIMER:
            onTimer(wp);
            return 0;
        case WM_CLOSE:
            events_.onCloseRequest();
            return 0;
        case WM_WINDOWPOSCHANGED:
            onPositionChanged(hwnd, *reinterpret_cast<const WINDOWPOS*>(lp));
            return DefWindowProcW(hwnd, message, wp, lp);
        case WM_DISPLAYCHANGE:
            onDisplayChange(hwnd);
            return DefWindowProcW(hwnd, message, wp, lp);
        case kBringBack:
            bringBack(hwnd);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(hwnd, focus)) savedFocus_ = focus;
                return 0;
            }
            restoreFocus(hwnd);
            return 0;
        case WM_SETFOCUS:
            restoreFocus(hwnd);
            return 0;
        case WM_DPICHANGED:
            onDpiChanged(hwnd, wp, lp);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wp, lp);
    }
}

// Another program can hide a window, or minimise one that has no button for it; a window the
// program shows comes back, once the change is done, so that a run never waits on a window
// nobody sees.
void FormWindow::onPositionChanged(HWND hwnd, const WINDOWPOS& position) {
    if (shownByProgram_ && ((position.flags & SWP_HIDEWINDOW) || IsIconic(hwnd)))
        PostMessageW(hwnd, kBringBack, 0, 0);
}

void FormWindow::bringBack(HWND hwnd) {
    if (shownByProgram_ && (IsIconic(hwnd) || !IsWindowVisible(hwnd))) {
        ShowWindow(hwnd, IsIconic(hwnd) ? SW_RESTORE : SW_SHOW);
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

// The screen changed size: a shown window that no longer shares a pixel with it is centred on
// it by its outer size, as at its presentation; one still in sight stays.
void FormWindow::onDisplayChange(HWND hwnd) {
    if (!shownByProgram_) return;
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT common{};
    if (IntersectRect(&common, &outer, &screen)) return;
    const int w = outer.right - outer.left, h = outer.bottom - outer.top;
    SetWindowPos(hwnd, nullptr, (screen.right - w) / 2, (screen.bottom - h) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::onTimer(WPARAM id) {
    for (auto& control : controls_) {
        if (control->design.kind == ControlKind::Timer && static_cast<WPARAM>(control->id) == id &&
            control->enabled && control->interval > 0) {
            events_.onTick(control->design.name);
            return;
        }
    }
}

// A window that is not a dialog keeps no focus of its own: the control that had it gets it
// back, else the first in the order of the tab indexes that can take it.
void FormWindow::restoreFocus(HWND hwnd) {
    HWND target = savedFocus_ && IsChild(hwnd, savedFocus_) && IsWindowVisible(savedFocus_) &&
                          IsWindowEnabled(savedFocus_)
                      ? savedFocus_
                      : nullptr;
    if (!target) {
        int best = 1 << 30;
        for (auto& control : controls_) {
            if (!control->hwnd || control->design.tabIndex < 0 ||
                control->design.tabIndex >= best ||
                !(GetWindowLongPtrW(control->hwnd, GWL_STYLE) & WS_TABSTOP) ||
                !IsWindowVisible(control->hwnd) || !IsWindowEnabled(control->hwnd))
                continue;
            best = control->design.tabIndex;
            target = control->hwnd;
        }
    }
    if (target) SetFocus(target);
}

void FormWindow::onDpiChanged(HWND hwnd, WPARAM wp, LPARAM lp) {
    dpi_ = HIWORD(wp);
    layout();
    const auto* suggested = reinterpret_cast<const RECT*>(lp);
    SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace host::win32
