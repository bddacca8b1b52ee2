#pragma once
#include "Canvas.h"
#include "SuitShapes.h"

#include <string>
#include <vector>

namespace cardgen {

struct CardPicture {
    std::string name;
    Canvas canvas;
};

// The back first, then clubs, diamonds, hearts and spades from ace to king.
std::vector<CardPicture> RenderDeck(int scale);

Canvas RenderCardBack(int scale);
// Aces (except clubs) and 2..10 on two colours.
Canvas RenderPipCard(Suit suit, int rank, int scale);
Canvas RenderAceOfClubs(int scale);
Canvas RenderCourt(Suit suit, int rank, int scale);

} // namespace cardgen
