#pragma once
// Mouse drag: a carrier lifts one control, follows the mouse over an area that it takes the mouse
// events and the capture of, and at the release finds the control under the drop point.
#include "motion/Carrier.h"
#include "ui/PaintBox.h"

#include <functional>

// The control's events and colour are public in this layer, so no wider view of it is needed.
using TDragControl = ui::TControl;

// Reports the drop: the dragged control, the control under the drop point (or none), the tag.
using TRaahaavaMeth = std::function<void(ui::TControl* o, ui::TControl* wnd, int data)>;
// Reports each mouse move: the carrier's new position in the area.
using TRaahaavaMoveMeth = TCarrierMoveMeth;

class TRaahaava : public TCarrier {
  public:
    explicit TRaahaava(ui::TComponent* AOwner);
    ~TRaahaava() override;

    TRaahaavaMeth OnArrive;

    // Each start answers true when a drag started, false when it was refused. A carrier serves
    // one drag only. ToPt/dp is the grab point in OWhat's client coordinates.
    virtual bool KuljetaPt(ui::TControl* OWhat, ui::TWinControl* f, ui::TPoint ToPt, int data);
    virtual bool Kuljeta(ui::TControl* OWhat, ui::TPoint dp, int data);
    virtual bool Moving() const;

    // The area's mouse handlers while the drag lasts; the release ends it.
    void ObjMouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void ObjMouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
    void PaintBox1Paint(ui::TObject* Sender);
    void CreateDot();

  protected:
    ui::TPoint FDp, FFrom;
    ui::TMouseMoveEvent FOldMove;
    ui::TMouseEvent FOldUp;
    ui::TWinControl* FOldParent = nullptr;
    bool FMoving = false;
    TDragControl* FAreaOver = nullptr;

  private:
    // Ends the take-over of the area: capture first, then its own handlers back.
    void ReleaseArea();
    void PutDown(ui::TWinControl* parw);
    // True from the start until the area's handlers are given back.
    bool FOverArea = false;
};

// The topmost child of w that takes the point Pos (w's client coordinates), skipping nc;
// it does not look inside the child it finds.
ui::TControl* FindControlAtPos(ui::TWinControl* w, ui::TPoint Pos, bool AllowDisabled, ui::TControl* nc);
// Makes a one-shot carrier owned by f that destroys itself after the drop.
TRaahaava* InitRaahaava(ui::TComponent* f, const TRaahaavaMeth& arrive);
// One-shot drags of OWhat over its form, grabbed at dp (x, y) in its own coordinates; meant to
// be called from OWhat's mouse-down. A refused drag leaves no carrier behind.
bool RaahaaPt(ui::TControl* OWhat, ui::TPoint dp, const TRaahaavaMeth& arrive, int data);
bool RaahaaXY(ui::TControl* OWhat, int x, int y, const TRaahaavaMeth& arrive, int data);
