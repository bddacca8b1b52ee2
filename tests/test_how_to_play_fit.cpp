// How to play fits the screen it opens on, in either language: every line inside the window, nothing over
// anything else.
#include "coach/HowToPlay.h"
#include "coach/Translations.h"
#include "ui/Screen.h"
#include "ui/Translate.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace ui;

namespace {
// The strict comparisons let edges touch: a control at left 0 with width 100 and one at left 100
// do not overlap, since 100 < 100 is false. The spans must cross on both axes.
bool Overlap(const TControl* a, const TControl* b) {
    return a->Left() < b->Left() + b->Width() && b->Left() < a->Left() + a->Width() &&
           a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height();
}
} // namespace

TEST(HowToPlayFit, EveryParagraphShowsWithinTheWorkAreaAndNoneCoversAnother) {
    struct Case {
        const char* language;
        TRect area;
        bool columns;
    } cases[] = {
        {"en", Bounds(0, 0, 1024, 768), false},
        {"fi", Bounds(0, 0, 1024, 768), false},
        {"en", Bounds(0, 0, 640, 512), false}, // 1280 x 1024 at twice the scale
        {"fi", Bounds(0, 0, 640, 512), false},
        {"en", Bounds(0, 0, 1024, 440), true}, // a wide, low screen: two columns
        {"fi", Bounds(0, 0, 1024, 440), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.area.Width() << " x " << c.area.Height());
        // A false result is accepted for English alone; a failed Finnish load ends the test before
        // any layout is measured in the wrong language.
        ASSERT_TRUE(LoadTranslations(coach::Translations(), c.language) || std::string(c.language) == "en");
        auto help = std::make_unique<coach::THowToPlay>(nullptr);
        help->Arrange(c.area);
        const TRect window = WindowBounds(*help);
        int bottom = 0, right = 0;
        bool twoColumns = false;
        for (std::size_t i = 0; i < help->Paragraphs.size(); ++i) {
            const TLabel* p = help->Paragraphs[i];
            EXPECT_FALSE(Overlap(p, help->Picture)) << p->Caption();
            // Starting at i + 1 takes each pair once and keeps a paragraph from being compared
            // with itself.
            for (std::size_t j = i + 1; j < help->Paragraphs.size(); ++j)
                EXPECT_FALSE(Overlap(p, help->Paragraphs[j])) << p->Caption();
            bottom = std::max(bottom, p->Top() + p->Height());
            right = std::max(right, p->Left() + p->Width());
            // One paragraph off the picture's left edge is enough to count as a second column.
            twoColumns = twoColumns || p->Left() != help->Picture->Left();
        }
        // This fails both ways: a low screen left in one column, or a tall one split in two.
        EXPECT_EQ(twoColumns, c.columns);
        EXPECT_LE(window.Width(), c.area.Width());
        EXPECT_LE(window.Height(), c.area.Height());
        EXPECT_LE(right, window.Width());
        EXPECT_LE(bottom, window.Height());
    }
    // The loaded language outlives the loop, so later tests in the same process would otherwise
    // start in Finnish.
    LoadTranslations({}, "en");
}
