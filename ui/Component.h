#pragma once
#include "ui/Types.h"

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
};

} // namespace ui
