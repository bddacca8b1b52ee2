// The main window widens for a chosen count's slots, within the screen, and never narrows.
#include "coach/Beside.h"
#include "coach/LearnMenu.h"
#include "coach/StatisticsForm.h"
#include "coach/Translations.h"
#include "game/Jako.h"
#include "game/Widening.h"
#include "game/vortmain.h"
#include "records/ClassFolder.h"
#include "records/Records.h"
#include "tests/support/TempDir.h"
#include "ui/Painter.h"
#include "ui/Screen.h"
#include "ui/Translate.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <vector>

using namespace ui;

// Top and height stay as they are. The width grows by what is missing, cut to the area's width,
// and the window then moves left until its right edge is on the area: 640 + 465 = 1105 at 253
// would end at 1358, so the left becomes 1280 - 1105 = 175.
TEST(Widened, GrowsByWhatIsMissingUpToTheAreaAndKeepsItsRightEdgeOnIt) {
    const TRect area = Bounds(0, 0, 1280, 1000);
    struct Case {
        TRect outer;
        // Width still missing for the chosen count: fifteen slots need 15 * 73 + 2 = 1097, which
        // is 465 more than a client width of 632; twelve need 878, 246 more. Zero or less leaves
        // the window alone.
        int more;
        // Need not start at 0, as with a second screen beginning at x 1280; an empty rectangle
        // sets no limit at all.
        TRect area;
        TRect expected;
    } cases[] = {
        {Bounds(253, 256, 640, 350), 0, area, Bounds(253, 256, 640, 350)},    // fits already
        {Bounds(253, 256, 640, 350), -300, area, Bounds(253, 256, 640, 350)}, // never narrower
        {Bounds(253, 256, 640, 350), 246, area, Bounds(253, 256, 886, 350)},  // room to the right
        {Bounds(253, 256, 640, 350), 465, area, Bounds(175, 256, 1105, 350)}, // moved left to stay on
        {Bounds(253, 256, 640, 350), 465, Bounds(0, 0, 1024, 740),
         Bounds(0, 256, 1024, 350)},                                        // area too narrow
        {Bounds(100, 50, 1400, 350), 20, area, Bounds(100, 50, 1400, 350)}, // wider than the area already
        {Bounds(1300, 40, 640, 350), 100, Bounds(1280, 0, 1024, 740),
         Bounds(1300, 40, 740, 350)}, // second screen
        {Bounds(1600, 40, 640, 350), 100, Bounds(1280, 0, 1024, 740), Bounds(1564, 40, 740, 350)},
        {Bounds(253, 256, 640, 350), 465, TRect{}, Bounds(253, 256, 1105, 350)}, // no screen known
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::Widened(c.outer, c.more, c.area), c.expected)
            << c.outer.Left << "," << c.outer.Right << " +" << c.more;
}

