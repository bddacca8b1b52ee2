/*
 * Draws through an attached painter and keeps pictures in memory. Copies of a bitmap share one
 * pixel buffer, which SetPixel duplicates before writing. A bitmap from a resource starts with
 * only its header read; code that needs its pixels or colour table calls Ensure first, which
 * decodes them once for all copies. The sharper twin is likewise made on first request. Touch
 * gives a new version after a change, so an unchanged picture can be recognised.
 */
#include "ui/Graphics.h"

#include "ui/Exceptions.h"
#include "ui/Painter.h"
#include "ui/PictureDecoder.h"
#include "ui/Resources.h"
#include "ui/SystemColors.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace ui {

// ---- TCanvas ----

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (FPainter) FPainter->Rectangle(Rect(x1, y1, x2, y2), Pen, Brush);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (FPainter) FPainter->Ellipse(Rect(x1, y1, x2, y2), Pen, Brush);
}

void TCanvas::FillRect(const TRect& r) {
    if (FPainter && Brush.Style == bsSolid) FPainter->FillRect(r, Brush.Color);
}

void TCanvas::LineTo(int x, int y) {
    if (FPainter && Pen.Style == psSolid) FPainter->Line(FPenPos.X, FPenPos.Y, x, y, Pen.Color);
    // The position moves even when nothing is drawn, so the next line starts at the right place.
    FPenPos = {x, y};
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!FPainter) return;
    if (Brush.Style == bsSolid) {
        TSize s = TextExtent(text);
        FPainter->FillRect(Bounds(x, y, s.cx, s.cy), Brush.Color);
    }
    FPainter->Text(x, y, text, Font, false);
}

TSize TCanvas::TextExtent(const std::string& text) const {
    return MeasureText(Font, text);
}

void TCanvas::Draw(int x, int y, const TBitmap& bmp) {
    if (FPainter && !bmp.Empty()) FPainter->Bitmap(x, y, bmp);
}

// ---- TBitmap ----

namespace {
std::uint32_t ToArgb(TColor c) {
    // System colours are resolved to real ones before the bytes are split. Red 255, green 128,
    // blue 0 gives 0xFFFF8000.
    c = ColorToRGB(c);
    return 0xFF000000u | std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 |
           std::uint32_t(GetBValue(c));
}
TColor FromArgb(std::uint32_t p) {
    return RGBColor(int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255));
}
} // namespace

void TBitmap::Touch() {
    // One counter serves all bitmaps, so an equal version other than 0 comes only from copying.
    static std::uint64_t next = 0;
    FVersion = ++next;
}

TBitmap::TBitmap(int w, int h, TColor fill)
    : FWidth(w), FHeight(h),
      FPixels(std::make_shared<std::vector<std::uint32_t>>(std::size_t(w) * std::size_t(h), ToArgb(fill))) {
    Touch();
}

void TBitmap::LoadFromStream(const unsigned char* data, std::size_t size, const std::string& what) {
    // Decoded into a local first: if this throws, the bitmap keeps its old picture.
    DecodedPicture d = DecodeBmp(std::span<const unsigned char>(data, size), what);
    FWidth = d.width;
    FHeight = d.height;
    FBitCount = d.bitCount;
    FPalette = std::move(d.palette);
    FPixels = std::make_shared<std::vector<std::uint32_t>>(std::move(d.pixels));
    // A pending read left here would replace the new pixels at the next Ensure.
    FPending.reset();
    FMonochrome = FBitCount == 1;
    FHiRes.reset();
    Touch();
}

void TBitmap::LoadFromFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    // A picture file larger than this is a mistake; it is refused before it is read.
    constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;
    const std::string cannot = "Cannot open file \"" + fileName + "\"";
    std::error_code ec;
    const fs::file_status status = fs::status(fileName, ec);
    if (ec) throw EFOpenError(cannot + ": " + ec.message());
    if (!fs::is_regular_file(status)) throw EFOpenError(cannot + ": not a regular file");
    const std::uintmax_t size = fs::file_size(fileName, ec);
    if (ec) throw EFOpenError(cannot + ": " + ec.message());
    if (size > kMaxFileBytes)
        throw EInvalidGraphic("Invalid bitmap \"" + fileName + "\": file is " + std::to_string(size) +
                              " bytes, over the " + std::to_string(kMaxFileBytes >> 20) + " MiB limit");
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw EFOpenError(cannot);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The file may have shrunk since its size was taken; a half-filled buffer is not decoded.
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        throw EFOpenError("Cannot read file \"" + fileName + "\": it ended early");
    LoadFromStream(bytes.data(), bytes.size(), fileName);
}

void TBitmap::LoadFromResourceName(const std::string& resName) {
    // A resource never changes, so it is decoded once and every bitmap loaded from it shares the pixels;
    // the 52 card backs are one picture.
    static std::map<std::string, TBitmap> decoded;
    auto it = decoded.find(resName);
    if (it == decoded.end()) {
        const ResourceEntry* r = FindResource(resName);
        if (!r) throw EResNotFound("Resource " + resName + " not found");
        TBitmap b;
        const std::span<const unsigned char> bytes(r->data, r->size);
        // A bad header throws here, before anything is stored in the map, so a later call tries
        // again.
        const DecodedPicture head = ReadBmpHeader(bytes, resName);
        b.FWidth = head.width;
        b.FHeight = head.height;
        b.FBitCount = head.bitCount;
        b.FMonochrome = head.bitCount == 1;
        b.FPending = std::make_shared<Pending>();
        // Captures a view, not the bytes, so the resource data must stay in place until the pixels
        // are read.
        b.FPending->read = [bytes, resName] { return DecodeBmp(bytes, resName); };
        b.Touch();
        if (const ResourceEntry* hi = FindResource(resName + "@2x")) {
            b.FHiRes = std::make_shared<Twin>();
            b.FHiRes->make = [hi, what = resName + "@2x"] {
                auto twin = std::make_shared<TBitmap>();
                twin->LoadFromStream(hi->data, hi->size, what);
                // A 1-bit twin would otherwise draw in black and white instead of its own table's
                // colours.
                twin->SetMonochrome(false);
                return twin;
            };
        }
        it = decoded.emplace(resName, std::move(b)).first;
    }
    *this = it->second;
}

