// What a screen reader learns of the main window through Qt's accessibility interfaces: names, roles and
// states of the controls the layer draws itself, and the announcements as play changes them.
#include "coach/CoachForm.h"
#include "coach/StatisticsForm.h"
#include "coach/Translations.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "records/Records.h"
#include "tests/support/FedKnowledge.h"
#include "tests/support/TempDir.h"
#include "ui/SysUtils.h"
#include "ui/Translate.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace ui;
using test::AccessibleNode;

namespace {
struct Accessibility : ::testing::Test {
    TFormVort* f = nullptr;

    void SetUp() override {
        jako::AsetaEnsimmainen(11);
        f = new TFormVort(Application);
        f->Show();
        f->DoCreate();
        test::Settle();
        ASSERT_TRUE(test::ChooseMenu(f, f->Cards51));
        test::Settle();
        // A client reads the tree first, then listens.
        test::RecordAccessibleEvents();
        test::AccessibleTree(f);
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
        LoadTranslations({}, "en");
    }
    // The node of that name; a failed lookup fails the test at the caller's line.
    static const AccessibleNode& At(const AccessibleNode& tree, const std::string& name) {
        static const AccessibleNode none;
        const AccessibleNode* n = tree.Find(name);
        EXPECT_TRUE(n) << "no node named \"" << name << "\"";
        return n ? *n : none;
    }
    static std::vector<std::string> Names(const AccessibleNode& n) {
        std::vector<std::string> v;
        for (const AccessibleNode& c : n.children)
            v.push_back(c.name + " (" + c.role + ")");
        return v;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& line) {
        return std::find(v.begin(), v.end(), line) != v.end();
    }
    TButton* Lit() { return f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight; }
    std::string LitName() {
        return Lit() == f->ButtonLeft ? "left card is smaller" : "right card is smaller";
    }
    std::string UnlitName() {
        return Lit() == f->ButtonLeft ? "right card is smaller" : "left card is smaller";
    }
};
} // namespace

TEST_F(Accessibility, TheTreeNamesEveryPartOfTheGameWithItsRoleAndState) {
    AccessibleNode tree = test::AccessibleTree(f);
    // The table lists its shown slots left to right, whatever order they were made in.
    EXPECT_EQ(At(tree, "table").role, "List");
    EXPECT_EQ(Names(At(tree, "table")),
              (std::vector<std::string>{"slot 1, face down (ListItem)", "slot 2, face down (ListItem)",
                                        "slot 3, face down (ListItem)", "slot 4, face down (ListItem)",
                                        "slot 5, face down (ListItem)"}));
    EXPECT_EQ(
        Names(At(tree, "pointer strip")),
        (std::vector<std::string>{"yellow hand under slot 2 (Graphic)", "red hand under slot 1 (Graphic)"}));
    EXPECT_EQ(At(tree, "Osoituksia 0").value, "0");
    EXPECT_EQ(At(tree, "Vaihtoja 0").role, "StaticText");
    EXPECT_FALSE(tree.Find("Osoituksia")); // the title speaks through its counter
    EXPECT_EQ(At(tree, "Vaihto, no cards").role, "Graphic");
    EXPECT_EQ(At(tree, "Roskis, no cards").role, "Graphic");
    EXPECT_TRUE(At(tree, "deck, 47 cards").disabled);
    EXPECT_FALSE(tree.Find("Piilota")); // hidden behind its pair

    struct Case {
        const char* name;
        bool disabled, focused;
    } buttons[] = {
        {"Näytä", false, true},
        {"left card is smaller", !f->ButtonLeft->Enabled(), false},
        {"right card is smaller", !f->ButtonRight->Enabled(), false},
    };
    for (const Case& c : buttons) {
        const AccessibleNode& b = At(tree, c.name);
        EXPECT_EQ(b.role, "Button") << c.name;
        EXPECT_EQ(b.disabled, c.disabled) << c.name;
        EXPECT_EQ(b.focused, c.focused) << c.name;
        EXPECT_TRUE(Has(b.actions, "Press")) << c.name;
    }
    // Described in the desktop's language; the design's Finnish hint stays the buttons' own.
    for (const char* arrow : {"left card is smaller", "right card is smaller"})
        EXPECT_EQ(At(tree, arrow).description, "Lights on the side of the smaller pointed card") << arrow;
    EXPECT_EQ(f->ButtonRight->Hint, "Näyttää kummalla puolella on pienempi");
    // Nothing of the cards themselves: each slot speaks for its card.
    EXPECT_TRUE(At(tree, "slot 1, face down").children.empty());
}

