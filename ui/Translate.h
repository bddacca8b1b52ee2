#pragma once
// Texts in the desktop's language; the design's own Finnish captions are never translated.
// Qt's lupdate finds the calls when told `-tr-function-alias
// translate+=Translate,QT_TRANSLATE_NOOP+=TranslateLater`.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>

namespace ui {

// The text in the language loaded last; the English source text when there is no translation for it.
// `disambiguation` tells apart two uses of one source text (and tells the translator what it is).
std::string Translate(const char* context, const char* text, const char* disambiguation = nullptr);
// Marks a text kept in a table for lupdate; Translate(context, text) translates it where it is used.
constexpr const char* TranslateLater(const char*, const char* text) {
    return text;
}
// Puts the arguments into a translated text in place of %1 .. %9, in whatever order the text has them and
// as often as it names them; a %N with no argument stays as it is.
std::string Substitute(const std::string& pattern, std::initializer_list<std::string> args);

// A compiled translation (lrelease's .qm) carried in the program; its bytes must outlive their use.
struct Translation {
    const char* language; // "fi"
    const unsigned char* data;
    std::size_t size;
};

// Installs the one for the desktop's language (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), or for `language`
// when one is given, in place of any installed before. False when none fits: the source texts stand.
bool LoadTranslations(std::span<const Translation> available, const std::string& language = "");

} // namespace ui
