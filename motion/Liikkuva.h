#pragma once
// Timed glide: a carrier lifts one control out of its parent and steps it along a straight line
// to a target point on a timer, then hands it back with no parent.
#include "motion/Carrier.h"
#include "ui/Timer.h"
#include "ui/WinControl.h"

#include <functional>
#include <memory>

// Reports the arrival: the carried control (parentless now) and the caller's tag.
using TLiikkuvaMeth = std::function<void(ui::TControl* o, int data)>;
// Reports each tick: the carrier's new position in the container.
using TLiikkuvaMoveMeth = std::function<void(ui::TControl* o, ui::TPoint pt, int data)>;

class TLiikkuva : public TCarrier {
public:
    explicit TLiikkuva(ui::TComponent* AOwner);
    ~TLiikkuva() override;

    TLiikkuvaMeth OnArrive;
    TLiikkuvaMoveMeth OnMove;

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
    ui::TControl* FObject = nullptr;
    ui::TPoint FDpt, FTo, FFrom;
    int FData = 0;
    int FStep = 0;
    int FSteps = 20;
    int FTime = 1000;
    int FSpeedPts = 0;
    int FInterval = 0;
    int FUseSteps = 0;
    bool FAutoDestroy = false;

private:
    friend bool InitLiikkuva(TLiikkuva*& l, ui::TComponent* f, const TLiikkuvaMeth& arrive, int v);
    // Returns the tick interval and sets FUseSteps and FDpt.
    int Timing();
    // False once the control has left this carrier (or was destroyed in it).
    bool HoldsObject() const;
    // Lets a tick notice that one of its handlers destroyed the carrier.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// Makes a one-shot carrier owned by f that destroys itself after its glide.
// v > 0 is a speed in points per second, v <= 0 a duration of -v ms (0: the default).
bool InitLiikkuva(TLiikkuva*& l, ui::TComponent* f, const TLiikkuvaMeth& arrive, int v);
// One-shot glides of OWhat to a point of OTo (its client origin for Kuljeta); the carrier is
// owned by OTo's owner. A refused glide leaves no carrier behind.
bool Kuljeta(ui::TControl* OWhat, ui::TControl* OTo, const TLiikkuvaMeth& arrive, int data, int v);
bool KuljetaCtrlPt(ui::TControl* OWhat, ui::TControl* OTo, ui::TPoint ToPt, const TLiikkuvaMeth& arrive,
                   int data, int v);