TEST_F(Accessibility, APlacementAndASwapAreAnnouncedAndTheTreeFollows) {
    // The red hand by a press on the strip, beside the marks, to the first slot from the third on whose card
    // differs from the yellow hand's, so that an arrow lights.
    const std::vector<TPakka*> slots = f->NakyvatPaikat();
    std::size_t n = 2;
    while (n + 1 < slots.size() && slots[n]->anna_arvo() == slots[1]->anna_arvo())
        ++n;
    ASSERT_NE(slots[n]->anna_arvo(), slots[1]->anna_arvo());
    // Lit before the press or not, it is announced when it changes; make sure it changes.
    if (f->ButtonLeft->Enabled() || f->ButtonRight->Enabled()) {
        TPoint q = test::OnForm(f->PanelOsoittimet, slots[1]->Left() + 60, 40);
        test::Click(f, q.X, q.Y);
        test::Settle();
        ASSERT_FALSE(f->ButtonLeft->Enabled() || f->ButtonRight->Enabled());
        test::TakeAccessibleEvents();
    }
    TPoint p = test::OnForm(f->PanelOsoittimet, slots[n]->Left() + 60, 40);
    test::Click(f, p.X, p.Y);
    test::Settle();
    const std::string hand = "red hand under slot " + std::to_string(n + 1);
    const std::string placements = std::to_string(f->LaskuriSiirto->Count());
    std::vector<std::string> said = test::TakeAccessibleEvents();
    EXPECT_TRUE(Has(said, "name " + hand));
    EXPECT_TRUE(Has(said, "value Osoituksia " + placements + ": " + placements));
    EXPECT_TRUE(Has(said, "state " + LitName() + ": enabled"));
    AccessibleNode tree = test::AccessibleTree(f);
    EXPECT_FALSE(At(tree, LitName()).disabled);
    EXPECT_TRUE(At(tree, UnlitName()).disabled);
    EXPECT_TRUE(tree.Find(hand));

    // The lit arrow pressed through its action, as a screen reader does: the swap's cards pass through
    // "Vaihto", the counter counts, and the other arrow lights.
    const std::string lit = LitName(), other = UnlitName();
    ASSERT_TRUE(test::AccessibleAction(f, lit, "Press"));
    test::Settle();
    said = test::TakeAccessibleEvents();
    EXPECT_TRUE(Has(said, "state " + lit + ": disabled"));
    EXPECT_TRUE(Has(said, "name Vaihto, 1 card"));
    EXPECT_TRUE(Has(said, "name Vaihto, no cards"));
    EXPECT_TRUE(Has(said, "name slot 2, empty"));
    EXPECT_TRUE(Has(said, "name slot 2, face down"));
    EXPECT_TRUE(Has(said, "value Vaihtoja 1: 1"));
    EXPECT_TRUE(Has(said, "state " + other + ": enabled"));
    tree = test::AccessibleTree(f);
    EXPECT_TRUE(At(tree, lit).disabled);
    EXPECT_FALSE(At(tree, other).disabled);
    EXPECT_EQ(At(tree, "Vaihtoja 1").value, "1");
    EXPECT_EQ(f->LaskuriVaihto->Count(), 1);

    // A disabled button's press does nothing.
    EXPECT_TRUE(test::AccessibleAction(f, lit, "Press"));
    test::Settle();
    EXPECT_EQ(f->LaskuriVaihto->Count(), 1);
}

TEST_F(Accessibility, FaceUpSlotsNameTheirCardsAndTheFocusIsAnnounced) {
    ASSERT_TRUE(test::AccessibleAction(f, "Näytä", "Press"));
    test::Settle();
    static const char* const values[] = {"ace",   "two",  "three", "four", "five",  "six", "seven",
                                         "eight", "nine", "ten",   "jack", "queen", "king"};
    static const char* const suits[] = {"diamonds", "hearts", "clubs", "spades"};
    auto* card = dynamic_cast<TPeliKortti*>(f->NakyvatPaikat()[0]->kortit().at(0));
    ASSERT_TRUE(card);
    const std::string name =
        std::string("slot 1, ") + values[card->Arvo() - 1] + " of " + suits[std::size_t(card->Maa())];
    EXPECT_TRUE(Has(test::TakeAccessibleEvents(), "name " + name));
    AccessibleNode tree = test::AccessibleTree(f);
    EXPECT_TRUE(tree.Find(name));
    EXPECT_TRUE(tree.Find("Vaihto, no cards"));

    // Tab to the next button: the focus is announced where it lands.
    EXPECT_TRUE(At(tree, "Piilota").focused);
    test::Key(f, VK_TAB);
    std::vector<std::string> said = test::TakeAccessibleEvents();
    const std::string next = f->ActiveControl()->AccessibleName();
    EXPECT_NE(next, "Piilota");
    EXPECT_TRUE(Has(said, "focus " + next));
    EXPECT_TRUE(Has(said, "state Piilota: unfocused"));
}