TEST(MainWindowFit, AChosenCountWidensTheWindowJustEnoughWithinTheScreenAndNeverNarrowsIt) {
    for (int start : {400, 632, 1200}) {
        for (int count : {5, 8, 12, 15, 0}) {
            SCOPED_TRACE(testing::Message() << "width " << start << ", count " << count);
            auto* f = new TFormVort(Application);
            f->Show();
            f->DoCreate();
            test::Settle();
            // Set after creation has run and settled, so that the width under test is the one the
            // menu choice starts from.
            f->SetClientSize(start, 320);
            TMenuItem* item = nullptr;
            for (TMenuItem* i : {f->Cards51, f->Cards81, f->Cards121, f->Cards151, f->CardsFull1})
                if (i->Tag() == count) item = i;
            const TRect outer = WindowBounds(*f);
            const TRect area = WorkArea(*f);
            ASSERT_TRUE(test::ChooseMenu(f, item));
            test::Settle();

            const int frame = outer.Width() - start;
            // Each slot is 73 wide and the table is 2 narrower than the client area (630 against
            // 632), so eight slots need 586 and fifteen 1097.
            const int needed = count * 73 + 2;
            // Never below the starting width, nor grown past what the area leaves inside the
            // frame. From 400, five slots (367) change nothing and eight ask for 586; from 1200 no
            // count widens the window.
            const int expected = count == 0 ? start : std::max(start, std::min(needed, area.Width() - frame));
            const TRect now = WindowBounds(*f);
            EXPECT_EQ(now.Width() - frame, expected);
            // A window that did not grow is not moved either, so it may already reach past the
            // area; its edges are tested only after growth.
            if (expected != start) {
                EXPECT_GE(now.Left, area.Left);
                EXPECT_LE(now.Right, area.Right);
            }
            // Every dealt slot lies wholly in the table; where the screen is too narrow, the window scrolls
            // to it.
            int shown = 0;
            for (TPakka* p : f->NakyvatPaikat()) {
                ++shown;
                EXPECT_LE(p->Left() + p->Width(), f->Poyta->Width()) << p->Name();
            }
            // Full shows as many slots as end short of the table's right edge, at most fifteen: a
            // table of 630 gives 629 / 73 = 8, and one of 1198 gives 16, cut to 15.
            EXPECT_EQ(shown, count ? count : std::min(15, (f->Poyta->Width() - 1) / 73));
            delete f;
        }
    }
}

// The window goes beside the main one where there is room; failing that, the main window takes the
// smallest step that frees a side. At 500 with a window of 560, moving right to 560 costs 60,
// while moving left to 1280 - 560 - 640 = 80 would cost 420, so it moves right.
TEST(PlaceBoth, TheMainWindowStepsAsideTheLeastWhenNoSideHasRoomButTheScreenHoldsBoth) {
    const TRect screen = Bounds(0, 0, 1280, 1024);
    const TRect main = Bounds(253, 256, 640, 370); // the default window with its frame
    struct Case {
        TRect main;
        TSize size;
        TRect area;
        TPoint mainAt, windowAt;
        const char* what;
    } cases[] = {
        {main, {380, 700}, screen, {253, 256}, {893, 256}, "room on the right: nothing moves"},
        {main, {500, 900}, screen, {140, 256}, {780, 124}, "a wide coach: the main window moves left"},
        {Bounds(500, 256, 640, 370), {560, 900}, screen, {560, 256}, {0, 124}, "moved right, the least"},
        {Bounds(40, 100, 640, 370), {600, 900}, screen, {40, 100}, {680, 100}, "room on the right"},
        {Bounds(100, 100, 640, 370), {620, 900}, screen, {20, 100}, {660, 100}, "a little to the left"},
        {Bounds(30, 300, 640, 370),
         {700, 600},
         Bounds(0, 0, 1024, 1000),
         {30, 30},
         {30, 400},
         "too wide for both across: the main window moves up"},
        {main, {700, 1428}, screen, {253, 256}, {580, 0}, "no room either way: as before, onto the screen"},
    };
    for (const Case& c : cases) {
        const coach::BesidePlaces at = coach::PlaceBoth(c.main, c.size, c.area);
        EXPECT_EQ(at.main, c.mainAt) << c.what;
        EXPECT_EQ(at.window, c.windowAt) << c.what;
        const TRect moved = Bounds(at.main.X, at.main.Y, c.main.Width(), c.main.Height());
        const TRect window = Bounds(at.window.X, at.window.Y, c.size.cx, c.size.cy);
        // Overlap is ruled out only when the two sizes fit side by side or one above the other.
        // The last case fits neither way (640 + 700 across 1280, 370 + 1428 down 1024), so there
        // the window may cover the main one.
        if (c.main.Width() + c.size.cx <= c.area.Width() || c.main.Height() + c.size.cy <= c.area.Height()) {
            EXPECT_TRUE(Intersect(moved, window).IsEmpty()) << c.what;
        }
    }
}

namespace {
// Strict comparisons let edges touch: a control ending at 100 and one starting at 100 do not
// overlap. Both must have the same parent, as Left and Top are counted from it.
bool Overlap(const TControl* a, const TControl* b) {
    return a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width() &&
           a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height();
}
} // namespace

