#pragma once
// An event that many can hold. Each handler belongs to a holder and goes with it, so no holder saves and
// restores another's handler, and holders may go in any order.
#include "ui/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

// Holds handlers for a holder that is not a component: they go when the token goes.
class THookToken {
  public:
    THookToken() = default;
    std::weak_ptr<const void> Life() const { return FLife; }

  private:
    std::shared_ptr<const void> FLife = std::make_shared<char>();
};

template <class... A> class THook {
  public:
    using Handler = std::function<void(A...)>;

    // The handler runs until the holder is destroyed.
    void Add(const TComponent& holder, Handler h) { Add(holder.Life(), std::move(h)); }
    void Add(const THookToken& holder, Handler h) { Add(holder.Life(), std::move(h)); }

    explicit operator bool() const {
        for (const Entry& e : FEntries)
            if (!e.life.expired()) return true;
        return false;
    }

    // Every living handler, in the order added. One added meanwhile waits for the next call; one whose
    // holder goes meanwhile is not called.
    void operator()(A... a) const {
        const std::vector<Entry> now = FEntries;
        for (const Entry& e : now)
            if (!e.life.expired()) e.handler(a...);
    }

  private:
    struct Entry {
        std::weak_ptr<const void> life;
        Handler handler;
    };
    void Add(std::weak_ptr<const void> life, Handler h) {
        std::erase_if(FEntries, [](const Entry& e) { return e.life.expired(); });
        if (h) FEntries.push_back({std::move(life), std::move(h)});
    }
    std::vector<Entry> FEntries;
};

} // namespace ui
