#pragma once
#include "ui/Accessible.h"
#include "ui/Component.h"
#include "ui/Graphics.h"

#include <functional>
#include <string>

namespace ui {

class TWinControl;
class TForm;

// Anything that has a place on a window. A control without a window of its own is drawn by its parent.
class TControl : public TComponent {
  public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* p);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int l, int t, int w, int h);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    virtual TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }

    // Screen position of the client origin; points travel between controls through the screen.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible itself and through every parent up to a window.
    bool Showing() const;

    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool e);

    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool v);

    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& f);
    void SetParentFont(bool v);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& c);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign a);

    void BringToFront();

    void Invalidate();
    void InvalidateRect(const TRect& r); // in this control's client coordinates

    std::intptr_t Perform(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);
    virtual void WndProc(TMessage& msg);

    virtual bool IsWindowed() const { return false; }
    TForm* ParentForm() const; // the form this control lies on, itself included

    TNotifyEvent OnClick, OnDblClick;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TDragDropEvent OnDragDrop;

    // Input as the layer delivers it; each raises the matching event.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void Click();
    virtual void DblClick();
    // Whether the second press of a double click arms a click as a single press does.
    virtual bool DoublePressClicks() const { return false; }

    // Keys the control answers from anywhere on its form, once the focused control has let them pass:
    // Enter clicks the default, Alt with the accelerator letter focuses and clicks; Tab moves the focus
    // between tab stops.
    virtual bool IsDefault() const { return false; }
    virtual bool IsTabStop() const { return false; }
    virtual char Accelerator() const { return 0; } // upper case, or 0

    // Draws this control at its own origin; windowed controls draw their background here.
    virtual void PaintTo(TCanvas& canvas);
    // True when PaintTo covers every pixel of the bounds, so what lies beneath need not be drawn.
    virtual bool Opaque() const { return false; }

    // What assistive technology is told. The name is the caption without its '&' marks, and the
    // description whatever the control itself offers (a button's hint), unless the window that knows what
    // the control means says otherwise; a value is a number the control shows.
    virtual TAccessibleRole AccessibleRole() const { return FAccessibleRole; }
    void SetAccessibleRole(TAccessibleRole r);
    virtual std::string AccessibleName() const;
    std::string AccessibleDescription() const;
    virtual bool AccessibleValue(int& value) const;
    // False when the control speaks for its children (a pile for its cards).
    virtual bool AccessibleChildren() const { return true; }
    std::function<std::string()> OnAccessibleName;
    std::function<std::string()> OnAccessibleDescription;
    std::function<bool(int& value)> OnAccessibleValue;
    // A sentence shown beside the pointer when it rests on the control (or on a child that has none).
    std::function<std::string()> OnToolTip;

  protected:
    // The description when the window gives none.
    virtual std::string OwnDescription() const { return {}; }
    virtual void FontChanged() {}
    virtual void CaptionChanged() {}
    // Notifies children that follow this control's colour or font.
    virtual void ParentPropsChanged() {}
    void AdoptParentProps();

  private:
    friend class TWinControl;
    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool FVisible = true, FEnabled = true;
    TColor FColor = clBtnFace;
    bool FParentColor = false;
    TFont FFont;
    bool FParentFont = true;
    std::string FCaption;
    TAlign FAlign = alNone;
    TAccessibleRole FAccessibleRole = TAccessibleRole::None;
};

// A control with no window of its own and a canvas it paints on.
class TGraphicControl : public TControl {
  public:
    using TControl::TControl;
    TCanvas& Canvas() { return FCanvas; }
    void PaintTo(TCanvas& canvas) override;

  protected:
    virtual void Paint() {}

  private:
    TCanvas FCanvas;
};

} // namespace ui
