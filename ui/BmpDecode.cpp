/*
 * Decodes Windows bitmaps of 1, 4, 8, 24 or 32 bits per pixel into opaque 32-bit pixels, top row
 * first. LoadBmpFile reads a regular file of limited size and passes its bytes to DecodeBmp. There
 * ReadLayout first checks the headers, colour table and pixel data against the number of bytes
 * present, and only then are the palette and rows read. ReadPalette and DecodeRow do not look for
 * the end of the data themselves, so they need a Layout made from the same bytes. Bad content
 * throws EInvalidGraphic; trouble opening or reading the file throws EFOpenError.
 */
#include "ui/BmpDecode.h"

#include "ui/Exceptions.h"

#include <bit>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace ui {
namespace {

// Limits keep a lying header from making us allocate or loop without bound.
constexpr std::uint64_t kMaxSide = 16384;
// Tighter than the side limit alone: 16384 x 4096 just fits, 16384 x 16384 does not.
constexpr std::uint64_t kMaxPixels = std::uint64_t{64} << 20;
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{64} << 20;

constexpr std::uint64_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

[[noreturn]] void Fail(const std::string& what, const std::string& reason) {
    throw EInvalidGraphic("Invalid bitmap \"" + what + "\": " + reason);
}

// Putting the value together byte by byte works at any alignment and on hosts of either byte
// order.
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t Le32(const unsigned char* p) {
    // Each byte is widened before the shift; as a plain int, a high top byte shifted by 24 would
    // run into the sign bit.
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

// Serves the error text only; none of the compressions named here is decoded.
std::string CompressionName(std::uint32_t c) {
    switch (c) {
    case 1:
        return "RLE8 (1)";
    case 2:
        return "RLE4 (2)";
    case 4:
        return "JPEG (4)";
    case 5:
        return "PNG (5)";
    case 6:
        return "alpha bit fields (6)";
    default:
        return std::to_string(c);
    }
}

// One colour channel described by a bit mask, widened to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    // The largest value the field can hold, such as 31 for five bits. Extract divides by it, so a
    // channel must come from MakeChannel before use.
    std::uint64_t max = 0;

    std::uint32_t Extract(std::uint32_t px) const {
        const std::uint64_t v = (px & mask) >> shift;
        // Scales to 0..255 with rounding: in a five-bit field 16 becomes (4080 + 15) / 31 = 132,
        // and 31 becomes 255. The 64-bit arithmetic leaves room for masks of up to 32 bits.
        return static_cast<std::uint32_t>((v * 255 + max / 2) / max);
    }
};

Channel MakeChannel(std::uint32_t mask, const char* name, const std::string& what) {
    if (mask == 0) Fail(what, std::string(name) + " bit mask is empty");
    Channel c;
    c.mask = mask;
    c.shift = std::countr_zero(mask);
    const std::uint64_t bits = static_cast<std::uint64_t>(std::popcount(mask));
    c.max = (std::uint64_t{1} << bits) - 1;
    // A mask without gaps, moved down to bit 0, equals the largest value of its bit count. The
    // mask 0x00FF0000 has shift 16 and gives 255 on both sides; binary 101 has two bits set, so 5
    // is compared with 3 and refused.
    if ((mask >> c.shift) != c.max) Fail(what, std::string(name) + " bit mask is not contiguous");
    return c;
}

// Everything the headers say, already checked against the bytes present.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0; // absolute value
    bool bottomUp = true;
    int bitCount = 0;
    bool bitfields = false;
    Channel red, green, blue;
    std::uint64_t paletteStart = 0;
    // Stays 0 above 8 bits per pixel, where no colour table is read.
    std::uint64_t paletteCount = 0;
    std::uint64_t paletteEntryBytes = 4;
    std::uint64_t pixelOffset = 0;
    // Bytes from one stored row to the next, padding included.
    std::uint64_t stride = 0;
};