TEST_F(Accessibility, KeysAndPlayAreSaidInOneSentenceEachAndNoFaceDownCardIsNamed) {
    auto said = [] {
        std::vector<std::string> v;
        for (const std::string& e : test::TakeAccessibleEvents())
            if (e.rfind("say ", 0) == 0) v.push_back(e.substr(4));
        return v;
    };
    auto key = [&](int k, TShiftState shift = 0) {
        test::Key(f, k, shift);
        test::Settle();
        return said();
    };
    std::vector<std::string> heard;
    auto keep = [&](const std::vector<std::string>& v) {
        heard.insert(heard.end(), v.begin(), v.end());
        return v;
    };
    // The red hand's slot from the third on whose card differs from the yellow hand's, so that an arrow
    // lights.
    const std::vector<TPakka*> slots = f->NakyvatPaikat();
    std::size_t n = 2;
    while (n + 1 < slots.size() && slots[n]->anna_arvo() == slots[1]->anna_arvo())
        ++n;
    ASSERT_NE(slots[n]->anna_arvo(), slots[1]->anna_arvo());
    const std::string to = std::to_string(n + 1);
    // Choosing names the slot and what it shows, face down here, and places nothing.
    EXPECT_EQ(keep(key(VK_RIGHT)), std::vector<std::string>{"red hand to slot 2: face down"});
    for (std::size_t i = 2; i <= n; ++i)
        EXPECT_EQ(keep(key(VK_RIGHT)),
                  std::vector<std::string>{"red hand to slot " + std::to_string(i + 1) + ": face down"});
    EXPECT_TRUE(test::AccessibleTree(f).Find("red hand under slot 1, to slot " + to));
    EXPECT_EQ(f->LaskuriSiirto->Count(), 0);

    // Down: where the hand is now, what the arrows say, the counter.
    const std::string arrow =
        slots[1]->anna_arvo() < slots[n]->anna_arvo() ? "Left card is smaller." : "Right card is smaller.";
    EXPECT_EQ(keep(key(VK_DOWN)),
              std::vector<std::string>{"Red hand under slot " + to + ". " + arrow + " Placements: 1."});
    // The swap is said when it lands, counted, with what the arrows say then.
    test::Key(f, VK_UP);
    std::vector<std::string> swap = keep(said());
    EXPECT_TRUE(swap.empty()); // not yet: the cards are on their way
    test::Settle();
    const std::string after = f->ButtonLeft->Enabled() ? "Left card is smaller." : "Right card is smaller.";
    EXPECT_EQ(keep(said()), std::vector<std::string>{"Slots 2 and " + to + " swapped. Swaps: 1. " + after});
    EXPECT_EQ(keep(key('R', ssAlt)), std::vector<std::string>{}); // no such key: nothing said

    // A new game says the deal once it has landed, where the hands are and what the arrows say.
    ASSERT_TRUE(test::ChooseMenu(f, f->New1));
    test::Settle();
    const std::vector<std::string> deal = keep(said());
    ASSERT_EQ(deal.size(), 2u);
    EXPECT_EQ(deal[0], "New game.");
    // The hands stay where they were.
    EXPECT_EQ(deal[1].rfind("5 cards dealt face down. Red hand under " + to + ", yellow under 2. ", 0), 0u)
        << deal[1];
    for (const std::string& s : heard)
        for (const char* suit : {"diamonds", "hearts", "clubs", "spades"})
            EXPECT_EQ(s.find(suit), std::string::npos) << s;

    // Face up, a choice names the card.
    ASSERT_TRUE(test::AccessibleAction(f, "Näytä", "Press"));
    test::Settle();
    EXPECT_EQ(said(), std::vector<std::string>{"Cards face up."});
    const std::string card = f->NakyvatPaikat()[0]->PaallimmainenNimi();
    EXPECT_NE(card, "face down");
    EXPECT_EQ(key(VK_LEFT, ssShift), std::vector<std::string>{"yellow hand to slot 1: " + card});
}

