/*
 * Lays out the card pictures in three bands, one below the other, each a grid of 14 columns.
 * BandSize is used both to size the sheet beforehand and to step from band to band, so its
 * arithmetic has to match the drawing positions.
 */
#include "Sheet.h"

#include "QtImages.h"

#include <QPainter>

namespace cardgen {

namespace {

constexpr int kColumns = 14;
constexpr int kGap = 6;

struct Band {
    const std::vector<CardPicture>* cards;
    int zoom;
};

QSize BandSize(const Band& band) {
    // The first card stands for all: a band must not be empty, and its cards are expected to share
    // one size.
    const auto& first = band.cards->front().canvas;
    // Rounds up, so 52 cards take (52 + 13) / 14 = 4 rows.
    const int rows = (static_cast<int>(band.cards->size()) + kColumns - 1) / kColumns;
    return {kColumns * (first.width() * band.zoom + kGap) + kGap,
            rows * (first.height() * band.zoom + kGap) + kGap};
}

} // namespace

QImage RenderContactSheet(const std::vector<CardPicture>& normal, const std::vector<CardPicture>& doubled) {
    // The bands only point at the caller's lists and are used within this call.
    const Band bands[] = {{&normal, 1}, {&normal, 3}, {&doubled, 1}};
    int width = 0, height = 0;
    for (const Band& band : bands) {
        width = std::max(width, BandSize(band).width());
        height += BandSize(band).height();
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(qRgb(0, 112, 48));
    QPainter painter(&sheet);
    int top = 0;
    for (const Band& band : bands) {
        for (std::size_t i = 0; i < band.cards->size(); ++i) {
            const QImage card = ToImage((*band.cards)[i].canvas);
            // Fast transformation repeats pixels instead of blending them, so the enlarged cards
            // show their exact pixels.
            const QImage shown =
                card.scaled(card.size() * band.zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
            painter.drawImage(kGap + column * (shown.width() + kGap),
                              top + kGap + row * (shown.height() + kGap), shown);
        }
        top += BandSize(band).height();
    }
    return sheet;
}

} // namespace cardgen
