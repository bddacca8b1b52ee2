// Mouse routing, capture, clicks, keys and menus, entered through the native window.
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Menus.h"
#include "ui/PaintBox.h"
#include "ui/Panel.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;

namespace {
// Gives the input tests a fresh, shown 400 by 300 form. Tests can put controls on it through Add,
// whose handlers append a line per event to log, then feed mouse and key input to the form and
// compare log with the expected lines in order. Input positions are in the form's coordinates,
// while logged ones are in the receiving control's own.
struct Board : ::testing::Test {
    TForm* form = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        form = new TForm(Application);
        form->SetClientSize(400, 300);
        form->Show();
    }
    void TearDown() override {
        delete form;
        // The capture is not a member of the fixture, so it is cleared here; a control left
        // captured would otherwise carry over into the next test.
        SetCaptureControl(nullptr);
    }
    // Makes a T owned by the form but placed in parent, with r in the parent's coordinates. The
    // handlers hold the raw control pointer, which is fine as long as they run no later than the
    // control lives. A test that assigns one of these events afterwards replaces the logging too,
    // so it must log for itself if it wants the line.
    template <class T> T* Add(TWinControl* parent, TRect r, const std::string& name) {
        auto* c = new T(form);
        c->SetName(name);
        c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
        c->SetParent(parent);
        c->OnMouseDown = [this, c](TObject*, TMouseButton b, TShiftState s, int x, int y) {
            // A left press at form position (20, 20) on a control "a" at (10, 10) is logged as "a
            // down 0 10,10"; with ssDouble set it becomes "a down 0 dbl 10,10".
            log.push_back(c->Name() + " down " + std::to_string(int(b)) + (s & ssDouble ? " dbl" : "") + " " +
                          std::to_string(x) + "," + std::to_string(y));
        };
        c->OnMouseUp = [this, c](TObject*, TMouseButton, TShiftState, int x, int y) {
            // The button is left out here, so a right release reads the same as a left one.
            log.push_back(c->Name() + " up " + std::to_string(x) + "," + std::to_string(y));
        };
        c->OnClick = [this, c](TObject*) { log.push_back(c->Name() + " click"); };
        c->OnDblClick = [this, c](TObject*) { log.push_back(c->Name() + " dblclick"); };
        return c;
    }
};
} // namespace

// Asks ControlAt directly, so no event is sent and log stays empty. In form coordinates "under"
// spans 10 to 109, "over" 60 to 159 and "win" 130 to 179 both ways, so (80, 80) lies in both paint
// boxes and (140, 140) in both "over" and "win".
TEST_F(Board, PressGoesToDeepestEnabledWindowedThenItsTopmostGraphicChild) {
    auto* panel = Add<TPanel>(form, Bounds(10, 10, 200, 200), "panel");
    auto* under = Add<TPaintBox>(panel, Bounds(0, 0, 100, 100), "under");
    auto* over = Add<TPaintBox>(panel, Bounds(50, 50, 100, 100), "over");
    auto* win = Add<TPanel>(panel, Bounds(120, 120, 50, 50), "win");
    auto* hidden = Add<TPanel>(panel, Bounds(0, 0, 40, 40), "hidden");
    hidden->SetVisible(false);
    auto* disabled = Add<TPanel>(form, Bounds(250, 10, 100, 100), "disabled");
    disabled->SetEnabled(false);
    auto* img = Add<TImage>(form, Bounds(240, 0, 120, 120), "img"); // non-windowed, under the disabled panel
    struct Case {
        int x, y;
        std::string who;
    } cases[] = {
        {30, 30, "under"},   // only the lower graphic child there
        {80, 80, "over"},    // topmost graphic child wins
        {140, 140, "win"},   // a windowed child covers the graphic one below it
        {15, 15, "under"},   // an invisible panel is skipped
        {205, 205, "panel"}, // no child there
        {260, 20, "img"},    // a disabled windowed control passes the press to its parent's children
        {390, 290, "form"},  // nothing at all
    };
    // The form is not made by Add, so it needs its name here for the last case to match.
    form->SetName("form");
    for (auto& c : cases)
        EXPECT_EQ(input::ControlAt(form, {c.x, c.y})->Name(), c.who) << c.x << "," << c.y;
    (void)under, (void)over, (void)win, (void)img;
}

