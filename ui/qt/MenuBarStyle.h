#pragma once
// The menu bar as the application's style draws it, drawn once per item, state and size and then copied:
// the style lays out and shapes every title on every paint, which made the menu bar a third of a repaint.
#include <QImage>
#include <QProxyStyle>

#include <map>
#include <tuple>

namespace ui::qt {

class MenuBarStyle : public QProxyStyle {
public:
    MenuBarStyle();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    // Element, text, state, size, device pixels per point, palette, font, direction, target format.
    using Key = std::tuple<int, QString, int, int, int, double, qint64, QString, int, int>;
    // A null image: the style leaves part of the area to what lies beneath, so it is drawn each time.
    mutable std::map<Key, QImage> FDrawn;
};

} // namespace ui::qt
