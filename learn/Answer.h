#pragma once
// The answer to one comparison, as the game's arrows give it.

namespace learn {

// "Left" is the first card (or slot) of the pair asked about, "right" the second; the game's left arrow
// lights for LeftSmaller, the right one for RightSmaller, neither for Equal.
enum class Answer { LeftSmaller, RightSmaller, Equal };

// The same answer for the pair asked the other way round.
constexpr Answer flipped(Answer a) {
    switch (a) {
    case Answer::LeftSmaller:
        return Answer::RightSmaller;
    case Answer::RightSmaller:
        return Answer::LeftSmaller;
    case Answer::Equal:
        break;
    }
    return Answer::Equal;
}

} // namespace learn
