// Tests read the accessibility tree and its announcements the way a client does, through Qt's interfaces.
#include "ui/qt/AccessibleControl.h"
#include "ui/qt/FormWindow.h"
#include "ui/testing/TestSupport.h"

#include <QAccessible>
#include <QMetaEnum>

namespace ui::test {

namespace {
// The one list that Record appends to and TakeAccessibleEvents empties. It has to be reachable
// without a parameter because the listener is a plain function.
std::vector<std::string>& Recorded() {
    static std::vector<std::string> lines;
    return lines;
}

std::string Name(QAccessibleInterface* i) {
    return i ? i->text(QAccessible::Name).toStdString() : "?";
}

// Turns each event of interest into one line of text and drops the other types. The name is read
// while the event is being handled, so a name change is recorded under the new name.
void Record(QAccessibleEvent* e) {
    QAccessibleInterface* i = e->accessibleInterface();
    std::string name = Name(i);
    switch (e->type()) {
    case QAccessible::NameChanged:
        Recorded().push_back("name " + name);
        break;
    case QAccessible::ValueChanged:
        Recorded().push_back("value " + name + ": " +
                             static_cast<QAccessibleValueChangeEvent*>(e)->value().toString().toStdString());
        break;
    case QAccessible::StateChanged: {
        // The event tells only which flags changed; the direction comes from the interface's
        // present state. One event can give several lines, in the order disabled, focused,
        // invisible. Without an interface the state is all clear and reads as enabled, unfocused
        // and shown.
        QAccessible::State changed = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
        QAccessible::State now = i ? i->state() : QAccessible::State();
        if (changed.disabled)
            Recorded().push_back("state " + name + (now.disabled ? ": disabled" : ": enabled"));
        if (changed.focused)
            Recorded().push_back("state " + name + (now.focused ? ": focused" : ": unfocused"));
        if (changed.invisible)
            Recorded().push_back("state " + name + (now.invisible ? ": hidden" : ": shown"));
        break;
    }
    case QAccessible::Focus:
        Recorded().push_back("focus " + name);
        break;
    case QAccessible::ObjectShow:
        // Only a notification becoming visible counts as an announcement; other objects being
        // shown leave no line.
        if (i && i->role() == QAccessible::Notification) Recorded().push_back("say " + name);
        break;
    case QAccessible::ObjectReorder:
        Recorded().push_back("reorder " + name);
        break;
    default:
        break;
    }
}

// Copies an interface and what lies below it into plain values, so the result does not change when
// the form does. The interface must not be null; null children are skipped.
AccessibleNode Node(QAccessibleInterface* i, int depth) {
    AccessibleNode n;
    n.role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(i->role());
    n.name = i->text(QAccessible::Name).toStdString();
    n.description = i->text(QAccessible::Description).toStdString();
    n.value = i->text(QAccessible::Value).toStdString();
    QAccessible::State s = i->state();
    n.disabled = s.disabled;
    n.focused = s.focused;
    n.invisible = s.invisible;
    if (QAccessibleActionInterface* a = i->actionInterface())
        for (const QString& action : a->actionNames())
            n.actions.push_back(action.toStdString());
    // The root is at depth 0, so nodes at depth 12 are still copied but their children are not.
    // This bounds the recursion, and Find stops at the same depth.
    if (depth < 12)
        for (int k = 0; k < i->childCount(); ++k)
            if (QAccessibleInterface* c = i->child(k)) n.children.push_back(Node(c, depth + 1));
    return n;
}

// Searches depth first, a node before its children, so the first of several equal names wins. In a
// tree no deeper than the limit it picks the same node as AccessibleNode::Find does on a copy.
QAccessibleInterface* Find(QAccessibleInterface* i, const QString& name, int depth) {
    if (i->text(QAccessible::Name) == name) return i;
    if (depth >= 12) return nullptr;
    for (int k = 0; k < i->childCount(); ++k)
        if (QAccessibleInterface* c = i->child(k))
            if (QAccessibleInterface* found = Find(c, name, depth + 1)) return found;
    return nullptr;
}

// The cast is unchecked: the form's backend must be a qt::FormWindow, so these helpers need the Qt
// platform.
QAccessibleInterface* Root(TForm* form) {
    return QAccessible::queryAccessibleInterface(static_cast<qt::FormWindow*>(form->Backend()));
}
} // namespace

// The result points into this tree, so the root node must be kept in a variable for as long as the
// result is used.
const AccessibleNode* AccessibleNode::Find(const std::string& n) const {
    if (name == n) return this;
    for (const AccessibleNode& c : children)
        if (const AccessibleNode* found = c.Find(n)) return found;
    return nullptr;
}

AccessibleNode AccessibleTree(TForm* form) {
    return Node(Root(form), 0);
}

// The action is looked up among those the node offers before it is run. True means that it was
// requested, not that it had an effect.
bool AccessibleAction(TForm* form, const std::string& name, const std::string& action) {
    QAccessibleInterface* i = Find(Root(form), QString::fromStdString(name), 0);
    QAccessibleActionInterface* a = i ? i->actionInterface() : nullptr;
    if (!a || !a->actionNames().contains(QString::fromStdString(action))) return false;
    a->doAction(QString::fromStdString(action));
    return true;
}

// Lines from an earlier recording are dropped, so each call starts with an empty list.
void RecordAccessibleEvents() {
    Recorded().clear();
    qt::ListenAlways(&Record);
}

// Hands over the lines and leaves the list empty, so the next call returns only what came after
// this one. Recording goes on.
std::vector<std::string> TakeAccessibleEvents() {
    return std::exchange(Recorded(), {});
}

} // namespace ui::test
