/*
 * Presents a form's controls to assistive technology as a tree of Qt accessible objects. Controls
 * without a role are left out and their children move up to the nearest ancestor that has one,
 * with the client widget's interface at the top. InterfaceOf makes interfaces when first needed;
 * Qt's cache holds them and a registry finds them again by control. Changed sends the differences
 * from what was last told, while other notices report reordering and focus. Forget must run before
 * a control's memory is released, because registry and interfaces hold bare pointers.
 */
#include "ui/qt/AccessibleControl.h"

#include "ui/qt/AccessibleNotices.h"

#include "ui/Accessible.h"
#include "ui/Forms.h"
#include "ui/qt/ClientWidget.h"
#include "ui/qt/FormWindow.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ui::qt {

namespace {

// The interface of each control a client has met, by the id Qt's cache gave it.
std::unordered_map<const TControl*, QAccessible::Id>& Registry() {
    // Keys are plain addresses: an entry left behind would give a new control at the same address
    // the old one's interface.
    static std::unordered_map<const TControl*, QAccessible::Id> map;
    return map;
}

// Gathers the controls a client sees directly below w, in child order. A container without a role
// is looked through, so two buttons inside one are listed as if they lay in w itself. A hidden
// control takes its whole subtree with it.
void Collect(const TWinControl* w, std::vector<const TControl*>& out) {
    for (int i = 0; i < w->ControlCount(); ++i) {
        const TControl* c = w->Controls(i);
        if (!c->Visible()) continue;
        // A control with a role ends the descent; its own children are listed when its interface
        // is asked for them.
        if (c->AccessibleRole() != TAccessibleRole::None)
            out.push_back(c);
        else if (c->IsWindowed() && c->AccessibleChildren())
            Collect(static_cast<const TWinControl*>(c), out);
    }
}

std::vector<const TControl*> ExposedChildren(const TControl* c) {
    std::vector<const TControl*> v;
    if (!c->IsWindowed() || !c->AccessibleChildren()) return v;
    Collect(static_cast<const TWinControl*>(c), v);
    // A list reads left to right, whatever order its items were made in.
    if (c->AccessibleRole() == TAccessibleRole::List)
        std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->Left() < b->Left(); });
    return v;
}

// The nearest ancestor a client sees, or nullptr at the form: the client widget stands for it.
const TControl* ExposedParent(const TControl* c) {
    // Steps over ancestors without a role just as Collect looks through them, so that links up and
    // down the tree agree.
    for (const TControl* p = c->Parent(); p; p = p->Parent()) {
        // Tested before the role, so the form never gets an AccessibleControl as a parent beside
        // its client widget's interface.
        if (dynamic_cast<const TForm*>(p)) return nullptr;
        if (p->AccessibleRole() != TAccessibleRole::None) return p;
    }
    return nullptr;
}

// Gives nullptr for no control, for a control on no form, and for a form whose backend is not a
// FormWindow.
ClientWidget* ClientOf(const TControl* c) {
    TForm* f = c ? c->ParentForm() : nullptr;
    auto* w = f ? dynamic_cast<FormWindow*>(f->Backend()) : nullptr;
    return w ? w->Client() : nullptr;
}

AccessibleControl* Known(const TControl* c) {
    auto it = Registry().find(c);
    if (it == Registry().end()) return nullptr;
    // The cast holds because InterfaceOf alone adds entries. Qt gives nullptr for an id it no
    // longer has, and InterfaceOf then makes a new interface and overwrites the entry.
    return static_cast<AccessibleControl*>(QAccessible::accessibleInterface(it->second));
}

AccessibleControl* InterfaceOf(const TControl* c) {
    if (AccessibleControl* known = Known(c)) return known;
    auto* i = new AccessibleControl(c);
    // The state at creation is the starting point, so the first Announce reports just what changed
    // since then.
    i->Last = i->Now();
    // Registering hands the interface to Qt's cache, which deletes it; nothing here may delete it
    // directly.
    Registry()[c] = QAccessible::registerAccessibleInterface(i);
    return i;
}

// Nothing is announced from a window that is being taken apart.
bool Live(const TControl* c) {
    TForm* f = c->ParentForm();
    return f && !f->Destroying() && !c->Destroying();
}

// While set, this function gets every event sent through Send, and events are produced even when
// no client is active.
void (*gListener)(QAccessibleEvent*) = nullptr;
bool Listening() {
    return gListener || QAccessible::isActive();
}

void Send(QAccessibleEvent&& e) {
    // The listener is called ahead of Qt, while the event and its interface are still untouched by
    // any client.
    if (gListener) gListener(&e);
    QAccessible::updateAccessibility(&e);
}

