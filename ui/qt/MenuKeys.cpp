/*
 * Turns each shortcut of a menu item, a key code with modifier flags, into one Qt key sequence in
 * the item's order; an item without shortcuts gives an empty list.
 */
#include "ui/qt/MenuKeys.h"

#include "ui/Menus.h"
#include "ui/WinControl.h"

namespace ui::qt {

QList<QKeySequence> KeySequences(const TMenuItem& item) {
    QList<QKeySequence> keys;
    for (const TMenuItem::TShortCut& k : item.ShortCuts()) {
        // Letters and digits are Qt's codes already.
        int key = k.key;
        // F5 lies four past VK_F1, so it becomes Qt::Key_F1 + 4.
        if (k.key >= VK_F1 && k.key <= VK_F12)
            key = Qt::Key_F1 + (k.key - VK_F1);
        else if (k.key == VK_ESCAPE)
            key = Qt::Key_Escape;
        Qt::KeyboardModifiers m;
        if (k.shift & ssShift) m |= Qt::ShiftModifier;
        if (k.shift & ssCtrl) m |= Qt::ControlModifier;
        if (k.shift & ssAlt) m |= Qt::AltModifier;
        keys.push_back(QKeySequence(QKeyCombination(m, Qt::Key(key))));
    }
    return keys;
}

} // namespace ui::qt
