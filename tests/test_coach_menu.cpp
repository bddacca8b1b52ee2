// The "&Learn" menu on the main window, the coach window it shows, where that window opens, and the
// translations of the new texts.
#include "coach/Beside.h"
#include "coach/Format.h"
#include "coach/LearnMenu.h"
#include "coach/Translations.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "ui/Screen.h"
#include "ui/SysUtils.h"
#include "ui/Translate.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace ui;

namespace {
// Lists the captions of the direct children only, in menu order, so one comparison checks both
// which items there are and their order.
std::vector<std::string> Captions(const TMenuItem* parent) {
    std::vector<std::string> c;
    for (int i = 0; i < parent->Count(); ++i)
        c.push_back(parent->Items(i)->Caption());
    return c;
}
} // namespace

TEST(MenuInsert, PutsAnItemBeforeTheOneAtItsIndexClampedAndTakesItFromItsOldParent) {
    struct Case {
        int index;
        std::vector<std::string> want;
    } cases[] = {
        {0, {"X", "A", "B", "C"}},  {1, {"A", "X", "B", "C"}},  {3, {"A", "B", "C", "X"}},
        {99, {"A", "B", "C", "X"}}, {-5, {"X", "A", "B", "C"}},
    };
    // An index past the end appends and a negative one puts the item first: with three items, 99
    // acts as 3 and -5 as 0.
    for (const Case& c : cases) {
        TComponent owner(nullptr);
        auto* root = new TMenuItem(&owner);
        auto* other = new TMenuItem(&owner);
        for (const char* name : {"A", "B", "C"}) {
            auto* i = new TMenuItem(&owner);
            i->SetCaption(name);
            root->Add(i);
        }
        auto* x = new TMenuItem(&owner);
        x->SetCaption("X");
        // X gets another parent first, so that Insert has to move it. Without this the check that
        // `other` ends up empty would prove nothing.
        other->Add(x);
        root->Insert(c.index, x);
        EXPECT_EQ(Captions(root), c.want) << "at " << c.index;
        EXPECT_EQ(other->Count(), 0);
        EXPECT_EQ(x->ParentItem(), root);
    }
}

