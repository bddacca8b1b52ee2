// What the main window reports of play: a scripted game through the form, the events in their order.
#include "game/Jako.h"
#include "game/vortmain.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace ui;

namespace {
// Writes each event as a line; cards by the slot they were dealt to ("c0" the leftmost).
struct Recorder : play::Listener {
    std::vector<std::string> lines;
    std::map<play::CardId, std::string> names;

    std::string Name(play::CardId k) {
        auto it = names.find(k);
        return it == names.end() ? "?" : it->second;
    }
    static std::string At(play::Place p) {
        switch (p.kind) {
        case play::Place::Deck:
            return "deck";
        case play::Place::SwapSlot:
            return "swap";
        case play::Place::Waste:
            return "waste";
        case play::Place::Slot:
            return "s" + std::to_string(p.slot);
        default:
            return "elsewhere";
        }
    }
    void NewGame() override { lines.push_back("new game"); }
    void DealCompleted(const std::vector<play::CardId>& row) override {
        names.clear();
        for (std::size_t i = 0; i < row.size(); ++i)
            names[row[i]] = "c" + std::to_string(i);
        lines.push_back("dealt " + std::to_string(row.size()));
    }
    void Placed(play::Mark m, int slot) override {
        lines.push_back(std::string(m == play::Mark::Red ? "red" : "yellow") + " at " + std::to_string(slot));
    }
    void Compared(play::CardId l, play::CardId r, play::Answer a) override {
        const char* sign = a == play::Answer::LeftSmaller    ? " < "
                           : a == play::Answer::RightSmaller ? " > "
                                                             : " = ";
        lines.push_back("compared " + Name(l) + sign + Name(r));
    }
    void CardMoved(play::CardId k, play::Place from, play::Place to, play::Move why) override {
        if (why == play::Move::Deal || why == play::Move::Gather) return; // many; counted elsewhere
        const char* how = why == play::Move::Swap ? " in a swap" : " by hand";
        lines.push_back("moved " + Name(k) + " " + At(from) + " to " + At(to) + how);
    }
    void Swapped(int a, int b) override {
        lines.push_back("swapped " + std::to_string(a) + " " + std::to_string(b));
    }
    void CardsShown(bool shown) override { lines.push_back(shown ? "shown" : "hidden"); }
    void CountersReset() override { lines.push_back("reset"); }
};

struct PlayEvents : ::testing::Test {
    TFormVort* f = nullptr;
    Recorder rec;

    void SetUp() override {
        jako::AsetaEnsimmainen(2024);
        f = new TFormVort(Application);
        f->AddListener(&rec);
        f->Show();
        f->DoCreate();
        test::Settle();
    }
    void TearDown() override {
        delete f;
        jako::AsetaEnsimmainen(std::nullopt);
    }
    void ClickOn(TControl* c, int x, int y, TMouseButton b = mbLeft) {
        TPoint p = test::OnForm(c, x, y);
        test::MousePress(f, p.X, p.Y, b);
        test::MouseRelease(f, p.X, p.Y, b);
    }
    void Point(TLabel* mark, int slot) {
        ClickOn(f->PanelOsoittimet, f->Paikat()[std::size_t(slot)]->Left() + 60, 50,
                mark == f->Ptr1 ? mbLeft : mbRight);
    }
    int Value(int slot) { return f->Paikat()[std::size_t(slot)]->anna_arvo(); }
    std::string Sign(int left, int right) {
        return Value(left) < Value(right) ? " < " : Value(left) > Value(right) ? " > " : " = ";
    }
    std::vector<std::string> Take() { return std::exchange(rec.lines, {}); }
};
} // namespace

TEST_F(PlayEvents, AScriptedGameReportsEachStepInOrder) {
    // The deal: the marks snap onto slots 0 and 1, which compares them, then the counters start at 0.
    EXPECT_EQ(Take(), (std::vector<std::string>{"new game", "hidden", "dealt 8", "red at 0", "yellow at 1",
                                                "compared c0" + Sign(0, 1) + "c1", "reset"}));

    // Both marks on one slot compare nothing; the red mark right of the yellow one makes c1 the left card.
    Point(f->Ptr1, 1);
    Point(f->Ptr1, 4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"red at 1", "red at 4", "compared c1" + Sign(1, 4) + "c4"}));

    // The swap: three glides, reported as they land, then the swap itself; its re-check compares nothing.
    ASSERT_NE(Value(1), Value(4)); // the seed deals two different values there
    ClickOn(f->ButtonLeft->Enabled() ? f->ButtonLeft : f->ButtonRight, 5, 5);
    test::Settle();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"moved c1 s1 to swap in a swap", "moved c4 s4 to s1 in a swap",
                                        "moved c1 swap to s4 in a swap", "swapped 1 4"}));

    // A card dragged by hand to the waste pile; then show, reset, and a new game.
    TPoint p = test::OnForm(f->Paikat()[0], 20, 20);
    TPoint q = test::OnForm(f->Roskis, 30, 30);
    test::MousePress(f, p.X, p.Y);
    test::MouseMove(f, q.X - 1, q.Y - 1);
    test::MouseMove(f, q.X, q.Y);
    test::MouseRelease(f, q.X, q.Y);
    test::Settle();
    ClickOn(f->ButtonNayta, 5, 5);
    f->Nollaa1Click(nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"moved c0 s0 to waste by hand", "shown", "reset"}));

    f->New1Click(nullptr);
    test::Settle();
    std::vector<std::string> again = Take();
    ASSERT_GE(again.size(), 3u);
    EXPECT_EQ(again[0], "new game");
    EXPECT_EQ(again[2], "dealt 8");
    EXPECT_EQ(again.back(), "reset");
}
