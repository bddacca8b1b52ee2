#pragma once
// Fonts, pens, brushes, the drawing canvas and bitmaps.
#include "ui/PictureDecoder.h"
#include "ui/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

class TFont {
  public:
    // Positive height: character cell height in pixels; negative: character height without leading.
    std::string Name = "MS Sans Serif";
    int Height = 11;
    TFontStyles Style = 0;
    TColor Color = clWindowText;
    bool operator==(const TFont&) const = default;
};

enum class TPenStyle { psSolid, psClear };
using enum TPenStyle;
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

enum class TBrushStyle { bsSolid, bsClear };
using enum TBrushStyle;
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TBitmap;
class Painter;

// Draws through whatever painter the layer attached for the current paint.
class TCanvas {
  public:
    TPen Pen;
    TBrush Brush;
    TFont Font;

    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    void FillRect(const TRect& r);
    // A one-pixel line in the pen's colour from the pen position to (x, y), which becomes the position.
    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    void LineTo(int x, int y);
    void TextOut(int x, int y, const std::string& text);
    TSize TextExtent(const std::string& text) const;
    int TextWidth(const std::string& text) const { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) const { return TextExtent(text).cy; }
    void Draw(int x, int y, const TBitmap& bmp);

    // Attached by the layer for the length of one paint; drawing without it does nothing.
    Painter* FPainter = nullptr;

  private:
    TPoint FPenPos;
};

// A picture in memory: pixels kept as 0xFFRRGGBB, the file's colour table kept beside them.
class TBitmap {
  public:
    TBitmap() = default;
    TBitmap(int w, int h, TColor fill = clWhite);

    // A Windows BMP of 1, 4, 8, 24 or 32 bits. What cannot be read raises EInvalidGraphic naming the file,
    // resource or `what`; a file that cannot be opened, EFOpenError.
    void LoadFromFile(const std::string& fileName);
    // A resource's high-resolution twin, named with "@2x", is loaded when the screen first asks for it.
    void LoadFromResourceName(const std::string& resName);
    void LoadFromStream(const unsigned char* data, std::size_t size, const std::string& what);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth == 0 || FHeight == 0; }
    int BitCount() const { return FBitCount; }
    const std::vector<std::uint32_t>& Palette() const;

    // A monochrome bitmap draws in black and white; a colour one in its own table's colours.
    bool Monochrome() const { return FMonochrome; }
    void SetMonochrome(bool m) {
        if (m != FMonochrome) FMonochrome = m, Touch();
    }

    // Colour of one pixel as drawn, as a TColor.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);
    // Drawn pixels, 0xFFRRGGBB, row-major, top-down.
    std::vector<std::uint32_t> DrawnPixels() const;
    const std::vector<std::uint32_t>& RawPixels() const;
    // The pixels as drawn, shared, for a native picture that borrows them instead of keeping a copy; empty
    // for a monochrome picture, whose pixels draw otherwise. A later change to this bitmap copies first.
    std::shared_ptr<const std::vector<std::uint32_t>> SharedDrawnPixels() const;

    // Optional sharper pixels at twice the size for screens with two device pixels per point. A resource's
    // twin is decoded on the first call, so a screen that never asks for it never pays for it.
    const TBitmap* HiRes() const;
    void SetHiRes(std::shared_ptr<const TBitmap> hi);
    // The picture as it draws now, cut or padded with white to w × h; its twin follows at twice the size.
    TBitmap Cropped(int w, int h) const;

    // Changes whenever the pixels or the way they draw change; equal versions draw alike.
    std::uint64_t Version() const { return FVersion; }

  private:
    void Touch();
    std::uint64_t FVersion = 0;
    int FWidth = 0, FHeight = 0, FBitCount = 32;
    bool FMonochrome = false;
    mutable std::vector<std::uint32_t> FPalette;
    // Copies share their pixels until one of them is drawn on.
    mutable std::shared_ptr<std::vector<std::uint32_t>> FPixels;
    // A resource's pixels are read when first asked for, once for every copy: most card faces are never
    // shown in a game, and reading them all held up the first frame.
    struct Pending {
        std::function<DecodedPicture()> read;
        std::shared_ptr<std::vector<std::uint32_t>> pixels;
        std::vector<std::uint32_t> palette;
    };
    void Ensure() const;
    mutable std::shared_ptr<Pending> FPending;
    // Shared by copies, like the pixels it stands for; made at most once.
    struct Twin {
        std::function<std::shared_ptr<const TBitmap>()> make;
        std::shared_ptr<const TBitmap> made;
    };
    static const TBitmap* Made(Twin& twin);
    std::shared_ptr<Twin> FHiRes;
};

} // namespace ui
