/*
 * Holds the one current platform and forwards text measuring, picture decoding and accessibility
 * notices to it. Calls that must return a result throw std::logic_error while no platform is set,
 * and notices are dropped instead.
 */
#include "ui/Platform.h"

#include "ui/Accessible.h"
#include "ui/Painter.h"

#include <stdexcept>

namespace ui {

namespace {
// Not owned: SetCurrentPlatform just stores the pointer, so it has to be set back to nullptr
// before the platform is destroyed. There is no locking around it.
Platform* gPlatform = nullptr;
} // namespace

Platform* CurrentPlatform() {
    return gPlatform;
}
void SetCurrentPlatform(Platform* p) {
    gPlatform = p;
}

TSize MeasureText(const TFont& font, const std::string& text) {
    // An invented size would quietly spoil a layout, so a call made too early stops here.
    if (!gPlatform) throw std::logic_error("text measured before the application exists");
    return gPlatform->MeasureText(font, text);
}

DecodedPicture DecodeBmp(std::span<const unsigned char> bytes, const std::string& what) {
    if (!gPlatform) throw std::logic_error("a picture decoded before the application exists");
    return gPlatform->DecodeBmp(bytes, what);
}

DecodedPicture ReadBmpHeader(std::span<const unsigned char> bytes, const std::string& what) {
    if (!gPlatform) throw std::logic_error("a picture read before the application exists");
    return gPlatform->ReadBmpHeader(bytes, what);
}

// Controls outlive the application in some tests and programs' exits; with no one listening, nothing to tell.
namespace accessible {
void Changed(const TControl* c) {
    if (gPlatform) gPlatform->AccessibleChanged(c);
}
void ChildrenChanged(const TControl* w) {
    if (gPlatform) gPlatform->AccessibleChildrenChanged(w);
}
void FocusMoved(const TControl* c) {
    if (gPlatform) gPlatform->AccessibleFocusMoved(c);
}
void Forget(const TControl* c) {
    if (gPlatform) gPlatform->AccessibleForget(c);
}
void Announce(const TForm& form, const std::string& sentence) {
    if (gPlatform) gPlatform->AccessibleAnnounce(form, sentence);
}
} // namespace accessible

} // namespace ui
