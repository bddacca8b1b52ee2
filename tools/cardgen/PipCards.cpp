/*
 * Draws an ace or a number card on a two-colour canvas: the frame and corner indices first, then
 * one large symbol for rank 1 or the smaller pips of ranks 2 to 10. Layout works in card units and
 * knows nothing of the scale, which comes in only when the masks are made and placed. Any other
 * rank ends in an exception.
 */
#include "CardFace.h"
#include "Deck.h"

#include <stdexcept>
#include <vector>

namespace cardgen {

namespace {

constexpr double kLeft = 20.5;
constexpr double kCentre = kCardWidth / 2.0;
// Mirrors kLeft: on a picture 71 units wide the columns stand at 20.5, 35.5 and 50.5.
constexpr double kRight = kCardWidth - kLeft;
constexpr double kTop = 17;
constexpr double kMiddle = kCardHeight / 2.0;
constexpr double kUpperQuarter = 38; // 4-row layouts: kTop, this, and their mirrors
constexpr double kUpperCentre = 32;  // single centre pip above the middle row (7, 8)
constexpr double kTenCentre = 28;    // centre pips of the 10, between the first two rows

struct Spot {
    double x, y;
};

// Builds a layout by adding groups of pip centres. Ranks from 4 up share the four corners, so 8 is
// 4 corners, 2 in the middle row and 2 centre pips, and 10 is 4 corners, 4 quarter pips and 2
// centre pips. A change to one group must keep the total equal to the rank.
std::vector<Spot> Layout(int rank) {
    const double bottom = kCardHeight - kTop;
    std::vector<Spot> spots;
    auto add = [&spots](std::initializer_list<Spot> more) { spots.insert(spots.end(), more); };
    if (rank == 2 || rank == 3) {
        add({{kCentre, kTop}, {kCentre, bottom}});
        if (rank == 3) add({{kCentre, kMiddle}});
        return spots;
    }
    // Tested after 2 and 3 have returned, so an ace is refused here as well; RenderPipCard handles
    // it before asking for a layout.
    if (rank < 2 || rank > 10) throw std::out_of_range("no pip layout for this rank");
    add({{kLeft, kTop}, {kRight, kTop}, {kLeft, bottom}, {kRight, bottom}});
    if (rank == 5) add({{kCentre, kMiddle}});
    if (rank >= 6 && rank <= 8) add({{kLeft, kMiddle}, {kRight, kMiddle}});
    if (rank == 7 || rank == 8) add({{kCentre, kUpperCentre}});
    if (rank == 8) add({{kCentre, kCardHeight - kUpperCentre}});
    if (rank >= 9) {
        const double lowerQuarter = kCardHeight - kUpperQuarter;
        add({{kLeft, kUpperQuarter}, {kRight, kUpperQuarter}, {kLeft, lowerQuarter}, {kRight, lowerQuarter}});
    }
    if (rank == 9) add({{kCentre, kMiddle}});
    if (rank == 10) add({{kCentre, kTenCentre}, {kCentre, kCardHeight - kTenCentre}});
    return spots;
}

// Width odd at 1x so the pip centres on the middle column; heights even so it centres on the middle row.
Mask AcePip(Suit suit, int scale) {
    switch (suit) {
    case Suit::Clubs:
        return SuitMask(suit, 33 * scale, 34 * scale);
    case Suit::Diamonds:
        return SuitMask(suit, 25 * scale, 34 * scale);
    case Suit::Hearts:
        return SuitMask(suit, 31 * scale, 28 * scale);
    case Suit::Spades:
        return SuitMask(suit, 31 * scale, 36 * scale);
    }
    return {};
}

} // namespace

Canvas RenderPipCard(Suit suit, int rank, int scale) {
    Canvas canvas(kCardWidth * scale, kCardHeight * scale, TwoColourPalette(suit), 1);
    Painter painter(canvas, scale);
    DrawCardFrame(painter, 1);
    DrawCornerIndices(canvas, suit, rank, scale, 1);
    if (rank == 1) {
        PlaceMask(canvas, AcePip(suit, scale), kCentre, kMiddle, scale, false, 1);
        return canvas;
    }
    const Mask pip = PipMask(suit, scale);
    for (const Spot& spot : Layout(rank)) {
        // Pips below the middle are turned to face the other end of the card; those exactly on the
        // middle row stay upright.
        const bool turned = spot.y > kMiddle;
        PlaceMask(canvas, pip, spot.x, spot.y, scale, turned, 1);
    }
    return canvas;
}

} // namespace cardgen
