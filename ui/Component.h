#pragma once
#include "ui/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

// A component is destroyed by its owner; the owner destroys what it owns last created first.
class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int i) const { return FComponents.at(std::size_t(i)); }
    TComponent* FindComponent(const std::string& name) const;

    const std::string& Name() const { return FName; }
    void SetName(const std::string& name) { FName = name; }
    NativeInt Tag() const { return FTag; }
    void SetTag(NativeInt tag) { FTag = tag; }

    bool Destroying() const { return FDestroying; }
    // Shared by every TAlive made for this component; it ends as its destruction reaches this class.
    std::weak_ptr<const void> Life() const { return FLife; }

  protected:
    // Lets a subclass destroy what it owns before its own members go away.
    void DestroyComponents();

  private:
    void InsertComponent(TComponent* c) { FComponents.push_back(c); }
    void RemoveComponent(TComponent* c);

    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
    std::string FName;
    NativeInt FTag = 0;
    bool FDestroying = false;
    std::shared_ptr<const void> FLife = std::make_shared<char>();
};

// Follows a component through code that may destroy it, such as the component's own event: Get() is
// the component while it lives and nullptr once it has been destroyed. Take it before the call that
// may destroy, test it after.
template <class T> class TAlive {
  public:
    TAlive() = default;
    explicit TAlive(T* c) : FTarget(c) {
        if (c) FLife = c->Life();
    }
    T* Get() const { return FLife.expired() ? nullptr : FTarget; }
    explicit operator bool() const { return !FLife.expired(); }

  private:
    T* FTarget = nullptr;
    std::weak_ptr<const void> FLife;
};

} // namespace ui
