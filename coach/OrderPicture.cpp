/*
 * Turns what is known about a row's cards into box positions and joining lines, then paints them.
 * LayOutOrder gets classes of equal cards from learn::rowPoset, gives each class a level, places a
 * box per slot and reduces the relation to its direct steps; PaintOrder draws that layout without
 * looking at the facts again. Both depend on the same height, because the boxes' base line leaves
 * the strip at the bottom where the slot numbers are painted.
 */
#include "coach/OrderPicture.h"

#include "coach/Format.h"
#include "learn/RowPoset.h"
#include "ui/Translate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

using namespace ui;

namespace coach {

namespace {
constexpr int BoxHeight = 16, NumberRoom = 14;
constexpr TColor Paper = clWhite, Card = RGBColor(214, 226, 250), CardFrame = RGBColor(30, 50, 120),
                 Empty = RGBColor(200, 200, 200), Edge = RGBColor(70, 70, 70),
                 // Neither the gauge's green (comparisons) nor its orange (wasted): one meaning a colour.
    ProvenEdge = RGBColor(40, 90, 200), Marked = RGBColor(0, 150, 170), Same = RGBColor(150, 50, 170),
                 Faint = RGBColor(120, 120, 120);

TPoint Centre(const TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
} // namespace

OrderLayout LayOutOrder(const learn::Facts& facts, std::span<const int> row, int width, int height) {
    OrderLayout out;
    const learn::RowPoset poset = learn::rowPoset(facts, row);
    const int classes = int(poset.below.size());

    // Below a class lie strictly fewer classes than below any class above it, so counting order is a
    // topological one.
    std::vector<int> byCount(static_cast<std::size_t>(classes), 0),
        level(static_cast<std::size_t>(classes), 0);
    for (int c = 0; c < classes; ++c)
        byCount[std::size_t(c)] = c;
    std::sort(byCount.begin(), byCount.end(), [&](int a, int b) {
        return std::popcount(poset.below[std::size_t(a)]) < std::popcount(poset.below[std::size_t(b)]);
    });
    // Bit b of below[c] says that class b is smaller than class c. Since smaller classes come
    // first in byCount, their levels are final when c reads them. If only A < B < C is known, the
    // counts 0, 1, 2 give the levels 0, 1, 2.
    for (int c : byCount)
        for (int b = 0; b < classes; ++b)
            if (poset.below[std::size_t(c)] >> b & 1)
                level[std::size_t(c)] = std::max(level[std::size_t(c)], level[std::size_t(b)] + 1);

    const int n = int(row.size());
    const int present = int(std::count_if(row.begin(), row.end(), [](int k) { return k != learn::NoCard; }));
    // With width 300 and 10 slots the step is 292 / 10 = 29, the box 23 wide, and x0 is 5 + 3 = 8.
    // The max keeps an empty row from dividing by zero.
    const int step = std::clamp((width - 8) / std::max(n, 1), 8, 44);
    const int boxWidth = std::max(step - 6, 4);
    const int x0 = (width - n * step) / 2 + (step - boxWidth) / 2;
    const int base = height - NumberRoom - BoxHeight;
    // No chain is longer than the cards present, so the highest level is present - 1. At height
    // 200 the base is 170; 10 cards give a rise of 168 / 9, and level 9 lands at y = 2. The rise
    // depends on the card count and not on the facts, so learning something never rescales the
    // other boxes.
    const double rise = std::min(22.0, double(base - 2) / std::max(present - 1, 1));
    for (int s = 0; s < n; ++s) {
        const int cls = poset.classOfSlot[std::size_t(s)];
        OrderLayout::Box box;
        // A negative class means that the slot holds no card; its box stays on the base line.
        box.empty = cls < 0;
        box.level = cls < 0 ? 0 : level[std::size_t(cls)];
        const int top = base - int(std::lround(box.level * rise));
        box.r = Bounds(x0 + s * step, top, boxWidth, BoxHeight);
        out.boxes.push_back(box);
    }

    // Slots are gathered in ascending order, so equal cards in slots 1, 4 and 6 become the pairs
    // (1, 4) and (4, 6).
    std::vector<std::vector<int>> slotsOf(static_cast<std::size_t>(classes));
    for (int s = 0; s < n; ++s)
        if (int c = poset.classOfSlot[std::size_t(s)]; c >= 0) slotsOf[std::size_t(c)].push_back(s);
    for (const auto& members : slotsOf)
        for (std::size_t i = 1; i < members.size(); ++i)
            out.equal.emplace_back(members[i - 1], members[i]);
    // Keeps only direct steps: with A < B < C known, A to C is dropped because B lies between, and
    // the two lines left already say it.
    for (int b = 0; b < classes; ++b)
        for (int a = 0; a < classes; ++a) {
            if (!(poset.below[std::size_t(b)] >> a & 1)) continue;
            bool between = false;
            for (int c = 0; c < classes && !between; ++c)
                between = (poset.below[std::size_t(b)] >> c & 1) && (poset.below[std::size_t(c)] >> a & 1);
            if (between) continue;
            // Of equal cards, join the two that lie nearest each other.
            std::pair<int, int> best{-1, -1};
            for (int sa : slotsOf[std::size_t(a)])
                for (int sb : slotsOf[std::size_t(b)])
                    if (best.first < 0 || std::abs(sa - sb) < std::abs(best.first - best.second))
                        best = {sa, sb};
            out.covers.push_back(best);
        }
    // Sorting by slot makes the result independent of how the classes happen to be numbered.
    std::sort(out.covers.begin(), out.covers.end());
    return out;
}

void PaintOrder(TCanvas& c, int width, int height, const OrderLayout& layout, const OrderLook& look) {
    c.Brush.Style = bsSolid;
    c.Brush.Color = Paper;
    c.Pen.Style = psSolid;
    c.Pen.Color = Faint;
    c.Rectangle(0, 0, width, height);

    c.Font.Height = 11;
    c.Font.Color = Faint;
    c.Brush.Style = bsClear;
    c.TextOut(6, 3, ui::Translate("Coach", "↑ larger"));

    c.Pen.Color = look.proven ? ProvenEdge : Edge;
    for (auto [a, b] : layout.covers) {
        // From the top of the smaller card to the foot of the larger, where the levels leave room.
        const TRect& low = layout.boxes[std::size_t(a)].r;
        const TRect& high = layout.boxes[std::size_t(b)].r;
        TPoint p = Centre(low), q = Centre(high);
        // y grows downwards, so this holds when the larger card's box is wholly above the smaller
        // one's. At the full rise of 22, one level leaves 6 between boxes 16 high; in a tighter
        // picture the line runs from centre to centre.
        if (high.Bottom < low.Top) p.Y = low.Top, q.Y = high.Bottom;
        c.MoveTo(p.X, p.Y);
        c.LineTo(q.X, q.Y);
    }
    // Equal cards share a level: a bracket over the boxes between them, marked "=".
    c.Pen.Color = Same;
    c.Font.Color = Same;
    for (auto [a, b] : layout.equal) {
        const TRect& l = layout.boxes[std::size_t(a)].r;
        const TRect& r = layout.boxes[std::size_t(b)].r;
        const int x1 = Centre(l).X, x2 = Centre(r).X, top = l.Top - 1, y = l.Top - 5;
        c.MoveTo(x1, top);
        c.LineTo(x1, y);
        c.LineTo(x2, y);
        c.LineTo(x2, top);
        c.TextOut((x1 + x2 - c.TextWidth("=")) / 2, y - c.TextHeight("=") + 2, "=");
    }

    // The boxes come after the lines, so a filled card covers the line ends that reach into it.
    for (std::size_t s = 0; s < layout.boxes.size(); ++s) {
        const OrderLayout::Box& box = layout.boxes[s];
        // A mark of -1 matches no slot, so nothing is highlighted before a comparison.
        const bool marked = int(s) == look.markedA || int(s) == look.markedB;
        c.Brush.Style = box.empty ? bsClear : bsSolid;
        c.Brush.Color = Card;
        c.Pen.Color = box.empty ? Empty : marked ? Marked : CardFrame;
        c.Pen.Width = marked ? 2 : 1;
        c.Rectangle(box.r);
        // The pen goes back to 1 at once, or later outlines would inherit the thick one.
        c.Pen.Width = 1;
        c.Brush.Style = bsClear;
        // The labels may be fewer than the boxes; a slot without one is drawn blank.
        if (s < look.labels.size() && !look.labels[s].empty()) {
            c.Font.Color = clBlack;
            const TSize t = c.TextExtent(look.labels[s]);
            c.TextOut(box.r.Left + (box.r.Width() - t.cx) / 2, box.r.Top + (box.r.Height() - t.cy) / 2,
                      look.labels[s]);
        }
        const std::string number = Number(long(s) + 1);
        c.Font.Color = Faint;
        c.TextOut(box.r.Left + (box.r.Width() - c.TextWidth(number)) / 2, height - NumberRoom, number);
    }
    c.Brush.Style = bsSolid;
}

} // namespace coach
