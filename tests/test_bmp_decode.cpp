// Pictures read from BMP bytes and files: every depth, its colour table, and bad input refused cleanly.
#include "ui/Exceptions.h"
#include "ui/Graphics.h"
#include "ui/PictureDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The name in what is the one a refusal must quote: ExpectInvalid looks for it in the message, so
// both helpers have to be given the same string.
ui::TBitmap DecodeBmp(std::span<const unsigned char> bytes, const std::string& what) {
    ui::TBitmap bmp;
    bmp.LoadFromStream(bytes.data(), bytes.size(), what);
    return bmp;
}

ui::TBitmap LoadBmpFile(const std::string& path) {
    ui::TBitmap bmp;
    bmp.LoadFromFile(path);
    return bmp;
}

// Low byte first, as BMP stores numbers. The casts drop everything above 16 bits, and nothing here
// grows the buffer, so at + 1 must already lie inside it.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// Field offsets in a file with an info header.
constexpr std::size_t kOffBits = 10, kHeaderSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26,
                      kBitCount = 28, kCompression = 30, kColorsUsed = 46, kMasks = 54;

// The defaults describe a 1x1 uncompressed 24-bit picture, so a test sets only the fields it is
// about.
struct Header {
    std::int32_t width = 1;
    std::int32_t height = 1; // negative: rows stored top-down
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40; // 12 writes the old core header
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> masks; // red, green, blue
};