const TBitmap* TBitmap::Made(Twin& twin) {
    if (twin.make) {
        // A twin that cannot be made leaves the picture drawn at its own size.
        try {
            twin.made = twin.make();
        } catch (const std::exception&) {
        }
        // Cleared after a failure too, so a broken twin is tried once and not at every request.
        twin.make = nullptr;
    }
    return twin.made.get();
}

const TBitmap* TBitmap::HiRes() const {
    return FHiRes ? Made(*FHiRes) : nullptr;
}

void TBitmap::SetHiRes(std::shared_ptr<const TBitmap> hi) {
    FHiRes.reset();
    if (!hi) return;
    FHiRes = std::make_shared<Twin>();
    FHiRes->made = std::move(hi);
}

TBitmap TBitmap::Cropped(int w, int h) const {
    TBitmap b;
    b.FWidth = w;
    b.FHeight = h;
    if (w == FWidth && h == FHeight && !FMonochrome) {
        // Already opaque, as every way in stores it, and of the size asked for: it draws as this does, so
        // the 52 card backs share one native image.
        b.FPixels = FPixels;
        b.FPending = FPending;
        b.FVersion = FVersion;
    } else {
        b.FPixels =
            std::make_shared<std::vector<std::uint32_t>>(std::size_t(w) * std::size_t(h), ToArgb(clWhite));
        const std::vector<std::uint32_t> drawn = DrawnPixels();
        // Cutting a 71 × 96 picture to 80 × 90 copies 71 pixels in each of 90 rows and leaves 9
        // white columns on the right.
        const int cw = std::min(w, FWidth);
        for (int y = 0; y < std::min(h, FHeight); ++y)
            std::copy_n(drawn.begin() + std::ptrdiff_t(y) * FWidth, cw,
                        b.FPixels->begin() + std::ptrdiff_t(y) * w);
        b.Touch();
    }
    if (FHiRes) {
        b.FHiRes = std::make_shared<Twin>();
        // Holds the shared twin rather than this bitmap, which may be gone when the lambda runs. A
        // 71 × 96 crop cuts the twin to 142 × 192.
        b.FHiRes->make = [src = FHiRes, w, h]() -> std::shared_ptr<const TBitmap> {
            const TBitmap* hi = Made(*src);
            if (!hi) return nullptr;
            return std::make_shared<const TBitmap>(hi->Cropped(w * 2, h * 2));
        };
    }
    return b;
}

void TBitmap::Ensure() const {
    if (!FPending) return;
    // The first copy to get here decodes into the shared Pending; the others pick up the same
    // buffer. If read throws, nothing has changed and the next call tries again.
    if (!FPending->pixels) {
        DecodedPicture d = FPending->read();
        FPending->palette = std::move(d.palette);
        FPending->pixels = std::make_shared<std::vector<std::uint32_t>>(std::move(d.pixels));
        FPending->read = nullptr;
    }
    FPixels = FPending->pixels;
    FPalette = FPending->palette;
    // Drops only this bitmap's hold; copies not yet asked for pixels still use it.
    FPending.reset();
}

const std::vector<std::uint32_t>& TBitmap::Palette() const {
    Ensure();
    return FPalette;
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clBlack;
    Ensure();
    std::uint32_t p = (*FPixels)[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)];
    if (FMonochrome) {
        // A monochrome bitmap knows only black and white.
        int lum = int(p >> 16 & 255) * 30 + int(p >> 8 & 255) * 59 + int(p & 255) * 11;
        // The weights add up to 100, so the sum runs from 0 to 25500 and the threshold is 12800:
        // pure green gives 255 * 59 = 15045 and turns white, pure red gives 7650 and turns black.
        return lum >= 128 * 100 ? clWhite : clBlack;
    }
    return FromArgb(p);
}

void TBitmap::SetPixel(int x, int y, TColor c) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    Ensure();
    // Copies, the resource map and borrowers from SharedDrawnPixels may hold the same buffer;
    // writing in place would change their pictures too.
    if (FPixels.use_count() > 1) FPixels = std::make_shared<std::vector<std::uint32_t>>(*FPixels);
    (*FPixels)[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)] = ToArgb(c);
    Touch();
}

const std::vector<std::uint32_t>& TBitmap::RawPixels() const {
    // Static, so the returned reference stays valid for a bitmap that has no pixels.
    static const std::vector<std::uint32_t> none;
    Ensure();
    return FPixels ? *FPixels : none;
}

std::shared_ptr<const std::vector<std::uint32_t>> TBitmap::SharedDrawnPixels() const {
    Ensure();
    // The stored pixels of a monochrome bitmap may differ from what it draws, so they are not
    // lent; DrawnPixels converts them.
    if (FMonochrome || !FPixels) return nullptr;
    return FPixels;
}

std::vector<std::uint32_t> TBitmap::DrawnPixels() const {
    Ensure();
    if (!FPixels) return {};
    if (!FMonochrome) return *FPixels;
    std::vector<std::uint32_t> out(FPixels->size());
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x)
            out[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)] = ToArgb(Pixel(x, y));
    return out;
}

} // namespace ui
