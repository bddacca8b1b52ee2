/*
 * Reduces a row to its known-equal classes and the order known between them, as bit sets ready for
 * counting linear extensions.
 */
#include "learn/RowPoset.h"

#include <stdexcept>

namespace learn {

RowPoset rowPoset(const Facts& facts, std::span<const int> row) {
    RowPoset poset;
    std::vector<int> firstCard; // by class: the card that stands for it
    for (int card : row) {
        int cls = -1;
        if (card != NoCard) {
            // Classes are numbered by first appearance: if cards 7 and 9 are known equal, the row
            // 7, NoCard, 9 gives 0, -1, 0.
            for (int c = 0; c < static_cast<int>(firstCard.size()) && cls < 0; ++c)
                if (facts.implied(firstCard[c], card) == Answer::Equal) cls = c;
            if (cls < 0) {
                cls = static_cast<int>(firstCard.size());
                firstCard.push_back(card);
            }
        }
        poset.classOfSlot.push_back(cls);
    }
    const int k = static_cast<int>(firstCard.size());
    if (k > MaxElements) throw std::length_error("learn: too many cards in the row");
    poset.below.assign(k, 0);
    // The sets are transitive, as counting requires, because Facts keeps its relation closed.
    for (int a = 0; a < k; ++a)
        for (int b = 0; b < k; ++b)
            if (facts.implied(firstCard[b], firstCard[a]) == Answer::LeftSmaller)
                poset.below[a] |= ElementSet{1} << b;
    return poset;
}

} // namespace learn
