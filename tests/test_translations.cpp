// One language at a time: every text the program shows has its Finnish entry, every entry is shown, and the
// main window and the About box speak Finnish only under a Finnish locale.
#include "coach/Translations.h"
#include "game/AboutVort.h"
#include "game/vortmain.h"
#include "ui/Translate.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

using namespace ui;

namespace {
namespace fs = std::filesystem;

// Two levels above the test data: a data folder /src/tests/data gives /src. The source scan and
// the path of the .ts file both start here.
const fs::path Root = fs::path(VORTTULA_TEST_DATA).parent_path().parent_path();

// A file that cannot be opened reads as an empty string. For the .ts file that means no entries,
// so every shown text is then reported as lacking its Finnish.
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The C++ string literal at s[at], adjacent ones joined, escapes undone; at moves past it.
bool Literal(const std::string& s, std::size_t& at, std::string& text) {
    // Set at an opening quote, so an empty literal still counts as found, while anything other
    // than a quote returns false. Text is appended to, so callers pass an empty string.
    bool any = false;
    for (;;) {
        // Runs again after each closing quote, which is how "New " "game" becomes New game. It
        // also leaves at on the first character after the literal that is not a blank.
        while (at < s.size() && std::isspace((unsigned char)s[at]))
            ++at;
        if (at >= s.size() || s[at] != '"') return any;
        any = true;
        for (++at; at < s.size() && s[at] != '"'; ++at) {
            // The increment steps onto the escaped character, so an escaped quote is taken as text
            // and does not end the literal. Apart from n and t, the character stands for itself.
            if (s[at] == '\\' && ++at < s.size()) {
                const char c = s[at];
                text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
                continue;
            }
            text += s[at];
        }
        ++at;
    }
}

using Key = std::pair<std::string, std::string>; // context, source text

// What lupdate would find: every Translate("context", "text") and TranslateLater("context", "text") in the
// program's own folders, wherever a developer put it.
std::map<Key, std::string> ShownTexts() {
    std::map<Key, std::string> found;
    for (const auto& top : fs::directory_iterator(Root)) {
        const std::string name = top.path().filename().string();
        // Only folders directly under the root are entered, so sources lying in the root itself
        // are not read. A new folder of program code is scanned without any change here.
        if (!top.is_directory() || name.starts_with("build") || name.starts_with(".") || name == "tests" ||
            name == "bench" || name == "tools")
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string s = Read(entry.path());
            for (const char* call : {"Translate(", "TranslateLater("}) {
                const std::string c = call;
                for (std::size_t at = s.find(c); at != std::string::npos; at = s.find(c, at)) {
                    // Not the tail of a longer name (Translate( inside TranslateLater( is found by its own).
                    const bool alone =
                        at == 0 || !(std::isalnum((unsigned char)s[at - 1]) || s[at - 1] == '_');
                    // Moved on before any continue, since the next search starts at this position
                    // and would otherwise find the same call for ever.
                    at += c.size();
                    std::string context, text;
                    // A declaration or a call whose context is a variable has no literal here and
                    // is passed over. Literal has already skipped the blanks after the context, so
                    // the comma must be the very next character.
                    if (!alone || !Literal(s, at, context) || at >= s.size() || s[at] != ',') continue;
                    ++at;
                    // The same text in the same context is one key, however many files show it;
                    // the file kept for the failure message is the last one scanned.
                    if (Literal(s, at, text))
                        found[{context, text}] = fs::relative(entry.path(), Root).string();
                }
            }
        }
    }
    return found;
}

std::string Unescaped(std::string s) {
    // The ampersand comes last: &amp;lt; has to become &lt;, and would wrongly end as < if &amp;
    // were undone first. Searching on from at + 1 likewise keeps a replaced ampersand from being
    // read again.
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::string(from).size(), to);
    return s;
}

// Gives the unescaped text of the first such tag that starts between from and to, so
// <source>&amp;New</source> yields &New. A missing tag and a self-closing one both give an empty
// string, but only the latter fills the attributes.
std::string Inside(const std::string& s, const std::string& tag, std::size_t from, std::size_t to,
                   std::string* attributes = nullptr) {
    const std::size_t a = s.find("<" + tag, from);
    // The upper bound keeps a message that lacks the tag from borrowing the one in the next
    // message.
    if (a == std::string::npos || a >= to) return {};
    const std::size_t b = s.find('>', a);
    if (attributes) *attributes = s.substr(a, b - a);
    if (s[b - 1] == '/') return {};
    return Unescaped(s.substr(b + 1, s.find("</" + tag + ">", b) - b - 1));
}

