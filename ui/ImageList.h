#pragma once
#include "ui/Component.h"
#include "ui/Graphics.h"

#include <vector>

namespace ui {

// Pictures of one size, drawn by index.
class TImageList : public TComponent {
  public:
    explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}

    int Width() const { return FWidth; }
    void SetWidth(int w);
    int Height() const { return FHeight; }
    void SetHeight(int h);

    // Copies the picture as it draws now; returns its index.
    int Add(const TBitmap& image);
    void Draw(TCanvas& canvas, int x, int y, int index) const;
    void Clear() { FImages.clear(); }
    int Count() const { return int(FImages.size()); }
    const TBitmap& Image(int i) const { return FImages.at(std::size_t(i)); }

  private:
    int FWidth = 16, FHeight = 16;
    std::vector<TBitmap> FImages;
};

} // namespace ui
