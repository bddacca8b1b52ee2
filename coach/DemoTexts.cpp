/*
 * Builds the translated sentences the coach shows for a demonstration and for a hint. Each text is
 * looked up first and its figures are put in afterwards, so a translation may order them freely.
 * The results set a DemoResult's counts beside bounds for the same number of cards, and the hint
 * is worded from the order counts on its two sides. No state is kept, so the lines can be asked
 * for again after every step.
 */
#include "coach/DemoTexts.h"

#include "coach/Format.h"
#include "learn/Bounds.h"
#include "ui/Translate.h"

#include <algorithm>

namespace coach {

std::string StrategyName(learn::StrategyKind kind) {
    // The engine's names, listed here so that the translation tools find them.
    switch (kind) {
    case learn::StrategyKind::SelectionSort:
        return ui::Translate("Strategy", "Selection sort");
    case learn::StrategyKind::BubbleSort:
        return ui::Translate("Strategy", "Bubble sort");
    case learn::StrategyKind::InsertionSort:
        return ui::Translate("Strategy", "Insertion sort");
    case learn::StrategyKind::FewestComparisons:
        return ui::Translate("Strategy", "Fewest comparisons");
    }
    // Reached by a kind that has no case above: it shows the engine's own name, untranslated.
    return std::string(learn::displayName(kind));
}

std::vector<std::string> ResultLines(const DemoResult& r, bool running) {
    const std::string name = StrategyName(r.kind);
    std::vector<std::string> lines;
    // Running is tested first because finished stays false until the end: a demonstration under
    // way would otherwise read as stopped.
    lines.push_back(running ? ui::Substitute(ui::Translate("Demonstration", "Demonstrating %1…"), {name})
                    : r.finished
                        ? ui::Substitute(ui::Translate("Demonstration", "%1 sorted the row:"), {name})
                        : ui::Substitute(ui::Translate("Demonstration", "%1 was stopped:"), {name}));
    lines.push_back(ui::Substitute(
        ui::Translate("Demonstration",
                      "%1 comparisons: %2 of the strategy's own, %3 by the hands on their way"),
        {Number(r.comparisons), Number(r.own), Number(r.extra)}));
    lines.push_back(ui::Substitute(ui::Translate("Demonstration", "placements %1, swaps %2"),
                                   {Number(r.placements), Number(r.swaps)}));
    // A row beyond MaxBoundCards gets the bounds of the largest row covered, and the line names
    // that number, since %1 is n too.
    const int n = std::clamp(r.cards, 0, learn::MaxBoundCards);
    lines.push_back(ui::Substitute(
        ui::Translate("Demonstration", "⌈log₂ %1!⌉ = %2, fewest proven: %3, its worst case: %4"),
        {Number(n), Number(learn::ceilLog2Factorial(n)), Number(learn::fewestComparisons(n)),
         Number(learn::worstCase(r.kind, n).comparisons)}));
    return lines;
}

std::vector<std::string> HintLines(const learn::Hint& h) {
    const std::uint64_t left = h.ordersIfLeftSmaller, right = h.ordersIfRightSmaller, all = left + right;
    // The answer rules out the orders of the other side, so at least the smaller side goes, a share of
    // 1 in k or more; an Equal answer leaves fewer still.
    const std::uint64_t least = std::max<std::uint64_t>(1, std::min(left, right));
    // Division rounded up, so the share is never overstated: 5 and 3 orders give (8 + 2) / 3 = 3,
    // and 3 of 8 is indeed more than 1 in 3. The floor of 1 on least keeps the divisor from being
    // zero.
    const std::uint64_t k = (all + least - 1) / least;
    const std::string slots[] = {Number(h.i + 1), Number(h.j + 1)};
    // With orders on both sides, "half" needs an even split: 12 and 12 give 35 / 12 = 2, while 13
    // and 11 give 34 / 11 = 3.
    const std::string plain =
        k <= 2 ? ui::Substitute(ui::Translate("Demonstration",
                                              "Compare slots %1 and %2, marked below the cards: whatever "
                                              "the answer, at least half of the possible orders go, and no "
                                              "other pair promises more."),
                                {slots[0], slots[1]})
               : ui::Substitute(ui::Translate("Demonstration",
                                              "Compare slots %1 and %2, marked below the cards: whatever "
                                              "the answer, at least 1 in %3 of the possible orders go, and "
                                              "no other pair promises more."),
                                {slots[0], slots[1], Number((long long)k)});
    const std::string exact = ui::Substitute(
        ui::Translate("Demonstration", "Of the %1 orders, %2 stay if slot %3 holds the smaller card, %4 if "
                                       "slot %5 does."),
        {Number((long long)all), Number((long long)left), slots[0], Number((long long)right), slots[1]});
    return {plain, exact};
}

} // namespace coach