// The .ts file's entries, each with its Finnish text, or empty when it is not finished.
std::map<Key, std::string> FinnishEntries() {
    std::map<Key, std::string> entries;
    const std::string ts = Read(Root / "coach/translations/vorttula_fi.ts");
    for (std::size_t c = ts.find("<context>"); c != std::string::npos; c = ts.find("<context>", c + 1)) {
        const std::size_t end = ts.find("</context>", c);
        const std::string context = Inside(ts, "name", c, end);
        // npos is the largest value of its type, so this condition also ends the loop when no
        // message is left. The tag is searched without its closing bracket, so messages with
        // attributes are found too.
        for (std::size_t m = ts.find("<message", c); m < end; m = ts.find("<message", m + 1)) {
            const std::size_t mend = ts.find("</message>", m);
            std::string attributes;
            const std::string translation = Inside(ts, "translation", m, mend, &attributes);
            // Any type attribute, such as unfinished, empties the text but keeps the key. The
            // entry then fails as untranslated if it is shown, and is still checked for being
            // shown at all.
            entries[{context, Inside(ts, "source", m, mend)}] =
                attributes.find("type=") == std::string::npos ? translation : std::string();
        }
    }
    return entries;
}
} // namespace

TEST(Translations, EveryShownTextHasAFinnishEntryAndEveryEntryIsShown) {
    const auto shown = ShownTexts();
    const auto finnish = FinnishEntries();
    // Guards against a scan that found little or nothing, for instance from a wrong root, with
    // which the first loop would pass without checking anything.
    ASSERT_GT(shown.size(), 100u);
    for (const auto& [key, where] : shown) {
        auto it = finnish.find(key);
        EXPECT_TRUE(it != finnish.end() && !it->second.empty())
            << where << ": no Finnish for \"" << key.second << "\" (context " << key.first
            << "); build vorttula_coach_lupdate and translate it in coach/translations/vorttula_fi.ts";
    }
    // The other direction: an entry whose source text was reworded or removed in the code no
    // longer matches any key, as context and text must both be equal to the letter.
    for (const auto& [key, text] : finnish)
        EXPECT_TRUE(shown.count(key))
            << "coach/translations/vorttula_fi.ts: \"" << key.second << "\" (context " << key.first
            << ") is shown nowhere; build vorttula_coach_lupdate";
}

TEST(Translations, TheMenusAndTheAboutBoxSpeakTheDesktopsLanguageAndTheDesignsFinnishStays) {
    // German stands for a language without a translation and expects the same English captions as
    // en_US. The fi_FI case shows that a locale with a country still selects Finnish.
    struct Case {
        const char* language;
        const char* file;
        const char* cards;
        const char* about;
        const char* version;
    } cases[] = {
        {"en_US", "&File", "Cards &12", "About", "Version 1.0"},
        {"de", "&File", "Cards &12", "About", "Version 1.0"},
        {"fi_FI", "&Tiedosto", "Kortteja &12", "Tietoja", "Versio 1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Loaded before the forms are built, and both forms are made anew for each case, so no
        // caption is left from the language before.
        LoadTranslations(coach::Translations(), c.language);
        auto* f = new TFormVort(Application);
        auto* a = new TAboutBox(Application);
        EXPECT_EQ(f->File1->Caption(), c.file);
        EXPECT_EQ(f->Cards121->Caption(), c.cards);
        EXPECT_EQ(a->Caption(), c.about);
        EXPECT_EQ(a->Version->Caption(), c.version);
        // Every item of the game's menus is in the one language: under Finnish none keeps its English.
        const bool finnish = std::string(c.language).starts_with("fi");
        // Each item is tested against the known English captions, and the result must be true for
        // all of them outside Finnish and false for all under it. A new menu item needs its place
        // in this list and its English caption in the condition.
        for (TMenuItem* i :
             {f->File1, f->New1, f->Nollaa1, f->Exit1, f->Options1, f->Hidden1, f->CardsFull1, f->Cards151,
              f->Cards121, f->Cards81, f->Cards61, f->Cards51, f->Help1, f->About1})
            EXPECT_EQ(i->Caption().starts_with("Cards") || i->Caption().find("&File") == 0 ||
                          i->Caption().find("&Options") == 0 || i->Caption().find("&Help") == 0 ||
                          i->Caption() == "&New" || i->Caption() == "&Reset" || i->Caption() == "E&xit" ||
                          i->Caption() == "&Hidden Start" || i->Caption() == "&About",
                      !finnish)
                << i->Name() << ": " << i->Caption();
        // The design's own Finnish captions are the same in every language.
        EXPECT_EQ(f->ButtonPiilota->Caption(), "&Piilota");
        EXPECT_EQ(f->ButtonNayta->Caption(), "&Näytä");
        EXPECT_EQ(f->Label1->Caption(), "Osoituksia");
        EXPECT_EQ(f->Varasto->Caption(), "Vaihto");
        EXPECT_EQ(a->Comments->Caption(), "Tarkoitus on järjestää kortit järjestykseen");
        delete a;
        delete f;
    }
    // The loaded language outlasts the test, so English is put back for the tests that follow in
    // the same process.
    LoadTranslations(coach::Translations(), "en");
}
