#pragma once
// The native window behind a form. The layer talks to it only through this interface.
#include "ui/Types.h"

#include <memory>
#include <string>

namespace ui {

class TForm;
class TBitmap;

class FormBackend {
  public:
    virtual ~FormBackend() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetClientSize(int w, int h) = 0;
    virtual void MoveTo(int x, int y) = 0; // the window's top-left on the screen
    virtual void CenterOnScreen() = 0;
    virtual TPoint ClientScreenOrigin() const = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void Invalidate(const TRect& r) = 0; // client coordinates
    virtual void MenuChanged() = 0;
    virtual void SetContentExtent(int w, int h) = 0; // smaller windows scroll to show it all
    virtual int RunModalLoop() = 0;                  // returns when the form's modal result is set
    virtual void EndModalLoop() = 0;
    virtual void Activate() = 0;
    // A window that shows without taking the keyboard from the one the user is in (a passing notice).
    virtual void SetPassive(bool) {}
    virtual std::unique_ptr<TBitmap> Render() = 0; // the client area as drawn, one pixel per point
};

} // namespace ui