Layout ReadLayout(std::span<const unsigned char> bytes, const std::string& what) {
    const std::uint64_t size = bytes.size();
    const unsigned char* b = bytes.data();
    // The extra 4 bytes make sure the info header's size field can be read below.
    if (size < kFileHeaderBytes + 4)
        Fail(what, "file is " + std::to_string(size) + " bytes, too short for a bitmap header");
    if (b[0] != 'B' || b[1] != 'M') Fail(what, "not a bitmap (missing \"BM\" signature)");

    Layout L;
    L.pixelOffset = Le32(b + 10);
    const std::uint32_t headerBytes = Le32(b + kFileHeaderBytes);
    if (headerBytes != kCoreHeaderBytes && headerBytes < kInfoHeaderBytes)
        Fail(what, "unsupported info header size " + std::to_string(headerBytes));
    if (kFileHeaderBytes + headerBytes > size)
        Fail(what, "info header of " + std::to_string(headerBytes) + " bytes is truncated");

    const unsigned char* h = b + kFileHeaderBytes;
    std::uint32_t planes = 0, compression = kBiRgb, colorsUsed = 0;
    std::int64_t rawHeight = 0;
    // The 12-byte header has unsigned 16-bit sides, 3-byte colour entries and no compression
    // field, so its rows always count as bottom-up and compression stays at kBiRgb.
    if (headerBytes == kCoreHeaderBytes) {
        L.width = Le16(h + 4);
        rawHeight = Le16(h + 6);
        planes = Le16(h + 8);
        L.bitCount = Le16(h + 10);
        L.paletteEntryBytes = 3;
    } else {
        // Both sides are signed here: a negative height means the rows are stored top first, and a
        // negative width is refused further down.
        L.width = static_cast<std::int32_t>(Le32(h + 4));
        rawHeight = static_cast<std::int32_t>(Le32(h + 8));
        planes = Le16(h + 12);
        L.bitCount = Le16(h + 14);
        compression = Le32(h + 16);
        colorsUsed = Le32(h + 32);
    }
    L.paletteStart = kFileHeaderBytes + headerBytes;

    if (planes != 1) Fail(what, "plane count is " + std::to_string(planes) + ", expected 1");
    if (L.bitCount == 16) Fail(what, "16 bits per pixel is not supported");
    if (L.bitCount != 1 && L.bitCount != 4 && L.bitCount != 8 && L.bitCount != 24 && L.bitCount != 32)
        Fail(what, "unsupported bit count " + std::to_string(L.bitCount));

    if (compression == kBiBitfields) {
        if (L.bitCount != 32)
            Fail(what, "bit-field compression with " + std::to_string(L.bitCount) + " bits per pixel");
        // A plain 40-byte header is followed by the three masks; larger headers hold them inside.
        const std::uint64_t maskAt = kFileHeaderBytes + kInfoHeaderBytes;
        // The masks take bytes 54 to 65, so the palette start moves to 66 and the offset check
        // below refuses pixel data that overlaps them.
        if (headerBytes == kInfoHeaderBytes) L.paletteStart += 12;
        if (maskAt + 12 > size) Fail(what, "colour bit masks are truncated");
        L.bitfields = true;
        L.red = MakeChannel(Le32(b + maskAt), "red", what);
        L.green = MakeChannel(Le32(b + maskAt + 4), "green", what);
        L.blue = MakeChannel(Le32(b + maskAt + 8), "blue", what);
    } else if (compression != kBiRgb) {
        Fail(what, "compression " + CompressionName(compression) + " is not supported");
    }

    if (L.width <= 0) Fail(what, "width " + std::to_string(L.width) + " is not positive");
    if (rawHeight == 0) Fail(what, "height is zero");
    L.bottomUp = rawHeight > 0;
    // Negating in 64 bits cannot overflow, even for the lowest 32-bit height.
    L.height = rawHeight < 0 ? -rawHeight : rawHeight;
    const std::string dims = std::to_string(L.width) + "x" + std::to_string(L.height);
    // Has to come before the pixel count check: with both sides bounded, the product there cannot
    // overflow.
    if (static_cast<std::uint64_t>(L.width) > kMaxSide || static_cast<std::uint64_t>(L.height) > kMaxSide)
        Fail(what, "size " + dims + " exceeds " + std::to_string(kMaxSide) + " pixels per side");
    if (static_cast<std::uint64_t>(L.width) * static_cast<std::uint64_t>(L.height) > kMaxPixels)
        Fail(what, "size " + dims + " exceeds " + std::to_string(kMaxPixels) + " pixels");

    if (L.bitCount <= 8) {
        const std::uint64_t limit = std::uint64_t{1} << L.bitCount;
        // Zero in the header stands for a full table, 256 entries at 8 bits. A shorter table is
        // accepted, and DecodeRow deals with indices past its end.
        L.paletteCount = colorsUsed == 0 ? limit : colorsUsed;
        if (L.paletteCount > limit)
            Fail(what, "colour table of " + std::to_string(L.paletteCount) + " entries is too large for " +
                           std::to_string(L.bitCount) + " bits per pixel");
    }
    const std::uint64_t paletteEnd = L.paletteStart + L.paletteCount * L.paletteEntryBytes;
    if (paletteEnd > size) Fail(what, "colour table is truncated");

    if (L.pixelOffset > size)
        Fail(what, "pixel data offset " + std::to_string(L.pixelOffset) + " is beyond the end of the file (" +
                       std::to_string(size) + " bytes)");
    if (L.pixelOffset < paletteEnd)
        Fail(what,
             "pixel data offset " + std::to_string(L.pixelOffset) + " overlaps the headers or colour table");

    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes.
    L.stride = (static_cast<std::uint64_t>(L.width) * static_cast<std::uint64_t>(L.bitCount) + 31) / 32 * 4;
    const std::uint64_t need = L.stride * static_cast<std::uint64_t>(L.height);
    // The offset is already known to be within the file, so the unsigned subtraction cannot wrap.
    if (need > size - L.pixelOffset)
        Fail(what, "pixel data is truncated: " + std::to_string(L.height) + " rows need " +
                       std::to_string(need) + " bytes, " + std::to_string(size - L.pixelOffset) + " present");
    return L;
}

