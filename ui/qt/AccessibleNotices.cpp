/*
 * Makes a window's sentences readable to assistive technology through a status bar object kept for
 * each client widget. Announce finds or makes the widget's bar, takes the next notice in its ring,
 * fills it in and sends a show event, after which a reader asks the notice for its text. Qt's
 * accessibility cache owns the bar and its notices, so the code keeps ids and looks the objects up
 * again. When the widget is destroyed, its map entry, its notices and its bar go with it.
 */
#include "ui/qt/AccessibleNotices.h"

#include "ui/Forms.h"
#include "ui/qt/AccessibleControl.h"
#include "ui/qt/ClientWidget.h"
#include "ui/qt/FormWindow.h"

#include <QAccessible>
#include <QPointer>

#include <array>
#include <map>

namespace ui::qt {

namespace {

class Bar;

// One sentence. A reader asks for the text after the event has reached it, perhaps after the next sentence
// was said: each sentence keeps its own notice until the ring comes round.
class Notice : public QAccessibleInterface {
  public:
    Notice(ClientWidget* w, Bar* bar) : FClient(w), FBar(bar) {}
    bool isValid() const override { return !FClient.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FClient ? FClient->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Text : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // A notice starts invisible and becomes so again when Next moves past it, but its Text
        // stays readable until the slot is reused.
        s.invisible = !Shown;
        return s;
    }
    QString Text;
    bool Shown = false;

  private:
    // Turns null when the widget is destroyed, which makes isValid false and window null instead
    // of leaving a dangling pointer.
    QPointer<ClientWidget> FClient;
    // A plain pointer, so the notices must leave the cache before the bar does.
    Bar* FBar;
};

// The parent of a ring of notices, all registered in the constructor, so the child count stays
// fixed and only their text and visibility change.
class Bar : public QAccessibleInterface {
  public:
    explicit Bar(ClientWidget* w) : FClient(w) {
        for (QAccessible::Id& id : Ids)
            id = QAccessible::registerAccessibleInterface(new Notice(w, this));
    }
    bool isValid() const override { return !FClient.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FClient ? FClient->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return FClient ? QAccessible::queryAccessibleInterface(FClient.data()) : nullptr;
    }
    QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < int(Ids.size()) ? QAccessible::accessibleInterface(Ids[std::size_t(i)])
                                             : nullptr;
    }
    int childCount() const override { return int(Ids.size()); }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (std::size_t i = 0; i < Ids.size(); ++i)
            if (QAccessible::accessibleInterface(Ids[i]) == c) return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

    // Hides the notice last handed out and steps to the following slot. FNext starts at 0, so the
    // first sentence goes to slot 1, the seventh to slot 7, the eighth to slot 0, and the ninth
    // overwrites the first.
    Notice* Next() {
        auto* previous = static_cast<Notice*>(QAccessible::accessibleInterface(Ids[FNext]));
        FNext = (FNext + 1) % Ids.size();
        if (previous) previous->Shown = false;
        return static_cast<Notice*>(QAccessible::accessibleInterface(Ids[FNext]));
    }
    std::array<QAccessible::Id, 8> Ids{};

  private:
    QPointer<ClientWidget> FClient;
    std::size_t FNext = 0;
};

// Defined down here because converting a Bar to its base class needs the complete type.
QAccessibleInterface* Notice::parent() const {
    return FBar;
}

std::map<const ClientWidget*, QAccessible::Id>& Bars() {
    static std::map<const ClientWidget*, QAccessible::Id> bars;
    return bars;
}

Bar* BarFor(ClientWidget* w) {
    auto it = Bars().find(w);
    if (it != Bars().end()) return static_cast<Bar*>(QAccessible::accessibleInterface(it->second));
    auto* bar = new Bar(w);
    Bars()[w] = QAccessible::registerAccessibleInterface(bar);
    // Nothing in Qt's cache ties these to the widget: they go with it.
    QObject::connect(w, &QObject::destroyed, [w] {
        // The ClientWidget part of w is already gone when this signal comes, so w serves only as a
        // key.
        auto found = Bars().find(w);
        if (found == Bars().end()) return;
        const QAccessible::Id id = found->second;
        Bars().erase(found);
        // Notices first: their ids can be read only while the bar still exists.
        if (auto* b = static_cast<Bar*>(QAccessible::accessibleInterface(id)))
            for (QAccessible::Id n : b->Ids)
                QAccessible::deleteAccessibleInterface(n);
        QAccessible::deleteAccessibleInterface(id);
    });
    return bar;
}

} // namespace

// Looks up without creating, which lets Announce tell a window's first sentence from later ones.
QAccessibleInterface* NoticeBarOf(const ClientWidget* w) {
    auto it = Bars().find(w);
    return it == Bars().end() ? nullptr : QAccessible::accessibleInterface(it->second);
}

} // namespace ui::qt

namespace ui::qt::accessible {

void Announce(const TForm& form, const std::string& sentence) {
    if (!AccessibleListening() || sentence.empty() || form.Destroying() || !form.Visible()) return;
    auto* window = dynamic_cast<FormWindow*>(form.Backend());
    ClientWidget* client = window ? window->Client() : nullptr;
    if (!client) return;
    // Must be asked before BarFor, which creates the bar. The reorder event then tells clients
    // that the widget's children changed before the first notice shows.
    const bool first = !NoticeBarOf(client);
    Notice* n = BarFor(client)->Next();
    if (!n) return;
    if (first) SendAccessible(QAccessibleEvent(client, QAccessible::ObjectReorder));
    // Text and state are set before the event, since a listener may query the notice while
    // handling it.
    n->Text = QString::fromStdString(sentence);
    n->Shown = true;
    SendAccessible(QAccessibleEvent(n, QAccessible::ObjectShow));
}

} // namespace ui::qt::accessible
