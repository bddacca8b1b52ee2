// The '&' marks of captions: which letter a control answers to, and the text without them.
#include "ui/Painter.h"

namespace ui {

// Drops each mark and copies the character after it as it is, so "A&&B" becomes "A&B". The
// positions added to `marked` count in the returned text, not in the input: "E&xit" gives 1. The
// list is appended to, not cleared, and may be null.
std::string StripAccelerators(const std::string& text, std::vector<std::size_t>* marked) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (marked && text[i] != '&') marked->push_back(out.size());
        } else if (text[i] == '&') {
            // A lone '&' at the very end marks nothing and is dropped.
            continue;
        }
        out += text[i];
    }
    return out;
}

bool ShowsNothing(const std::string& caption, const TFont& font) {
    // Underline and strike-out draw a line even across spaces, so a blank caption with either does
    // not count as empty.
    return caption.find_first_not_of(' ') == std::string::npos && !(font.Style & (fsUnderline | fsStrikeOut));
}

char AcceleratorOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        char c = text[i + 1];
        if (c == '&') {
            // Steps over both characters of "&&", or the second one would be taken for a new mark.
            ++i;
            continue;
        }
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return c;
    }
    return 0;
}

} // namespace ui
