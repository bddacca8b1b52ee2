#pragma once
#include "Deck.h"

#include <QImage>

namespace cardgen {

// All cards in rows on a felt-green ground: at 1x, then enlarged 3x pixel for pixel,
// then the natively drawn 2x pictures.
QImage RenderContactSheet(const std::vector<CardPicture>& normal, const std::vector<CardPicture>& doubled);

} // namespace cardgen