// Headers and colour table around pixel bytes given in file order.
Bytes MakeBmp(const Header& h, const std::vector<std::uint32_t>& palette, const Bytes& pixelData) {
    // The 12-byte header differs in three ways that the code below follows: sizes are 16 bits
    // wide, there are no compression, colour count or mask fields, and a colour table entry takes
    // three bytes instead of four.
    const bool core = h.headerSize == 12;
    // Header bytes that are not written below stay zero, which is what most of a 124-byte header
    // consists of here.
    Bytes b(14 + h.headerSize, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, kHeaderSize, h.headerSize);
    if (core) {
        Put16(b, 18, static_cast<std::uint32_t>(h.width));
        Put16(b, 20, static_cast<std::uint32_t>(h.height));
        Put16(b, 22, 1);
        Put16(b, 24, h.bitCount);
    } else {
        Put32(b, kWidth, static_cast<std::uint32_t>(h.width));
        Put32(b, kHeight, static_cast<std::uint32_t>(h.height));
        Put16(b, kPlanes, 1);
        Put16(b, kBitCount, h.bitCount);
        Put32(b, kCompression, h.compression);
        Put32(b, kColorsUsed, h.colorsUsed);
        if (!h.masks.empty()) {
            // After a 40-byte header the masks are extra bytes, starting at 14 + 40 = 54. In a
            // 124-byte header offset 54 is already inside, so the same kMasks serves both and only
            // the short header needs room added.
            if (h.headerSize == 40) b.resize(b.size() + 12);
            for (std::size_t i = 0; i < h.masks.size(); ++i)
                Put32(b, kMasks + 4 * i, h.masks[i]);
        }
    }
    // Colours are 0xRRGGBB, so taking the low byte first writes blue, green, red.
    for (std::uint32_t c : palette) {
        b.push_back(static_cast<unsigned char>(c));
        b.push_back(static_cast<unsigned char>(c >> 8));
        b.push_back(static_cast<unsigned char>(c >> 16));
        if (!core) b.push_back(0x5A); // reserved byte must not leak into the colour
    }
    // This has to come after the colour table and before the pixels, because only then is the
    // buffer's size the offset at which the pixels start.
    Put32(b, kOffBits, static_cast<std::uint32_t>(b.size()));
    b.insert(b.end(), pixelData.begin(), pixelData.end());
    // The total size goes in last, once the pixels are appended.
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

// Packs top-down values (palette indices, or 0xAARRGGBB colours) into padded rows in file order.
Bytes PackRows(int width, int height, int bitCount, const std::vector<std::uint32_t>& values, bool bottomUp) {
    // Rows are rounded up to whole 32-bit words. Five pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, so 16 bytes of which 15 are used.
    const std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    Bytes out;
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        // In a bottom-up file the first stored row is the lowest one: with height 3, file row 0
        // takes picture row 2.
        const int y = bottomUp ? height - 1 - fileRow : fileRow;
        Bytes row(stride, 0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = values[static_cast<std::size_t>(y * width + x)];
            if (bitCount <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
                // The leftmost pixel sits in the highest bits. At 4 bits, pixel 0 is shifted by 4
                // and pixel 1 by 0, both into byte 0. The OR keeps the neighbours already packed,
                // so a value must fit its depth or it would spill into them.
                row[bit / 8] |= static_cast<unsigned char>(v << (8 - bitCount - bit % 8));
            } else {
                // Blue goes first. At 24 bits the top byte of the value is dropped, while at 32
                // bits it is written too and reaches the decoder.
                for (int k = 0; k < bitCount / 8; ++k)
                    row[static_cast<std::size_t>(x * bitCount / 8 + k)] =
                        static_cast<unsigned char>(v >> (8 * k));
            }
        }
        // Garbage in the padding must be ignored.
        const std::size_t used = (static_cast<std::size_t>(width) * bitCount + 7) / 8;
        // Only whole unused bytes are filled. Five 4-bit pixels use 20 bits, so 3 bytes count as
        // used and the fourth gets the garbage; the spare half of the third byte stays zero.
        for (std::size_t i = used; i < stride; ++i)
            row[i] = 0xEE;
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// Passes only when f throws EInvalidGraphic with the quoted name and the reason in its text. An
// empty reason is found in any string, so leaving it out checks the name alone. An exception of
// another type is not caught here and fails the calling test.
template <typename F> void ExpectInvalid(F&& f, const std::string& name, const std::string& reason = "") {
    try {
        f();
        ADD_FAILURE() << "no exception for " << name;
    } catch (const ui::EInvalidGraphic& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find("Invalid bitmap \"" + name + "\""), std::string::npos) << msg;
        EXPECT_NE(msg.find(reason), std::string::npos) << "expected \"" << reason << "\" in: " << msg;
    }
}

struct DepthCase {
    int bitCount;
    bool bottomUp;
};

class BmpDepths : public testing::TestWithParam<DepthCase> {};

TEST_P(BmpDepths, DecodesExactColoursAndKeepsPalette) {
    const auto [bitCount, bottomUp] = GetParam();
    const int width = 5, height = 3; // odd width: every depth but 32 needs row padding
    std::vector<std::uint32_t> palette;
    // The multiplier is odd, so the entries stay distinct after masking to 24 bits and a wrong
    // index shows as a wrong colour. The first two are 0x102030 and 0x112335, whose channels also
    // differ from each other, which exposes a red and blue swap.
    if (bitCount <= 8)
        for (std::uint32_t i = 0; i < (1u << bitCount); ++i)
            palette.push_back((i * 0x010305u + 0x102030u) & 0xFFFFFF);

    // The seed depends only on the case, so each depth and row order has its own picture and a
    // failure repeats on the next run.
    std::mt19937 rng(static_cast<unsigned>(bitCount * 2 + bottomUp));
    std::vector<std::uint32_t> values(width * height);
    // Table depths need indices within the table. The deeper ones get all 32 bits, so the top byte
    // holds noise that the decoded colours must not show.
    for (auto& v : values)
        v = bitCount <= 8 ? rng() % palette.size() : static_cast<std::uint32_t>(rng());

    Header h;
    h.width = width;
    // The sign only states the row order. PackRows stores the same picture to match, so both
    // variants must decode to the same kind of top-down result.
    h.height = bottomUp ? height : -height;
    h.bitCount = static_cast<std::uint16_t>(bitCount);
    const Bytes file = MakeBmp(h, palette, PackRows(width, height, bitCount, values, bottomUp));
    const auto bmp = DecodeBmp(file, "x.bmp");

    // What a picture from the program's resources is sized by before it is decoded.
    const ui::DecodedPicture head = ui::ReadBmpHeader(file, "x.bmp");
    EXPECT_EQ(head.width, width);
    // Positive for the top-down files as well, although their header holds -3.
    EXPECT_EQ(head.height, height);
    EXPECT_EQ(head.bitCount, bitCount);

    EXPECT_EQ(bmp.Width(), width);
    EXPECT_EQ(bmp.Height(), height);
    EXPECT_EQ(bmp.BitCount(), bitCount);
    EXPECT_EQ(bmp.Monochrome(), bitCount == 1);
    // For 24 and 32 bits the expected palette is the empty one, so the decoder must not make one
    // up.
    EXPECT_EQ(bmp.Palette(), palette);
    std::vector<std::uint32_t> expected;
    for (std::uint32_t v : values)
        expected.push_back(0xFF000000u | (bitCount <= 8 ? palette[v] : v & 0xFFFFFF));
    EXPECT_EQ(bmp.RawPixels(), expected);
}

INSTANTIATE_TEST_SUITE_P(AllDepths, BmpDepths,
                         testing::Values(DepthCase{1, true}, DepthCase{1, false}, DepthCase{4, true},
                                         DepthCase{4, false}, DepthCase{8, true}, DepthCase{8, false},
                                         DepthCase{24, true}, DepthCase{24, false}, DepthCase{32, true},
                                         DepthCase{32, false}),
                         [](const auto& info) {
                             // The names become part of the test's name, such as 24BitTopDown, so
                             // they must be unique and made of letters and digits.
                             return std::to_string(info.param.bitCount) +
                                    (info.param.bottomUp ? "BitBottomUp" : "BitTopDown");
                         });

// Byte layouts written out by hand, so a shared misreading between the writer above and the decoder shows.
TEST(BmpDecode, HandWrittenLayouts) {
    Header h24;
    h24.width = 2;
    h24.height = 2;
    const Bytes rows24 = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xEE, 0xEE,  // bottom row: red, green
                          0xFF, 0x00, 0x00, 0x11, 0x22, 0x33, 0xEE, 0xEE}; // top row: blue, BGR 11 22 33
    // Decoded pixels run from the top row down, so the row stored second comes first. The bytes 11
    // 22 33 are blue, green, red and give 0xFF332211.
    EXPECT_EQ(DecodeBmp(MakeBmp(h24, {}, rows24), "a").RawPixels(),
              (std::vector<std::uint32_t>{0xFF0000FF, 0xFF332211, 0xFFFF0000, 0xFF00FF00}));

    Header h1;
    h1.width = 10;
    h1.bitCount = 1;
    // 0xB0 is 1011 0000 and 0x40 starts with 01, so the ten pixels are 1 0 1 1 0 0 0 0 0 1. The
    // last two bytes pad the row to four.
    const auto one = DecodeBmp(MakeBmp(h1, {0x102030, 0xA0B0C0}, {0xB0, 0x40, 0, 0}), "b");
    const std::uint32_t o = 0xFF102030, i = 0xFFA0B0C0;
    EXPECT_EQ(one.RawPixels(), (std::vector<std::uint32_t>{i, o, i, i, o, o, o, o, o, i}));

    Header h4;
    h4.width = 3;
    h4.bitCount = 4;
    // The table is shorter than the 16 entries that a count of zero would stand for, so the count
    // has to be given.
    h4.colorsUsed = 4;
    // The half bytes 1, 2 and 3 pick the second to fourth entries; the low half of 0x30 lies
    // beyond the width.
    const auto four =
        DecodeBmp(MakeBmp(h4, {0x000001, 0x000002, 0x000003, 0x000004}, {0x12, 0x30, 0, 0}), "c");
    EXPECT_EQ(four.RawPixels(), (std::vector<std::uint32_t>{0xFF000002, 0xFF000003, 0xFF000004}));
}

