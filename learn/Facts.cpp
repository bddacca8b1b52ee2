/*
 * Keeps a growing partial order over cards and measures what each new answer adds to it. Cards map
 * to dense node numbers, which index both the class labels and a square matrix of smaller-than
 * flags. An answer is first checked against implied, and only one that is neither known nor
 * contradicted is stored. Storing it closes the relation again, so asking about a pair is a lookup
 * with no search. The bit counts go through rowPoset and countLinearExtensions.
 */
#include "learn/Facts.h"

#include "learn/LinearExtensions.h"
#include "learn/RowPoset.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace learn {

void Facts::clear() {
    nodeOfCard_.clear();
    classOf_.clear();
    less_.clear();
    // Must return to zero along with the matrix, so that the next new card allocates again instead
    // of indexing an empty vector.
    capacity_ = 0;
}

int Facts::node(int card) {
    if (auto known = findNode(card)) return *known;
    const int n = static_cast<int>(classOf_.size());
    if (n == capacity_) {
        // Capacity goes 0, 16, 32 and so on. A matrix row is capacity_ entries long, so growth has
        // to move every entry, and less reads with the old stride until the copy is done; only
        // then may capacity_ change.
        const int capacity = std::max(16, 2 * capacity_);
        std::vector<char> grown(static_cast<std::size_t>(capacity * capacity), 0);
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                grown[static_cast<std::size_t>(x * capacity + y)] = less(x, y);
        less_ = std::move(grown);
        capacity_ = capacity;
    }
    nodeOfCard_.emplace(card, n);
    // A new card starts alone in a class labelled by its own node number.
    classOf_.push_back(n);
    return n;
}

std::optional<int> Facts::findNode(int card) const {
    auto it = nodeOfCard_.find(card);
    if (it == nodeOfCard_.end()) return std::nullopt;
    return it->second;
}

std::optional<Answer> Facts::implied(int left, int right) const {
    if (left == right) return Answer::Equal;
    auto a = findNode(left);
    auto b = findNode(right);
    if (!a || !b) return std::nullopt;
    if (classOf_[*a] == classOf_[*b]) return Answer::Equal;
    if (less(*a, *b)) return Answer::LeftSmaller;
    if (less(*b, *a)) return Answer::RightSmaller;
    return std::nullopt;
}

Added Facts::add(int left, int right, Answer answer) {
    if (auto known = implied(left, right)) return *known == answer ? Added::Implied : Added::Contradiction;
    if (answer == Answer::RightSmaller) {
        std::swap(left, right);
        answer = Answer::LeftSmaller;
    }
    const int a = node(left);
    const int b = node(right);
    // Read after both node calls, since either may have added a node.
    const int n = static_cast<int>(classOf_.size());
    // The relation was closed before, so every new fact runs through the pair just answered: whatever
    // lies at or below one end now lies below whatever lies at or above the other.
    std::vector<int> down, up, merged;
    if (answer == Answer::Equal) {
        // Copied first, because the loop relabels b itself along the way.
        const int from = classOf_[b];
        for (int x = 0; x < n; ++x)
            if (classOf_[x] == from) classOf_[x] = classOf_[a];
        // With 1 < 2 and 3 < 4 known, learning 2 = 3 gives down {1}, merged {2, 3} and up {4}, so
        // the calls below add 1 < 3, 2 < 4 and 1 < 4.
        for (int x = 0; x < n; ++x) {
            if (classOf_[x] == classOf_[a])
                merged.push_back(x);
            else if (less(x, a) || less(x, b))
                down.push_back(x);
            else if (less(a, x) || less(b, x))
                up.push_back(x);
        }
    } else {
        // Here merged stays empty, so only the last setBelow call writes anything.
        for (int x = 0; x < n; ++x) {
            if (classOf_[x] == classOf_[a] || less(x, a)) down.push_back(x);
            if (classOf_[x] == classOf_[b] || less(b, x)) up.push_back(x);
        }
    }
    auto setBelow = [&](const std::vector<int>& lower, const std::vector<int>& upper) {
        for (int x : lower)
            for (int y : upper)
                less_[static_cast<std::size_t>(x * capacity_ + y)] = 1;
    };
    setBelow(down, merged);
    setBelow(merged, up);
    setBelow(down, up);
    return Added::New;
}

Recorded Facts::record(int left, int right, Answer answer, std::span<const int> row) {
    std::vector<int> cards(row.begin(), row.end());
    for (int card : {left, right})
        if (std::find(cards.begin(), cards.end(), card) == cards.end()) cards.push_back(card);
    if (auto known = implied(left, right)) {
        if (*known != answer) return {.consistent = false};
        return {.wasted = true};
    }
    // Counted before add, so a row with more than MaxElements classes throws while the facts are
    // still unchanged. Three unrelated cards have 6 orders and a first unequal answer leaves 3,
    // which is log2(6) − log2(3) = 1 bit.
    const double before = bitsStillNeeded(cards);
    add(left, right, answer);
    return {.bits = before - bitsStillNeeded(cards)};
}

std::uint64_t Facts::ordersLeft(std::span<const int> row) const {
    return countLinearExtensions(rowPoset(*this, row).below);
}

double Facts::bitsStillNeeded(std::span<const int> row) const {
    return std::log2(static_cast<double>(ordersLeft(row)));
}

double Facts::bitsLearned(std::span<const int> row) const {
    double all = 0.0;
    int k = 0;
    // Adding log2(1) to log2(k) gives log2(k!) without forming the factorial.
    for (int card : row)
        if (card != NoCard) all += std::log2(static_cast<double>(++k));
    return all - bitsStillNeeded(row);
}

bool Facts::provenInOrder(std::span<const int> row) const {
    // Non-decreasing neighbours make the whole row non-decreasing.
    int previous = NoCard;
    for (int card : row) {
        // Empty slots are skipped, so the cards on either side of a gap count as neighbours.
        if (card == NoCard) continue;
        if (previous != NoCard) {
            auto known = implied(previous, card);
            if (!known || *known == Answer::RightSmaller) return false;
        }
        previous = card;
    }
    return true;
}

} // namespace learn
