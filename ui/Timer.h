#pragma once
#include "ui/Component.h"

#include <cstdint>

namespace ui {

// Fires OnTimer every Interval milliseconds while enabled, from the application's queue.
class TTimer : public TComponent {
  public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool e);
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned ms);

    TNotifyEvent OnTimer;

  private:
    friend class MessageQueue;
    void Reschedule();
    void Fire(std::int64_t due);

    bool FEnabled = true;
    unsigned FInterval = 1000;
};

} // namespace ui
