// The surfaces of a form and of its containers: painted off screen first, the form's first
// picture whole, controls included.

#include <algorithm>

#include "host/win32/drawing/classic_look.h"
#include "host/win32/drawing/control_drawing.h"
#include "host/win32/drawing/dpi.h"
#include "host/win32/windows/form_window.h"

namespace host::win32 {

// The form's own surface as its paint handler sees it, for one WM_PAINT.
class FormWindow::PaintCanvas final : public Canvas {
  public:
    PaintCanvas(FormWindow& form, HDC dc) : form_(form), dc_(dc) {}
    void drawPicture(const Picture& picture, double x, double y) override {
        form_.host_.pictures.draw(dc_, picture, TwipsToPixels(x, form_.dpi()),
                                  TwipsToPixels(y, form_.dpi()), form_.dpi());
    }

  private:
    FormWindow& form_;
    HDC dc_;
};

// One WM_PAINT, drawn off screen first so that the background never flickers through.
void FormWindow::paintBuffered(Control* self, HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client{};
    GetClientRect(hwnd, &client);
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1),
                                            std::max<LONG>(client.bottom, 1));
    HGDIOBJ old = SelectObject(buffer, bitmap);
    paintSurface(self, buffer, client);
    if (!self && presence_.appearing) {
        // The first picture whole, the controls' places included: drawn through a context
        // that leaves them unclipped.
        presence_.appearing = false;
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

void FormWindow::paintSurface(Control* self, HDC dc, const RECT& area) {
    HBRUSH brush = self ? self->back : back_;
    FillRect(dc, &area, brush ? brush : look::FaceBrush());
    if (!self) {
        PaintCanvas canvas(*this, dc);
        events_.onPaint(canvas);
    } else if (self->design.kind == ControlKind::PictureBox && self->design.picture) {
        host_.pictures.draw(dc, *self->design.picture, 0, 0, dpi());
    } else if (self->design.kind == ControlKind::Frame) {
        PaintFrame(dc, area, self->design, IsWindowEnabled(self->hwnd),
                   fonts_.get(self->design.font, dpi()), dpi());
    }
    // Images have no window of their own: they are drawn on their container's surface.
    for (auto& control : controls_) {
        if (control->design.kind != ControlKind::Image || control->parent != self ||
            !control->visible || !control->design.picture)
            continue;
        const RECT r = controlRect(*control);
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        host_.pictures.draw(dc, *control->design.picture, r.left, r.top, dpi());
        RestoreDC(dc, saved);
    }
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
            if (c->design.kind != ControlKind::Frame && c->design.border != Border::Borderless)
                look::Edge(dc, classic::kSunkenEdge, &whole, 1);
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

}  // namespace host::win32
