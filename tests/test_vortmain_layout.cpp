// The main window and the About box as their layouts build them.
#include "game/AboutVort.h"
#include "game/vortmain.h"
#include "motion/raahattava.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

using namespace ui;

namespace {
// Gives each test a form of its own through a raw pointer that the fixture owns, so a test may
// change f but must not delete it. Tests that send events build another form, g, and delete that
// themselves.
struct Layout : ::testing::Test {
    TFormVort* f = nullptr;
    void SetUp() override { f = new TFormVort(Application); } // built, OnCreate not yet run
    void TearDown() override { delete f; }
};

// Exact class match: dynamic_cast turns away null and unrelated classes, and typeid then turns
// away classes derived from T, which the cast alone would let through. The cast must come first,
// since typeid on a dereferenced null pointer throws.
template <class T> bool Is(TControl* c) {
    return dynamic_cast<T*>(c) && typeid(*c) == typeid(T);
}
} // namespace

TEST_F(Layout, WindowHasItsSizePlaceCaptionAndFont) {
    EXPECT_EQ(f->ClientWidth(), 632);
    EXPECT_EQ(f->ClientHeight(), 320);
    EXPECT_EQ(f->Left(), 253);
    EXPECT_EQ(f->Top(), 256);
    EXPECT_EQ(f->Caption(), "Vorttula");
    EXPECT_EQ(f->Color(), TColor(1878569));
    EXPECT_EQ(f->Font().Name, "MS Sans Serif");
    EXPECT_EQ(f->Font().Height, 11);
    EXPECT_EQ(f->ActiveControl(), f->ButtonPiilota);
    EXPECT_EQ(f->Menu(), f->MainMenu1);
    EXPECT_TRUE(f->OnCreate);
}

TEST_F(Layout, EveryControlHasItsClassParentBoundsAndState) {
    struct Row {
        TControl* c;
        // Worked out while the table is built, because the class is a template argument and cannot
        // be kept in a row for the loop to use.
        bool klass;
        TControl* parent;
        TRect bounds;
        // The control's own flags, since the form is never shown in this test. ButtonPiilota and
        // ButtonNayta share one rectangle, so just one of the two is visible.
        bool visible, enabled;
    } rows[] = {
        {f->Panel1, Is<TPanel>(f->Panel1), f, Bounds(0, 0, 632, 320), true, true},
        {f->Image1, Is<TImage>(f->Image1), f->Panel1, Bounds(8, 200, 81, 113), true, true},
        {f->LaskuriSiirto, Is<TLaskuri>(f->LaskuriSiirto), f->Panel1, Bounds(488, 280, 65, 33), true, true},
        {f->LaskuriVaihto, Is<TLaskuri>(f->LaskuriVaihto), f->Panel1, Bounds(568, 280, 65, 33), true, true},
        {f->Poyta, Is<TPoyta>(f->Poyta), f->Panel1, Bounds(1, 1, 630, 97), true, true},
        {f->Pakka, Is<TAJakoPakka>(f->Pakka), f->Panel1, Bounds(8, 208, 73, 97), true, false},
        {f->ButtonPiilota, Is<TButton>(f->ButtonPiilota), f->Panel1, Bounds(88, 216, 113, 49), true, true},
        {f->ButtonNayta, Is<TButton>(f->ButtonNayta), f->Panel1, Bounds(88, 216, 113, 49), false, true},
        {f->Varasto, Is<TRaahausPakka>(f->Varasto), f->Panel1, Bounds(224, 199, 105, 113), true, true},
        {f->PanelOsoittimet, Is<TPanel>(f->PanelOsoittimet), f->Panel1, Bounds(1, 98, 630, 95), true, true},
        {f->ButtonLeft, Is<TButton>(f->ButtonLeft), f->Panel1, Bounds(488, 208, 57, 49), true, false},
        {f->ButtonRight, Is<TButton>(f->ButtonRight), f->Panel1, Bounds(552, 208, 57, 49), true, false},
        {f->Roskis, Is<TRaahausPakka>(f->Roskis), f->Panel1, Bounds(352, 199, 105, 113), true, true},
        {f->Ptr2, Is<TLabel>(f->Ptr2), f->PanelOsoittimet, Bounds(72, -9, 48, 96), true, true},
        {f->Ptr1, Is<TLabel>(f->Ptr1), f->PanelOsoittimet, Bounds(8, -9, 48, 96), true, true},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.c->Name());
        EXPECT_TRUE(r.klass);
        EXPECT_EQ(r.c->Parent(), r.parent);
        // Bounds takes left, top, width and height, counted from the parent's corner; the marks'
        // top of -9 therefore starts above the edge of PanelOsoittimet.
        EXPECT_EQ(r.c->BoundsRect(), r.bounds);
        EXPECT_EQ(r.c->Visible(), r.visible);
        EXPECT_EQ(r.c->Enabled(), r.enabled);
    }
    // Labels size themselves to their text; their places are stored.
    EXPECT_EQ(f->Label1->Caption(), "Osoituksia");
    EXPECT_EQ(f->Label1->Left(), 488);
    EXPECT_EQ(f->Label2->Caption(), "Vaihtoja");
    EXPECT_EQ(f->Label2->Top(), 264);
    // Creation order within the panel, windowed after non-windowed.
    std::vector<std::string> names;
    // Direct children only: of the fifteen rows above, Panel1 itself and the two marks inside
    // PanelOsoittimet drop out, and Label1 and Label2 come in, which gives fourteen names.
    for (int i = 0; i < f->Panel1->ControlCount(); ++i)
        names.push_back(f->Panel1->Controls(i)->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Image1", "LaskuriSiirto", "LaskuriVaihto", "Label1", "Label2",
                                               "Poyta", "Pakka", "ButtonPiilota", "ButtonNayta", "Varasto",
                                               "PanelOsoittimet", "ButtonLeft", "ButtonRight", "Roskis"}));
}