TEST(CoachFit, MidGameWithAHintAndDuringADemonstrationEveryLineShowsWithinTheScreen) {
    struct Case {
        const char* language;
        TRect area;
    } cases[] = {
        {"en", Bounds(0, 0, 1024, 768)},
        {"fi", Bounds(0, 0, 1024, 768)},
        {"en", Bounds(0, 0, 640, 512)}, // 1280 x 1024 at twice the scale
        {"fi", Bounds(0, 0, 640, 512)},
    };
    for (const Case& c : cases) {
        for (bool demonstrating : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.language << " " << c.area.Width() << " x " << c.area.Height()
                                            << (demonstrating ? ", demonstrating" : ", a hint"));
            // Held outside any form, so it has to be cleared with nullopt at the end of each
            // round.
            jako::AsetaEnsimmainen(9007199254740991u); // the longest deal line
            auto* f = new TFormVort(Application);
            coach::TLearnMenu* menu = coach::Attach(*f, *f, c.language);
            f->Show();
            f->DoCreate();
            test::Settle();
            f->NewGame(15, 9007199254740991u);
            test::Settle();
            coach::TCoachForm* coach = menu->CoachForm();
            coach->Arrange(c.area); // as it opens on that screen, then fills in as the game goes on
            coach->Show();
            // Five placements, red on odd slots and yellow on even ones, so red ends on 1 and
            // yellow on 6.
            for (int slot : {3, 9, 1, 12, 6})
                f->PlaceHand(slot % 2 ? play::Mark::Red : play::Mark::Yellow, slot);
            test::Settle();
            if (demonstrating) {
                ASSERT_TRUE(test::ChooseMenu(f, menu->StrategyItems[2]));
                // Advances only part of the way instead of settling, because the demonstration
                // must still be running when the coach is measured.
                test::Advance(3000);
                ASSERT_TRUE(menu->Demonstration->Running());
            } else {
                ASSERT_TRUE(test::ChooseMenu(f, menu->Hint1));
                test::Settle();
                ASSERT_TRUE(menu->HintShown());
            }
            coach->Refresh();
            // The 16 and 40 are an allowance on top of the client size: on the 640 by 512 area the
            // client may be at most 624 by 472.
            EXPECT_LE(coach->ClientWidth() + 16, c.area.Width());
            EXPECT_LE(coach->ClientHeight() + 40, c.area.Height());
            std::vector<const TControl*> shown;
            for (int i = 0; i < coach->ControlCount(); ++i)
                if (const TControl* k = coach->Controls(i); k->Visible()) shown.push_back(k);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const TControl* k = shown[i];
                EXPECT_GE(k->Left(), 0) << k->Name();
                EXPECT_LE(k->Left() + k->Width(), coach->ClientWidth()) << k->Name();
                EXPECT_LE(k->Top() + k->Height(), coach->ClientHeight()) << k->Name();
                // A line is one line only while its text fits across.
                if (auto* l = dynamic_cast<const TLabel*>(k); l && l->Height() < 2 * 13) {
                    // A label less than 26 high holds one line, so its text must fit the width; a
                    // taller one wraps, and its text measured in one piece may be wider than the
                    // label.
                    EXPECT_LE(MeasureText(l->Font(), l->Caption()).cx, l->Width()) << l->Caption();
                }
                for (std::size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(Overlap(k, shown[j])) << k->Name() << " over " << shown[j]->Name();
            }
            EXPECT_NE(menu->LabelNote(0)->Caption(), "");
            delete f;
            jako::AsetaEnsimmainen(std::nullopt);
        }
    }
    // The language is shared beyond the forms, and the last case leaves Finnish in force.
    LoadTranslations({}, "en");
}

