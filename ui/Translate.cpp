/*
 * Passes translation requests to the current platform and fills numbered placeholders in the
 * texts. Without a platform the source text comes back and loading reports false.
 */
#include "ui/Translate.h"

#include "ui/Platform.h"

namespace ui {

std::string Translate(const char* context, const char* text, const char* disambiguation) {
    Platform* p = CurrentPlatform();
    return p ? p->Translate(context, text, disambiguation) : std::string(text);
}

std::string Substitute(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // For a character below '1' this wraps to a huge index; the range tests on next reject it
        // before k is used.
        const std::size_t k = std::size_t(next - '1');
        // One pass over the pattern alone: an argument's own "%2" is text, never substituted again.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && k < args.size()) {
            // Substituting {"3", "x"} into "%2 of %1" gives "x of 3".
            out += args.begin()[k];
            // Skips the digit; the loop's own step skips the percent sign.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

bool LoadTranslations(std::span<const Translation> available, const std::string& language) {
    Platform* p = CurrentPlatform();
    return p && p->LoadTranslations(available, language);
}

} // namespace ui
