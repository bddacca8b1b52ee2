#pragma once
// A label that shows a whole number and reports every change of it.
#include "ui/Label.h"

#include <functional>
#include <string>

using TLaskuriEvent = std::function<void(ui::TObject* sender, int diff)>;

class TLaskuri : public ui::TLabel {
  public:
    explicit TLaskuri(ui::TComponent* AOwner);

    int Count() const { return FCount; }
    virtual void SetCount(int Value);
    // Adds i and answers the count afterwards, including whatever OnChange did to it.
    virtual int Inc(int i);

    std::string GetCaption() const;
    void SetCaption(const std::string& Value);

    TLaskuriEvent OnChange;

  private:
    int FCount = 0;
};