TEST_F(Board, PressCapturesUntilReleaseAndClickNeedsTheReleaseInside) {
    auto* a = Add<TPaintBox>(form, Bounds(10, 10, 50, 50), "a");
    Add<TPaintBox>(form, Bounds(100, 10, 50, 50), "b");
    test::MousePress(form, 20, 20);
    EXPECT_EQ(GetCaptureControl(), a);
    test::MouseRelease(form, 30, 25);
    test::MousePress(form, 20, 20);
    test::MouseRelease(form, 110, 20);  // released over b: still a's release, no click
    test::Click(form, 20, 20, mbRight); // right presses reach OnMouseDown, never click
    // The click comes before the up in the same release. The release at (110, 20) is reported as
    // 100,10 because it is still measured from a's corner at (10, 10), although that lies outside
    // its 50 by 50 box.
    EXPECT_EQ(log, (std::vector<std::string>{"a down 0 10,10", "a click", "a up 20,15", "a down 0 10,10",
                                             "a up 100,10", "a down 1 10,10", "a up 10,10"}));
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(Board, DoubleClickDeliversDblClickThenASecondPress) {
    Add<TPaintBox>(form, Bounds(10, 10, 50, 50), "a");
    test::Click(form, 20, 20);
    // MouseDouble stands for the second press alone, so it needs its own release after it. For a
    // paint box that second press and release give no further click.
    test::MouseDouble(form, 20, 20);
    test::MouseRelease(form, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"a down 0 10,10", "a click", "a up 10,10", "a dblclick",
                                             "a down 0 dbl 10,10", "a up 10,10"}));
}

// Unlike the paint box in the double click test, a button must also give a click for a press that
// arrives as a double one; otherwise the second of two quick presses would be lost.
TEST_F(Board, ASecondPressThatArrivesAsADoubleClickStillPressesAButton) {
    // The shown button of a pair that swap places on click, pressed twice in quick succession.
    auto* nayta = Add<TButton>(form, Bounds(10, 10, 100, 40), "nayta");
    auto* piilota = Add<TButton>(form, Bounds(10, 10, 100, 40), "piilota");
    piilota->Hide();
    // This replaces the handler from Add, hence the explicit log line. Both buttons have the same
    // bounds, so after the swap the same point hits piilota. The first button still gets its up,
    // although it has hidden itself during the click before it.
    nayta->OnClick = [&](TObject*) {
        log.push_back("nayta click");
        nayta->Hide();
        piilota->Show();
    };
    test::Click(form, 20, 20);
    test::MouseDouble(form, 20, 20);
    test::MouseRelease(form, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"nayta down 0 10,10", "nayta click", "nayta up 10,10",
                                             "piilota dblclick", "piilota down 0 dbl 10,10", "piilota click",
                                             "piilota up 10,10"}));
}

TEST_F(Board, SetCaptureControlRoutesEverythingInItsOwnCoordinates) {
    auto* a = Add<TPaintBox>(form, Bounds(10, 10, 50, 50), "a");
    auto* p = Add<TPanel>(form, Bounds(100, 100, 50, 50), "p");
    std::vector<std::string> moves;
    a->OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
        moves.push_back(std::to_string(x) + "," + std::to_string(y));
    };
    SetCaptureControl(a);
    // The point lies over p, but a holds the capture and sees it from its own corner: 120 - 10 =
    // 110 and 130 - 10 = 120. The press and release at the same place must add no second move.
    test::MouseMove(form, 120, 130);
    test::MousePress(form, 120, 130);
    test::MouseRelease(form, 120, 130);
    EXPECT_EQ(moves, std::vector<std::string>{"110,120"});
    EXPECT_EQ(log.front(), "a down 0 110,120");
    EXPECT_EQ(GetCaptureControl(), nullptr); // the release ends it
    (void)p;
}

// The press starts on "a" and the form then takes the capture, so losing it must produce the
// form's release at once, at the last known position.
TEST_F(Board, ExplicitCaptureLostWhileHeldGetsItsReleaseExactlyOnce) {
    Add<TPaintBox>(form, Bounds(10, 10, 50, 50), "a");
    form->SetName("form");
    form->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log.push_back("form up " + std::to_string(x) + "," + std::to_string(y));
    };
    for (int how = 0; how < 2; ++how) {
        log.clear();
        test::MousePress(form, 20, 20);
        SetCaptureControl(form); // a drag takes the mouse over for the form
        test::MouseMove(form, 70, 80);
        if (how == 0)
            SetCaptureControl(nullptr); // some code lets go
        else
            test::LoseMouse(form); // another window takes the mouse
        test::MouseRelease(form, 75, 85);
        // The position is that of the last move, 70,80, not the 75,85 of the later real release.
        // The line is counted because log also holds the earlier press on "a".
        EXPECT_EQ(std::count(log.begin(), log.end(), "form up 70,80"), 1) << how;
        EXPECT_EQ(GetCaptureControl(), nullptr);
    }
}

