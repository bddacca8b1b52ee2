#include "cards/Poyta.h"

TPoyta::TPoyta(ui::TComponent* AOwner) : ui::TPanel(AOwner) {
    SetAlign(ui::alRight);
    SetCaption(" ");
}

void TPoyta::ForEveryPakka(const TMethPakka& proc) {
    int n = ControlCount();
    for (int i = 0; i < n; ++i)
        if (auto* p = dynamic_cast<TPakka*>(Controls(i))) proc(p);
}
