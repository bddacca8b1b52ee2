// Playing by keyboard: Left and Right choose a slot for a hand, Down puts the chosen hands there, Up presses
// the lit arrow; a game by keys counts what the same game by mouse counts, and the window's own keys (Tab,
// the buttons' letters, Space) stay as they were.
#include "coach/LearnMenu.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "tests/support/OpenGame.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ui;

namespace {
// What a player could write down: each placement and each swap, in order.
struct Log : play::Listener {
    std::vector<std::string> lines;
    void Placed(play::Mark m, int slot) override {
        lines.push_back(std::string(m == play::Mark::Red ? "red " : "yellow ") + std::to_string(slot));
    }
    void Swapped(int a, int b) override { lines.push_back("swap " + std::to_string(a) + std::to_string(b)); }
};

struct KeyboardPlay : ::testing::Test {
    TFormVort* f = nullptr;
    Log log;

    void SetUp() override {
        f = OpenGame(7);
        ASSERT_TRUE(test::ChooseMenu(f, f->Cards51));
        test::Settle();
        f->AddListener(&log);
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    std::vector<int> Row() {
        std::vector<int> v;
        for (TPakka* p : f->NakyvatPaikat())
            v.push_back(p->anna_arvo());
        return v;
    }
    int SlotOf(TLabel* mark) { return f->PaikanNumero(dynamic_cast<TPakka*>(mark->FocusControl())); }
    void Key(int key, TShiftState shift = 0) {
        test::Key(f, key, shift);
        test::Settle();
    }
    void ClickOn(TControl* c, int x, int y, TMouseButton b = mbLeft) {
        TPoint p = test::OnForm(c, x, y);
        test::MousePress(f, p.X, p.Y, b);
        test::MouseRelease(f, p.X, p.Y, b);
        test::Settle();
    }
};
} // namespace

TEST_F(KeyboardPlay, AWholeGameByKeysCountsAsTheSameGameByMouse) {
    // Bubble sort with the red hand on the left card and the yellow on the right one, read off the arrows;
    // back to the start by keys in one go each pass, as a mouse player would go.
    const int n = int(f->NakyvatPaikat().size());
    ASSERT_EQ(n, 5);
    ASSERT_EQ(SlotOf(f->Ptr1), 0);
    ASSERT_EQ(SlotOf(f->Ptr2), 1);
    int handMoves = 0, swaps = 0, keys = 0;
    auto press = [&](int key, TShiftState shift = 0) {
        Key(key, shift);
        ++keys;
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < n; ++i) {
            ASSERT_EQ(SlotOf(f->Ptr1), i);
            ASSERT_EQ(SlotOf(f->Ptr2), i + 1);
            if (f->ButtonRight->Enabled()) {
                press(VK_UP);
                ++swaps;
                swapped = true;
            }
            if (i + 2 < n) {
                press(VK_RIGHT, ssShift);
                press(VK_RIGHT);
                press(VK_DOWN);
                handMoves += 2;
            }
        }
        for (int i = n - 2; i > 0; --i) {
            press(VK_LEFT);
            press(VK_LEFT, ssShift);
        }
        press(VK_DOWN);
        handMoves += 2;
    }
    const std::vector<int> sorted = Row();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_GT(swaps, 0); // the seed deals a row out of order
    // A placement for each hand put down, however many keys chose its slot.
    EXPECT_EQ(f->LaskuriSiirto->Count(), handMoves);
    EXPECT_LT(handMoves + swaps, keys);
    EXPECT_EQ(f->LaskuriVaihto->Count(), swaps);
    const std::vector<std::string> byKeys = log.lines;
    const int placements = f->LaskuriSiirto->Count();

    // The same game again from the same deal, by mouse: a press on the strip at each slot's centre, a click
    // on the lit arrow for each swap.
    f->RemoveListener(&log);
    delete f;
    log.lines.clear();
    SetUp();
    for (const std::string& line : byKeys) {
        if (line.rfind("swap", 0) == 0) {
            ClickOn(f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight, 5, 5);
            continue;
        }
        bool red = line.rfind("red", 0) == 0;
        TPakka* slot = f->Paikat()[std::size_t(std::stoi(line.substr(line.find(' ') + 1)))];
        ClickOn(f->PanelOsoittimet, slot->Left() + slot->Width() / 2, 40, red ? mbLeft : mbRight);
    }
    EXPECT_EQ(log.lines, byKeys);
    EXPECT_EQ(Row(), sorted);
    EXPECT_EQ(f->LaskuriSiirto->Count(), placements);
    EXPECT_EQ(f->LaskuriVaihto->Count(), swaps);
}