std::vector<std::uint32_t> ReadPalette(const unsigned char* b, const Layout& L) {
    std::vector<std::uint32_t> palette(L.paletteCount);
    for (std::uint64_t i = 0; i < L.paletteCount; ++i) {
        const unsigned char* e = b + L.paletteStart + i * L.paletteEntryBytes;
        // Entries are stored blue, green, red; a fourth byte, if there is one, is skipped. The
        // result has no alpha yet, which DecodeRow adds.
        palette[i] = (std::uint32_t{e[2]} << 16) | (std::uint32_t{e[1]} << 8) | e[0];
    }
    return palette;
}

void DecodeRow(const unsigned char* src, std::uint32_t* dst, const Layout& L,
               const std::vector<std::uint32_t>& palette) {
    constexpr std::uint32_t kOpaque = 0xFF000000u;
    const auto width = static_cast<std::size_t>(L.width);
    if (L.bitCount <= 8) {
        const unsigned depth = static_cast<unsigned>(L.bitCount);
        const unsigned valueMask = (1u << depth) - 1;
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t bit = x * depth;
            // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 3 starts at
            // bit 12, which is byte 1 with shift 8 - 4 - 4 = 0, the low half.
            const unsigned shift = 8 - depth - static_cast<unsigned>(bit % 8);
            const std::size_t index = (src[bit / 8] >> shift) & valueMask;
            // Indices past a short colour table show as black rather than failing the whole picture.
            dst[x] = kOpaque | (index < palette.size() ? palette[index] : 0u);
        }
    } else if (L.bitCount == 24) {
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned char* p = src + 3 * x;
            dst[x] = kOpaque | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        }
    } else if (L.bitfields) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t px = Le32(src + 4 * x);
            dst[x] = kOpaque | (L.red.Extract(px) << 16) | (L.green.Extract(px) << 8) | L.blue.Extract(px);
        }
    } else {
        // The fourth byte of each pixel is masked off, so whatever it holds the picture comes out
        // opaque.
        for (std::size_t x = 0; x < width; ++x)
            dst[x] = kOpaque | (Le32(src + 4 * x) & 0x00FFFFFFu);
    }
}

} // namespace

DecodedBmp DecodeBmp(std::span<const unsigned char> bytes, const std::string& what) {
    const Layout L = ReadLayout(bytes, what);
    DecodedBmp out;
    out.width = static_cast<int>(L.width);
    out.height = static_cast<int>(L.height);
    out.bitCount = L.bitCount;
    out.palette = ReadPalette(bytes.data(), L);
    const auto width = static_cast<std::size_t>(L.width);
    const auto height = static_cast<std::size_t>(L.height);
    out.pixels.resize(width * height);
    for (std::size_t row = 0; row < height; ++row) {
        // Turns bottom-up files over: with 3 rows, output row 0 reads stored row 2.
        const std::size_t srcRow = L.bottomUp ? height - 1 - row : row;
        DecodeRow(bytes.data() + L.pixelOffset + srcRow * L.stride, out.pixels.data() + row * width, L,
                  out.palette);
    }
    return out;
}

DecodedBmp LoadBmpFile(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string cannot = "Cannot open file \"" + path + "\"";
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) throw EFOpenError(cannot + ": " + ec.message());
    // Checked before opening, so that a directory or a device is refused instead of read.
    if (!fs::is_regular_file(status)) throw EFOpenError(cannot + ": not a regular file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) throw EFOpenError(cannot + ": " + ec.message());
    // The size is limited before the buffer is allocated. An empty file passes here and is refused
    // by ReadLayout as too short.
    if (size > kMaxFileBytes)
        Fail(path, "file is " + std::to_string(size) + " bytes, over the " +
                       std::to_string(kMaxFileBytes >> 20) + " MiB limit");

    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFOpenError(cannot);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The file can shrink between the size query and the read; a short read is refused, as the
    // rest of the buffer would hold only zeros.
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        throw EFOpenError("Cannot read file \"" + path + "\": it ended early");
    return DecodeBmp(bytes, path);
}

} // namespace ui
