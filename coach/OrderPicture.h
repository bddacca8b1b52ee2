#pragma once
// The known order as a picture: the row's slots as small boxes in their places from left to right, each
// card raised by the length of the longest known chain below it, and the facts drawn as a Hasse diagram: a
// line from each card to the next larger known one, equal cards joined.
#include "learn/Facts.h"
#include "ui/Graphics.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace coach {

struct OrderLayout {
    struct Box {
        ui::TRect r;
        int level = 0;     // longest known chain of smaller cards
        bool empty = true; // no card in this slot
    };
    std::vector<Box> boxes; // by slot
    // Cover relation between slots: first smaller, second the next larger one known.
    std::vector<std::pair<int, int>> covers;
    // Neighbouring members of a class of equal cards.
    std::vector<std::pair<int, int>> equal;
};

// Fits the row into width × height; its boxes keep their places whatever is learned.
OrderLayout LayOutOrder(const learn::Facts& facts, std::span<const int> row, int width, int height);

struct OrderLook {
    std::vector<std::string> labels; // by slot: what a box shows (values only once shown), may be empty
    int markedA = -1, markedB = -1;  // the slots of the latest comparison
    bool proven = false;
};

void PaintOrder(ui::TCanvas& canvas, int width, int height, const OrderLayout& layout, const OrderLook& look);

} // namespace coach