TEST(BmpDecode, ShortColourTableIsKeptAndIndicesPastItAreBlack) {
    Header h;
    h.width = 4;
    h.bitCount = 8;
    h.colorsUsed = 2;
    const auto bmp = DecodeBmp(MakeBmp(h, {0x123456, 0xABCDEF}, {0, 1, 2, 255}), "x");
    EXPECT_EQ(bmp.Palette(), (std::vector<std::uint32_t>{0x123456, 0xABCDEF}));
    // Index 2 is the first one past the table and 255 the largest that 8 bits can hold, so both
    // ends of the missing range are covered.
    EXPECT_EQ(bmp.RawPixels(), (std::vector<std::uint32_t>{0xFF123456, 0xFFABCDEF, 0xFF000000, 0xFF000000}));
}

TEST(BmpDecode, ThirtyTwoBitMasksAreHonouredAfterOrInsideTheHeader) {
    struct Case {
        std::uint32_t headerSize;
        std::vector<std::uint32_t> masks;
        std::uint32_t pixel, expected;
    };
    // In the first case the 0x7F lies outside the three masks and must not turn into transparency.
    // In the last, red sits in the top byte, so 0x12345600 gives red 12, green 34, blue 56.
    const Case cases[] = {
        {40, {0x00FF0000, 0x0000FF00, 0x000000FF}, 0x7F123456, 0xFF123456},
        {40, {0x000000FF, 0x0000FF00, 0x00FF0000}, 0x00123456, 0xFF563412}, // red and blue swapped
        {124, {0xFF000000, 0x00FF0000, 0x0000FF00}, 0x12345600, 0xFF123456},
    };
    for (const Case& c : cases) {
        Header h;
        h.bitCount = 32;
        // Compression 3 marks the pixels as bit fields, which is what makes the three masks count.
        h.compression = 3;
        h.headerSize = c.headerSize;
        h.masks = c.masks;
        const auto bmp = DecodeBmp(MakeBmp(h, {}, PackRows(1, 1, 32, {c.pixel}, true)), "m");
        EXPECT_EQ(bmp.RawPixels(), std::vector<std::uint32_t>{c.expected}) << "header " << c.headerSize;
    }
}

