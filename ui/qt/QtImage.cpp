#include "ui/qt/QtImage.h"

#include "ui/Exceptions.h"
#include "ui/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

namespace ui {

namespace qt {

namespace {
QImage CopiedImage(const TBitmap& bmp) {
    auto px = bmp.DrawnPixels();
    QImage img(bmp.Width(), bmp.Height(), QImage::Format_RGB32);
    for (int y = 0; y < bmp.Height(); ++y)
        std::copy_n(px.data() + std::size_t(y) * std::size_t(bmp.Width()), bmp.Width(),
                    reinterpret_cast<std::uint32_t*>(img.scanLine(y)));
    return img;
}

// A native picture over the bitmap's own pixels, which it keeps alive: a second copy of every picture drawn
// was memory for nothing. The bitmap copies its pixels before it is drawn on, so these never change.
QImage BorrowedImage(const TBitmap& bmp) {
    auto pixels = bmp.SharedDrawnPixels();
    if (!pixels || pixels->size() != std::size_t(bmp.Width()) * std::size_t(bmp.Height()))
        return CopiedImage(bmp);
    using Keep = std::shared_ptr<const std::vector<std::uint32_t>>;
    auto* keep = new Keep(pixels);
    return QImage(
        reinterpret_cast<const uchar*>(pixels->data()), bmp.Width(), bmp.Height(), qsizetype(bmp.Width()) * 4,
        QImage::Format_RGB32, [](void* k) { delete static_cast<Keep*>(k); }, keep);
}
} // namespace

const QImage& CachedImage(const TBitmap& bmp, double dpr) {
    static std::unordered_map<std::uint64_t, QImage> cache;
    const TBitmap* src = &bmp;
    bool hi = dpr > 1.4 && bmp.HiRes();
    if (hi) src = bmp.HiRes();
    auto it = cache.find(src->Version());
    if (it != cache.end()) return it->second;
    if (cache.size() > 4096) cache.clear();
    // A sharper twin keeps a ratio of 1: the painter draws it in device pixels (see QtPainter::Bitmap).
    return cache[src->Version()] = BorrowedImage(*src);
}

TBitmap FromQImage(const QImage& in) {
    QImage img = in.convertToFormat(QImage::Format_RGB32);
    TBitmap b(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            std::uint32_t p = line[x];
            b.SetPixel(x, y, RGBColor(int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)));
        }
    }
    return b;
}

} // namespace qt

namespace {

// Limits keep a lying header from making us allocate without bound.
constexpr std::int64_t kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = std::int64_t{64} << 20;

std::uint32_t Le(std::span<const unsigned char> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k)
        v = v << 8 | b[at + std::size_t(k)];
    return v;
}

} // namespace

namespace {
struct BmpHeader {
    QSize size;
    bool core = false;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint64_t offset = 0;
};

[[noreturn]] void Fail(const std::string& what, const std::string& reason) {
    throw EInvalidGraphic("Invalid bitmap \"" + what + "\": " + reason);
}

BmpHeader ReadHeader(std::span<const unsigned char> bytes, const std::string& what, QImageReader& reader) {
    auto fail = [&](const std::string& reason) { Fail(what, reason); };
    BmpHeader h;
    // The reader gives a picture stored top-down a negative height here, and (-1, -1) for one it cannot read.
    QSize size = reader.size();
    size.setHeight(std::abs(size.height()));
    if (size.width() <= 0 || size.height() <= 0) fail("not a bitmap this program can read");
    const std::string dims = std::to_string(size.width()) + "x" + std::to_string(size.height());
    if (size.width() > kMaxSide || size.height() > kMaxSide)
        fail("size " + dims + " exceeds " + std::to_string(kMaxSide) + " pixels per side");
    if (std::int64_t(size.width()) * size.height() > kMaxPixels)
        fail("size " + dims + " exceeds " + std::to_string(kMaxPixels) + " pixels");

    // What the reader does not tell: the depth as stored, and whether every row is there (it leaves the
    // rows of a cut file unwritten). Its header has been read, so these fields are present.
    if (bytes.size() < 34) fail("header is truncated");
    const bool core = Le(bytes, 14, 4) == 12;
    const int bitCount = int(Le(bytes, core ? 24 : 28, 2));
    const std::uint32_t compression = core ? 0 : Le(bytes, 30, 4);
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
        fail(std::to_string(bitCount) + " bits per pixel is not supported");
    if (compression != 0 && !(compression == 3 && bitCount == 32))
        fail("compression " + std::to_string(compression) + " with " + std::to_string(bitCount) +
             " bits per pixel is not supported");
    const std::uint64_t stride = (std::uint64_t(size.width()) * std::uint64_t(bitCount) + 31) / 32 * 4;
    const std::uint64_t offset = Le(bytes, 10, 4);
    if (offset > bytes.size() || bytes.size() - offset < stride * std::uint64_t(size.height()))
        fail("pixel data is truncated");
    h.size = size;
    h.core = core;
    h.bitCount = bitCount;
    h.compression = compression;
    h.offset = offset;
    return h;
}
} // namespace

