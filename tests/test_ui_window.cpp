// Where a form's window opens, what its native title says, and how its frames are painted.
#include "ui/Forms.h"
#include "ui/Menus.h"
#include "ui/PaintBox.h"
#include "ui/Painter.h"
#include "ui/Panel.h"
#include "ui/Placement.h"
#include "ui/Screen.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ui;

TEST(Placement, AWindowKeepsItsPlaceWhenItFitsAndMovesJustEnoughWhenItDoesNot) {
    struct Case {
        TRect window, area;
        TPoint want;
        const char* what;
    } cases[] = {
        {Bounds(253, 256, 632, 345), Rect(0, 0, 1280, 1024), {253, 256}, "fits: the designed place"},
        {Bounds(648, 679, 632, 345),
         Rect(0, 0, 1280, 1024),
         {648, 679},
         "touching both far edges still fits"},
        {Bounds(253, 256, 632, 345), Rect(0, 0, 800, 600), {168, 255}, "out on the right and bottom"},
        {Bounds(253, 256, 632, 345),
         Rect(0, 0, 640, 512),
         {8, 167},
         "a 1280 x 1024 screen at twice the scale"},
        {Bounds(-40, -10, 200, 100), Rect(0, 0, 800, 600), {0, 0}, "out on the left and top"},
        {Bounds(253, 10, 632, 345), Rect(0, 32, 1280, 1024), {253, 32}, "under a panel at the top"},
        {Bounds(253, 256, 700, 400), Rect(0, 0, 640, 512), {0, 112}, "wider than the area: its left edge"},
        {Bounds(253, 256, 700, 600),
         Rect(100, 50, 740, 562),
         {100, 50},
         "larger both ways: the area's corner"},
        {Bounds(1500, 256, 632, 345), Rect(1280, 0, 2560, 1024), {1500, 256}, "fits a second screen"},
    };
    for (const Case& c : cases) {
        TPoint got = FitOnScreen(c.window, c.area);
        EXPECT_EQ(got, c.want) << c.what << ": got " << got.X << "," << got.Y;
    }
}

TEST(FormWindow, ADesignedPlaceOffTheScreenIsMovedJustOntoIt) {
    // Out on the right; and at the bottom only once the menu bar, which comes after the place, adds its
    // height.
    auto* form = new TForm(Application);
    const TRect area = WorkArea(*form);
    ASSERT_GT(area.Width(), 632);
    form->SetBounds(area.Right - 300, area.Bottom - 330, 632, 320);
    auto* menu = new TMainMenu(form);
    auto* file = new TMenuItem(form);
    file->SetCaption("&File");
    menu->Items()->Add(file);
    form->SetMenu(menu);
    form->Show();
    test::Flush();
    const TRect frame = WindowBounds(*form);
    EXPECT_EQ(frame.Right, area.Right);
    EXPECT_EQ(frame.Bottom, area.Bottom);
    EXPECT_GT(frame.Height(), 320);
    delete form;
}

TEST(FormWindow, AFormTallerThanTheScreenIsCutToItAndScrolls) {
    auto* form = new TForm(Application);
    const TRect area = WorkArea(*form);
    form->SetBounds(10, 10, 300, area.Height() + 400);
    auto* foot = new TPanel(form);
    foot->SetParent(form);
    foot->SetBounds(0, area.Height() + 300, 300, 100);
    form->Show();
    test::Flush();
    const TRect frame = WindowBounds(*form);
    EXPECT_GE(frame.Top, area.Top);
    EXPECT_LE(frame.Bottom, area.Bottom);
    // The form keeps its whole height; the window shows part of it.
    EXPECT_EQ(form->Height(), area.Height() + 400);
    delete form;
}

// Qt copies a picture or fills a rectangle at once only under a clip of one rectangle; under several it
// blends them line by line and hands tall ones to its thread pool. A frame of separate changes (two cards
// gliding apart) is painted a rectangle at a time.
TEST(FormWindow, AFrameOfSeparateChangesIsPaintedARectangleAtATime) {
    TForm form(Application);
    form.SetClientSize(300, 200);
    auto* box = new TPaintBox(&form);
    box->SetParent(&form);
    box->SetBounds(0, 0, 300, 200);
    std::vector<TRect> clips;
    box->OnPaint = [&](TObject*) { clips.push_back(box->Canvas().FPainter->ClipBounds()); };
    form.Show();
    // Frames come on the window's own timer, at most one a refresh of the screen: the loop waits for it.
    auto nextFrame = [&] {
        clips.clear();
        return test::RunLoopUntil([&] { return !clips.empty(); });
    };
    ASSERT_TRUE(nextFrame());
    box->InvalidateRect(Rect(10, 10, 50, 110));
    box->InvalidateRect(Rect(200, 60, 250, 160));
    ASSERT_TRUE(nextFrame());
    EXPECT_EQ(clips, (std::vector<TRect>{Rect(10, 10, 50, 60), Rect(10, 60, 50, 110), Rect(200, 60, 250, 110),
                                         Rect(200, 110, 250, 160)}));
    form.Hide();
}