TEST_F(KeyboardPlay, ChoosingPlacesNothingUntilDownAndStopsAtTheShownRowsEnds) {
    Key(VK_LEFT); // the red hand is at the left end already
    EXPECT_EQ(f->KeyboardPlay->Choice(play::Mark::Red), 0);
    for (int i = 0; i < 8; ++i)
        Key(VK_RIGHT, ssShift);
    // The last of five shown slots; the hidden ones are out of reach. Nothing is placed yet.
    EXPECT_EQ(f->KeyboardPlay->Choice(play::Mark::Yellow), 4);
    EXPECT_EQ(SlotOf(f->Ptr2), 1);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 0);
    EXPECT_TRUE(log.lines.empty());

    // Down puts down the hand whose choice differs from its place: one placement. The red hand's choice
    // is its own slot, which costs nothing.
    Key(VK_DOWN);
    EXPECT_EQ(SlotOf(f->Ptr2), 4);
    EXPECT_EQ(SlotOf(f->Ptr1), 0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"yellow 4"});
    EXPECT_FALSE(f->KeyboardPlay->Choice(play::Mark::Red) || f->KeyboardPlay->Choice(play::Mark::Yellow));
    Key(VK_DOWN); // nothing chosen: nothing placed
    EXPECT_EQ(f->LaskuriSiirto->Count(), 1);

    // Both hands on one slot light no arrow: Up swaps nothing.
    for (int i = 0; i < 4; ++i)
        Key(VK_RIGHT);
    Key(VK_DOWN);
    ASSERT_FALSE(f->ButtonLeft->Enabled() || f->ButtonRight->Enabled());
    Key(VK_UP);
    EXPECT_EQ(f->LaskuriVaihto->Count(), 0);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 2);

    // With Ctrl or Alt the arrows are not the game's.
    Key(VK_LEFT, ssCtrl);
    Key(VK_LEFT, ssAlt);
    EXPECT_FALSE(f->KeyboardPlay->Choice(play::Mark::Red));
}

TEST_F(KeyboardPlay, TheChoiceIsFramedOnTheStripAndNeverInTheMousesWay) {
    TPoint hand = test::OnForm(f->Ptr2, f->Ptr2->Width() / 2, 60);
    auto framed = [&] {
        // The yellow hand's slot's column, where its frame lies: a yellow pixel near the strip's bottom.
        std::unique_ptr<TBitmap> shot = test::Render(f);
        TPoint o = test::OnForm(f->NakyvatPaikat()[2], 0, 0);
        TPoint strip = test::OnForm(f->PanelOsoittimet, 0, 0);
        int yellow = 0;
        for (int x = o.X; x < o.X + f->NakyvatPaikat()[2]->Width(); ++x)
            for (int y = strip.Y + 80; y < strip.Y + f->PanelOsoittimet->Height(); ++y)
                yellow += shot->Pixel(x, y) == clYellow;
        return yellow > 0;
    };
    EXPECT_FALSE(framed());
    Key(VK_RIGHT, ssShift);
    EXPECT_TRUE(framed());

    // A press on the hand under a frame still drags the hand; a press on the strip still places it.
    Key(VK_LEFT, ssShift);
    ASSERT_EQ(f->KeyboardPlay->Choice(play::Mark::Yellow), 1);
    test::MousePress(f, hand.X, hand.Y, mbLeft);
    test::MouseMove(f, hand.X + 150, hand.Y);
    test::MouseRelease(f, hand.X + 150, hand.Y, mbLeft);
    test::Settle();
    EXPECT_EQ(SlotOf(f->Ptr2), 3);
    // The hand is where the mouse put it: its choice is gone with its frame.
    EXPECT_FALSE(f->KeyboardPlay->Choice(play::Mark::Yellow));
    Key(VK_DOWN);
    EXPECT_EQ(SlotOf(f->Ptr2), 3);
    EXPECT_EQ(f->LaskuriSiirto->Count(), 1);
    EXPECT_FALSE(framed());
}

