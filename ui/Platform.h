#pragma once
// What the layer asks of the native side. The application is given one at construction; the program
// gives it the Qt one (ui/qt), tests of the layer's own rules a fake that needs no display.
#include "ui/Clock.h"
#include "ui/PictureDecoder.h"
#include "ui/Translate.h"
#include "ui/Types.h"

#include <memory>
#include <string>

namespace ui {

class FormBackend;
class TControl;
class TFont;
class TForm;

class Platform {
  public:
    virtual ~Platform() = default;

    // The native window behind a form; called once, from the form's constructor.
    virtual std::unique_ptr<FormBackend> CreateFormBackend(TForm* form) = 0;
    // The clock that sleeps until the next deadline; it runs its OnWake there.
    virtual std::unique_ptr<Clock> CreateRealClock() = 0;

    // The event loop: runs until QuitLoop.
    virtual void RunLoop() = 0;
    virtual void QuitLoop() = 0;
    // An error that escaped a handler, told to the user.
    virtual void ShowError(const std::string& title, const std::string& text) = 0;

    // Texts in the desktop's language and where windows lie: ui/Translate.h and ui/Screen.h promise what
    // each gives.
    virtual std::string Translate(const char* context, const char* text, const char* disambiguation) = 0;
    virtual bool LoadTranslations(std::span<const Translation> available, const std::string& language) = 0;
    virtual TRect WindowBounds(const TForm& form) = 0;
    virtual TRect WorkArea(const TForm& form) = 0;

    virtual TSize MeasureText(const TFont& font, const std::string& text) = 0;
    // Reads a Windows BMP as ui/PictureDecoder.h promises.
    virtual DecodedPicture DecodeBmp(std::span<const unsigned char> bytes, const std::string& what) = 0;
    virtual DecodedPicture ReadBmpHeader(std::span<const unsigned char> bytes, const std::string& what) = 0;

    // What assistive technology is told (ui/Accessible.h says when each is called).
    virtual void AccessibleChanged(const TControl* c) = 0;
    virtual void AccessibleChildrenChanged(const TControl* w) = 0;
    virtual void AccessibleFocusMoved(const TControl* c) = 0;
    virtual void AccessibleForget(const TControl* c) = 0;
    virtual void AccessibleAnnounce(const TForm& form, const std::string& sentence) = 0;
};

// The platform of the application that exists; nullptr before it and after it.
Platform* CurrentPlatform();
void SetCurrentPlatform(Platform* p);

} // namespace ui