TEST_F(Layout, CaptionsColoursFontsAndPileSettings) {
    EXPECT_EQ(f->Panel1->Color(), TColor(40704));
    EXPECT_EQ(f->Panel1->BevelOuter(), bvRaised);
    EXPECT_EQ(f->PanelOsoittimet->BevelOuter(), bvLowered);
    EXPECT_EQ(f->PanelOsoittimet->Color(), TColor(40704));
    EXPECT_EQ(f->ButtonPiilota->Caption(), "&Piilota");
    EXPECT_EQ(f->ButtonNayta->Caption(), "&Näytä");
    // Caption and font belong together: in Wingdings these two codes draw arrows, while a text
    // font would show them as the letters ï and ð.
    EXPECT_EQ(f->ButtonLeft->Caption(), "\u00EF");
    EXPECT_EQ(f->ButtonRight->Caption(), "\u00F0");
    EXPECT_EQ(f->ButtonLeft->Font().Name, "Wingdings");
    EXPECT_EQ(f->ButtonLeft->Hint, "Näyttää kummalla puolella on pienempi");
    EXPECT_EQ(f->Ptr1->Font().Color, clRed);
    EXPECT_EQ(f->Ptr2->Font().Color, clYellow);
    EXPECT_TRUE(f->Ptr1->Transparent());
    EXPECT_EQ(f->LaskuriSiirto->Font().Height, 24);
    EXPECT_EQ(f->LaskuriSiirto->Font().Style, fsBold);
    EXPECT_EQ(f->LaskuriSiirto->Caption(), "0 ");
    struct Pile {
        TRaahausPakka* p;
        const char* caption;
        TColor color;
        int max;
    } piles[] = {{f->Varasto, "Vaihto", clGreen, 1}, {f->Roskis, "Roskis", clGreen, 52}};
    for (auto& p : piles) {
        EXPECT_EQ(p.p->Caption(), p.caption);
        EXPECT_EQ(p.p->Color(), p.color);
        EXPECT_EQ(p.p->MaxKortteja(), p.max);
        EXPECT_EQ(p.p->Speed(), 400);
        EXPECT_EQ(p.p->Puoli(), Selka);
        EXPECT_EQ(p.p->BevelOuter(), bvNone);
    }
    EXPECT_EQ(f->Pakka->Speed(), 1000);
    // The full deck is in place before any deal, which is why the deal tests below expect 52 - 15
    // = 37 cards left.
    EXPECT_EQ(f->Pakka->kortteja(), 52);
    EXPECT_EQ(f->Pakka->BevelInner(), bvLowered);
    EXPECT_TRUE(f->Pakka->OnFull);
    // Unbound until a swap is under way; swapStarted in the next test depends on this.
    EXPECT_FALSE(f->Varasto->OnInsert);
}

