#pragma once
// The main window as the program opens it, its first deal (of this number) landed.
#include "game/Jako.h"
#include "game/vortmain.h"
#include "ui/testing/TestSupport.h"

#include <cstdint>

inline TFormVort* OpenGame(std::uint64_t deal) {
    jako::AsetaEnsimmainen(deal);
    auto* f = new TFormVort(ui::Application);
    f->Show();
    f->DoCreate();
    ui::test::Settle();
    return f;
}