TEST(BmpDecode, ReadsLargerHeadersAndTheOldCoreHeader) {
    Header v5;
    v5.headerSize = 124;
    v5.width = 3;
    v5.height = -1;
    EXPECT_EQ(DecodeBmp(MakeBmp(v5, {}, PackRows(3, 1, 24, {1, 2, 3}, false)), "v5").RawPixels(),
              (std::vector<std::uint32_t>{0xFF000001, 0xFF000002, 0xFF000003}));

    Header core;
    core.headerSize = 12;
    core.width = 3;
    core.height = 2;
    core.bitCount = 1;
    // The second palette colour starts three bytes after the first here. A reader that stepped by
    // four would get it wrong, and the palette check below would show it.
    const auto bmp =
        DecodeBmp(MakeBmp(core, {0x010203, 0xF0E0D0}, PackRows(3, 2, 1, {0, 1, 0, 1, 1, 0}, true)), "os2");
    EXPECT_EQ(bmp.Palette(), (std::vector<std::uint32_t>{0x010203, 0xF0E0D0}));
    const std::uint32_t a = 0xFF010203, b = 0xFFF0E0D0;
    EXPECT_EQ(bmp.RawPixels(), (std::vector<std::uint32_t>{a, b, a, b, b, a}));
}

// A small valid 8-bit file that the hostile cases below are cut from.
Bytes GoodEightBit() {
    Header h;
    h.width = 5;
    h.height = 3;
    h.bitCount = 8;
    h.colorsUsed = 4;
    // The pixels start at 14 + 40 + 4 * 4 = 70 and three rows of 5 pixels padded to 8 bytes
    // follow, so the file has 94 bytes. The damage test relies on that 70.
    return MakeBmp(h, {0x111111, 0x222222, 0x333333, 0x444444},
                   PackRows(5, 3, 8, std::vector<std::uint32_t>(15, 2), true));
}

// One pixel behind three masks: the masks take bytes 54 to 65 and the pixel 66 to 69.
Bytes GoodThirtyTwoBitfields() {
    Header h;
    h.bitCount = 32;
    h.compression = 3;
    h.masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    return MakeBmp(h, {}, {1, 2, 3, 4});
}

// The buffer is taken by value, so the caller's good file stays as it was and calls can be nested
// to change several fields.
Bytes With32(Bytes b, std::size_t at, std::uint32_t v) {
    Put32(b, at, v);
    return b;
}

