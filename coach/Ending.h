#pragma once
// The end of a game said in a few words: whether the row is in order, the comparisons and swaps used beside
// the fewest possible (the coach's own figures), a proof without looking, or how a demonstration ended. It
// lies in a small window of its own by the game's, covering none of it and taking no keys, and a screen
// reader is told its text.
#include "coach/Demonstration.h"
#include "coach/Knowledge.h"
#include "ui/Forms.h"
#include "ui/Label.h"

#include <optional>
#include <string>

namespace coach {

// After "Näytä", empty unless the cards are face up; a proof by the answers alone is said as one.
std::string EndingText(const Knowledge& k);
std::string EndingText(const DemoResult& r);

// The top-left of a window of outer size `size` by `main` (its outer bounds) within `area`: below it, else
// above, else to the right or the left; nothing when no side has room.
std::optional<ui::TPoint> EndingPlace(const ui::TRect& main, ui::TSize size, const ui::TRect& area);

class TEnding : public ui::TForm {
  public:
    explicit TEnding(ui::TComponent* AOwner);
    ui::TLabel* LabelText;

    // Shows the text by `main`, as wide as it; false, and nothing shown, when the screen has no room for it
    // outside the main window.
    bool Say(const std::string& text, ui::TForm& main);
    void Clear();
};

} // namespace coach
