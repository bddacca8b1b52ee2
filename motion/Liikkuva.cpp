#include "motion/Liikkuva.h"

#include "ui/Forms.h"
#include "ui/MessageQueue.h"
#include "ui/SysUtils.h"

#include <climits>

using ui::TControl;
using ui::TPoint;

TLiikkuva::TLiikkuva(ui::TComponent* AOwner) : TCarrier(AOwner) {
    FTimer = new ui::TTimer(this);
    FTimer->SetEnabled(false);
    FTimer->OnTimer = [this](ui::TObject* Sender) { FTimerTimer(Sender); };
}

TLiikkuva::~TLiikkuva() {
    delete FTimer;
}

bool TLiikkuva::Moving() const {
    return FTimer->Enabled();
}

bool TLiikkuva::KuljetaPt(TControl* OWhat, ui::TWinControl* f, TPoint ToPt, int data) {
    if (Moving() || !OWhat || !f) return false;
    FFrom = f->ScreenToClient(OWhat->ClientToScreen({0, 0}));
    // Taken before the lift, so that a control following its parent's colour keeps its own.
    SetColor(OWhat->Color());
    Lift(OWhat);
    FData = data;
    SetParent(f);
    // A reused carrier is already f's child; it still has to pass over what came since.
    BringToFront();
    FTo = ToPt;
    SetLeft(FFrom.X);
    SetTop(FFrom.Y);
    int dt = Timing();
    FStep = 0;
    FTimer->SetInterval(unsigned(dt));
    FTimer->SetEnabled(true);
    SetVisible(true);
    return true;
}

int TLiikkuva::Timing() {
    FDpt = {FTo.X - FFrom.X, FTo.Y - FFrom.Y};
    const glide::Plan plan = glide::PlanFor(FFrom, FTo, FSteps, FTime, FSpeedPts, FInterval);
    FUseSteps = plan.steps;
    return plan.intervalMs;
}

void TLiikkuva::FTimerTimer(ui::TObject*) {
    // Its handlers may destroy this carrier.
    ui::TAlive<TLiikkuva> alive(this);
    const ui::TPoint at = glide::At(FFrom, FTo, FUseSteps, FStep);
    SetLeft(at.X);
    SetTop(at.Y);
    ++FStep;
    ReportMove();
    if (!alive || FStep <= FUseSteps) return;

    FTimer->SetEnabled(false);
    // A control destroyed on the way has nothing left to report.
    if (HoldsObject()) {
        FObject->SetParent(nullptr);
        ui::Raise(OnArrive, FObject, FData);
        if (!alive) return;
    }
    // The arrival event may have sent this carrier off again; then it stays for that glide.
    if (FAutoDestroy && !Moving()) CloseLater();
}

bool TLiikkuva::KuljetaCtrlPt(TControl* OWhat, TControl* OTo, TPoint ToPt, int data) {
    if (Moving() || !OTo) return false;
    ui::TForm* form = OTo->ParentForm();
    if (!form) return false;
    return KuljetaPt(OWhat, form, form->ScreenToClient(OTo->ClientToScreen(ToPt)), data);
}

bool TLiikkuva::Kuljeta(TControl* OWhat, TControl* OTo, int data) {
    return KuljetaCtrlPt(OWhat, OTo, {0, 0}, data);
}

TLiikkuva* InitLiikkuva(ui::TComponent* f, const TLiikkuvaMeth& arrive, int v) {
    TLiikkuva* l = TCarrier::OneShot<TLiikkuva>(f);
    l->OnArrive = arrive;
    if (v > 0)
        l->SetSpeedPts(v);
    else
        l->SetTimeMs(v == INT_MIN ? INT_MAX : -v);
    return l;
}

bool KuljetaCtrlPt(TControl* OWhat, TControl* OTo, TPoint ToPt, const TLiikkuvaMeth& arrive, int data,
                   int v) {
    if (!OTo) return false;
    TLiikkuva* l = InitLiikkuva(OTo->Owner(), arrive, v);
    return TCarrier::Started(l, l->KuljetaCtrlPt(OWhat, OTo, ToPt, data));
}

bool Kuljeta(TControl* OWhat, TControl* OTo, const TLiikkuvaMeth& arrive, int data, int v) {
    return KuljetaCtrlPt(OWhat, OTo, {0, 0}, arrive, data, v);
}
