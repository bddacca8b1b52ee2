#pragma once
// A platform with no display: windows that only record what the layer asks of them, text of a fixed
// width, the manual clock, no event loop. The layer's own rules are tested on it without Qt.
#include "ui/FormBackend.h"
#include "ui/Painter.h"
#include "ui/Platform.h"

#include <string>
#include <vector>

namespace ui::test {

class FakeFormBackend : public FormBackend {
  public:
    FakeFormBackend() = default;

    std::vector<TRect> invalidated; // client rectangles, in order
    TPoint origin;                  // the client area's top-left on the screen

    void SetCaption(const std::string&) override {}
    void SetClientSize(int, int) override {}
    void MoveTo(int x, int y) override { origin = {x, y}; }
    void CenterOnScreen() override {}
    TPoint ClientScreenOrigin() const override { return origin; }
    void SetShown(bool) override {}
    void Invalidate(const TRect& r) override { invalidated.push_back(r); }
    void MenuChanged() override {}
    void SetContentExtent(int, int) override {}
    int RunModalLoop() override { return 0; } // no loop: the caller's modal result stands as it is
    void EndModalLoop() override {}
    void Activate() override {}
    std::unique_ptr<TBitmap> Render() override;
};

class FakePlatform : public Platform {
  public:
    static constexpr int CharWidth = 6, LineHeight = 13;

    std::unique_ptr<FormBackend> CreateFormBackend(TForm* form) override;
    std::unique_ptr<Clock> CreateRealClock() override;
    void RunLoop() override {}
    void QuitLoop() override {}
    void ShowError(const std::string&, const std::string&) override {}
    std::string Translate(const char*, const char* text, const char*) override { return text; }
    bool LoadTranslations(std::span<const Translation>, const std::string&) override { return false; }
    TRect WindowBounds(const TForm& form) override;
    // One screen of a fixed size, whatever the form.
    TRect WorkArea(const TForm&) override { return Bounds(0, 0, 1280, 1024); }
    TSize MeasureText(const TFont& font, const std::string& text) override;
    DecodedPicture DecodeBmp(std::span<const unsigned char> bytes, const std::string& what) override;
    DecodedPicture ReadBmpHeader(std::span<const unsigned char> bytes, const std::string& what) override {
        return DecodeBmp(bytes, what);
    }
    void AccessibleChanged(const TControl*) override {}
    void AccessibleChildrenChanged(const TControl*) override {}
    void AccessibleFocusMoved(const TControl*) override {}
    void AccessibleForget(const TControl*) override {}
    void AccessibleAnnounce(const TForm&, const std::string&) override {}
};

FakeFormBackend& FakeBackendOf(TForm* form);

// Records what is drawn, one line a call: "fill 0,0,100,50", "text 4,4 Caption", "button 0,0,75,25".
// Coordinates are the form's client coordinates.
class RecordingPainter : public Painter {
  public:
    std::vector<std::string> calls;

    void Save() override;
    void Restore() override;
    void Translate(int dx, int dy) override { FState.dx += dx, FState.dy += dy; }
    void ClipRect(const TRect& r) override;
    void SetClip(const TRect& r) override;
    TRect ClipBounds() const override;
    void Rectangle(const TRect& r, const TPen&, const TBrush&) override { Record("rectangle", r); }
    void Ellipse(const TRect& r, const TPen&, const TBrush&) override { Record("ellipse", r); }
    void FillRect(const TRect& r, TColor) override { Record("fill", r); }
    void Line(int x1, int y1, int x2, int y2, TColor) override { Record("line", Rect(x1, y1, x2, y2)); }
    void Text(int x, int y, const std::string& text, const TFont&, bool) override;
    void Bitmap(int x, int y, const TBitmap& bmp) override;
    void Button(const TRect& r, const ButtonLook&) override { Record("button", r); }

  private:
    void Record(const char* what, const TRect& r);
    struct State {
        int dx = 0, dy = 0;
        TRect clip = Rect(-100000, -100000, 100000, 100000); // form coordinates
    };
    State FState;
    std::vector<State> FSaved;
};

} // namespace ui::test