Bytes With16(Bytes b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v);
    return b;
}

Bytes Cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

// A fixed seed gives the same bytes on each run. With signature set, n must be at least 2.
Bytes RandomBytes(unsigned seed, std::size_t n, bool signature) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& c : b)
        c = static_cast<unsigned char>(rng());
    if (signature) {
        b[0] = 'B';
        b[1] = 'M';
    }
    return b;
}

TEST(BmpDecode, HostileInputsAreRejectedWithTheSourceNamed) {
    const Bytes good = GoodEightBit();
    const Bytes fields = GoodThirtyTwoBitfields();
    const std::uint32_t size = static_cast<std::uint32_t>(good.size());
    struct Case {
        const char* label;
        Bytes bytes;
        // A piece of the text the refusal must contain, which ties a case to the check meant to
        // catch it.
        const char* reason;
    };
    Bytes huge = With32(With32(good, kWidth, 100000), kHeight, 100000);
    // What the reader itself refuses carries no reason of ours beyond that.
    const char* unreadable = "not a bitmap";
    // Several cases sit right at a limit. 16385 is one over the allowed side, while 16384x16384
    // keeps both sides legal and exceeds only the area. An offset of size - 4 is 90 and leaves 4
    // of the 24 row bytes. Offset 54 would suit a file without masks, but here it points at them.
    const Case cases[] = {
        {"empty", {}, unreadable},
        {"wrong magic", With16(good, 0, 'B' | ('A' << 8)), unreadable},
        {"cut in file header", Cut(good, 12), unreadable},
        {"cut in info header", Cut(good, 30), unreadable},
        {"tiny header size", With32(good, kHeaderSize, 20), unreadable},
        {"huge header size", With32(good, kHeaderSize, 0xFFFFFFFF), unreadable},
        {"cut in palette", Cut(good, 14 + 40 + 10), "truncated"},
        {"zero width", With32(good, kWidth, 0), unreadable},
        {"negative width", With32(good, kWidth, static_cast<std::uint32_t>(-5)), unreadable},
        {"zero height", With32(good, kHeight, 0), unreadable},
        {"most negative height", With32(good, kHeight, 0x80000000u), unreadable},
        {"too wide", With32(good, kWidth, 16385), "per side"},
        {"100000x100000", huge, unreadable},
        {"16384x16384", With32(With32(good, kWidth, 16384), kHeight, 16384), "67108864 pixels"},
        {"RLE8", With32(good, kCompression, 1), "compression 1"},
        {"RLE4", With32(With16(good, kBitCount, 4), kCompression, 2), "compression 2"},
        {"JPEG", With32(good, kCompression, 4), unreadable},
        {"PNG", With32(good, kCompression, 5), unreadable},
        {"bit fields on 8 bit", With32(good, kCompression, 3), unreadable},
        {"bit count 0", With16(good, kBitCount, 0), unreadable},
        {"bit count 7", With16(good, kBitCount, 7), unreadable},
        {"bit count 16", With16(good, kBitCount, 16), "16 bits"},
        {"bit count 48", With16(good, kBitCount, 48), unreadable},
        {"palette over 256", With32(good, kColorsUsed, 257), "cannot be read"},
        {"palette over 2^4", With32(With16(good, kBitCount, 4), kColorsUsed, 17), "cannot be read"},
        {"palette count huge", With32(good, kColorsUsed, 0xFFFFFFFF), "cannot be read"},
        {"offset past end", With32(good, kOffBits, size + 1), "truncated"},
        {"offset max", With32(good, kOffBits, 0xFFFFFFFF), "truncated"},
        {"offset inside headers", With32(good, kOffBits, 20), "overlaps"},
        {"offset leaves rows short", With32(good, kOffBits, size - 4), "truncated"},
        {"zero planes", With16(good, kPlanes, 0), unreadable},
        {"two planes", With16(good, kPlanes, 2), unreadable},
        {"masks cut off", Cut(fields, kMasks + 6), "truncated"},
        {"offset on the masks", With32(fields, kOffBits, kMasks), "overlaps"},
        {"random bytes", RandomBytes(7, 200, false), unreadable},
        {"random after BM", RandomBytes(8, 200, true), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ExpectInvalid([&] { DecodeBmp(c.bytes, "hostile.bmp"); }, "hostile.bmp", c.reason);
    }
}

TEST(BmpDecode, EveryTruncationIsRejected) {
    for (const Bytes& full : {GoodEightBit(), GoodThirtyTwoBitfields()}) {
        // The whole file must decode first, or the refusals below would prove nothing about the
        // cut.
        ASSERT_NO_THROW(DecodeBmp(full, "whole"));
        // Starts with the empty input and ends one byte short. In the 8-bit file that last byte is
        // only row padding, and its loss must still be refused.
        for (std::size_t n = 0; n < full.size(); ++n) {
            SCOPED_TRACE(n);
            ExpectInvalid([&] { DecodeBmp(std::span(full).first(n), "cut.bmp"); }, "cut.bmp");
        }
    }
}

// The pixel limit must hold even when the file really does carry every row.
TEST(BmpDecode, PixelLimitHoldsForAFileThatHasAllItsRows) {
    Header h;
    h.width = 16384;
    h.height = 4097; // one row over 64 Mi pixels
    h.bitCount = 1;
    // 16384 one-bit pixels are 2048 bytes, already a multiple of four, so about 8 MB holds every
    // row and the refusal cannot come from missing data.
    const Bytes rows(static_cast<std::size_t>(16384 / 8) * 4097, 0);
    ExpectInvalid(
        [&] {
            DecodeBmp(MakeBmp(h, {0, 0xFFFFFF}, rows), "big.bmp");
        },
        "big.bmp", "67108864 pixels");
}

// Random damage to a valid file either decodes consistently or fails cleanly; ASan watches the rest.
TEST(BmpDecode, DamagedHeadersNeverEscapeTheErrorType) {
    const Bytes good = GoodEightBit();
    std::mt19937 rng(2024);
    for (int iter = 0; iter < 3000; ++iter) {
        Bytes b = good;
        const int flips = 1 + static_cast<int>(rng() % 4);
        // The first 70 bytes are the headers and the colour table; the pixels stay intact. The
        // same byte may be hit twice or get its old value back, so a file may also come out
        // undamaged.
        for (int k = 0; k < flips; ++k)
            b[rng() % 70] = static_cast<unsigned char>(rng());
        // Both outcomes are accepted, but any exception other than EInvalidGraphic leaves the loop
        // and fails the test.
        try {
            const auto bmp = DecodeBmp(b, "damaged");
            ASSERT_GT(bmp.Width(), 0);
            ASSERT_GT(bmp.Height(), 0);
            ASSERT_EQ(bmp.RawPixels().size(), static_cast<std::size_t>(bmp.Width()) * bmp.Height());
            ASSERT_LE(bmp.Palette().size(), 256u);
        } catch (const ui::EInvalidGraphic& e) {
            ASSERT_NE(std::string(e.what()).find("\"damaged\""), std::string::npos);
        }
    }
}

TEST(BmpLoadFile, UnopenablePathsRaiseFileOpenErrorNamingThem) {
    const std::string missing = testing::TempDir() + "/no_such_dir/missing.bmp";
    const std::string directory = testing::TempDir();
    // The second path exists but is a directory, so checking for existence alone would not be
    // enough.
    for (const std::string& path : {missing, directory}) {
        try {
            LoadBmpFile(path);
            ADD_FAILURE() << "no exception for " << path;
        } catch (const ui::EFOpenError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST(BmpLoadFile, RefusesFilesOver64MiB) {
    const std::string path = testing::TempDir() + "/vorttula_oversized.bmp";
    {
        // The inner block closes the stream, so the bytes are on file before the resize.
        const Bytes good = GoodEightBit();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    }
    // One byte over the limit, behind a valid picture, so only the size gives a reason to refuse.
    std::filesystem::resize_file(path, (std::uintmax_t{64} << 20) + 1); // sparse: costs no disk
    ExpectInvalid([&] { LoadBmpFile(path); }, path, "MiB");
    std::filesystem::remove(path);
}

} // namespace
