// The main window by keyboard and for a screen reader; the rules stay in vortmain.cpp.
#include "game/vortmain.h"

#include "ui/Translate.h"

#include <string>

using namespace ui;

namespace {
std::string Teksti(const char* text) {
    return Translate("Access", text);
}
} // namespace

bool TFormVort::KeyDown(int key, TShiftState shift) {
    if (shift & (ssAlt | ssCtrl)) return false;
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        SiirraOsoitinta(shift & ssShift ? Ptr2 : Ptr1, key == VK_RIGHT ? 1 : -1);
        return true;
    case VK_UP:
        PainaNuolta();
        return true;
    default:
        return false;
    }
}

void TFormVort::SiirraOsoitinta(TLabel* mark, int suunta) {
    // A mark being dragged is the mouse's until it is put down.
    if (!mark || mark->Parent() != PanelOsoittimet) return;
    const int keski = Poyta->ScreenToClient(mark->ClientToScreen({mark->Width() / 2, 0})).X;
    TPakka* kohde = nullptr;
    for (TPakka* p : NakyvatPaikat()) {
        if (suunta > 0 && p->Left() > keski) {
            kohde = p;
            break;
        }
        if (suunta < 0 && p->Left() + p->Width() <= keski) kohde = p;
    }
    if (!kohde) return;
    // A press on the strip under the slot's centre, so that it counts, compares and snaps as one.
    TPoint x = PanelOsoittimet->ScreenToClient(kohde->ClientToScreen({kohde->Width() / 2, 0}));
    PanelOsoittimetMouseDown(PanelOsoittimet, mark == Ptr1 ? mbLeft : mbRight, 0, x.X,
                             PanelOsoittimet->Height() / 2);
}

void TFormVort::PainaNuolta() {
    if (ButtonLeft->Enabled())
        ButtonLeft->Click();
    else if (ButtonRight->Enabled())
        ButtonRight->Click();
}

void TFormVort::NimeaSaavutettavasti() {
    Poyta->OnAccessibleName = [] { return Teksti("table"); };
    for (TPakka* p : Paikat()) {
        p->SetAccessibleRole(TAccessibleRole::ListItem);
        p->OnAccessibleName = [this, p] {
            return Substitute(Teksti("slot %1, %2"),
                              {std::to_string(PaikanNumero(p) + 1), p->PaallimmainenNimi()});
        };
    }
    Pakka->OnAccessibleName = [this] { return Substitute(Teksti("deck, %1"), {Pakka->Lukumaara()}); };

    PanelOsoittimet->SetAccessibleRole(TAccessibleRole::Pane);
    PanelOsoittimet->OnAccessibleName = [] { return Teksti("pointer strip"); };
    auto hand = [this](TLabel* mark, const char* alone, const char* under) {
        mark->SetAccessibleRole(TAccessibleRole::Graphic);
        mark->OnAccessibleName = [this, mark, alone, under] {
            int slot = PaikanNumero(dynamic_cast<TPakka*>(mark->FocusControl()));
            return slot < 0 ? Teksti(alone) : Substitute(Teksti(under), {std::to_string(slot + 1)});
        };
    };
    hand(Ptr1, "red hand", "red hand under slot %1");
    hand(Ptr2, "yellow hand", "yellow hand under slot %1");

    // The arrows' glyphs say nothing to the ear.
    ButtonLeft->OnAccessibleName = [] { return Teksti("left card is smaller"); };
    ButtonRight->OnAccessibleName = [] { return Teksti("right card is smaller"); };

    // Each counter carries its title; the titles alone would be read twice.
    auto counter = [](TLaskuri* laskuri, TLabel* title) {
        title->SetAccessibleRole(TAccessibleRole::None);
        laskuri->OnAccessibleName = [laskuri, title] {
            return title->Caption() + " " + std::to_string(laskuri->Count());
        };
        laskuri->OnAccessibleValue = [laskuri](int& value) {
            value = laskuri->Count();
            return true;
        };
    };
    counter(LaskuriSiirto, Label1);
    counter(LaskuriVaihto, Label2);
}
