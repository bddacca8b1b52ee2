#pragma once
// What a glide's and a drag's carrier share: it lifts one control and closes itself through a posted
// WM_CLOSE. A press reaches it like any control, but it is never a place to drop on, since whatever were
// put down in it would vanish with it.
#include "ui/HitTest.h"
#include "ui/MessageQueue.h"
#include "ui/WinControl.h"

#include <functional>

// Reports each step of a trip: the carried control, the carrier's new position, the caller's tag.
using TCarrierMoveMeth = std::function<void(ui::TControl* o, ui::TPoint pt, int data)>;

class TCarrier : public ui::TWinControl {
  public:
    using ui::TWinControl::TWinControl;
    void WmClose(ui::TMessage&) { delete this; }
    void WndProc(ui::TMessage& msg) override {
        if (msg.Msg == ui::WM_CLOSE) return WmClose(msg);
        if (msg.Msg == ui::CM_HITTEST && msg.WParam == std::uintptr_t(ui::THitPurpose::Drop)) {
            msg.Result = 0;
            return;
        }
        ui::TWinControl::WndProc(msg);
    }

    // Each step of the trip, while the control is still carried.
    TCarrierMoveMeth OnMove;

    // A one-shot carrier of class C owned by `owner`: hidden until it is sent off, it closes itself
    // after its trip.
    template <class C> static C* OneShot(ui::TComponent* owner) {
        auto* c = new C(owner);
        c->SetVisible(false);
        static_cast<TCarrier*>(c)->FAutoDestroy = true;
        return c;
    }
    // Passes on whether a one-shot carrier started; a refused one goes now rather than with its owner,
    // since nothing of it is on screen.
    static bool Started(TCarrier* oneShot, bool started) {
        if (!started) delete oneShot;
        return started;
    }

  protected:
    // Takes OWhat in at the carrier's top-left corner and gives the carrier its size.
    void Lift(ui::TControl* OWhat) {
        FObject = OWhat;
        OWhat->SetParent(this);
        OWhat->SetTop(0);
        OWhat->SetLeft(0);
        SetWidth(OWhat->Width());
        SetHeight(OWhat->Height());
    }
    void ReportMove() {
        if (HoldsObject()) ui::Raise(OnMove, FObject, ui::TPoint{Left(), Top()}, FData);
    }
    // False once the control has left this carrier (or was destroyed in it).
    bool HoldsObject() const {
        for (int i = 0; i < ControlCount(); ++i)
            if (Controls(i) == FObject) return true;
        return false;
    }
    // The end of a one-shot carrier's trip. Hidden, it neither shows nor catches the mouse until the
    // close arrives.
    void CloseLater() {
        SetVisible(false);
        ui::PostMessage(Handle(), ui::WM_CLOSE, 0, 0);
    }

    ui::TControl* FObject = nullptr;
    int FData = 0;
    bool FAutoDestroy = false;
};
