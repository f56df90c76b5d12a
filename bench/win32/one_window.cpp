// The floor for the Windows program's control window: a minimal program that shows one window
// of the control window's size on the display's density, with its caption, its menu and what
// it holds (the title and the warning, the two frames with their options, the two buttons,
// with the same strings and faces) as the system's own controls, and nothing else: no
// pictures, no tile, nothing drawn by the program itself.
#include <windows.h>

namespace {

int dpi = 96;

int Px(int twips) {
    return MulDiv(twips, dpi, 1440);
}

HFONT Face(double points, bool bold) {
    return CreateFontW(-static_cast<int>(points * dpi / 72.0), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
                       FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Comic Sans MS");
}

// A child of `parent` at the given place in twips, relative to `origin` (a frame's corner).
void Child(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, POINT origin,
           int left, int top, int width, int height, HFONT font) {
    HWND c = CreateWindowW(cls, text, WS_CHILD | WS_VISIBLE | style, origin.x + Px(left),
                           origin.y + Px(top), Px(width), Px(height), parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    HDC screen = GetDC(nullptr);
    dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);

    WNDCLASSW c{};
    c.lpfnWndProc = Proc;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = L"OneWindow";
    RegisterClassW(&c);
    HMENU menu = CreateMenu();
    AppendMenuW(menu, MF_STRING, 1, L"&About");
    AppendMenuW(menu, MF_STRING, 2, L"&Help!");
    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT r{0, 0, Px(6690), Px(5835)};
    AdjustWindowRect(&r, style, TRUE);
    HWND w = CreateWindowW(L"OneWindow", L"Wuggle Errors v1.10.970806", style, CW_USEDEFAULT,
                           CW_USEDEFAULT, r.right - r.left, r.bottom - r.top, nullptr, menu,
                           instance, nullptr);

    HFONT title = Face(12, true), frame = Face(8.25, true), option = Face(12, false),
          warning = Face(14.25, true), button = Face(15.75, true);
    const POINT top{0, 0};
    Child(w, L"STATIC", L"Telmor's Wuggle Win 95 Error Generator\nv1.10.980130",
          SS_CENTER | SS_SUNKEN, top, 945, 135, 4830, 960, title);
    Child(w, L"BUTTON", L"Select a number array size", BS_GROUPBOX, top, 135, 1215, 6405, 2895,
          frame);
    const POINT sizes{Px(135), Px(1215)};
    const wchar_t* sizeNames[] = {L"Small (1 to 10)", L"Medium (1 to 25)", L"Large (1 to 50)",
                                  L"Extra Large (1 to 100)", L"Super (1 to 1000)"};
    const int sizeTops[] = {225, 708, 1191, 1674, 2160};
    for (int i = 0; i < 5; ++i)
        Child(w, L"BUTTON", sizeNames[i], BS_AUTORADIOBUTTON, sizes, 135, sizeTops[i], 3075, 465,
              option);
    Child(w, L"BUTTON", L"Time between number generation", BS_GROUPBOX, sizes, 3285, 450, 2940,
          2265, frame);
    const POINT periods{sizes.x + Px(3285), sizes.y + Px(450)};
    const wchar_t* periodNames[] = {L"1/4 Second", L"1/2 Second", L"1 Second", L"2 Seconds"};
    for (int i = 0; i < 4; ++i)
        Child(w, L"BUTTON", periodNames[i], BS_AUTORADIOBUTTON, periods, 315, 225 + 495 * i, 2040,
              420, option);
    Child(w, L"STATIC", L"Warning: Once you hit GO, get ready to make a hasty retreat!",
          SS_CENTER | SS_SUNKEN, top, 180, 4185, 6360, 825, warning);
    Child(w, L"BUTTON", L"Go for it!", BS_DEFPUSHBUTTON, top, 360, 5130, 2625, 585, button);
    Child(w, L"BUTTON", L"Enough! I Quit!", BS_PUSHBUTTON, top, 3600, 5130, 2625, 585, button);

    ShowWindow(w, show);
    UpdateWindow(w);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
