// The application icon: sharp at the sizes a panel shows, and a picture of sorting at every size.
#include "tools/cardgen/Icon.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

bool Opaque(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) >= 128;
}

} // namespace

TEST(Icon, SmallSizesHaveNoHalfCoveredPixels) {
    for (int size : {16, 24, 32}) {
        SCOPED_TRACE(size);
        const QImage image = cardgen::RenderIcon(size);
        int blurred = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                blurred += alpha != 0 && alpha != 255;
            }
        EXPECT_EQ(blurred, 0);
    }
}

// Read column by column, the top edge of the picture climbs from left to right in distinct steps, one per
// card, and the cards fill most of the square.
TEST(Icon, CardsRiseFromLeftToRight) {
    for (int size : cardgen::kIconSizes) {
        SCOPED_TRACE(size);
        const QImage image = cardgen::RenderIcon(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        std::vector<int> tops;
        int first = -1;
        for (int x = 0; x < size; ++x) {
            int y = 0;
            while (y < size && !Opaque(image, x, y))
                ++y;
            if (y == size) continue;
            if (first < 0) first = x;
            tops.push_back(y);
        }
        ASSERT_FALSE(tops.empty());
        EXPECT_GE(static_cast<int>(tops.size()), size * 7 / 8);
        EXPECT_LE(tops.back(), size / 8);
        EXPECT_GE(tops.front(), size / 3);
        // Rounded corners dip at the edge of each card; a step must not fall back below the one before.
        int highest = size;
        for (std::size_t i = 0; i < tops.size(); ++i) {
            EXPECT_LE(tops[i], highest + size / 12) << "column " << first + static_cast<int>(i);
            highest = std::min(highest, tops[i]);
        }
        // Four plateaus, each at least a few columns wide.
        int plateaus = 0;
        for (std::size_t i = 0; i < tops.size();) {
            std::size_t j = i;
            while (j < tops.size() && tops[j] == tops[i])
                ++j;
            plateaus += j - i >= static_cast<std::size_t>(std::max(2, size / 16));
            i = j;
        }
        EXPECT_EQ(plateaus, 4);
    }
}
