#pragma once
// How fast cards glide to the main window's piles, in points per second.
namespace glide {

// Gathered into the deck.
inline constexpr int ToDeckSpeed = 1000;
// Dealt to a slot, swapped, or put on a side pile.
inline constexpr int ToPileSpeed = 400;

} // namespace glide
