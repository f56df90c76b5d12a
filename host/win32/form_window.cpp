#include "host/win32/form_window.h"

#include <algorithm>

#include "host/win32/dpi.h"
#include "host/win32/text_convert.h"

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

}  // namespace

FormWindow::FormWindow(const FormSpec& design, WindowEvents& events, PictureCache& pictures)
    : spec_(design), events_(events), pictures_(pictures) {
    surface_.form = this;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HICON programIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    const std::wstring className = Widen("Wuggle." + spec_.name);
    RegisterClassOnce(className, WindowProc, programIcon);
    RegisterClassOnce(kContainerClass, WindowProc, nullptr);

    if (spec_.back) back_ = CreateSolidBrush(Ref(*spec_.back));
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
        Control* container = find(control->design.container);
        if (container && IsContainer(container->design.kind)) control->parent = container;
    }

    HMENU menu = nullptr;
    if (!spec_.menu.empty()) {
        menu = CreateMenu();
        for (std::size_t i = 0; i < spec_.menu.size(); ++i)
            AppendMenuW(menu, MF_STRING, kFirstMenuId + i, Widen(spec_.menu[i].caption).c_str());
    }
    style_ = WS_CAPTION | WS_CLIPCHILDREN | (spec_.controlBox ? WS_SYSMENU : 0);
    exStyle_ = WS_EX_CONTROLPARENT;
    dpi_ = SystemDpi();
    clientHeightTwips_ = spec_.clientHeight;
    RECT outer{0, 0, TwipsToPixels(spec_.clientWidth, dpi_),
               TwipsToPixels(spec_.clientHeight, dpi_)};
    AdjustForDpi(&outer, style_, menu != nullptr, exStyle_, dpi_);
    hwnd_ = CreateWindowExW(exStyle_, className.c_str(), Widen(spec_.caption).c_str(), style_,
                            CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                            outer.bottom - outer.top, nullptr, menu, instance, &surface_);
    dpi_ = WindowDpi(hwnd_);

    createControls(nullptr);
    layout();
    if (spec_.icon) {
        icon_ = MakeIcon(*spec_.icon);
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    }
}

FormWindow::~FormWindow() {
    destroying_ = true;
    if (hwnd_) DestroyWindow(hwnd_);
    for (auto& control : controls_)
        if (control->back) DeleteObject(control->back);
    if (back_) DeleteObject(back_);
    if (icon_) DestroyIcon(icon_);
}

// Within a container, the controls that take the focus come first, in the order of their tab
// index, since Windows' keyboard navigation follows the order of creation; labels come last so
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
        createControl(*child);
        if (!option || !previousWasOption) {
            // Each run of option buttons is one group for the arrow keys; Tab enters it once.
            SetWindowLongPtrW(
                child->hwnd, GWL_STYLE,
                GetWindowLongPtrW(child->hwnd, GWL_STYLE) | WS_GROUP | (option ? WS_TABSTOP : 0));
        }
        previousWasOption = option;
        if (IsContainer(child->design.kind)) createControls(child);
    }
}

void FormWindow::createControl(Control& control) {
    const ControlSpec& design = control.design;
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (design.visible ? WS_VISIBLE : 0);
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
        case ControlKind::CommandButton:
            style |= BS_PUSHBUTTON | BS_MULTILINE | (design.tabIndex >= 0 ? WS_TABSTOP : 0);
            text = ButtonText(design, design.caption);
            break;
        case ControlKind::OptionButton:
            style |= BS_RADIOBUTTON | BS_MULTILINE;
            text = ButtonText(design, design.caption);
            break;
        case ControlKind::PictureBox:
            style |= design.tabIndex >= 0 ? WS_TABSTOP : 0;
            [[fallthrough]];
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
    control.hwnd = CreateWindowExW(exStyle, cls, text.c_str(), style, 0, 0, 0, 0,
                                   containerHandle(control.parent),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)),
                                   GetModuleHandleW(nullptr), param);
}

// Every length follows the DPI; the edges are rounded, not the sizes, so that controls that
// meet in the design still meet on the screen.
RECT FormWindow::controlRect(const Control& control) const {
    const ControlSpec& s = control.design;
    return RECT{TwipsToPixels(s.left, dpi_), TwipsToPixels(s.top, dpi_),
                TwipsToPixels(s.left + s.width, dpi_), TwipsToPixels(s.top + s.height, dpi_)};
}

