/*
 * Renders the whole deck at one scale, the back first, and picks the renderer for each card from
 * its rank and suit.
 */
#include "Deck.h"

#include "CardFace.h"

namespace cardgen {

std::vector<CardPicture> RenderDeck(int scale) {
    std::vector<CardPicture> deck;
    deck.push_back({"KTAUSTA", RenderCardBack(scale)});
    for (Suit suit : kSuits) {
        for (int rank = 1; rank <= 13; ++rank) {
            // Courts are taken out first and the ace of clubs next, so RenderPipCard sees only
            // ranks 1 to 10.
            if (rank >= 11)
                deck.push_back({CardName(suit, rank), RenderCourt(suit, rank, scale)});
            else if (rank == 1 && suit == Suit::Clubs)
                deck.push_back({CardName(suit, rank), RenderAceOfClubs(scale)});
            else
                deck.push_back({CardName(suit, rank), RenderPipCard(suit, rank, scale)});
        }
    }
    return deck;
}

} // namespace cardgen
