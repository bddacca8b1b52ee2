#pragma once
// The menu bar as the application's style draws it, drawn once per item, state and size and then copied:
// the style lays out and shapes every title on every paint, which made the menu bar a third of a repaint.
#include <QImage>
#include <QProxyStyle>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace ui::qt {

class MenuBarStyle : public QProxyStyle {
  public:
    MenuBarStyle();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

  private:
    // Element, text, state, size, device pixels per point, palette, font, direction, target format.
    using Key = std::tuple<int, QString, int, int, int, double, qint64, QString, int, int>;
    struct Drawn {
        // Kept from the second paint on: the window's first frame is drawn as the style draws it.
        bool kept = false;
        QImage
            image; // null: the style leaves part of the area to what lies beneath, so it is drawn each time
        // Rows of one colour each, in device pixels, as runs (count, colour); then no image is kept. The
        // empty part of the bar is such, and as a picture it would be most of what the menu bar holds.
        std::vector<std::pair<int, QRgb>> rows;
    };
    mutable std::map<Key, Drawn> FDrawn;
};

} // namespace ui::qt
