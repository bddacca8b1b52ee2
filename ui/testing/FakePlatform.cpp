/*
 * Stands in for the native platform so that the layer's logic can run without a display. Text gets
 * a size computed from its length, and every clock handed out is a manual one. RecordingPainter
 * carries an offset and a clip as a real painter would, but writes each drawing call down as a
 * line of text. Operations that need real pixels or picture data throw, so a test that strays into
 * them fails at once.
 */
#include "ui/testing/FakePlatform.h"

#include "ui/Forms.h"

#include <stdexcept>

namespace ui::test {

std::unique_ptr<TBitmap> FakeFormBackend::Render() {
    // Pixels need a real painter; the layer's drawing order is read through RecordingPainter instead.
    throw std::logic_error("the fake platform draws no pixels");
}

std::unique_ptr<FormBackend> FakePlatform::CreateFormBackend(TForm*) {
    return std::make_unique<FakeFormBackend>();
}

std::unique_ptr<Clock> FakePlatform::CreateRealClock() {
    // Nothing in a test waits for real time.
    return std::make_unique<ManualClock>();
}

TRect FakePlatform::WindowBounds(const TForm& form) {
    // No frame: the window is its client area.
    return form.BoundsRect();
}

// Counts bytes, not characters: "Text" is 24 by 13, and a letter that takes two bytes in UTF-8 is
// 12 wide. Line breaks add no height, and empty text still has the full line height.
TSize FakePlatform::MeasureText(const TFont&, const std::string& text) {
    return {CharWidth * int(text.size()), LineHeight};
}

DecodedPicture FakePlatform::DecodeBmp(std::span<const unsigned char>, const std::string& what) {
    // Reading pictures is the native side's job; the layer's rules need none.
    throw std::logic_error("the fake platform reads no pictures: " + what);
}

// Gives tests access to the recorded calls. The reference belongs to the form's backend and must
// not outlive it.
FakeFormBackend& FakeBackendOf(TForm* form) {
    auto* b = dynamic_cast<FakeFormBackend*>(form->Backend());
    if (!b) throw std::logic_error("the form is not on the fake platform");
    return *b;
}

void RecordingPainter::Save() {
    FSaved.push_back(FState);
}

// Brings back offset and clip together. Each call needs an earlier Save, since taking from an
// empty stack is undefined.
void RecordingPainter::Restore() {
    FState = FSaved.back();
    FSaved.pop_back();
}

// The clip is kept in form coordinates, so a later Translate does not move it. After Translate(10,
// 20), the rectangle 0,0,50,30 becomes 10,20,60,50 before it is intersected; the clip can only
// shrink here.
void RecordingPainter::ClipRect(const TRect& r) {
    FState.clip = Intersect(
        FState.clip, Rect(r.Left + FState.dx, r.Top + FState.dy, r.Right + FState.dx, r.Bottom + FState.dy));
}

// Replaces the clip instead of intersecting, so it can also widen it; Restore brings the saved one
// back.
void RecordingPainter::SetClip(const TRect& r) {
    FState.clip = Rect(r.Left + FState.dx, r.Top + FState.dy, r.Right + FState.dx, r.Bottom + FState.dy);
}

// Takes the offset off again: a clip of 10,20,60,50 under an offset of (10, 20) is reported as
// 0,0,50,30.
TRect RecordingPainter::ClipBounds() const {
    const TRect& c = FState.clip;
    return Rect(c.Left - FState.dx, c.Top - FState.dy, c.Right - FState.dx, c.Bottom - FState.dy);
}

void RecordingPainter::Text(int x, int y, const std::string& text, const TFont&, bool) {
    calls.push_back("text " + std::to_string(x + FState.dx) + "," + std::to_string(y + FState.dy) + " " +
                    text);
}

void RecordingPainter::Bitmap(int x, int y, const TBitmap& bmp) {
    Record("bitmap", Bounds(x, y, bmp.Width(), bmp.Height()));
}

// Adds the offset but does not apply the clip, so drawing outside the clip is recorded as well.
// After Translate(4, 4), filling 0,0,100,50 gives "fill 4,4,104,54".
void RecordingPainter::Record(const char* what, const TRect& r) {
    calls.push_back(std::string(what) + " " + std::to_string(r.Left + FState.dx) + "," +
                    std::to_string(r.Top + FState.dy) + "," + std::to_string(r.Right + FState.dx) + "," +
                    std::to_string(r.Bottom + FState.dy));
}

} // namespace ui::test
