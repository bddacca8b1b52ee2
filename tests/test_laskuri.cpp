// The counter label: its text, its change event, its text input and how it draws.
#include "game/laskuri.h"

#include "ui/Forms.h"
#include "ui/PaintBox.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

TEST(Laskuri, StartsAtZeroWithTheLookItOwns) {
    TLaskuri l(nullptr);
    EXPECT_EQ(l.Count(), 0);
    // Caption() is the text as drawn, with a blank after the number, while GetCaption() gives the
    // number alone.
    EXPECT_EQ(l.Caption(), "0 ");
    EXPECT_EQ(l.GetCaption(), "0");
    EXPECT_EQ(l.Alignment(), ui::taRightJustify);
    EXPECT_EQ(l.Color(), ui::clAqua);
    EXPECT_FALSE(l.ParentColor());
    EXPECT_FALSE(l.AutoSize());
    EXPECT_EQ(l.Font().Height, -32);
    EXPECT_EQ(l.Font().Style, ui::fsBold);
}

// One label goes through all the steps, so each difference is the new count less the one left by
// the step before: from -3 to 17 is 20. Text is trimmed before it is read, and text that is no
// number counts as 0. Setting the same count again is still reported, with a difference of 0.
TEST(Laskuri, EveryChangeIsShownAndReportedWithItsDifference) {
    TLaskuri l(nullptr);
    std::vector<int> diffs;
    l.OnChange = [&](ui::TObject* s, int d) {
        EXPECT_EQ(s, &l);
        diffs.push_back(d);
    };
    struct Step {
        const char* what;
        int arg;
        int count;
        const char* text;
        int diff;
    } steps[] = {
        {"set", 5, 5, "5 ", 5},        {"set", 5, 5, "5 ", 0},
        {"inc", 1, 6, "6 ", 1},        {"inc", -2, 4, "4 ", -2},
        {"set", -3, -3, "-3 ", -7},    {"text 17", 0, 17, "17 ", 20},
        {"text abc", 0, 0, "0 ", -17}, {"set", INT_MAX, INT_MAX, "2147483647 ", INT_MAX},
    };
    for (auto& s : steps) {
        diffs.clear();
        // The text steps carry their input in the branches below, so their arg goes unused.
        std::string w = s.what;
        if (w == "set") l.SetCount(s.arg);
        if (w == "inc") {
            EXPECT_EQ(l.Inc(s.arg), s.count);
        }
        if (w == "text 17") l.SetCaption("  17 ");
        if (w == "text abc") l.SetCaption("abc");
        EXPECT_EQ(l.Count(), s.count) << w;
        EXPECT_EQ(l.Caption(), s.text) << w;
        // Compared with a list of one, so a step that reported twice or not at all would fail too.
        EXPECT_EQ(diffs, std::vector<int>{s.diff}) << w;
    }
}

TEST(Laskuri, IncAnswersTheCountAfterWhatTheHandlerDid) {
    TLaskuri l(nullptr);
    l.OnChange = [&](ui::TObject*, int d) {
        // The inner SetCount goes from 1 to 100 and calls this handler again with 99, which does
        // not match, so the nesting stops there.
        if (d == 1) l.SetCount(100);
    };
    EXPECT_EQ(l.Inc(1), 100);
}

// The number stands right-aligned on aqua, and the trailing blank keeps it off the right edge: the
// counter must cover just the pixels that a canvas told so covers.
TEST(Laskuri, DrawsItsNumberRightAlignedOnAquaBeforeABlank) {
    ui::TForm form(ui::Application);
    form.SetClientSize(300, 60);
    form.SetColor(ui::clWhite);
    form.Show();
    auto* l = new TLaskuri(&form);
    l->SetParent(&form);
    l->SetBounds(10, 10, 120, 40);
    // A paint box of the same size stands beside the label and draws what the label should look
    // like, so no stored picture is needed and the test follows the platform's font.
    auto* want = new ui::TPaintBox(&form);
    want->SetParent(&form);
    want->SetBounds(150, 10, 120, 40);
    for (int count : {7, 1234, -3}) {
        SCOPED_TRACE(count);
        l->SetCount(count);
        const std::string text = std::to_string(count);
        // The text is captured by value because the handler stays on the paint box after the loop
        // round that made the string has ended.
        want->OnPaint = [&, text](ui::TObject*) {
            ui::TCanvas& c = want->Canvas();
            c.Brush.Color = ui::clAqua;
            c.FillRect(ui::Rect(0, 0, want->Width(), want->Height()));
            c.Font = l->Font();
            c.TextOut(want->Width() - c.TextWidth(text + " "), 0, text);
        };
        want->Invalidate();
        auto shot = ui::test::Render(&form);
        int differing = 0, aqua = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x) {
                // Where aqua shows and where the number covers it; the text's own colour is the platform's.
                bool got = shot->Pixel(10 + x, 10 + y) == ui::clAqua;
                // Both are read from one shot, the label from x 10 and the paint box from x 150,
                // and a pixel counts as differing when it is aqua in only one of them.
                differing += got != (shot->Pixel(150 + x, 10 + y) == ui::clAqua);
                aqua += got;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(aqua, 0);
        EXPECT_LT(aqua, 120 * 40) << "no number drawn";
    }
}
