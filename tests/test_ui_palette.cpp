// The design's system colours follow the desktop's palette; its fixed colours never do.
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/SystemColors.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ui;

namespace {
// Weighted brightness from 0 to 255; (42, 46, 50) gives about 45.3. It reads the channels
// directly, so a system colour has to go through ColorToRGB first.
double Luma(TColor c) {
    return 0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c);
}

// A dark desktop's colours, as a dark theme sets them.
const test::DesktopColors kDark{RGBColor(42, 46, 50),    RGBColor(239, 240, 241), RGBColor(49, 54, 59),
                                RGBColor(232, 233, 234), RGBColor(98, 108, 118),  RGBColor(24, 27, 29),
                                RGBColor(70, 80, 90)};

// The desktop colours outlast a single test, so they are put back to stock after each one, also
// when an assertion has ended it early.
struct Palette : ::testing::Test {
    void TearDown() override { test::SetDesktopColors(nullptr); }
};

// The strongest difference in brightness from `face` of any pixel in r.
double Contrast(const TBitmap& b, TRect r, TColor face) {
    // An empty rectangle gives 0. Right and Bottom are exclusive, and differences count alike
    // whether a pixel is lighter or darker than the face.
    double most = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            most = std::max(most, std::abs(Luma(b.Pixel(x, y)) - Luma(face)));
    return most;
}
} // namespace

TEST_F(Palette, SystemColoursTakeTheDesktopsValuesAndFixedOnesStay) {
    struct Case {
        TColor c, stock, dark;
    } cases[] = {
        {clBtnFace, 0xF0F0F0, kDark.button},
        {clBtnText, clBlack, kDark.buttonText},
        {clWindowText, clBlack, kDark.windowText},
        {clGrayText, clGray, kDark.disabledText},
        {clBtnHighlight, clWhite, kDark.light},
        {clBtnShadow, 0xA0A0A0, kDark.dark},
        {clGreen, clGreen, clGreen},
        {40704, 40704, 40704},
        {clAqua, clAqua, clAqua},
        {clRed, clRed, clRed},
        {clYellow, clYellow, clYellow},
        {clBlack, clBlack, clBlack},
    };
    // Qt's stock palette is a desktop that sets no colours: the classic values, as the game always drew.
    for (const Case& c : cases)
        EXPECT_EQ(ColorToRGB(c.c), c.stock) << std::hex << c.c;
    // The same constants must now resolve to the dark column, where the fixed colours repeat their
    // stock values. The last pass shows that going back to nullptr leaves nothing of the dark
    // values behind.
    test::SetDesktopColors(&kDark);
    for (const Case& c : cases)
        EXPECT_EQ(ColorToRGB(c.c), c.dark) << std::hex << c.c;
    test::SetDesktopColors(nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(ColorToRGB(c.c), c.stock) << std::hex << c.c;
}

TEST_F(Palette, GreyTextStandsOutLessThanButtonTextEvenWhenThePaletteSaysOtherwise) {
    test::DesktopColors odd = kDark;
    // White has the highest possible brightness, 255, so the palette's own order of the two text
    // colours cannot simply be passed on.
    odd.disabledText = clWhite; // brighter than the enabled text
    test::SetDesktopColors(&odd);
    // Read after the palette is set, because ColorToRGB answers for the desktop colours in force
    // at the time of the call.
    const double face = Luma(ColorToRGB(clBtnFace));
    EXPECT_LT(std::abs(Luma(ColorToRGB(clGrayText)) - face), std::abs(Luma(ColorToRGB(clBtnText)) - face));
}

TEST_F(Palette, OnADarkDesktopTheLitArrowIsTheMostVisibleAndTextOnFixedColoursStaysDark) {
    auto* form = new TForm(Application);
    form->SetClientSize(300, 200);
    TFont arrows;
    arrows.Name = "Wingdings";
    arrows.Height = 48;
    auto button = [&](int left, const char* caption, bool enabled) {
        auto* b = new TButton(form);
        b->SetParent(form);
        b->SetBounds(left, 8, 57, 49);
        b->SetFont(arrows);
        b->SetCaption(caption);
        b->SetEnabled(enabled);
    };
    button(8, "\xC3\xAF", true);   // left arrow, lit
    button(72, "\xC3\xB0", false); // right arrow, unlit
    auto* table = new TPanel(form);
    table->SetParent(form);
    table->SetBounds(0, 100, 300, 100);
    table->SetColor(40704);
    auto* label = new TLabel(form);
    label->SetParent(table);
    label->SetBounds(8, 8, 100, 20);
    label->SetCaption("Osoituksia");
    form->Show();
    // The cast gives both list entries one type, which the braced list needs. The form is already
    // shown and is rendered again for each desktop, so existing controls have to pick up the
    // change.
    for (const test::DesktopColors* desktop : {static_cast<const test::DesktopColors*>(nullptr), &kDark}) {
        test::SetDesktopColors(desktop);
        auto shot = test::Render(form);
        const TColor face = ColorToRGB(clBtnFace);
        // The button is 57 by 49; leaving out 4 pixels on every side gives 49 by 41, so its frame
        // does not count as contrast of the arrow.
        const double lit = Contrast(*shot, Bounds(8 + 4, 8 + 4, 49, 41), face);
        const double unlit = Contrast(*shot, Bounds(72 + 4, 8 + 4, 49, 41), face);
        // Being merely brighter is not enough: the lit arrow must lead by more than 40 on the 0 to
        // 255 scale.
        EXPECT_GT(lit, unlit + 40) << (desktop ? "dark: " : "stock: ") << lit << " against " << unlit;
        // The label's letters on the fixed green are as dark as on any desktop.
        int darkest = 255 * 3;
        // The label sits at (8, 8) in a panel whose top is at 100, so in the form it covers rows
        // 108 to 127 and columns 8 to 107.
        for (int y = 108; y < 128; ++y)
            for (int x = 8; x < 108; ++x) {
                TColor c = shot->Pixel(x, y);
                darkest = std::min(darkest, GetRValue(c) + GetGValue(c) + GetBValue(c));
            }
        // The sum of three channels runs up to 765. The panel's own colour sums to 159, so the
        // background alone cannot pass; some letter pixel has to be nearly black.
        EXPECT_LT(darkest, 60) << (desktop ? "dark" : "stock");
    }
    delete form;
}
