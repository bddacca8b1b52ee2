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
    return std::string(learn::displayName(kind));
}

std::vector<std::string> ResultLines(const DemoResult& r, bool running) {
    const std::string name = StrategyName(r.kind);
    std::vector<std::string> lines;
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
    const int n = std::clamp(r.cards, 0, learn::MaxBoundCards);
    lines.push_back(ui::Substitute(
        ui::Translate("Demonstration", "⌈log₂ %1!⌉ = %2, fewest proven: %3, its worst case: %4"),
        {Number(n), Number(learn::ceilLog2Factorial(n)), Number(learn::fewestComparisons(n)),
         Number(learn::worstCase(r.kind, n).comparisons)}));
    return lines;
}

std::string HintLine(const learn::Hint& h, std::uint64_t ordersLeft) {
    const std::uint64_t most = std::max(h.ordersIfLeftSmaller, h.ordersIfRightSmaller);
    return ui::Substitute(
        ui::Translate("Demonstration", "Compare slot %1 with slot %2: either answer leaves at most %3 of "
                                       "the %4 orders."),
        {Number(h.i + 1), Number(h.j + 1), Number((long long)most), Number((long long)ordersLeft)});
}

} // namespace coach
