// Ownership, child order, alignment and coordinates of the control tree.
#include "ui/Forms.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Panel.h"
#include "ui/Timer.h"
#include "ui/testing/FakePlatform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace ui;

namespace {
std::vector<std::string>* gLog = nullptr;

template <class Base> class Logged : public Base {
  public:
    Logged(TComponent* owner, std::string name) : Base(owner) { this->SetName(name); }
    ~Logged() override {
        if (gLog) gLog->push_back(this->Name());
    }
};

struct Tree : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
};
} // namespace

TEST_F(Tree, OwnerDestroysLastCreatedFirstAndDeadComponentsLeaveTheList) {
    auto* owner = new Logged<TComponent>(nullptr, "owner");
    new Logged<TComponent>(owner, "a");
    auto* b = new Logged<TComponent>(owner, "b");
    new Logged<TComponent>(owner, "c");
    delete b;
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->FindComponent("b"), nullptr);
    delete owner;
    // Each logs before its own owned components go.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "owner", "c", "a"}));
}

TEST_F(Tree, CrossOwnedAndCrossParentedControlsAreFreedOnceWhateverGoesFirst) {
    // A control owned by one component and parented by another, torn down in every order.
    for (int order = 0; order < 3; ++order) {
        log.clear();
        auto* owner = new Logged<TComponent>(nullptr, "owner");
        auto* form = new Logged<TForm>(Application, "form");
        auto* panel = new Logged<TPanel>(form, "panel");
        panel->SetParent(form);
        auto* child = new Logged<TPaintBox>(owner, "child");
        child->SetParent(panel);
        auto* win = new Logged<TPanel>(owner, "win");
        win->SetParent(panel);
        if (order == 0) {
            delete owner; // children leave the panel
            EXPECT_EQ(panel->ControlCount(), 0);
            delete form;
        } else if (order == 1) {
            delete form; // the panel takes its children with it; they leave their owner
            EXPECT_EQ(owner->ComponentCount(), 0);
            delete owner;
        } else {
            delete panel;
            EXPECT_EQ(owner->ComponentCount(), 0);
            EXPECT_EQ(form->ControlCount(), 0);
            delete owner;
            delete form;
        }
        for (const char* n : {"owner", "form", "panel", "child", "win"})
            EXPECT_EQ(std::count(log.begin(), log.end(), n), 1) << n << " in order " << order;
    }
}

TEST(ChildOrder, NonWindowedFirstThenWindowedEachBottomToTop) {
    TForm form(Application);
    auto* w1 = new TPanel(&form);
    auto* g1 = new TPaintBox(&form);
    auto* w2 = new TPanel(&form);
    auto* g2 = new TLabel(&form);
    for (TControl* c : std::vector<TControl*>{w1, g1, w2, g2})
        c->SetParent(&form);
    auto order = [&] {
        std::vector<TControl*> v;
        for (int i = 0; i < form.ControlCount(); ++i)
            v.push_back(form.Controls(i));
        return v;
    };
    EXPECT_EQ(order(), (std::vector<TControl*>{g1, g2, w1, w2}));
    w1->BringToFront();
    g1->BringToFront();
    EXPECT_EQ(order(), (std::vector<TControl*>{g2, g1, w2, w1}));
    // Re-parenting moves a control to the top of its group in the new parent.
    g2->SetParent(w2);
    EXPECT_EQ(order(), (std::vector<TControl*>{g1, w2, w1}));
    EXPECT_EQ(w2->Controls(0), g2);
    EXPECT_EQ(g2->Parent(), w2);
}

