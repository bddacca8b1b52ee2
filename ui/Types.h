#pragma once
// Plain value types shared by the whole control layer.
#include <cstdint>
#include <functional>
#include <string>

namespace ui {

using NativeInt = std::intptr_t;

// Colour values are $00BBGGRR: red in the low byte, blue in the high one.
using TColor = std::uint32_t;
constexpr TColor RGBColor(int r, int g, int b) {
    return TColor(r & 255) | TColor(g & 255) << 8 | TColor(b & 255) << 16;
}
constexpr int GetRValue(TColor c) {
    return int(c & 255);
}
constexpr int GetGValue(TColor c) {
    return int(c >> 8 & 255);
}
constexpr int GetBValue(TColor c) {
    return int(c >> 16 & 255);
}

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
// System colours name a role whose value the desktop decides; they are resolved when drawn.
// $FF0000nn, nn the role's index as the classic Windows API numbers it.
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindowText = clSystemColor | 8, clBtnFace = clSystemColor | 15,
                 clBtnShadow = clSystemColor | 16, clGrayText = clSystemColor | 17,
                 clBtnText = clSystemColor | 18, clBtnHighlight = clSystemColor | 20;
constexpr bool IsSystemColor(TColor c) {
    return (c & 0xFF000000) == clSystemColor;
}

struct TPoint {
    int X = 0, Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};
inline TPoint Point(int x, int y) {
    return {x, y};
}

struct TSize {
    int cx = 0, cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    friend bool operator==(const TRect&, const TRect&) = default;
};
inline TRect Rect(int l, int t, int r, int b) {
    return {l, t, r, b};
}
inline TRect Bounds(int l, int t, int w, int h) {
    return {l, t, l + w, t + h};
}
TRect Intersect(const TRect& a, const TRect& b);
TRect Union(const TRect& a, const TRect& b); // an empty side is ignored

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// Shift state as a bit set.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32,
                      ssDouble = 64;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
using enum TAlignment;
enum class TBevelCut { bvNone, bvLowered, bvRaised };
using enum TBevelCut;
enum class TPosition { poDesigned, poScreenCenter };
using enum TPosition;

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2;

// Window messages the layer delivers.
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned CM_HITTEST = 0xB000 + 43;

struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

class TObject {
  public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;

// Raises an event through a copy, so a handler may reassign or clear the event it runs from.
template <class F, class... A> void Raise(const F& event, A&&... args) {
    if (event) {
        F copy = event;
        copy(std::forward<A>(args)...);
    }
}

} // namespace ui
