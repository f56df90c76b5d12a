// Making a form's window: its window classes, the frame with its menu bar, every control in
// its container with its font, and the icons.

#include <algorithm>

#include "host/win32/drawing/classic_look.h"
#include "host/win32/drawing/control_drawing.h"
#include "host/win32/drawing/dpi.h"
#include "host/win32/drawing/text.h"
#include "host/win32/windows/caption.h"
#include "host/win32/windows/form_window.h"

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

FormWindow::FormWindow(const FormDesign& design, WindowEvents& events, HostState& host)
    : design_(design), events_(events), host_(host), fonts_(host.faces) {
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
    HICON big = make(MetricAt(SM_CXICON, dpi()));
    HICON small = make(MetricAt(SM_CXSMICON, dpi()));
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
    caption_.buttons =
        CaptionButtons{design_.controlBox, design_.controlBox, !design_.menu.empty()};
    for (const MenuItemDesign& item : design_.menu)
        caption_.menuTexts.push_back(Widen(item.caption));
    geometry_.style = WS_CLIPCHILDREN | WS_POPUP | (design_.controlBox ? WS_SYSMENU : 0);
    geometry_.exStyle = WS_EX_CONTROLPARENT | (design_.controlBox ? WS_EX_APPWINDOW : 0);
    geometry_.dpi = SystemDpi();
    geometry_.clientHeightTwips = design_.clientHeight;
    RECT outer{0, 0, TwipsToPixels(design_.clientWidth, dpi()),
               TwipsToPixels(design_.clientHeight, dpi())};
    AdjustForDpi(&outer, geometry_.style, false, geometry_.exStyle, dpi());
    const RECT chrome = CaptionChrome(dpi(), caption_.buttons);
    outer.right += chrome.left + chrome.right;
    outer.bottom += chrome.top + chrome.bottom;
    hwnd_ = CreateWindowExW(geometry_.exStyle, className.c_str(), Widen(design_.caption).c_str(),
                            geometry_.style, CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                            outer.bottom - outer.top, nullptr, menu, GetModuleHandleW(nullptr),
                            &surface_);
    geometry_.dpi = WindowDpi(hwnd_);
    look::Unthemed(hwnd_);
}

FormWindow::~FormWindow() {
    presence_.destroying = true;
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
            text = ControlText(design.caption, design.accessKey);
            break;
        case ControlKind::OptionButton:
            style |= BS_OWNERDRAW;
            text = ControlText(design.caption, design.accessKey);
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
        if (design.border != Border::Borderless) exStyle |= WS_EX_CLIENTEDGE;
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

}  // namespace host::win32
