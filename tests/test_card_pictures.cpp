// The card pictures compiled into the program: names, depths, palettes and layout symmetry.
#include "ui/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Just enough of a BMP reader to check what cardgen wrote; bounds are asserted by the callers.
struct BmpView {
    // Points into the program's own resource data and is not owned. It is null when Load found
    // nothing, so callers assert it before reading.
    const unsigned char* d;
    std::size_t size;

    // Low byte first, with no check against size: the caller must know that at + 1 is inside the
    // data.
    std::uint32_t U16(std::size_t at) const { return d[at] | d[at + 1] << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
    int Width() const { return static_cast<int>(U32(18)); }
    int Height() const { return static_cast<int>(U32(22)); }
    int Bits() const { return static_cast<int>(U16(28)); }
    std::uint32_t Colours() const { return U32(46); }
    // Table entries follow the 14 + 40 header bytes and are stored as blue, green, red and a spare
    // byte, hence the reversed order.
    Rgb Colour(int i) const {
        const unsigned char* c = d + 14 + 40 + 4 * i;
        return {c[2], c[1], c[0]};
    }
    // A row is padded to whole 32-bit words: 71 pixels take 12 bytes at 1 bit, 36 at 4 bits and 72
    // at 8 bits.
    std::size_t RowBytes() const { return (static_cast<std::size_t>(Width()) * Bits() + 31) / 32 * 4; }
    int Pixel(int x, int y) const { // y counted from the top
        // Rows are stored from the bottom up, so y = 0 is the last one in the data.
        const unsigned char* row = d + U32(10) + (Height() - 1 - y) * RowBytes();
        const int bit = x * Bits();
        // Moves the pixel's bits to the low end and masks off its neighbours. At 4 bits, x = 3
        // starts at bit 12, so it is the low half of byte 1. This holds only for depths where a
        // pixel fits within one byte.
        return (row[bit / 8] >> (8 - Bits() - bit % 8)) & ((1 << Bits()) - 1);
    }
};

BmpView Load(const std::string& name) {
    const ui::ResourceEntry* entry = ui::FindResource(name);
    if (entry == nullptr) return {nullptr, 0};
    return {entry->data, entry->size};
}

struct Expected {
    std::string name;
    int bits;
};

std::vector<Expected> AllCards() {
    std::vector<Expected> cards = {{"KTAUSTA", 8}};
    for (char suit : {'C', 'D', 'H', 'S'}) {
        for (int rank = 1; rank <= 13; ++rank) {
            // The rank always takes two digits, so 7 of clubs is C07 and 12 of diamonds D12. The
            // closing zero ends the string.
            char name[4] = {suit, static_cast<char>('0' + rank / 10), static_cast<char>('0' + rank % 10), 0};
            // Sixteen colours go to the courts and the ace of clubs, two to the other faces; the
            // 256-colour KTAUSTA is listed above.
            const bool sixteen = rank >= 11 || (suit == 'C' && rank == 1);
            cards.push_back({name, sixteen ? 4 : 1});
        }
    }
    return cards;
}

TEST(CardPictures, EveryPictureIsAnUncompressedBmpOfItsDepth) {
    ASSERT_EQ(AllCards().size(), 53u);
    for (const Expected& card : AllCards()) {
        for (int scale : {1, 2}) {
            const std::string name = scale == 1 ? card.name : card.name + "@2x";
            SCOPED_TRACE(name);
            const BmpView bmp = Load(name);
            ASSERT_NE(bmp.d, nullptr);
            // The header fields read below end at byte 54.
            ASSERT_GE(bmp.size, 54u);
            EXPECT_EQ(bmp.d[0], 'B');
            EXPECT_EQ(bmp.d[1], 'M');
            EXPECT_EQ(bmp.U32(2), bmp.size);
            EXPECT_EQ(bmp.U32(14), 40u);
            EXPECT_EQ(bmp.Width(), 71 * scale);
            EXPECT_EQ(bmp.Height(), 96 * scale); // positive: bottom-up
            EXPECT_EQ(bmp.Bits(), card.bits);
            EXPECT_EQ(bmp.U32(30), 0u); // BI_RGB
            EXPECT_EQ(bmp.Colours(), 1u << card.bits);
            // The pixels must follow the full table directly: at offset 62 for 1 bit, 118 for 4
            // bits and 1078 for 8 bits.
            EXPECT_EQ(bmp.U32(10), 14 + 40 + 4 * bmp.Colours());
            // Asserted, not just expected, because Pixel reads without bounds checks. A 1-bit card
            // at single scale has 62 + 12 * 96 = 1214 bytes.
            ASSERT_EQ(bmp.size, bmp.U32(10) + bmp.RowBytes() * bmp.Height());

            std::set<int> used;
            for (int y = 0; y < bmp.Height(); ++y)
                for (int x = 0; x < bmp.Width(); ++x)
                    used.insert(bmp.Pixel(x, y));
            // The back spends its whole table; a court is more than a frame and a few lines.
            const std::size_t least = card.bits == 8 ? 256 : card.bits == 4 ? 8 : 2;
            EXPECT_GE(used.size(), least);
        }
    }
}

TEST(CardPictures, TwoColourCardsAreWhiteAndTheSuitInk) {
    const Rgb white{255, 255, 255};
    for (const Expected& card : AllCards()) {
        if (card.bits != 1) continue;
        for (const std::string& name : {card.name, card.name + "@2x"}) {
            SCOPED_TRACE(name);
            const BmpView bmp = Load(name);
            ASSERT_NE(bmp.d, nullptr);
            EXPECT_EQ(bmp.Colour(0), white);
            const Rgb ink = bmp.Colour(1);
            // Red ink may vary in shade as long as red dominates; black has to be exact.
            if (card.name[0] == 'D' || card.name[0] == 'H') {
                EXPECT_GE(ink.r, 0x80);
                EXPECT_LT(ink.g, 0x40);
                EXPECT_LT(ink.b, 0x40);
            } else {
                EXPECT_EQ(ink, (Rgb{0, 0, 0}));
            }
        }
    }
}

// Courts are drawn as a top half turned into the bottom half; the back and the even pip layouts
// without an upright middle row come out the same when the card is turned over.
TEST(CardPictures, TurnedOverCardsLookTheSame) {
    for (std::string base : {"KTAUSTA", "C11", "D12", "H13", "S11", "C02", "D04", "H10", "S02"}) {
        for (const std::string& name : {base, base + "@2x"}) {
            SCOPED_TRACE(name);
            const BmpView bmp = Load(name);
            ASSERT_NE(bmp.d, nullptr);
            const int w = bmp.Width(), h = bmp.Height();
            // Differences are counted so that a lopsided card gives one failure instead of one for
            // each pixel.
            int mismatches = 0;
            // Half a turn takes (0, 0) to (70, 95) on a 71x96 card. Table indices are compared,
            // not colours.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    mismatches += bmp.Pixel(x, y) != bmp.Pixel(w - 1 - x, h - 1 - y);
            EXPECT_EQ(mismatches, 0);
        }
    }
}

TEST(CardPictures, LookupIsExactAndNamesAreUnique) {
    std::set<std::string> names;
    for (const ui::ResourceEntry& entry : ui::EmbeddedResources()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        // Compares addresses, so the lookup must return this very entry and not another one of the
        // same name.
        EXPECT_EQ(ui::FindResource(entry.name), &entry);
    }
    EXPECT_EQ(names.size(), 53u * 2 + 5 + 4); // cards at two densities, window icons, pointer marks
    // Near misses: wrong case, a missing zero, a trailing space, ranks outside 1 to 13, an unknown
    // density, the empty name and an icon name without its size.
    for (const char* missing : {"h07", "H7", "H07 ", "H14", "C00", "KTAUSTA@3x", "", "ICON"})
        EXPECT_EQ(ui::FindResource(missing), nullptr) << missing;
}

TEST(CardPictures, WindowIconsArePlainPixelsOfTheirSize) {
    for (unsigned size : {16u, 24u, 32u, 48u, 64u}) {
        const std::string name = "ICON" + std::to_string(size);
        SCOPED_TRACE(name);
        const ui::ResourceEntry* icon = ui::FindResource(name);
        ASSERT_NE(icon, nullptr);
        // Four bytes for each pixel and no header, so the 16-pixel icon has 1024 bytes. The fourth
        // byte of a pixel is its alpha.
        EXPECT_EQ(icon->size, std::size_t{size} * size * 4);
        // Transparent corners and an opaque middle.
        auto alpha = [&](unsigned x, unsigned y) { return icon->data[(y * size + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0);
        EXPECT_EQ(alpha(size / 2, size / 2), 255);
    }
}

} // namespace