void Announce(AccessibleControl* i) {
    AccessibleControl::Seen now = i->Now();
    if (now == i->Last) return;
    // Last is replaced before anything is sent, so a change reported while a client handles these
    // events is compared with the new state and nothing is told twice.
    AccessibleControl::Seen last = std::exchange(i->Last, now);
    if (now.name != last.name) Send(QAccessibleEvent(i, QAccessible::NameChanged));
    if (now.description != last.description) Send(QAccessibleEvent(i, QAccessible::DescriptionChanged));
    // A value that appears counts as changed even if the number is the same; one that disappears
    // sends no event.
    if (now.hasValue && (!last.hasValue || now.value != last.value))
        Send(QAccessibleValueChangeEvent(i, now.value));
    // The bits mark which states changed, not what they are now; a client reads the new ones from
    // state().
    QAccessible::State changed;
    changed.disabled = now.disabled != last.disabled;
    changed.focused = now.focused != last.focused;
    changed.invisible = now.invisible != last.invisible;
    if (changed.disabled || changed.focused || changed.invisible)
        Send(QAccessibleStateChangeEvent(i, changed));
}

QRect ScreenRect(const TControl* c) {
    TPoint o = c->ClientToScreen({0, 0});
    return QRect(o.X, o.Y, c->Width(), c->Height());
}

// Gives -1 for an interface of another kind, such as the notice bar, as well as for a control not
// in the list.
int IndexIn(const std::vector<const TControl*>& children, const QAccessibleInterface* child) {
    auto* i = dynamic_cast<const AccessibleControl*>(child);
    if (!i) return -1;
    auto it = std::find(children.begin(), children.end(), i->C);
    return it == children.end() ? -1 : int(it - children.begin());
}

QAccessibleInterface* ChildAt(const std::vector<const TControl*>& children, int x, int y) {
    // The topmost first, as a press would find it.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (ScreenRect(*it).contains(x, y)) return InterfaceOf(*it);
    return nullptr;
}

QAccessibleInterface* FocusOf(const TForm* f) {
    TWinControl* a = f ? f->ActiveControl() : nullptr;
    // A focused control without a role has no place in the tree, so no focus is reported for it.
    return a && a->AccessibleRole() != TAccessibleRole::None ? InterfaceOf(a) : nullptr;
}

QAccessibleInterface* Factory(const QString& className, QObject* o) {
    // Returning nullptr lets Qt go on to its other factories. The name test is also what makes the
    // static_cast below valid.
    if (className != QLatin1String(ClientWidget::staticMetaObject.className())) return nullptr;
    auto* w = static_cast<ClientWidget*>(o);
    return new AccessibleClient(w, w->Form());
}

} // namespace

// ---- AccessibleControl ----

AccessibleControl::~AccessibleControl() {
    // Qt's cache may end first, at the application's end.
    auto it = C ? Registry().find(C) : Registry().end();
    // The entry goes only if it still leads to this interface. After Forget, C is null and there
    // is nothing to look up.
    if (it != Registry().end() && QAccessible::accessibleInterface(it->second) == this) Registry().erase(it);
}

// Needs C to be set: state() tests it first, and Announce gets its interfaces from the registry,
// which Forget clears along with C.
AccessibleControl::Seen AccessibleControl::Now() const {
    Seen s;
    s.name = C->AccessibleName();
    s.description = C->AccessibleDescription();
    // The return value says whether the control has a value at all; the number itself goes into
    // s.value.
    s.hasValue = C->AccessibleValue(s.value);
    s.disabled = !C->Enabled();
    auto* w = dynamic_cast<const TWinControl*>(C);
    s.focused = w && w->Focused();
    s.invisible = !C->Showing();
    return s;
}

