// The counter label: its text, its change event and its text input.
#include "game/laskuri.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

TEST(Laskuri, StartsAtZeroWithTheLookItOwns) {
    TLaskuri l(nullptr);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Caption(), "0 ");
    EXPECT_EQ(l.GetCaption(), "0");
    EXPECT_EQ(l.Alignment(), ui::taRightJustify);
    EXPECT_EQ(l.Color(), ui::clAqua);
    EXPECT_FALSE(l.ParentColor());
    EXPECT_FALSE(l.AutoSize());
    EXPECT_EQ(l.Font().Height, -32);
    EXPECT_EQ(l.Font().Style, ui::fsBold);
}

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
        {"set", 5, 5, "5 ", 5},      {"set", 5, 5, "5 ", 0},       {"inc", 1, 6, "6 ", 1},
        {"inc", -2, 4, "4 ", -2},    {"set", -3, -3, "-3 ", -7},   {"text 17", 0, 17, "17 ", 20},
        {"text abc", 0, 0, "0 ", -17}, {"set", INT_MAX, INT_MAX, "2147483647 ", INT_MAX},
    };
    for (auto& s : steps) {
        diffs.clear();
        std::string w = s.what;
        if (w == "set") l.SetCount(s.arg);
        if (w == "inc") {
            EXPECT_EQ(l.Inc(s.arg), s.count);
        }
        if (w == "text 17") l.SetCaption("  17 ");
        if (w == "text abc") l.SetCaption("abc");
        EXPECT_EQ(l.Count(), s.count) << w;
        EXPECT_EQ(l.Caption(), s.text) << w;
        EXPECT_EQ(diffs, std::vector<int>{s.diff}) << w;
    }
}

TEST(Laskuri, IncAnswersTheCountAfterWhatTheHandlerDid) {
    TLaskuri l(nullptr);
    l.OnChange = [&](ui::TObject*, int d) {
        if (d == 1) l.SetCount(100);
    };
    EXPECT_EQ(l.Inc(1), 100);
}
