#pragma once
// The devil's deal's silent exchange: two face-down playing cards trade faces, suit and value, so that a
// slot turned up shows the other's face, while the cards themselves, and all that the player knows of them,
// stay where they lie. Nothing moves, nothing glides, nothing is counted.
class TKortti;

// False, and nothing changes, unless both are playing cards and neither is face up.
bool VaihdaKasvot(TKortti* a, TKortti* b);