// The statistics window over fourteen card counts, with the player's and the class folder's lines, fits a
// 1024 x 768 screen at 1x and 1280 x 1024 at 2x in either language: every control inside it, none over
// another, and every row of the table reachable by the arrows of its heading.
TEST(StatisticsFit, EveryLineWithinTheWorkAreaAndEveryRowReachable) {
    // Declared first so that the folder outlives the database and the class folder whose paths lie
    // in it.
    files::TempDir dir{"vorttula-stats-fit"};
    records::Records history(dir.path() / "games.sqlite");
    std::int64_t t = 1725264930250;
    for (int cards = 2; cards <= 15; ++cards) {
        records::Attempt a;
        // Each attempt starts a minute after the one before, so the fifteen-card game is the
        // latest and decides which count the form opens on.
        a.startedMs = t += 60000;
        a.cards = cards;
        a.ending = records::Ending::InOrder;
        a.figures.comparisons = 3 * cards;
        ASSERT_TRUE(history.store(a));
    }
    // The path does not exist, yet LabelClass must still be visible further down.
    records::ClassFolder folder(dir.path() / "no such folder");
    for (const char* language : {"en", "fi"})
        for (TRect area : {Bounds(0, 0, 1024, 768), Bounds(0, 0, 640, 512)}) {
            SCOPED_TRACE(testing::Message() << language << " " << area.Width() << " x " << area.Height());
            auto* f = new TFormVort(Application);
            coach::TLearnMenu* menu = coach::Attach(*f, *f, language, &history);
            menu->Recording().SetPlayer("Aino Virtanen-Korhonen");
            menu->Recording().SetClassFolder(&folder);
            coach::TStatisticsForm* form = menu->StatisticsForm();
            form->FitTo(area);
            form->Show();
            test::Flush();
            form->Reload();
            EXPECT_LE(WindowBounds(*form).Height(), area.Height());
            EXPECT_LE(WindowBounds(*form).Width(), area.Width());
            std::vector<TControl*> shown;
            for (int i = 0; i < form->ControlCount(); ++i)
                if (form->Controls(i)->Visible()) shown.push_back(form->Controls(i));
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const TControl* c = shown[i];
                EXPECT_LE(c->Top() + c->Height(), form->ClientHeight()) << c->Name();
                EXPECT_LE(c->Left() + c->Width(), form->ClientWidth()) << c->Name();
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    const TControl* d = shown[j];
                    EXPECT_FALSE(c->Left() < d->Left() + d->Width() && d->Left() < c->Left() + c->Width() &&
                                 c->Top() < d->Top() + d->Height() && d->Top() < c->Top() + c->Height())
                        << c->Name() << " over " << d->Name();
                }
            }
            EXPECT_TRUE(form->LabelClass->Visible());
            // It opens on the count played last, at the foot of the table: up to the first row by the
            // heading's upper arrow, then down by its lower one, each row pressed to plot it.
            const TPoint up = test::OnForm(form->Table, form->Table->Width() - 10, 5);
            // Twenty clicks exceed the fourteen rows, so even one row a click reaches the top, and
            // the clicks left over must leave it there.
            for (int page = 0; page < 20; ++page)
                test::Click(form, up.X, up.Y);
            EXPECT_EQ(form->FirstRowShown(), 0u);
            std::set<int> reached;
            for (int page = 0; page < 20; ++page) {
                for (std::size_t r = 0; r < form->RowsShown(); ++r) {
                    // The heading takes the first 20 and each row 20 more, so row 0 is pressed at
                    // 25 and row 1 at 45. In the heading, y 5 is the upper arrow and y 15 the
                    // lower.
                    const TPoint p = test::OnForm(form->Table, 10, int(r + 1) * 20 + 5);
                    test::Click(form, p.X, p.Y);
                    reached.insert(form->PlotCards());
                }
                const TPoint down = test::OnForm(form->Table, form->Table->Width() - 10, 15);
                test::Click(form, down.X, down.Y);
            }
            // Card counts 2 to 15 are fourteen; the set absorbs rows pressed again on later pages.
            EXPECT_EQ(reached.size(), 14u);
            delete f;
        }
    LoadTranslations({}, "en");
}