TEST_F(KeyboardPlay, TheWindowsOwnKeysStayAsTheyWere) {
    // Tab goes round the buttons that can take the focus, in the window's order, Shift+Tab back.
    Key(VK_RIGHT, ssShift); // the hands on slots 0 and 2: the seed lights one arrow
    Key(VK_DOWN);
    TButton* lit = f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight;
    ASSERT_TRUE(lit->Enabled());
    EXPECT_EQ(f->ActiveControl(), f->ButtonNayta);
    Key(VK_TAB);
    EXPECT_EQ(f->ActiveControl(), lit);
    Key(VK_TAB);
    EXPECT_EQ(f->ActiveControl(), f->ButtonNayta);
    Key(VK_TAB, ssShift);
    EXPECT_EQ(f->ActiveControl(), lit);

    // The arrow keys leave the focus where it is; Space presses the focused button.
    Key(VK_LEFT, ssShift);
    Key(VK_DOWN);
    EXPECT_EQ(f->ActiveControl(), lit);
    Key(VK_TAB);
    Key(VK_SPACE);
    EXPECT_TRUE(f->ButtonPiilota->Visible()); // Näytä pressed: the cards face up
    // The buttons' letters with Alt, as before.
    Key('P', ssAlt);
    EXPECT_TRUE(f->ButtonNayta->Visible());
    EXPECT_EQ(f->LaskuriSiirto->Count(), 2);
}

TEST_F(KeyboardPlay, TheFocusIsDottedOnlyOnceTheKeyboardHasMovedIt) {
    // The button's top edge of its dotted rectangle, 4 pixels in, as drawn.
    auto edge = [&](TButton* b) {
        std::unique_ptr<TBitmap> shot = test::Render(f);
        TPoint o = test::OnForm(b);
        std::vector<TColor> row;
        for (int x = 8; x < b->Width() - 8; ++x)
            row.push_back(shot->Pixel(o.X + x, o.Y + 4));
        return row;
    };
    auto dotted = [](const std::vector<TColor>& row) {
        for (std::size_t i = 1; i < row.size(); ++i)
            if (row[i] == row[i - 1]) return false;
        return true;
    };
    // Focused by the design from the start, and by a click: a mouse player's window shows no dots.
    ASSERT_TRUE(f->ButtonNayta->Focused());
    EXPECT_FALSE(dotted(edge(f->ButtonNayta)));
    ClickOn(f->ButtonNayta, 10, 10);
    ASSERT_TRUE(f->ButtonPiilota->Focused());
    EXPECT_FALSE(dotted(edge(f->ButtonPiilota)));

    // Tab round to the same button: now the focus shows, and follows the focus.
    int focusable = 1 + (f->ButtonLeft->Enabled() || f->ButtonRight->Enabled());
    for (int i = 0; i < focusable; ++i)
        Key(VK_TAB);
    ASSERT_TRUE(f->ButtonPiilota->Focused());
    EXPECT_TRUE(dotted(edge(f->ButtonPiilota)));
    if (focusable == 2) {
        Key(VK_TAB);
        EXPECT_FALSE(dotted(edge(f->ButtonPiilota)));
    }
}

TEST_F(KeyboardPlay, MenuKeysWorkFromTheLearnWindowsAndOnlyTheLearnMenuShowsThem) {
    coach::TLearnMenu* menu = coach::Attach(*f, *f, "en");
    auto shown = test::MenuShortCut;
    test::Settle();
    // The design's File menu keeps its captions alone; the Learn menu shows its keys.
    EXPECT_EQ(shown(f, f->New1), "");
    EXPECT_EQ(shown(f, menu->Hint1), "Ctrl+H");
    EXPECT_EQ(shown(f, menu->HowToPlay1), "F1");
    EXPECT_EQ(shown(f, menu->Coach1), "Ctrl+K");
    EXPECT_EQ(shown(f, menu->Stop1), "Esc");

    // From the coach's window, which has no menu of its own.
    test::Key(f, 'K', ssCtrl);
    test::Settle();
    ASSERT_TRUE(menu->CoachForm()->Visible());
    struct Games : play::Listener {
        int n = 0;
        void NewGame() override { ++n; }
    } games;
    f->AddListener(&games);
    test::Key(menu->CoachForm(), 'N', ssCtrl);
    test::Settle();
    EXPECT_EQ(games.n, 1);
    test::Key(menu->CoachForm(), VK_F2);
    test::Settle();
    EXPECT_EQ(games.n, 2);
    test::Key(menu->CoachForm(), VK_F1);
    test::Settle();
    EXPECT_TRUE(menu->HowToPlay()->Visible());
    // Started, and stopped before its first step's time has come.
    test::Key(menu->HowToPlay(), 'D', ssCtrl);
    EXPECT_TRUE(menu->Demonstration->Running());
    test::Key(menu->HowToPlay(), VK_ESCAPE);
    EXPECT_FALSE(menu->Demonstration->Running());
    f->RemoveListener(&games);
}
