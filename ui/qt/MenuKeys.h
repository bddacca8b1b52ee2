#pragma once
// A menu item's keys as Qt's shortcuts.
#include <QKeySequence>
#include <QList>

namespace ui {
class TMenuItem;
}

namespace ui::qt {

QList<QKeySequence> KeySequences(const TMenuItem& item);

} // namespace ui::qt
