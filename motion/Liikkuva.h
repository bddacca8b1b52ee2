#pragma once
// Timed glide: a carrier lifts one control out of its parent and steps it along a straight line
// to a target point on a timer, then hands it back with no parent.
#include "motion/Carrier.h"
#include "motion/GlidePlan.h"
#include "ui/Timer.h"

#include <functional>

// Reports the arrival: the carried control (parentless now) and the caller's tag.
using TLiikkuvaMeth = std::function<void(ui::TControl* o, int data)>;
// Reports each tick: the carrier's new position in the container.
using TLiikkuvaMoveMeth = TCarrierMoveMeth;

class TLiikkuva : public TCarrier {
  public:
    explicit TLiikkuva(ui::TComponent* AOwner);
    ~TLiikkuva() override;

    TLiikkuvaMeth OnArrive;

    int Steps() const { return FSteps; }
    void SetSteps(int v) { FSteps = v; }
    int TimeMs() const { return FTime; }
    void SetTimeMs(int v) { FTime = v; }
    int SpeedPts() const { return FSpeedPts; }
    void SetSpeedPts(int v) { FSpeedPts = v; }
    int Interval() const { return FInterval; }
    void SetInterval(int v) { FInterval = v; }

    // Each start answers true when a glide started, false when it was refused.
    // ToPt is the target of the carrier's top-left corner in f's client coordinates.
    virtual bool KuljetaPt(ui::TControl* OWhat, ui::TWinControl* f, ui::TPoint ToPt, int data);
    virtual bool Kuljeta(ui::TControl* OWhat, ui::TControl* OTo, int data);
    virtual bool Moving() const;
    // ToPt in OTo's client coordinates; the glide runs over the form holding OTo.
    bool KuljetaCtrlPt(ui::TControl* OWhat, ui::TControl* OTo, ui::TPoint ToPt, int data);

    void FTimerTimer(ui::TObject* Sender);

  protected:
    ui::TTimer* FTimer;
    ui::TPoint FDpt, FTo, FFrom;
    int FStep = 0;
    int FSteps = glide::DefaultSteps;
    int FTime = glide::DefaultTimeMs;
    int FSpeedPts = 0;
    int FInterval = 0;
    int FUseSteps = 0;

  private:
    // Returns the tick interval and sets FUseSteps and FDpt.
    int Timing();
};

// Makes a one-shot carrier owned by f that destroys itself after its glide.
// v > 0 is a speed in points per second, v <= 0 a duration of -v ms (0: the default).
TLiikkuva* InitLiikkuva(ui::TComponent* f, const TLiikkuvaMeth& arrive, int v);
// One-shot glides of OWhat to a point of OTo (its client origin for Kuljeta); the carrier is
// owned by OTo's owner. A refused glide leaves no carrier behind.
bool Kuljeta(ui::TControl* OWhat, ui::TControl* OTo, const TLiikkuvaMeth& arrive, int data, int v);
bool KuljetaCtrlPt(ui::TControl* OWhat, ui::TControl* OTo, ui::TPoint ToPt, const TLiikkuvaMeth& arrive,
                   int data, int v);