QWindow* AccessibleControl::window() const {
    ClientWidget* w = ClientOf(C);
    // Qt has no window handle until the native window is created, so this can be nullptr for an
    // existing widget.
    return w ? w->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleControl::parent() const {
    if (!C) return nullptr;
    // Asking for a parent may create its interface, so a client can walk up from a control whose
    // ancestors it never met.
    if (const TControl* p = ExposedParent(C)) return InterfaceOf(p);
    ClientWidget* w = ClientOf(C);
    // Qt gets this interface from Factory, which makes the AccessibleClient for the widget.
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

QAccessibleInterface* AccessibleControl::child(int index) const {
    if (!C) return nullptr;
    // The list is built anew on every call, so an index holds just until controls are added,
    // hidden or reordered.
    auto children = ExposedChildren(C);
    return index >= 0 && index < int(children.size()) ? InterfaceOf(children[std::size_t(index)]) : nullptr;
}

int AccessibleControl::childCount() const {
    return C ? int(ExposedChildren(C).size()) : 0;
}

int AccessibleControl::indexOfChild(const QAccessibleInterface* child) const {
    return C ? IndexIn(ExposedChildren(C), child) : -1;
}

QAccessibleInterface* AccessibleControl::childAt(int x, int y) const {
    return C ? ChildAt(ExposedChildren(C), x, y) : nullptr;
}

QAccessibleInterface* AccessibleControl::focusChild() const {
    QAccessibleInterface* f = C ? FocusOf(C->ParentForm()) : nullptr;
    if (!f) return nullptr;
    // The walk starts above the focused control, so that control answers nullptr for itself while
    // a list around it answers with the control. The focus elsewhere in the form also gives
    // nullptr.
    for (QAccessibleInterface* p = f->parent(); p; p = p->parent())
        if (p == this) return f;
    return nullptr;
}

QString AccessibleControl::text(QAccessible::Text t) const {
    if (!C) return {};
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(C->AccessibleName());
    case QAccessible::Description:
        return QString::fromStdString(C->AccessibleDescription());
    case QAccessible::Value: {
        int v = 0;
        // The value as decimal text; a control without one gives an empty string, not "0".
        return C->AccessibleValue(v) ? QString::number(v) : QString();
    }
    default:
        return {};
    }
}

QRect AccessibleControl::rect() const {
    // A control that is not showing gets an empty rectangle instead of a place on the screen where
    // nothing is seen.
    return C && C->Showing() ? ScreenRect(C) : QRect();
}

QAccessible::Role AccessibleControl::role() const {
    // An interface whose control is gone takes the None path and ends as NoRole.
    switch (C ? C->AccessibleRole() : TAccessibleRole::None) {
    case TAccessibleRole::Pane:
        return QAccessible::Pane;
    case TAccessibleRole::List:
        return QAccessible::List;
    case TAccessibleRole::ListItem:
        return QAccessible::ListItem;
    case TAccessibleRole::Button:
        return QAccessible::Button;
    case TAccessibleRole::StaticText:
        return QAccessible::StaticText;
    case TAccessibleRole::Graphic:
        return QAccessible::Graphic;
    case TAccessibleRole::None:
        break;
    }
    return QAccessible::NoRole;
}

QAccessible::State AccessibleControl::state() const {
    QAccessible::State s;
    if (!C) {
        // Tells a client that still holds this interface that the object behind it is gone.
        s.invalid = true;
        return s;
    }
    Seen now = Now();
    s.disabled = now.disabled;
    s.invisible = now.invisible;
    s.focused = now.focused;
    auto* w = dynamic_cast<const TWinControl*>(C);
    // Independent of focused: a control can be able to take the focus without having it.
    s.focusable = w && w->CanFocus();
    return s;
}

void* AccessibleControl::interface_cast(QAccessible::InterfaceType t) {
    int v = 0;
    // The result is a bare void*, so it must already point at the requested base; returning this
    // unconverted would give Qt the wrong address.
    if (t == QAccessible::ActionInterface && C && C->AccessibleRole() == TAccessibleRole::Button)
        return static_cast<QAccessibleActionInterface*>(this);
    // Here v is scratch space; what counts is whether the control reports a value.
    if (t == QAccessible::ValueInterface && C && C->AccessibleValue(v))
        return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
}

QStringList AccessibleControl::actionNames() const {
    // The same condition as for the action interface in interface_cast and in doAction; the three
    // have to change together.
    if (!C || C->AccessibleRole() != TAccessibleRole::Button) return {};
    return {pressAction(), setFocusAction()};
}

void AccessibleControl::doAction(const QString& action) {
    // Locals only from here: the press may take this interface away with its control.
    auto* c = const_cast<TControl*>(C);
    // Checked at the time of the call, since the control may have been disabled or hidden after
    // the client read its state.
    if (!c || !c->Enabled() || !c->Showing() || c->AccessibleRole() != TAccessibleRole::Button) return;
    if (action == setFocusAction()) {
        // Moving the focus is not treated as a press, so OnInput is not raised for it.
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->CanFocus()) w->SetFocus();
        return;
    }
    if (action != pressAction()) return;
    // A press through assistive technology is the user's input, as a click or a key is.
    if (TForm* f = c->ParentForm(); f && f->OnInput) Application->Guard([&] { f->OnInput(f); });
    // OnInput may have destroyed or disabled the control. The registry is asked first, because
    // looking up the address does not touch the object, whereas Enabled() does.
    if (Registry().contains(c) && c->Enabled()) Application->Guard([&] { c->Click(); });
}

QVariant AccessibleControl::currentValue() const {
    int v = 0;
    // An invalid QVariant stands for no value, which keeps it apart from a value of 0.
    return C && C->AccessibleValue(v) ? QVariant(v) : QVariant();
}

// ---- AccessibleClient ----

AccessibleClient::AccessibleClient(ClientWidget* w, TForm* form)
    : QAccessibleWidget(w, QAccessible::Client), FForm(form) {}