void FormWindow::layout() {
    clientHeightPx_ = TwipsToPixels(clientHeightTwips_, dpi_);
    setClientSize(TwipsToPixels(spec_.clientWidth, dpi_), clientHeightPx_);
    for (auto& control : controls_) {
        if (!control->hwnd) continue;
        const RECT r = controlRect(*control);
        SetWindowPos(control->hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        HFONT font = fonts_.get(control->design.font, dpi_);
        SendMessageW(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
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

HWND FormWindow::containerHandle(const Control* container) const {
    return container ? container->hwnd : hwnd_;
}

FormWindow::Control* FormWindow::find(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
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

void FormWindow::show() {
    shownByProgram_ = true;
    ShowWindow(hwnd_, SW_SHOW);
    UpdateWindow(hwnd_);
}

void FormWindow::hide() {
    shownByProgram_ = false;
    ShowWindow(hwnd_, SW_HIDE);
}

void FormWindow::setCaption(const std::string& caption) {
    spec_.caption = caption;
    SetWindowTextW(hwnd_, Widen(caption).c_str());
}

void FormWindow::setControlCaption(const std::string& name, const std::string& caption) {
    Control* c = find(name);
    if (!c) return;
    c->design.caption = caption;
    if (c->design.kind == ControlKind::Frame) {
        InvalidateRect(c->hwnd, nullptr, FALSE);
    } else if (c->design.kind == ControlKind::Label) {
        SetWindowTextW(c->hwnd, DisplayText(caption).c_str());
    } else if (c->hwnd && c->design.kind != ControlKind::PictureBox) {
        SetWindowTextW(c->hwnd, ButtonText(c->design, caption).c_str());
    }
}

void FormWindow::setEnabled(const std::string& name, bool enabled) {
    if (Control* c = find(name); c && c->hwnd) EnableWindow(c->hwnd, enabled);
}

void FormWindow::setControlVisible(const std::string& name, bool visible) {
    Control* c = find(name);
    if (!c) return;
    c->visible = visible;
    if (c->hwnd) {
        ShowWindow(c->hwnd, visible ? SW_SHOWNA : SW_HIDE);
    } else if (c->design.kind == ControlKind::Image) {
        const RECT r = controlRect(*c);
        InvalidateRect(containerHandle(c->parent), &r, FALSE);
    }
}

void FormWindow::setFocus(const std::string& name) {
    Control* c = find(name);
    if (!c || !c->hwnd) return;
    savedFocus_ = c->hwnd;
    if (IsWindowVisible(hwnd_)) SetFocus(c->hwnd);
}

bool FormWindow::isSelected(const std::string& name) const {
    Control* c = find(name);
    return c && c->hwnd && SendMessageW(c->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

double FormWindow::controlWidth(const std::string& name) const {
    Control* c = find(name);
    if (!c) return 0;
    const RECT r = controlRect(*c);
    return PixelsToTwips(r.right - r.left, dpi_);
}

double FormWindow::controlHeight(const std::string& name) const {
    Control* c = find(name);
    if (!c) return 0;
    const RECT r = controlRect(*c);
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
    Control* timer = find(name);
    if (!timer || timer->design.kind != ControlKind::Timer) return;
    timer->interval = std::max(0, milliseconds);
    restartTimer(*timer);
}

void FormWindow::setTimerEnabled(const std::string& name, bool enabled) {
    Control* timer = find(name);
    if (!timer || timer->design.kind != ControlKind::Timer || timer->enabled == enabled) return;
    timer->enabled = enabled;
    restartTimer(*timer);
}

void FormWindow::drawPicture(const Picture& picture, double x, double y) {
    if (!paintDc_) return;
    pictures_.draw(paintDc_, picture, TwipsToPixels(x, dpi_), TwipsToPixels(y, dpi_), dpi_);
}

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
    if (HIWORD(wp) != BN_CLICKED) return;
    Control* control = findByHandle(reinterpret_cast<HWND>(lp));
    if (!control) return;
    if (control->design.kind == ControlKind::CommandButton)
        events_.onClick(control->design.name);
    else if (control->design.kind == ControlKind::OptionButton)
        select(*control);
}

LRESULT FormWindow::onControlColour(HWND child, HDC dc, HWND hwnd, UINT message, WPARAM wp,
                                    LPARAM lp) {
    Control* c = findByHandle(child);
    if (!c || (!c->design.back && !c->design.fore)) return DefWindowProcW(hwnd, message, wp, lp);
    if (c->design.fore) SetTextColor(dc, Ref(*c->design.fore));
    if (c->design.back) {
        SetBkColor(dc, Ref(*c->design.back));
        return reinterpret_cast<LRESULT>(c->back);
    }
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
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
    DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
    const std::wstring text = DisplayText(frame.design.caption);
    if (!text.empty()) {
        const bool enabled = IsWindowEnabled(frame.hwnd);
        SetTextColor(dc, frame.design.fore && enabled
                             ? Ref(*frame.design.fore)
                             : GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        SetBkColor(dc, frame.design.back ? Ref(*frame.design.back) : GetSysColor(COLOR_BTNFACE));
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

void FormWindow::paintSurface(Surface& surface, HDC dc, const RECT& area) {
    Control* self = surface.control;
    HBRUSH brush = self ? self->back : back_;
    FillRect(dc, &area, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    if (!self) {
        paintDc_ = dc;
        events_.onPaint();
        paintDc_ = nullptr;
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
    switch (message) {
        case WM_COMMAND:
            onCommand(wp, lp);
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return onControlColour(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), hwnd,
                                   message, wp, lp);
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT client{};
            GetClientRect(hwnd, &client);
            // Drawn off screen first, so that the background never flickers through.
            HDC buffer = CreateCompatibleDC(dc);
            HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1),
                                                    std::max<LONG>(client.bottom, 1));
            HGDIOBJ old = SelectObject(buffer, bitmap);
            paintSurface(surface, buffer, client);
            BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                   ps.rcPaint.bottom - ps.rcPaint.top, buffer, ps.rcPaint.left, ps.rcPaint.top,
                   SRCCOPY);
            SelectObject(buffer, old);
            DeleteObject(bitmap);
            DeleteDC(buffer);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_PRINTCLIENT: {
            RECT client{};
            GetClientRect(hwnd, &client);
            paintSurface(surface, reinterpret_cast<HDC>(wp), client);
            return 0;
        }
        default:
            break;
    }
    if (surface.control) return DefWindowProcW(hwnd, message, wp, lp);

    switch (message) {
        case WM_TIMER:
            for (auto& control : controls_) {
                if (control->design.kind == ControlKind::Timer &&
                    static_cast<WPARAM>(control->id) == wp && control->enabled &&
                    control->interval > 0) {
                    events_.onTick(control->design.name);
                    break;
                }
            }
            return 0;
        case WM_CLOSE:
            events_.onCloseRequest();
            return 0;
        case WM_WINDOWPOSCHANGED:
            // Another program can hide a window, or minimise one that has no button for it;
            // a window the program shows comes back, once the change is done, so that a run
            // never waits on a window nobody sees.
            if (shownByProgram_ &&
                ((reinterpret_cast<const WINDOWPOS*>(lp)->flags & SWP_HIDEWINDOW) ||
                 IsIconic(hwnd)))
                PostMessageW(hwnd, kBringBack, 0, 0);
            return DefWindowProcW(hwnd, message, wp, lp);
        case WM_DISPLAYCHANGE:
            // The screen changed size: a shown window that no longer shares a pixel with it is
            // centred on it by its outer size, as at its presentation; one still in sight stays.
            if (shownByProgram_) {
                RECT outer{};
                GetWindowRect(hwnd, &outer);
                const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN),
                                  GetSystemMetrics(SM_CYSCREEN)};
                RECT common{};
                if (!IntersectRect(&common, &outer, &screen)) {
                    const int w = outer.right - outer.left, h = outer.bottom - outer.top;
                    SetWindowPos(hwnd, nullptr, (screen.right - w) / 2, (screen.bottom - h) / 2, 0,
                                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                }
            }
            return DefWindowProcW(hwnd, message, wp, lp);
        case kBringBack:
            if (shownByProgram_ && (IsIconic(hwnd) || !IsWindowVisible(hwnd))) {
                ShowWindow(hwnd, IsIconic(hwnd) ? SW_RESTORE : SW_SHOW);
                SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            }
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(hwnd, focus)) savedFocus_ = focus;
                return 0;
            }
            [[fallthrough]];
        case WM_SETFOCUS: {
            // A window that is not a dialog keeps no focus of its own: give it back.
            HWND target = savedFocus_ && IsChild(hwnd, savedFocus_) &&
                                  IsWindowVisible(savedFocus_) && IsWindowEnabled(savedFocus_)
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
            return 0;
        }
        case WM_DPICHANGED: {
            dpi_ = HIWORD(wp);
            layout();
            const auto* suggested = reinterpret_cast<const RECT*>(lp);
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        default:
            return DefWindowProcW(hwnd, message, wp, lp);
    }
}

}  // namespace host::win32
