#pragma once
// The table: a panel whose children include the piles.
#include "cards/Pakka.h"
#include "ui/Panel.h"

#include <functional>

using TMethPakka = std::function<void(TPakka* p)>;

class TPoyta : public ui::TPanel {
  public:
    explicit TPoyta(ui::TComponent* AOwner);

    // Visits the piles among the children in child order, which need not be the order on screen.
    virtual void ForEveryPakka(const TMethPakka& proc);
};