namespace {
// Gives each test a shown main window with the coach attached in English. The fixed value handed
// to jako is set before the form is built, so the form never starts without it, and TearDown
// clears it so that it does not reach later tests. `menu` is not deleted here and must not be used
// once `f` is gone.
struct LearnMenuOnForm : ::testing::Test {
    TFormVort* f = nullptr;
    coach::TLearnMenu* menu = nullptr;
    void SetUp() override {
        jako::AsetaEnsimmainen(7);
        f = new TFormVort(Application);
        menu = coach::Attach(*f, *f, "en");
        f->Show();
        f->DoCreate();
        test::Settle();
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
};
} // namespace

TEST_F(LearnMenuOnForm, SitsBetweenOptionsAndHelpAndItsCheckFollowsTheCoachWindow) {
    TMenuItem* bar = f->MainMenu1->Items();
    // An ASSERT, because the lines below index into the bar and need all four items to be there.
    ASSERT_EQ(Captions(bar), (std::vector<std::string>{"&File", "&Options", "&Learn", "&Help"}));
    EXPECT_EQ(bar->Items(0), f->File1);
    EXPECT_EQ(bar->Items(1), f->Options1);
    EXPECT_EQ(bar->Items(3), f->Help1);
    EXPECT_EQ(Captions(menu->Learn1),
              (std::vector<std::string>{"&Coach", "&Statistics", "Class &results…", "How to &play",
                                        "&Demonstrate", "&Hint", "Demonstrate s&lowly",
                                        "Demonstrate at &normal pace", "Demonstrate &fast", "De&vil's deal",
                                        "Play this deal &again", "Deal n&umber…", "Say how a game &ends"}));

    EXPECT_FALSE(menu->CoachForm()->Visible());
    EXPECT_FALSE(menu->Coach1->Checked());
    ASSERT_TRUE(test::ChooseMenu(f, menu->Coach1));
    EXPECT_TRUE(menu->CoachForm()->Visible());
    EXPECT_TRUE(menu->Coach1->Checked());
    EXPECT_FALSE(menu->CoachForm()->Modal());
    // Its close box closes it as Close does.
    menu->CoachForm()->Close();
    EXPECT_FALSE(menu->CoachForm()->Visible());
    EXPECT_FALSE(menu->Coach1->Checked());
    ASSERT_TRUE(test::ChooseMenu(f, menu->Coach1));
    // The command is a toggle: the window was closed above, so the first choice opens it and this
    // second one closes it again, taking the check mark with it.
    ASSERT_TRUE(test::ChooseMenu(f, menu->Coach1));
    EXPECT_FALSE(menu->CoachForm()->Visible());
    EXPECT_FALSE(menu->Coach1->Checked());

    ASSERT_TRUE(test::ChooseMenu(f, menu->HowToPlay1));
    EXPECT_TRUE(menu->HowToPlay()->Visible());
    // The main window goes on as before: its own commands still work with the coach attached.
    ASSERT_TRUE(test::ChooseMenu(f, f->Cards51));
    test::Settle();
    EXPECT_EQ(f->NakyvatPaikat().size(), 5u);
    EXPECT_EQ(menu->Learned().Cards(), 5);
}

TEST_F(LearnMenuOnForm, ItsWindowsAreBuiltOnlyWhenFirstOpenedAndThenShowWhatCameBefore) {
    // Counts the windows that exist by looking for forms among the menu's components. The cast
    // gives null for menu items and other parts, which add 0. It relies on the windows being owned
    // by the menu; one with another owner would not be counted.
    auto built = [this] {
        int n = 0;
        for (int i = 0; i < menu->ComponentCount(); ++i)
            n += dynamic_cast<TForm*>(menu->Components(i)) != nullptr;
        return n;
    };
    EXPECT_EQ(built(), 0);
    // Comparisons made while the coach was never built are in it when it opens.
    f->PanelOsoittimetMouseDown(f->PanelOsoittimet, mbLeft, 0, f->NakyvatPaikat()[2]->Left() + 20, 5);
    test::Settle();
    ASSERT_EQ(menu->Learned().Comparisons(), 1);
    // The comparison is already in Learned() with no window built, so that record has to be kept
    // apart from the coach window, which only reads it when it opens.
    EXPECT_EQ(built(), 0);
    ASSERT_TRUE(test::ChooseMenu(f, menu->Coach1));
    EXPECT_EQ(built(), 1);
    EXPECT_EQ(menu->CoachForm()->LabelComparisons->Caption(),
              "Comparisons: 1, of which wasted: 0; free from the deal: 1");
    ASSERT_TRUE(test::ChooseMenu(f, menu->HowToPlay1));
    ASSERT_TRUE(test::ChooseMenu(f, menu->Statistics1));
    // The coach, the instructions and the statistics: each choice built one window more, and the
    // earlier ones still exist.
    EXPECT_EQ(built(), 3);
}

TEST_F(LearnMenuOnForm, TheCoachOpensBesideTheMainWindowWithoutCoveringIt) {
    // A narrow main window at the left leaves room on the right of the offscreen platform's screen.
    f->SetBounds(0, 10, 300, 200);
    test::Flush();
    ASSERT_TRUE(test::ChooseMenu(f, menu->Coach1));
    test::Flush();
    const TRect area = WorkArea(*f), main = WindowBounds(*f), coach = WindowBounds(*menu->CoachForm());
    // A precondition rather than a result: if the screen had less room than this on the right, the
    // window would rightly go elsewhere and the checks below would mean nothing.
    ASSERT_GE(area.Right - main.Right, coach.Width());
    EXPECT_EQ(coach.Left, main.Right);
    EXPECT_EQ(coach.Top, main.Top);
    EXPECT_TRUE(Intersect(coach, main).IsEmpty());
    // A rectangle cut by the work area equals itself only when it lies wholly inside, so this one
    // line checks all four edges.
    EXPECT_EQ(Intersect(coach, area), coach);
}

TEST(BesidePlace, RightOfTheMainWindowWhenThereIsRoomThenLeftBelowAboveAndNeverOffTheScreen) {
    // Left 253, top 256, width 640 and height 360 put the right edge at 893 and the bottom at 616.
    // On a 1280 x 1024 screen that leaves 387 pixels on the right, 253 on the left, 408 below and
    // 256 above.
    const TRect main = Bounds(253, 256, 640, 360);
    // When no side has room, the side that lacks least wins and the result is then moved onto the
    // screen. A 388 x 600 window lacks 1 pixel on the right against 135 on the left, so it goes
    // right and is moved from 893 to 892. On a 900 x 700 screen a 500 x 500 window lacks 493
    // right, 247 left, 416 below and 244 above, so it goes above, and its top of -244 becomes 0.
    struct Case {
        TRect area;
        TSize size;
        TPoint want;
        const char* what;
    } cases[] = {
        {Rect(0, 0, 1280, 1024), {380, 600}, {893, 256}, "right"},
        {Rect(0, 0, 1280, 1024), {387, 600}, {893, 256}, "right, touching the edge"},
        {Rect(0, 0, 1280, 1024), {388, 400}, {253, 616}, "too wide for either side: below"},
        {Rect(0, 0, 1280, 1024),
         {388, 600},
         {892, 256},
         "no side has room: the nearest, moved onto the screen"},
        {Rect(0, 0, 1280, 1024), {200, 900}, {893, 124}, "right, moved up onto the screen"},
        {Rect(-300, 0, 1100, 1024), {380, 600}, {-127, 256}, "left"},
        {Rect(0, 0, 1000, 700), {700, 250}, {253, 6}, "above"},
        {Rect(0, 0, 900, 700), {500, 500}, {253, 0}, "no side has room: above lacks least"},
        {Rect(0, 0, 800, 600), {900, 700}, {0, 0}, "larger than the screen: its corner"},
    };
    for (const Case& c : cases) {
        TPoint at = coach::BesidePlace(main, c.size, c.area);
        EXPECT_EQ(at, c.want) << c.what << ": got " << at.X << "," << at.Y;
    }
}

namespace {
// A file that cannot be opened gives an empty string and no error, so callers have to check that
// they got something.
std::string ReadSource(const std::string& path) {
    std::ifstream in(std::filesystem::path(VORTTULA_TEST_DATA).parent_path().parent_path() / path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
// Finds %1 to %9, repeats included. They are sorted because a translation may put them in another
// order: "%2 of %1" and "%1: %2" both give %1, %2.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.push_back(text.substr(i, 2));
    std::sort(found.begin(), found.end());
    return found;
}
// The text between `open` (a tag's start, up to its '>') and `close` inside one message, and whether found.
bool Between(const std::string& message, const std::string& open, const std::string& close, std::string& tag,
             std::string& text) {
    std::size_t a = message.find(open);
    if (a == std::string::npos) return false;
    std::size_t b = message.find('>', a);
    std::size_t c = message.find(close, b);
    if (b == std::string::npos || c == std::string::npos) return false;
    // The tag keeps its attributes but not the '>', so for <translation type="unfinished"> the
    // caller can find the word "unfinished" in it.
    tag = message.substr(a, b - a);
    text = message.substr(b + 1, c - b - 1);
    return true;
}
} // namespace

TEST(CoachTranslations, EveryTextHasAFinnishTranslationWithTheSameNumbers) {
    const std::string ts = ReadSource("coach/translations/vorttula_fi.ts");
    ASSERT_FALSE(ts.empty());
    int n = 0;
    for (std::size_t at = ts.find("<message"); at != std::string::npos;
         at = ts.find("<message", at + 1), ++n) {
        const std::string message = ts.substr(at, ts.find("</message>", at) - at);
        std::string tag, source, translation;
        ASSERT_TRUE(Between(message, "<source", "</source>", tag, source));
        ASSERT_TRUE(Between(message, "<translation", "</translation>", tag, translation)) << source;
        // `tag` was overwritten by the second call to Between, so this looks at the translation's
        // tag and not the source's.
        EXPECT_EQ(tag.find("unfinished"), std::string::npos) << source;
        EXPECT_FALSE(translation.empty()) << source;
        EXPECT_EQ(Placeholders(translation), Placeholders(source)) << source;
    }
    // Keeps the test from passing because the loop found few messages or none.
    EXPECT_GT(n, 20);
}

namespace {
struct Source {
    std::string context, text, disambiguation;
};
// The string literal starting at s[at] (adjacent literals joined), unescaped; empty when none starts there.
std::string Literal(const std::string& s, std::size_t& at) {
    // `at` is moved past the literal and the white space after it, so the caller finds the next
    // comma or bracket at s[at].
    std::string text;
    for (;;) {
        // The cast is needed because isspace is undefined for negative values, which bytes of
        // UTF-8 text can be where char is signed.
        while (at < s.size() && std::isspace((unsigned char)s[at]))
            ++at;
        if (at >= s.size() || s[at] != '"') return text;
        for (++at; at < s.size() && s[at] != '"'; ++at) {
            if (s[at] == '\\') ++at;
            text += s[at];
        }
        ++at;
    }
}
// Every ui::Translate("context", "text") in the coach's sources: what lupdate finds.
std::vector<Source> TranslatedInSources() {
    std::vector<Source> found;
    const std::filesystem::path dir =
        std::filesystem::path(VORTTULA_TEST_DATA).parent_path().parent_path() / "coach";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string s = ReadSource("coach/" + entry.path().filename().string());
        for (std::size_t at = s.find("Translate("); at != std::string::npos; at = s.find("Translate(", at)) {
            // Ten is the length of "Translate(". Stepping over it leads to the first argument and
            // also keeps the next search from finding the same place again.
            at += 10;
            Source src;
            src.context = Literal(s, at);
            // Passes over a declaration, or a call whose context is not a literal followed by a
            // comma.
            if (src.context.empty() || s[at] != ',') continue;
            ++at;
            src.text = Literal(s, at);
            if (s[at] == ',') src.disambiguation = Literal(s, ++at);
            if (!src.text.empty()) found.push_back(src);
        }
    }
    return found;
}
// Works character by character, so the '&' of an entity just written is not escaped again:
// "&Learn" becomes "&amp;Learn", the form the .ts file has to hold for the search to match.
std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '&'    ? "&amp;"
               : c == '<'  ? "&lt;"
               : c == '>'  ? "&gt;"
               : c == '"'  ? "&quot;"
               : c == '\'' ? "&apos;"
                           : std::string(1, c);
    return out;
}
} // namespace

