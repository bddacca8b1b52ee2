/*
 * Moves one card at a time by mouse. A left press on a card takes it off its pile and hands it to
 * RaahaaXY, whose callback, DragArrive, puts it into the pile it was dropped on or back into this
 * one.
 */
#include "cards/Raahausp.h"

#include "motion/raahattava.h"

TRaahausPakka::TRaahausPakka(ui::TComponent* AOwner) : TAPakka(AOwner) {
    SetHeight(100);
    SetWidth(73);
}

void TRaahausPakka::PakkaMouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                                   int Y) {
    TAPakka::PakkaMouseDown(Sender, Button, Shift, X, Y);
    if (Button != ui::mbLeft) return;
    auto* kortti = dynamic_cast<TKortti*>(Sender);
    if (!kortti || !SaakoOttaa(kortti)) return;
    TKortti* taken = anna(kortti);
    if (!taken) return;
    // The callback holds this pile by plain pointer, so the pile has to outlive the drag.
    RaahaaXY(
        taken, X, Y, [this](ui::TControl* o, ui::TControl* wnd, int data) { DragArrive(o, wnd, data); }, 0);
}

void TRaahausPakka::DragArrive(ui::TControl* o, ui::TControl* wnd, int) {
    auto* kortti = dynamic_cast<TKortti*>(o);
    if (!kortti) return;
    TRaahausPakka* target = nullptr;
    // A drop on a card counts as a drop on the pile that is its parent.
    if (dynamic_cast<TKortti*>(wnd) && wnd->Parent()) target = dynamic_cast<TRaahausPakka*>(wnd->Parent());
    if (!target) target = dynamic_cast<TRaahausPakka*>(wnd);
    if (!target || !target->Kelpaako(kortti)) target = this;
    target->SetPuoli(kortti->Nakyy());
    kortti->SetLeft(0);
    kortti->SetTop(0);
    target->lisaa_kortti(kortti);
}
