#include "motion/raahattava.h"

#include "ui/Forms.h"
#include "ui/HitTest.h"
#include "ui/Input.h"
#include "ui/MessageQueue.h"

using ui::TControl;
using ui::TPoint;
using ui::TWinControl;

TRaahaava::TRaahaava(ui::TComponent* AOwner) : TCarrier(AOwner) {}

TRaahaava::~TRaahaava() {
    // Destroyed mid-drag, with its owner or its area: leave nothing bound to this carrier.
    if (FOverArea) ReleaseArea();
}

bool TRaahaava::Moving() const {
    return FMoving;
}

bool TRaahaava::KuljetaPt(TControl* OWhat, TWinControl* f, TPoint ToPt, int data) {
    if (!OWhat || !f) return false;
    if (Moving()) return false;
    FAreaOver = f;
    FDp = ToPt;
    SetParent(f);
    SetVisible(true);
    SetColor(OWhat->Color());
    FData = data;
    FOldMove = f->OnMouseMove;
    FOldUp = f->OnMouseUp;
    f->OnMouseMove = [this](ui::TObject* s, ui::TShiftState sh, int x, int y) { ObjMouseMove(s, sh, x, y); };
    f->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
        ObjMouseUp(s, b, sh, x, y);
    };
    FOverArea = true;
    FFrom = {OWhat->Left(), OWhat->Top()};
    FOldParent = OWhat->Parent();
    TPoint p = Parent()->ScreenToClient(OWhat->ClientToScreen({0, 0}));
    Lift(OWhat);
    FMoving = true;
    SetLeft(p.X);
    SetTop(p.Y);
    CreateDot();
    ui::SetCaptureControl(f);
    return true;
}

bool TRaahaava::Kuljeta(TControl* OWhat, TPoint dp, int data) {
    if (!OWhat || Moving()) return false;
    ui::TForm* form = OWhat->ParentForm();
    if (!form) return false;
    return KuljetaPt(OWhat, form, dp, data);
}

void TRaahaava::CreateDot() {
    auto* dot = new ui::TPaintBox(this);
    dot->SetParent(this);
    dot->OnPaint = [this](ui::TObject* Sender) { PaintBox1Paint(Sender); };
    dot->BringToFront();
    dot->SetWidth(20);
    dot->SetHeight(20);
}

void TRaahaava::PaintBox1Paint(ui::TObject* Sender) {
    auto* box = dynamic_cast<ui::TPaintBox*>(Sender);
    if (!box) return;
    box->Canvas().Brush.Color = ui::clRed;
    box->Canvas().Ellipse(0, 0, 4, 4);
}

void TRaahaava::ObjMouseMove(ui::TObject*, ui::TShiftState, int X, int Y) {
    if (!FOverArea) return;
    // The grab point stays under the mouse.
    SetBounds(X - FDp.X, Y - FDp.Y, Width(), Height());
    ReportMove();
}

void TRaahaava::ReleaseArea() {
    FOverArea = false;
    // Released while this carrier's handler is still in place: a release the layer hands the
    // area for a held button lands here and is ignored, instead of reaching the area's own
    // handler. Capture that someone else has taken since is theirs to keep.
    if (ui::GetCaptureControl() == FAreaOver) ui::SetCaptureControl(nullptr);
    FAreaOver->OnMouseMove = std::move(FOldMove);
    FAreaOver->OnMouseUp = std::move(FOldUp);
    FOldMove = nullptr;
    FOldUp = nullptr;
}

void TRaahaava::ObjMouseUp(ui::TObject*, ui::TMouseButton, ui::TShiftState, int X, int Y) {
    if (!FOverArea) return;
    // Its events may destroy this carrier.
    ui::TAlive<TRaahaava> alive(this);
    ReleaseArea();

    TPoint d{X, Y};
    TControl* ctl = FindControlAtPos(Parent(), d, true, this);
    TControl* wnd = ctl;
    TWinControl* parw = nullptr;
    TPoint q = d;
    while (ctl && ctl->IsWindowed()) {
        wnd = ctl;
        parw = static_cast<TWinControl*>(ctl);
        q = parw->ScreenToClient(FAreaOver->ClientToScreen(d));
        ctl = FindControlAtPos(parw, q, true, this);
    }
    if (ctl) wnd = ctl;

    // A control destroyed during the drag has nothing left to report or put down.
    if (HoldsObject()) {
        ui::Raise(OnArrive, FObject, wnd, FData);
        if (!alive) return;
        if (wnd) ui::Raise(wnd->OnDragDrop, wnd, FObject, q.X, q.Y);
        if (!alive) return;
        if (HoldsObject()) PutDown(parw);
    }
    // Only the marker dot is left.
    if (FAutoDestroy) CloseLater();
}

void TRaahaava::PutDown(TWinControl* parw) {
    if (parw) {
        // Onto the windowed control under the drop point, exactly where it was let go.
        TPoint r = parw->ScreenToClient(ClientToScreen({0, 0}));
        FObject->SetParent(parw);
        FObject->SetLeft(r.X);
        FObject->SetTop(r.Y);
    } else {
        FObject->SetParent(FOldParent);
        FObject->SetLeft(FFrom.X);
        FObject->SetTop(FFrom.Y);
    }
}

TControl* FindControlAtPos(TWinControl* w, TPoint Pos, bool AllowDisabled, TControl* nc) {
    return ui::ChildAt(w, Pos, ui::THitPurpose::Drop,
                       [&](const TControl* c) { return c != nc && (AllowDisabled || c->Enabled()); });
}

TRaahaava* InitRaahaava(ui::TComponent* f, const TRaahaavaMeth& arrive) {
    TRaahaava* l = TCarrier::OneShot<TRaahaava>(f);
    l->OnArrive = arrive;
    return l;
}

bool RaahaaPt(TControl* OWhat, TPoint dp, const TRaahaavaMeth& arrive, int data) {
    if (!OWhat) return false;
    TRaahaava* l = InitRaahaava(OWhat->Owner(), arrive);
    return TCarrier::Started(l, l->Kuljeta(OWhat, dp, data));
}

bool RaahaaXY(TControl* OWhat, int x, int y, const TRaahaavaMeth& arrive, int data) {
    return RaahaaPt(OWhat, {x, y}, arrive, data);
}