// Each event reaches its own handler: the effect shows which one ran.
TEST_F(Layout, EventsAreBound) {
    // An arrow starts a swap only once both marks point at slots.
    auto arrow = [](TButton* TFormVort::*b) {
        // The button comes as a pointer to member because each row runs on a form of its own,
        // which does not exist yet when the table is built.
        return [b](TFormVort* g) {
            g->DragArrive(g->Ptr1, nullptr, 0);
            g->DragArrive(g->Ptr2, nullptr, 0);
            (g->*b)->SetEnabled(true);
            // Raise calls the handler directly, with no click passing through the window. The
            // button is enabled first because the layout builds it disabled, and the swap is
            // recognised partly by its being disabled again.
            Raise((g->*b)->OnClick, g->*b);
        };
    };
    auto swapStarted = [](TFormVort* g) {
        // Disabled arrows prove little alone, as the layout starts them that way; the handler now
        // on OnInsert, which is empty after building, marks the swap.
        return g->Varasto->OnInsert && !g->ButtonLeft->Enabled() && !g->ButtonRight->Enabled();
    };
    auto grab = [](TLabel* TFormVort::*m) {
        return [m](TFormVort* g) { Raise((g->*m)->OnMouseDown, g->*m, mbLeft, TShiftState(0), 24, 60); };
    };
    auto dragged = [](TLabel* TFormVort::*m) {
        // A mark being dragged hangs under a TRaahaava in place of PanelOsoittimet, so its
        // parent's class shows that the press started a drag.
        return [m](TFormVort* g) { return dynamic_cast<TRaahaava*>((g->*m)->Parent()) != nullptr; };
    };
    // A press at strip x 300 centres the mark there, and it snaps to the slot at 292.
    auto strip = [](TMouseButton b) {
        return [b](TFormVort* g) {
            Raise(g->PanelOsoittimet->OnMouseDown, g->PanelOsoittimet, b, TShiftState(0), 300, 50);
        };
    };
    auto placed = [](TLabel* TFormVort::*m) {
        return [m](TFormVort* g) {
            // Poytap4 is the slot at 292, which runs to 365 and so holds x 300. The count must be
            // exactly 1: one placement, counted once, from a counter that starts at 0.
            return (g->*m)->FocusControl() == g->Poytap4 && g->LaskuriSiirto->Count() == 1;
        };
    };
    struct Row {
        const char* what;
        std::function<void(TFormVort*)> fire;
        std::function<bool(TFormVort*)> effect;
    } rows[] = {
        // Before the first game every slot is shown and empty.
        {"Image1 deals", [](TFormVort* g) { Raise(g->Image1->OnClick, g->Image1); },
         [](TFormVort* g) { return g->Pakka->kortteja() == 52 - 15; }},
        {"ButtonPiilota turns the cards back up",
         [](TFormVort* g) { Raise(g->ButtonPiilota->OnClick, g->ButtonPiilota); },
         [](TFormVort* g) { return g->ButtonNayta->Visible() && !g->ButtonPiilota->Visible(); }},
        {"ButtonNayta turns the cards face up",
         [](TFormVort* g) { Raise(g->ButtonNayta->OnClick, g->ButtonNayta); },
         [](TFormVort* g) { return g->Varasto->Puoli() == Kuva && g->ButtonPiilota->Visible(); }},
        {"ButtonLeft swaps", arrow(&TFormVort::ButtonLeft), swapStarted},
        {"ButtonRight swaps", arrow(&TFormVort::ButtonRight), swapStarted},
        {"Ptr1 is dragged", grab(&TFormVort::Ptr1), dragged(&TFormVort::Ptr1)},
        {"Ptr2 is dragged", grab(&TFormVort::Ptr2), dragged(&TFormVort::Ptr2)},
        {"a left press on the strip places Ptr1", strip(mbLeft), placed(&TFormVort::Ptr1)},
        {"a right press on the strip places Ptr2", strip(mbRight), placed(&TFormVort::Ptr2)},
    };
    for (auto& r : rows) {
        auto* g = new TFormVort(Application);
        g->Show();
        r.fire(g);
        EXPECT_TRUE(r.effect(g)) << r.what;
        // The drag rows press without ever releasing, so the mouse is taken away and the remaining
        // work settled before the form is deleted.
        test::LoseMouse(g);
        test::Settle();
        delete g;
    }
}

// The deck takes no mouse: a press on it, or on the picture's margin around it, reaches Image1.
TEST_F(Layout, APressOnTheDeckOrTheMarginAroundItDeals) {
    // In Image1's coordinates the deck covers x 0 to 72 and y 8 to 104: it is 73 by 97 and sits 8
    // below the picture's top at the same left. So x 77, y 3 and y 109 each fall just outside it.
    struct Case {
        const char* where;
        TPoint at; // in Image1, which reaches 8 beyond the deck to the right, above and below
    } cases[] = {{"the deck", {40, 50}},
                 {"the right margin", {77, 50}},
                 {"the top margin", {40, 3}},
                 {"the bottom margin", {40, 109}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.where);
        auto* g = new TFormVort(Application);
        g->Show();
        // The click goes in at form coordinates, unlike Raise, so the form itself must find the
        // control that gets the press.
        TPoint p = test::OnForm(g->Image1, c.at.X, c.at.Y);
        test::Click(g, p.X, p.Y);
        EXPECT_EQ(g->Pakka->kortteja(), 52 - 15) << "no deal"; // before the first game every slot is empty
        test::Settle();
        delete g;
    }
}