// Handlers here delete the control while its input is still being dispatched. Deleted in its
// click, x gets no up; deleted in its double click, it gets no second down, so the log stops at
// the first click's lines.
TEST_F(Board, AControlDestroyedByItsOwnEventGetsNoMoreOfThatInput) {
    // Under AddressSanitizer, any later touch of the destroyed control is a use after free.
    struct Case {
        const char* event;
        std::vector<std::string> log;
    };
    for (const Case& c :
         {Case{"dblclick", {"x down 0 10,10", "x click", "x up 10,10"}}, Case{"click", {"x down 0 10,10"}}}) {
        SCOPED_TRACE(c.event);
        log.clear();
        auto* x = Add<TPanel>(form, Bounds(10, 10, 50, 50), "x");
        // The event is a const char*, so one side is made a std::string to compare the text and
        // not the pointers.
        if (c.event == std::string("click"))
            x->OnClick = [&](TObject*) { delete x; };
        else
            x->OnDblClick = [&](TObject*) { delete x; };
        test::Click(form, 20, 20);
        if (c.event == std::string("dblclick")) {
            test::MouseDouble(form, 20, 20);
            test::MouseRelease(form, 20, 20);
        }
        EXPECT_EQ(log, c.log);
        // The control must have left its parent as well, which also leaves the form empty for the
        // next case.
        EXPECT_EQ(form->ControlCount(), 0);
    }
    // A form that its input hook closes for good.
    auto* doomed = new TForm(Application);
    doomed->SetClientSize(100, 100);
    doomed->Show();
    int presses = 0;
    doomed->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    // The hook runs ahead of OnMouseDown, so the press that triggers it must not be counted in
    // presses.
    doomed->OnInput.Add(*doomed, [&](TObject*) { delete doomed; });
    // Taken while doomed still exists, so the expected count afterwards is one less.
    int forms = Application->ComponentCount();
    test::MousePress(doomed, 20, 20);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(Application->ComponentCount(), forms - 1);
    // No release follows the press, since its form is gone; the button must not stay recorded as
    // held.
    EXPECT_EQ(input::ButtonsDown(), 0);
}

TEST_F(Board, KeysReachDefaultButtonFocusAndAccelerators) {
    auto* ok = Add<TButton>(form, Bounds(10, 10, 75, 25), "ok");
    ok->SetDefault(true);
    auto* other = Add<TButton>(form, Bounds(100, 10, 75, 25), "other");
    other->SetCaption("&Näytä");
    auto* hidden = Add<TButton>(form, Bounds(200, 10, 75, 25), "hidden");
    hidden->SetCaption("&Piilota");
    hidden->SetVisible(false);
    test::Key(form, VK_RETURN);
    // Besides clicking, the accelerator moves the focus to "other", and the space key below relies
    // on that.
    test::Key(form, 'N', ssAlt);
    test::Key(form, 'P', ssAlt); // hidden buttons take no accelerator
    test::Key(form, VK_SPACE);   // the focused button now is "other"
    EXPECT_EQ(log, (std::vector<std::string>{"ok click", "other click", "other click"}));
}

TEST_F(Board, MenuChoiceReachesOnClickWithItsTagAndCheck) {
    auto* menu = new TMainMenu(form);
    auto* file = new TMenuItem(form);
    file->SetCaption("&File");
    auto* item = new TMenuItem(form);
    item->SetCaption("Cards &5");
    item->SetTag(5);
    item->SetChecked(true);
    NativeInt got = 0;
    item->OnClick = [&](TObject* s) {
        got = static_cast<TMenuItem*>(s)->Tag();
        // The handler flips the check itself. The item starts checked and must end unchecked, so
        // choosing it must not flip the check a second time.
        item->SetChecked(!item->Checked());
    };
    file->Add(item);
    menu->Items()->Add(file);
    form->SetMenu(menu);
    EXPECT_TRUE(test::ChooseMenu(form, item));
    EXPECT_EQ(got, 5);
    EXPECT_FALSE(item->Checked());
    EXPECT_EQ(form->Width(), 400); // the menu bar sits above the client area
}

TEST_F(Board, MenuKeysOpenTheirMenusAgainOnceAModalFormHasClosed) {
    auto* menu = new TMainMenu(form);
    for (const char* caption : {"&File", "&Options"}) {
        auto* top = new TMenuItem(form);
        top->SetCaption(caption);
        auto* item = new TMenuItem(form);
        item->SetCaption("&New");
        top->Add(item);
        menu->Items()->Add(top);
    }
    form->SetMenu(menu);
    test::Flush();
    test::Key(form, 'O', ssAlt);
    EXPECT_EQ(test::TakeOpenMenu(), "&Options");
    auto* box = new TForm(Application);
    box->SetClientSize(200, 100);
    // Scheduled before ShowModal, which does not return until the box closes; a key sent after
    // that call would come too late to close it.
    test::Soon([&] { test::Key(box, VK_ESCAPE); });
    box->ShowModal();
    test::Flush();
    // Tries both a menu that was not opened before the modal form and the one that was.
    for (auto [key, title] : {std::pair{'F', "&File"}, std::pair{'O', "&Options"}}) {
        test::Key(form, key, ssAlt);
        EXPECT_EQ(test::TakeOpenMenu(), title);
    }
    delete box;
}
