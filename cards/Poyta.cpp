#include "cards/Poyta.h"

#include <vector>

TPoyta::TPoyta(ui::TComponent* AOwner) : ui::TPanel(AOwner) {
    SetAlign(ui::alRight);
    SetCaption(" ");
    SetAccessibleRole(ui::TAccessibleRole::List);
}

void TPoyta::ForEveryPakka(const TMethPakka& proc) {
    if (!proc) return;
    // The piles as they stand now: a routine that moves some other control out of the table
    // (a pointer mark put down on it, say) must neither skip a pile nor run past the end.
    std::vector<TPakka*> piles;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* p = dynamic_cast<TPakka*>(Controls(i))) piles.push_back(p);
    for (TPakka* p : piles)
        proc(p);
}