TEST_F(Layout, SlotsInCreationOrderSitAtTheirPlacesAndEightFit) {
    std::vector<std::string> created, visual;
    f->Poyta->ForEveryPakka([&](TPakka* p) { created.push_back(p->Name()); });
    EXPECT_EQ(created,
              (std::vector<std::string>{"Poytap1", "Poytap2", "Poytap3", "Poytap4", "Poytap5", "Poytap6",
                                        "Poytap7", "Poytap8", "Poytap9", "Poytap10", "Poytap11", "Poytap12",
                                        "RaahausPakka1", "RaahausPakka2", "RaahausPakka3"}));
    // Listed in creation order, not from left to right. Sorted, they are the multiples of 73 from
    // 0 to 1022, fifteen slots with no gap; Poytap9, for instance, is created ninth but sits
    // second, at 73.
    std::vector<int> lefts{0, 146, 219, 292, 365, 511, 657, 1022, 73, 438, 584, 730, 949, 876, 803};
    int i = 0, fit = 0;
    f->Poyta->ForEveryPakka([&](TPakka* p) {
        EXPECT_EQ(p->BoundsRect(), Bounds(lefts[std::size_t(i++)], 0, 73, 97)) << p->Name();
        EXPECT_EQ(p->Align(), alLeft);
        EXPECT_EQ(p->MaxKortteja(), 1);
        EXPECT_EQ(p->Puoli(), Kuva);
        // Strictly less: the slot at 511 ends at 584, inside the table's 630, and the next one,
        // from 584, ends at 657, so eight fit.
        fit += p->Left() + p->Width() < f->Poyta->Width();
    });
    EXPECT_EQ(fit, 8);
}

TEST_F(Layout, MenuItemsCarryCaptionsTagsChecksAndHandlers) {
    struct M {
        TMenuItem* item;
        const char* caption;
        // Holds the number of cards for the items that choose one; the 0 on CardsFull1 stands for
        // as many as fit.
        NativeInt tag;
        bool checked;
    } items[] = {{f->New1, "&New", 0, false},
                 {f->Nollaa1, "&Reset", 0, false},
                 {f->Exit1, "E&xit", 0, false},
                 {f->Hidden1, "&Hidden Start", 0, true},
                 {f->CardsFull1, "Cards &Full", 0, false},
                 {f->Cards151, "Cards 15", 15, false},
                 {f->Cards121, "Cards &12", 12, false},
                 {f->Cards81, "Cards &8", 8, false},
                 {f->Cards61, "Cards &6", 6, false},
                 {f->Cards51, "Cards &5", 5, false},
                 {f->About1, "&About", 0, false}};
    for (auto& m : items) {
        EXPECT_EQ(m.item->Caption(), m.caption);
        EXPECT_EQ(m.item->Tag(), m.tag) << m.caption;
        EXPECT_EQ(m.item->Checked(), m.checked) << m.caption;
        EXPECT_TRUE(m.item->OnClick) << m.caption;
    }
    EXPECT_EQ(f->MainMenu1->Items()->Count(), 3);
    EXPECT_EQ(f->Options1->Count(), 7);
}

TEST(AboutBox, ShowsModallyAndClosesWithEnter) {
    auto* a = new TAboutBox(Application);
    EXPECT_EQ(a->Caption(), "About");
    EXPECT_EQ(a->ActiveControl(), a->OKButton);
    EXPECT_TRUE(a->OKButton->Default());
    EXPECT_EQ(a->OKButton->ModalResult(), mrOk);
    EXPECT_EQ(a->Comments->Caption(), "Tarkoitus on järjestää kortit järjestykseen");
    EXPECT_EQ(a->Image1->Picture().Width(), 71);
    TBitmap h12;
    h12.LoadFromResourceName("H12");
    h12.SetMonochrome(false);
    EXPECT_EQ(a->Image1->Picture().DrawnPixels(), h12.DrawnPixels());
    EXPECT_EQ(a->ContentExtent(), (TSize{289, 205}));
    bool wasShown = false;
    // Queued before ShowModal because that call returns only once the box is closed. The callback
    // runs while the box is open, so what it captures by reference is still in scope.
    test::Soon([&] {
        wasShown = a->Visible() && a->Modal();
        // Enter works OKButton through its Default flag, and its ModalResult of mrOk ends the
        // modal loop.
        test::Key(a, VK_RETURN);
    });
    a->ShowModal();
    EXPECT_TRUE(wasShown);
    EXPECT_FALSE(a->Visible());
    delete a;
}