// The window's controls, then the bar of its sentences once it has said one.
QAccessibleInterface* AccessibleClient::child(int index) const {
    auto children = ExposedChildren(FForm);
    // The index just past the controls belongs to the notice bar, and is nullptr as long as there
    // is no bar. With 3 controls the bar is child 3.
    if (index == int(children.size())) return NoticeBarOf(static_cast<ClientWidget*>(widget()));
    return index >= 0 && index < int(children.size()) ? InterfaceOf(children[std::size_t(index)]) : nullptr;
}

int AccessibleClient::childCount() const {
    // The bar counts only once it exists, in step with child() and indexOfChild().
    return int(ExposedChildren(FForm).size()) + (NoticeBarOf(static_cast<ClientWidget*>(widget())) ? 1 : 0);
}

int AccessibleClient::indexOfChild(const QAccessibleInterface* child) const {
    auto children = ExposedChildren(FForm);
    QAccessibleInterface* bar = NoticeBarOf(static_cast<ClientWidget*>(widget()));
    // The bar is handled before IndexIn, which knows controls alone and would answer -1.
    if (bar && child == bar) return int(children.size());
    return IndexIn(children, child);
}

QAccessibleInterface* AccessibleClient::childAt(int x, int y) const {
    return ChildAt(ExposedChildren(FForm), x, y);
}

QAccessibleInterface* AccessibleClient::focusChild() const {
    return FocusOf(FForm);
}

QString AccessibleClient::text(QAccessible::Text t) const {
    // The form's caption names the client area; other texts are left to Qt's widget interface.
    if (t == QAccessible::Name) return QString::fromStdString(FForm->Caption());
    return QAccessibleWidget::text(t);
}

bool AccessibleListening() {
    return Listening();
}

void SendAccessible(QAccessibleEvent&& e) {
    Send(std::move(e));
}

void ListenAlways(void (*f)(QAccessibleEvent* e)) {
    // Passing nullptr takes the listener away again.
    gListener = f;
}

void InstallAccessibleFactory() {
    static bool installed = false;
    // The flag is set and tested in one step, so repeated calls leave a single factory installed.
    if (std::exchange(installed, true)) return;
    QAccessible::installFactory(&Factory);
}

} // namespace ui::qt

namespace ui::qt::accessible {

void Changed(const TControl* c) {
    // With an empty registry no control has been met by a client, so there is nothing to compare
    // and the walk is skipped.
    if (!qt::Listening() || qt::Registry().empty() || !qt::Live(c)) return;
    // Ancestors are checked too, as what they say may depend on c. Announce stays silent for those
    // that did not change, and controls without an interface are passed over.
    for (const TControl* x = c; x && !dynamic_cast<const TForm*>(x); x = x->Parent())
        if (qt::AccessibleControl* i = qt::Known(x)) qt::Announce(i);
}

void ChildrenChanged(const TControl* w) {
    if (!qt::Listening() || !qt::Live(w)) return;
    for (const TControl* x = w; x; x = x->Parent()) {
        if (dynamic_cast<const TForm*>(x)) {
            // The form itself is represented by its client widget, so the event is sent for that
            // widget.
            if (qt::ClientWidget* client = qt::ClientOf(x))
                qt::Send(QAccessibleEvent(client, QAccessible::ObjectReorder));
            return;
        }
        // This container is looked through, so the children concerned are listed by an ancestor
        // further up.
        if (x->AccessibleRole() == TAccessibleRole::None) continue;
        // A control that keeps its children to itself shows no difference to a client.
        if (!x->AccessibleChildren()) return;
        // Without an interface no client has read this list of children, so none holds an outdated
        // one.
        if (qt::AccessibleControl* i = qt::Known(x))
            qt::Send(QAccessibleEvent(i, QAccessible::ObjectReorder));
        return;
    }
}

void FocusMoved(const TControl* c) {
    // The null test has to come before Live, which dereferences c.
    if (!qt::Listening() || !c || !qt::Live(c) || c->AccessibleRole() == TAccessibleRole::None) return;
    // Unlike Changed, this creates the interface if needed: a client must be able to follow the
    // focus to a control it has not met.
    qt::Send(QAccessibleEvent(qt::InterfaceOf(c), QAccessible::Focus));
}

// Works whether or not anyone listens, as interfaces made for an earlier client still point at
// their controls.
void Forget(const TControl* c) {
    auto it = qt::Registry().find(c);
    if (it == qt::Registry().end()) return;
    // Copied out because erasing the entry invalidates the iterator.
    QAccessible::Id id = it->second;
    qt::Registry().erase(it);
    // Cleared before the interface is deleted, so its destructor does no lookup and any call
    // reaching it meanwhile finds no control.
    if (auto* i = static_cast<qt::AccessibleControl*>(QAccessible::accessibleInterface(id))) i->C = nullptr;
    QAccessible::deleteAccessibleInterface(id);
}

} // namespace ui::qt::accessible