TEST_F(Accessibility, TheTextsAreTranslated) {
    ASSERT_TRUE(LoadTranslations(coach::Translations(), "fi"));
    AccessibleNode tree = test::AccessibleTree(f);
    EXPECT_EQ(At(tree, "vasen kortti on pienempi").description, "Näyttää kummalla puolella on pienempi");
    EXPECT_TRUE(tree.Find("paikka 1, kuvapuoli alaspäin"));
    EXPECT_TRUE(tree.Find("punainen käsi paikan 1 alla"));
    EXPECT_TRUE(tree.Find("Vaihto, ei kortteja"));
    test::TakeAccessibleEvents();
    test::Key(f, VK_RIGHT);
    EXPECT_TRUE(Has(test::TakeAccessibleEvents(), "say punainen käsi paikalle 2: kuvapuoli alaspäin"));
}

TEST(AccessibleCoach, TheFiguresAreSaidInWordsAndFollowWhatIsLearned) {
    // Three cards as the coach knows them: identities with values.
    const std::vector<play::CardId> row{17, 3, 40};
    const std::map<play::CardId, int> values{{17, 4}, {3, 5}, {40, 6}};
    FedKnowledge k(values);
    auto form = std::make_unique<coach::TCoachForm>(nullptr, k.knowledge);
    k.NewGame();
    k.CardsShown(false);
    k.DealCompleted(row);
    k.CountersReset(); // as the game does once the deal has landed
    form->Refresh();
    std::function<const AccessibleNode*(const AccessibleNode&, const std::string&)> below =
        [&](const AccessibleNode& n, const std::string& start) -> const AccessibleNode* {
        if (n.name.rfind(start, 0) == 0) return &n;
        for (const AccessibleNode& c : n.children)
            if (const AccessibleNode* found = below(c, start)) return found;
        return nullptr;
    };
    auto figure = [&](const std::string& start) {
        AccessibleNode tree = test::AccessibleTree(form.get());
        const AccessibleNode* n = below(tree, start);
        return n ? *n : AccessibleNode{};
    };
    EXPECT_EQ(figure("Known order").name, "Known order: nothing yet");
    EXPECT_EQ(figure("Known order").role, "Graphic");
    EXPECT_EQ(figure("Gauge").name, "Gauge: 0.0 of 2.6 bits learned, 0 comparisons, 0 of them wasted; at "
                                    "least 3 needed, 3 proven enough");

    test::RecordAccessibleEvents();
    k.Compared(row[0], row[1], play::Answer::LeftSmaller);
    k.Compared(row[1], row[2], play::Answer::LeftSmaller);
    form->Refresh();
    EXPECT_EQ(figure("Known order").name, "Known order: slot 1 < slot 2, slot 2 < slot 3");
    EXPECT_EQ(figure("Gauge").name, "Gauge: 2.6 of 2.6 bits learned, 2 comparisons, 0 of them wasted; at "
                                    "least 3 needed, 3 proven enough");
    const std::vector<std::string> said = test::TakeAccessibleEvents();
    EXPECT_NE(std::find(said.begin(), said.end(), "name Known order: slot 1 < slot 2, slot 2 < slot 3"),
              said.end());
}

TEST(AccessibleStatistics, TheTableIsReadRowByRowAndThePlotGameByGame) {
    files::TempDir dir{"vorttula-stats-access"};
    records::Records history(dir.path() / "games.sqlite");
    std::int64_t t = 1725264930250;
    for (int comparisons : {9, 7}) {
        records::Attempt a;
        a.startedMs = t += 60000;
        a.cards = 5;
        a.ending = records::Ending::InOrder;
        a.figures.comparisons = comparisons;
        a.figures.swaps = 2;
        ASSERT_TRUE(history.store(a)) << history.whyOff();
    }
    auto form = std::make_unique<coach::TStatisticsForm>(nullptr, &history);
    form->Reload();
    const AccessibleNode tree = test::AccessibleTree(form.get());
    std::function<const AccessibleNode*(const AccessibleNode&, const std::string&)> below =
        [&](const AccessibleNode& n, const std::string& start) -> const AccessibleNode* {
        if (n.name.rfind(start, 0) == 0) return &n;
        for (const AccessibleNode& c : n.children)
            if (const AccessibleNode* found = below(c, start)) return found;
        return nullptr;
    };
    // Every figure with its heading, as the window draws them.
    const auto cells = form->Cells();
    ASSERT_EQ(cells.size(), 2u);
    std::string row;
    for (std::size_t col = 0; col < cells[0].size(); ++col)
        row += (col ? ", " : "") + cells[0][col] + " " + cells[1][col];
    const AccessibleNode* table = below(tree, "Table of figures");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name, "Table of figures: " + row);
    EXPECT_EQ(row.rfind("Cards 5, Games 2, ", 0), 0u) << row;
    const AccessibleNode* plot = below(tree, "Plot");
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->name, "Plot of 5 cards: game 1: 9 comparisons, game 2: 7 comparisons");
    EXPECT_EQ(plot->role, "Graphic");
}