TEST(CoachTranslations, EveryTextTheCoachCanShowIsInTheFinnishFileUnderItsContext) {
    const std::string ts = ReadSource("coach/translations/vorttula_fi.ts");
    const std::vector<Source> sources = TranslatedInSources();
    ASSERT_GT(sources.size(), 40u);
    for (const Source& src : sources) {
        const std::size_t context = ts.find("<name>" + src.context + "</name>");
        ASSERT_NE(context, std::string::npos) << src.context;
        const std::size_t end = ts.find("</context>", context);
        const std::size_t at = ts.find("<source>" + XmlEscaped(src.text) + "</source>", context);
        // The search runs on past this context, so a hit beyond `end` belongs to another one and
        // fails. A text not found gives npos, the largest value, and fails too.
        EXPECT_LT(at, end) << src.context << ": " << src.text;
    }
    // And each is shown in Finnish once loaded.
    ASSERT_TRUE(LoadTranslations(coach::Translations(), "fi"));
    for (const Source& src : sources)
        EXPECT_NE(Translate(src.context.c_str(), src.text.c_str(),
                            src.disambiguation.empty() ? nullptr : src.disambiguation.c_str()),
                  src.text)
            << src.text;
    // The loaded translations are shared by the whole program, so English is put back for the
    // tests that follow.
    LoadTranslations(coach::Translations(), "en");
}

TEST(CoachTranslations, TheDesktopsLanguageChoosesThemAndEnglishIsTheSource) {
    struct Case {
        const char* language;
        bool loaded;
        const char* learn;
        const char* decimal;
    } cases[] = {
        {"fi", true, "&Valmennus", "1,50"},
        {"fi_FI", true, "&Valmennus", "1,50"},
        {"en_GB", false, "&Learn", "1.50"},
        {"de", false, "&Learn", "1.50"},
    };
    // The order matters: the English case comes after the Finnish ones and so shows that a load
    // without a translation also drops the one before. The last case leaves English in place for
    // other tests.
    for (const Case& c : cases) {
        EXPECT_EQ(LoadTranslations(coach::Translations(), c.language), c.loaded) << c.language;
        EXPECT_EQ(Translate("Learn", "&Learn"), c.learn) << c.language;
        EXPECT_EQ(coach::Decimal(1.5, 2), c.decimal) << c.language;
    }
}
