#pragma once
// The layer's controls as Qt's accessibility sees them: children of the client widget's interface.
#include <QAccessibleWidget>

#include <string>

namespace ui {
class TControl;
class TForm;
} // namespace ui

namespace ui::qt {

class ClientWidget;

// One control of the layer. Qt's cache owns it; the control's end takes it out of the cache.
class AccessibleControl : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface {
  public:
    explicit AccessibleControl(const TControl* c) : C(c) {}
    ~AccessibleControl() override;

    bool isValid() const override { return C != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return QVariant(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    // What a client was last told, to announce only what changed.
    struct Seen {
        std::string name, description;
        bool hasValue = false;
        int value = 0;
        bool disabled = false, focused = false, invisible = false;
        bool operator==(const Seen&) const = default;
    };
    Seen Now() const;
    Seen Last;
    const TControl* C;
};

// The client widget's interface: its children are the form's controls.
class AccessibleClient : public QAccessibleWidget {
  public:
    AccessibleClient(ClientWidget* w, TForm* form);
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

  private:
    TForm* FForm;
};

// Lets Qt find the client widget's interface; once per program.
void InstallAccessibleFactory();
// Whether anyone hears what is sent: a platform client or a test's listener.
bool AccessibleListening();
void SendAccessible(QAccessibleEvent&& e);
// Hands every announcement to f as well, with or without a platform client listening (tests record them).
void ListenAlways(void (*f)(QAccessibleEvent* e));

// What the platform tells assistive technology about controls.
namespace accessible {
void Changed(const TControl* c);
void ChildrenChanged(const TControl* w);
void FocusMoved(const TControl* c);
void Forget(const TControl* c);
} // namespace accessible

} // namespace ui::qt
