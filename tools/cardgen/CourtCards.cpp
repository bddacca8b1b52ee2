#include "CardFace.h"
#include "Deck.h"

#include <utility>

namespace cardgen {

namespace {

// Picture box of the courts; the figure is drawn in its upper half and turned into the lower half.
constexpr double kBoxLeft = 12, kBoxTop = 8;
constexpr double kBoxRight = kCardWidth - kBoxLeft, kBoxBottom = kCardHeight - kBoxTop;
constexpr double kMid = kCardWidth / 2.0;
constexpr double kWaist = kCardHeight / 2.0;

struct Inks {
    std::uint8_t suit;   // frame and pips
    std::uint8_t robe;   // main garment
    std::uint8_t trim;   // bands and borders on the garment
    std::uint8_t accent; // a third colour for patterns
    std::uint8_t outline;
};

Inks InksFor(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return {kInkBlack, kInkBlack, kInkGold, kInkGreen, kInkBlack};
    case Suit::Diamonds:
        return {kInkRed, kInkRed, kInkGold, kInkGreen, kInkBlack};
    case Suit::Hearts:
        return {kInkRed, kInkRed, kInkGold, kInkBlue, kInkBlack};
    case Suit::Spades:
        return {kInkBlack, kInkNavy, kInkGold, kInkLightBlue, kInkBlack};
    }
    return {};
}

Region Px(double x, double y, double w = 1, double h = 1) {
    return RectRegion(x, y, x + w, y + h);
}

// Body shared by all three: shoulders widening from the neck down to the waist line.
Region Shoulders() {
    return PolygonRegion({{17, 49}, {18, 38}, {24, 32}, {47, 32}, {53, 38}, {54, 49}});
}

void DrawFace(Painter& p, std::uint8_t outline) {
    p.FillOutlined(Px(33, 27, 5, 6), kInkSkin, outline); // neck
    p.FillOutlined(EllipseRegion(kMid, 22, 5.6, 6.6), kInkSkin, outline);
    p.Fill(Px(32, 21, 2, 1), kInkBlack);
    p.Fill(Px(37, 21, 2, 1), kInkBlack);
    p.Fill(Px(35, 22, 1, 3), kInkSkinShade);
}

void DrawRobe(Painter& p, const Inks& ink) {
    p.FillOutlined(Shoulders(), ink.robe, ink.outline);
    // Yoke over the shoulders in the accent colour.
    p.FillOutlined(
        Intersect(Shoulders(), PolygonRegion({{17, 39}, {24, 32}, {47, 32}, {54, 39}, {47, 37}, {24, 37}})),
        ink.accent, ink.outline);
    // Central panel with a chain of lozenges.
    p.FillOutlined(PolygonRegion({{31, 49}, {31, 33}, {40, 33}, {40, 49}}), ink.trim, ink.outline);
    for (double y : {36.0, 42.0, 48.0})
        p.FillOutlined(PolygonRegion({{kMid, y - 3}, {kMid + 3, y}, {kMid, y + 3}, {kMid - 3, y}}),
                       ink.accent, ink.outline);
    // Sleeve bands.
    p.Fill(Intersect(Shoulders(), Union(Px(17, 44, 8, 1), Px(46, 44, 8, 1))), ink.trim);
    p.FillOutlined(Px(47, 42, 7, 2), ink.trim, ink.outline); // cuff of the raised hand
}

void DrawKing(Painter& p, const Inks& ink) {
    DrawRobe(p, ink);
    // Ermine collar.
    p.FillOutlined(PolygonRegion({{23, 31}, {48, 31}, {45, 35}, {26, 35}}), kInkWhite, ink.outline);
    for (double x : {27.0, 31.0, 39.0, 43.0})
        p.Fill(Px(x, 32), kInkBlack);
    // Sword held upright at his side.
    p.FillOutlined(PolygonRegion({{49, 37}, {49, 13}, {50.5, 10}, {52, 13}, {52, 37}}), kInkLightGrey,
                   kInkBlack);
    p.FillOutlined(Px(46, 36, 9, 2), kInkGold, kInkBlack);
    p.FillOutlined(EllipseRegion(50.5, 41, 3, 2.6), kInkSkin, ink.outline);
    // White hair and a full beard.
    p.FillOutlined(EllipseRegion(kMid, 21, 7.5, 7.5), kInkLightGrey, ink.outline);
    DrawFace(p, ink.outline);
    p.FillOutlined(
        PolygonRegion({{29.5, 22}, {32, 26}, {39, 26}, {41.5, 22}, {42, 27}, {38, 32}, {33, 32}, {29, 27}}),
        kInkLightGrey, ink.outline);
    p.Fill(Px(34, 27, 3, 1), kInkDarkRed);
    // Crown with three points and jewels.
    p.FillOutlined(PolygonRegion({{29, 17}, {29, 11}, {31.5, 14}, {35.5, 8}, {39.5, 14}, {42, 11}, {42, 17}}),
                   kInkGold, kInkBlack);
    p.Fill(Px(29, 15, 13, 1), kInkOchre);
    for (double x : {31.0, 35.0, 39.0})
        p.Fill(Px(x, 14, 1, 1), kInkRed);
}

void DrawQueen(Painter& p, const Inks& ink) {
    // Long hair, falling behind the shoulders and in two locks in front of them.
    const Region hair = EllipseRegion(kMid, 24, 8.5, 10.5);
    p.FillOutlined(hair, kInkGold, ink.outline);
    DrawRobe(p, ink);
    p.FillOutlined(PolygonRegion({{28, 31}, {43, 31}, {40, 35}, {31, 35}}), kInkSkin, ink.outline);
    for (double x : {31.0, 33.0, 35.0, 37.0, 39.0})
        p.Fill(Px(x, 33), kInkWhite);
    p.FillOutlined(Intersect(hair, Union(Px(26, 24, 5.5, 12), Px(39.5, 24, 5.5, 12))), kInkGold, ink.outline);
    DrawFace(p, ink.outline);
    p.Fill(Px(34, 25, 3, 1), kInkRed);
    // Flower held up beside her.
    p.Fill(LineRegion({49.5, 42}, {49.5, 20}, 1), kInkGreen);
    p.FillOutlined(EllipseRegion(49.5, 41, 3, 2.6), kInkSkin, ink.outline);
    for (auto [dx, dy] : {std::pair{0.0, -2.5}, {2.5, 0.0}, {0.0, 2.5}, {-2.5, 0.0}})
        p.FillOutlined(EllipseRegion(49.5 + dx, 18 + dy, 2, 2), kInkRed, kInkDarkRed);
    p.Fill(Px(49, 17.5, 1, 1), kInkGold);
    // Rounded crown: three equal lobes on a band, each topped with a pearl.
    Region tiara = Px(29.5, 13, 12, 3);
    for (double x : {31.5, kMid, 39.5})
        tiara = Union(tiara, EllipseRegion(x, 13, 2.5, 3));
    p.FillOutlined(tiara, kInkGold, kInkBlack);
    for (double x : {31.0, 35.0, 39.0})
        p.Fill(Px(x, 12), kInkWhite);
    p.Fill(Px(30, 14, 11, 1), kInkOchre);
}

void DrawJack(Painter& p, const Inks& ink) {
    DrawRobe(p, ink);
    p.FillOutlined(PolygonRegion({{25, 31}, {46, 31}, {42, 34}, {29, 34}}), ink.accent, ink.outline);
    // Halberd.
    p.FillOutlined(Px(49.5, 14, 2, 30), kInkBrown, kInkBlack);
    p.FillOutlined(PolygonRegion({{51.5, 12}, {56, 13}, {57, 17}, {56, 21}, {51.5, 20}}), kInkLightGrey,
                   kInkBlack);
    p.FillOutlined(PolygonRegion({{50.5, 8}, {52, 13}, {49, 13}}), kInkLightGrey, kInkBlack);
    p.FillOutlined(EllipseRegion(50.5, 41, 3, 2.6), kInkSkin, ink.outline);
    // Short curly hair.
    p.FillOutlined(Union(EllipseRegion(kMid, 21, 7, 6.5),
                         Union(EllipseRegion(29.5, 26, 2.5, 3), EllipseRegion(41.5, 26, 2.5, 3))),
                   kInkOchre, ink.outline);
    DrawFace(p, ink.outline);
    p.Fill(Px(34, 26, 3, 1), kInkDarkRed);
    // Feather sweeping up from the cap.
    p.FillOutlined(PolygonRegion({{32, 14}, {27, 12}, {24, 9}, {28, 9}, {34, 12}}), kInkWhite, kInkBlack);
    p.Fill(LineRegion({26, 10}, {32, 13}, 1), ink.accent);
    // Flat cap with a band.
    p.FillOutlined(Union(EllipseRegion(kMid + 1, 14, 9, 3.5), Px(28, 14, 15, 3)), ink.accent, ink.outline);
    p.Fill(Px(28, 16, 15, 1), ink.trim);
}

} // namespace

Canvas RenderCourt(Suit suit, int rank, int scale) {
    Canvas canvas(kCardWidth * scale, kCardHeight * scale, SixteenColourPalette(), 4);
    Painter p(canvas, scale);
    const Inks ink = InksFor(suit);
    DrawCardFrame(p, ink.suit);
    DrawCornerIndices(canvas, suit, rank, scale, ink.suit);

    p.FillOutlined(RectRegion(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom), kInkWhite, ink.suit);
    p.SetClip(RectRegion(kBoxLeft + 1, kBoxTop + 1, kBoxRight - 1, kWaist));
    if (rank == 13)
        DrawKing(p, ink);
    else if (rank == 12)
        DrawQueen(p, ink);
    else
        DrawJack(p, ink);
    PlaceMask(canvas, PipMask(suit, scale), 19.5, 16, scale, false, ink.suit);
    canvas.MirrorTopHalfAroundCentre();
    return canvas;
}

} // namespace cardgen