namespace {
// A reader over the bytes, with the header already read and checked.
struct BmpFile {
    QBuffer buffer;
    QImageReader reader;
    BmpHeader head;
    BmpFile(std::span<const unsigned char> bytes, const std::string& what) {
        buffer.setData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat("bmp");
        head = ReadHeader(bytes, what, reader);
    }
};
} // namespace

namespace {
// Size and depth straight from a plain header; the picture is checked in full when it is decoded. Setting up
// a reader for each of the 53 pictures was a good part of the start.
bool PlainHeader(std::span<const unsigned char> bytes, DecodedPicture& out) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const std::uint32_t info = Le(bytes, 14, 4);
    if (info != 40 && info != 108 && info != 124) return false;
    const auto width = std::int32_t(Le(bytes, 18, 4)), height = std::int32_t(Le(bytes, 22, 4));
    const int bitCount = int(Le(bytes, 28, 2));
    const std::uint32_t compression = Le(bytes, 30, 4);
    if (width <= 0 || height == 0 || height == INT32_MIN || width > kMaxSide || std::abs(height) > kMaxSide ||
        std::int64_t(width) * std::abs(height) > kMaxPixels)
        return false;
    if (!(compression == 0 && (bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24)))
        return false;
    const std::uint64_t stride = (std::uint64_t(width) * std::uint64_t(bitCount) + 31) / 32 * 4;
    const std::uint64_t offset = Le(bytes, 10, 4);
    if (offset < 54 || offset > bytes.size() ||
        bytes.size() - offset < stride * std::uint64_t(std::abs(height)))
        return false;
    out.width = width;
    out.height = std::abs(height);
    out.bitCount = bitCount;
    return true;
}
} // namespace

DecodedPicture qt::ReadBmpHeader(std::span<const unsigned char> bytes, const std::string& what) {
    DecodedPicture plain;
    if (PlainHeader(bytes, plain)) return plain;
    const BmpFile file(bytes, what);
    DecodedPicture out;
    out.width = file.head.size.width();
    out.height = file.head.size.height();
    out.bitCount = file.head.bitCount;
    return out;
}

DecodedPicture qt::DecodeBmp(std::span<const unsigned char> bytes, const std::string& what) {
    auto fail = [&](const std::string& reason) { Fail(what, reason); };
    BmpFile file(bytes, what);
    QImageReader& reader = file.reader;
    const auto& [size, core, bitCount, compression, offset] = file.head;

    const QImage img = reader.read();
    if (img.isNull()) fail("its data cannot be read (" + reader.errorString().toStdString() + ")");
    if (img.size() != size) fail("its size changed while it was read");
    // The reader takes pixels that start inside the headers from after them instead.
    const std::size_t entry = core ? 3 : 4,
                      table = 14 + Le(bytes, 14, 4) + (compression == 3 && Le(bytes, 14, 4) == 40 ? 12 : 0);
    if (offset < table + std::size_t(img.colorCount()) * entry)
        fail("pixel data offset " + std::to_string(offset) + " overlaps the headers or colour table");

    DecodedPicture out;
    out.width = img.width();
    out.height = img.height();
    out.bitCount = bitCount;
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
    if (bitCount <= 8) {
        if (img.colorCount() > 1 << bitCount)
            fail("colour table of " + std::to_string(img.colorCount()) + " entries is too large for " +
                 std::to_string(bitCount) + " bits per pixel");
        // The reader turns a two-colour table round to put the lighter colour first, so the table is taken
        // from the file as it stands there; the reader's own table colours its indices.
        for (int i = 0; i < img.colorCount(); ++i)
            out.palette.push_back(Le(bytes, table + std::size_t(i) * entry, 3));
        const QList<QRgb> colours = img.colorTable();
        // One index a byte, read a row at a time: asking pixel by pixel cost more than reading the file.
        const QImage indexed =
            img.format() == QImage::Format_Indexed8 ? img : img.convertToFormat(QImage::Format_Indexed8);
        for (int y = 0; y < out.height; ++y) {
            const uchar* line = indexed.constScanLine(y);
            std::uint32_t* row = out.pixels.data() + std::size_t(y) * std::size_t(out.width);
            for (int x = 0; x < out.width; ++x) {
                // Indices past a short colour table show as black rather than failing the whole picture.
                const auto index = qsizetype(line[x]);
                row[x] = 0xFF000000u | (index < colours.size() ? colours[index] : 0u);
            }
        }
    } else {
        const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < out.height; ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
            for (int x = 0; x < out.width; ++x)
                out.pixels[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] = 0xFF000000u | line[x];
        }
    }
    return out;
}

} // namespace ui