TEST(Align, LeftAlignedInOrderOfLeftHiddenTakeNoRoomButKeepTheirLeft) {
    TForm form(Application);
    form.SetClientSize(632, 320);
    auto* outer = new TPanel(&form); // raised bevel, one pixel
    outer->SetParent(&form);
    outer->SetAlign(alClient);
    EXPECT_EQ(outer->BoundsRect(), Rect(0, 0, 632, 320));
    auto* top = new TPanel(&form);
    top->SetBevelOuter(bvNone);
    top->SetBounds(1, 1, 630, 97);
    top->SetParent(outer);
    top->SetAlign(alTop);
    EXPECT_EQ(top->BoundsRect(), Bounds(1, 1, 630, 97));
    // Created in one order, laid out by Left.
    std::vector<int> lefts{0, 146, 219, 73, 1022};
    std::vector<TPanel*> slots;
    top->DisableAlign(); // as a layout is built: placed once all are in
    for (int l : lefts) {
        auto* s = new TPanel(&form);
        s->SetBounds(l, 0, 73, 97);
        s->SetParent(top);
        s->SetAlign(alLeft);
        slots.push_back(s);
    }
    top->EnableAlign();
    // Unbalanced, a programming error: it must not leave the layout locked or unlocked by surprise.
    EXPECT_THROW(top->EnableAlign(), std::logic_error);
    EXPECT_EQ(slots[3]->Left(), 73);
    EXPECT_EQ(slots[1]->Left(), 146);
    EXPECT_EQ(slots[4]->Left(), 292); // closes the gap
    slots[4]->SetVisible(false);
    slots[2]->SetVisible(false);
    EXPECT_EQ(slots[2]->Left(), 219); // hidden: keeps its Left
    EXPECT_EQ(slots[4]->Left(), 292);
    slots[2]->SetVisible(true);
    EXPECT_EQ(slots[2]->Left(), 219);
    // The form's width flows down through the client panel to the top-aligned one.
    form.SetClientSize(800, 320);
    EXPECT_EQ(top->Width(), 798);
}

TEST(Coordinates, MapThroughEveryLevelAndTheScreen) {
    TForm form(Application);
    form.SetClientSize(400, 300);
    auto* a = new TPanel(&form);
    a->SetBounds(10, 20, 200, 200);
    a->SetParent(&form);
    auto* b = new TPanel(&form);
    b->SetBounds(5, 7, 100, 100);
    b->SetParent(a);
    auto* g = new TPaintBox(&form);
    g->SetBounds(3, 4, 10, 10);
    g->SetParent(b);
    TPoint origin = form.ClientToScreen({0, 0});
    EXPECT_EQ(g->ClientToScreen({1, 1}), (TPoint{origin.X + 19, origin.Y + 32}));
    EXPECT_EQ(a->ScreenToClient(g->ClientToScreen({0, 0})), (TPoint{8, 11}));
    EXPECT_EQ(form.ScreenToClient(b->ClientToScreen({2, 2})), (TPoint{17, 29}));
}

TEST(Coordinates, ParentColorAndFontFollowTheParent) {
    TForm form(Application);
    auto* p = new TPanel(&form);
    p->SetParent(&form);
    p->SetColor(clGreen);
    auto* l = new TLabel(&form);
    l->SetParent(p);
    EXPECT_EQ(l->Color(), clGreen);
    TFont f;
    f.Height = 24;
    p->SetFont(f);
    EXPECT_EQ(l->Font().Height, 24);
    l->SetColor(clRed);
    p->SetColor(clBlue);
    EXPECT_EQ(l->Color(), clRed);
}

TEST(Label, SizesToItsCaptionOnceItHasAParentUnlessSizedByHand) {
    using test::FakePlatform;
    TForm form(Application);
    auto* sized = new TLabel(&form);
    sized->SetBounds(5, 6, 1, 1);
    sized->SetCaption("abcd");
    auto* kept = new TLabel(&form); // a layout's label with a size of its own, as the counters have
    kept->SetCaption("abcd");
    kept->SetAutoSize(false);
    kept->SetBounds(7, 8, 65, 33);
    sized->SetParent(&form);
    kept->SetParent(&form);
    EXPECT_EQ(sized->BoundsRect(), Bounds(5, 6, 4 * FakePlatform::CharWidth, FakePlatform::LineHeight));
    EXPECT_EQ(kept->BoundsRect(), Bounds(7, 8, 65, 33));
    sized->SetCaption("ab");
    EXPECT_EQ(sized->Width(), 2 * FakePlatform::CharWidth);
}
