// Pictures, image lists, canvas drawing and the fonts, checked by pixels.
#include "ui/Exceptions.h"
#include "ui/Forms.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/Menus.h"
#include "ui/PaintBox.h"
#include "ui/Painter.h"
#include "ui/Panel.h"
#include "ui/Resources.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

using namespace ui;

namespace {
// A tiny BMP writer for palettised and true-colour test pictures (bottom-up rows).
std::vector<unsigned char> MakeBmp(int w, int h, int bits, const std::vector<std::uint32_t>& palette,
                                   const std::vector<std::uint32_t>& pixels /* index or 0xRRGGBB */) {
    int stride = ((w * bits + 31) / 32) * 4;
    int offset = 14 + 40 + int(palette.size()) * 4;
    std::vector<unsigned char> b(std::size_t(offset + stride * h), 0);
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b[at + std::size_t(i)] = (v >> (8 * i)) & 255;
    };
    b[0] = 'B', b[1] = 'M';
    put(2, std::uint32_t(b.size()), 4);
    put(10, std::uint32_t(offset), 4);
    put(14, 40, 4), put(18, std::uint32_t(w), 4), put(22, std::uint32_t(h), 4), put(26, 1, 2);
    put(28, std::uint32_t(bits), 2), put(46, std::uint32_t(palette.size()), 4);
    for (std::size_t i = 0; i < palette.size(); ++i)
        put(54 + i * 4, palette[i], 4);
    for (int y = 0; y < h; ++y) {
        std::size_t row = std::size_t(offset + (h - 1 - y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = pixels[std::size_t(y * w + x)];
            if (bits >= 24) {
                put(row + std::size_t(x * bits / 8), v, bits / 8);
            } else {
                int bit = x * bits;
                b[row + std::size_t(bit / 8)] |= (unsigned char)(v << (8 - bits - bit % 8));
            }
        }
    }
    return b;
}
} // namespace

TEST(Bitmaps, EveryDepthKeepsItsPaletteColours) {
    struct Case {
        int bits;
        std::vector<std::uint32_t> palette;
    } cases[] = {{1, {0xFFFFFF, 0xCC0000}},
                 {4,
                  {0x000000, 0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x102030, 0x405060, 0x708090,
                   0xA0B0C0, 0xD0E0F0, 0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F}},
                 {8, std::vector<std::uint32_t>(256, 0x00FF00)},
                 {24, {}},
                 {32, {}}};
    for (auto& c : cases) {
        int w = 5, h = 3;
        std::vector<std::uint32_t> px;
        for (int i = 0; i < w * h; ++i)
            px.push_back(c.palette.empty() ? std::uint32_t(0x010203 * i)
                                           : std::uint32_t(i % c.palette.size()));
        if (c.bits == 8) c.palette[7] = 0x123456, px[7] = 7;
        auto bytes = MakeBmp(w, h, c.bits, c.palette, px);
        TBitmap bmp;
        bmp.LoadFromStream(bytes.data(), bytes.size(), "test");
        ASSERT_EQ(bmp.Width(), w);
        EXPECT_EQ(bmp.BitCount(), c.bits);
        EXPECT_EQ(bmp.Palette(), c.palette);
        EXPECT_EQ(bmp.Monochrome(), c.bits == 1);
        bmp.SetMonochrome(false);
        for (int i = 0; i < w * h; ++i) {
            std::uint32_t rgb = c.palette.empty() ? px[std::size_t(i)] : c.palette[px[std::size_t(i)]];
            EXPECT_EQ(bmp.Pixel(i % w, i / w),
                      RGBColor(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)))
                << c.bits << " bits, pixel " << i;
        }
    }
}

TEST(Bitmaps, MissingResourceAndUnreadableFileNameThemselves) {
    TBitmap b;
    try {
        b.LoadFromResourceName("D00");
        FAIL();
    } catch (const EResNotFound& e) {
        EXPECT_NE(std::string(e.what()).find("D00"), std::string::npos);
    }
    try {
        b.LoadFromFile("no-such-dir/card01.bmp");
        FAIL();
    } catch (const EFOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-dir/card01.bmp"), std::string::npos);
    }
}

TEST(Bitmaps, ImageListKeepsCopiesAtItsSizeAndDrawsByIndex) {
    TImageList list(nullptr);
    list.SetWidth(4);
    list.SetHeight(2);
    TBitmap red(4, 2, clRed), blue(6, 3, clBlue);
    EXPECT_EQ(list.Add(red), 0);
    EXPECT_EQ(list.Add(blue), 1);
    red.SetPixel(0, 0, clLime); // the list kept its own copy
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Image(0).Pixel(0, 0), clRed);
    EXPECT_EQ(list.Image(1).Width(), 4);

    TForm form(Application);
    form.SetClientSize(20, 20);
    auto* box = new TPaintBox(&form);
    box->SetBounds(2, 3, 10, 10);
    box->SetParent(&form);
    box->OnPaint = [&](TObject*) {
        list.Draw(box->Canvas(), 0, 0, 1);
        list.Draw(box->Canvas(), 5, 5, 7); // no such picture: nothing
    };
    form.Show();
    auto shot = test::Render(&form);
    EXPECT_EQ(shot->Pixel(2, 3), clBlue);
    EXPECT_EQ(shot->Pixel(5, 4), clBlue);
    EXPECT_NE(shot->Pixel(6, 3), clBlue);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    form.Hide();
}

TEST(Canvas, RectangleFramesWithThePenFillsWithTheBrushAndEllipseStaysInside) {
    TForm form(Application);
    form.SetClientSize(60, 60);
    form.SetColor(clWhite);
    auto* box = new TPaintBox(&form);
    box->SetBounds(10, 10, 40, 40);
    box->SetParent(&form);
    box->OnPaint = [&](TObject*) {
        TCanvas& c = box->Canvas();
        c.Pen.Color = clBlack;
        c.Brush.Color = clYellow;
        c.Rectangle(0, 0, 20, 10);
        c.Brush.Color = clRed;
        c.Ellipse(0, 20, 4, 24);
    };
    auto shot = test::Render(&form);
    EXPECT_EQ(shot->Pixel(10, 10), clBlack);
    EXPECT_EQ(shot->Pixel(29, 19), clBlack);
    EXPECT_EQ(shot->Pixel(15, 15), clYellow);
    EXPECT_EQ(shot->Pixel(30, 15), clWhite); // right edge excluded
    int red = 0;
    for (int y = 30; y < 34; ++y)
        for (int x = 10; x < 14; ++x)
            red += shot->Pixel(x, y) == clRed;
    EXPECT_GT(red, 0); // the dot is filled with the brush inside its pen
    EXPECT_EQ(shot->Pixel(14, 31), clWhite);
    EXPECT_EQ(shot->Pixel(11, 34), clWhite);
}

TEST(Fonts, SansMapsToItsPixelHeightAndSymbolsHaveTheirOwnMetrics) {
    TFont sans;
    sans.Height = 11;
    EXPECT_NEAR(MeasureText(sans, "Osoituksia").cy, 11, 1);
    sans.Height = -32;
    EXPECT_GT(MeasureText(sans, "0").cy, 32);
    TFont sym;
    sym.Name = "Wingdings";
    sym.Height = 96;
    EXPECT_EQ(MeasureText(sym, "G"), (TSize{48, 96}));
    sym.Height = 48;
    TSize arrow = MeasureText(sym, "\xC3\xAF");
    EXPECT_EQ(arrow.cy, 48);
    EXPECT_LT(arrow.cx, 57);
    EXPECT_EQ(StripAccelerators("&Näytä"), "Näytä");
    EXPECT_EQ(AcceleratorOf("E&xit"), 'X');
    EXPECT_EQ(StripAccelerators("A&&B"), "A&B");
}

TEST(Fonts, TheDesignsSansIsTheFirstInstalledOfItsStandIns) {
    // Liberation Sans comes with the packages the developer script installs; unmapped, the name falls to
    // whatever the system picks, whose letters are wider.
    TFont design, standIn;
    standIn.Name = "Liberation Sans";
    for (int height : {11, -13})
        for (const char* text : {"Osoituksia", "Vaihtoja 0123456789"}) {
            design.Height = standIn.Height = height;
            EXPECT_EQ(MeasureText(design, text), MeasureText(standIn, text)) << text << " at " << height;
        }
}

TEST(Fonts, ACellHeightGivesThePixelSizeTheFontMeasuresAt100Pixels) {
    // The mapping measures a font loaded at another size; measured there, ascent and descent differ in the
    // third digit, enough to move some heights by a pixel.
    for (const char* name : {"", "Liberation Sans", "DejaVu Sans", "DejaVu Serif", "Liberation Mono"})
        for (TFontStyles style : {TFontStyles(0), TFontStyles(fsBold), TFontStyles(fsItalic)})
            for (int height = 1; height <= 150; ++height) {
                TFont tf;
                tf.Name = name;
                tf.Height = height;
                tf.Style = style;
                const test::FontSizing f = test::SizingOf(tf);
                const int expected = std::max(1, int(std::lround(height / (f.cellAt100 / 100))));
                EXPECT_EQ(f.pixelSize, expected) << name << " style " << style << " at " << height;
            }
}

TEST(Fonts, PointerMarksCarriedDrawnAheadAreAsDrawnNow) {
    TFont f;
    f.Name = "Wingdings";
    f.Height = 96;
    for (TColor colour : {clRed, clYellow})
        for (int ratio : {1, 2}) {
            f.Color = colour;
            EXPECT_EQ(test::PrebuiltGlyphDifference(U'G', f, ratio), 0) << colour << " at " << ratio;
        }
}

namespace {
// A pointing hand of the symbol font on a green form of the size given.
TLabel* PointerMark(TForm& form, int width, int height, TColor colour) {
    form.SetClientSize(width, height);
    form.SetColor(clGreen);
    auto* mark = new TLabel(&form);
    TFont f;
    f.Name = "Wingdings";
    f.Height = 96;
    f.Color = colour;
    mark->SetFont(f);
    mark->SetTransparent(true);
    mark->SetCaption("G");
    mark->SetParent(&form);
    return mark;
}
} // namespace

TEST(Fonts, HandGlyphDrawsInTheFontColourWithinItsBox) {
    TForm form(Application);
    TLabel* l = PointerMark(form, 100, 120, clRed);
    l->SetLeft(10);
    EXPECT_EQ(l->Width(), 48);
    EXPECT_EQ(l->Height(), 96);
    auto shot = test::Render(&form);
    int red = 0, outside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 100; ++x) {
            bool in = x >= 10 && x < 58 && y < 96;
            if (shot->Pixel(x, y) == clRed) (in ? red : outside)++;
        }
    EXPECT_GT(red, 800);
    EXPECT_EQ(outside, 0);
}

TEST(Bitmaps, CopiesOfOneResourceStayIndependentAndKeepTheirSharperTwin) {
    TBitmap a, b;
    a.LoadFromResourceName("H07");
    b.LoadFromResourceName("H07");
    a.SetMonochrome(false);
    b.SetMonochrome(false);
    TColor before = b.Pixel(35, 48);
    TBitmap c = a;
    c.SetPixel(35, 48, before == clLime ? clBlue : clLime);
    EXPECT_EQ(a.Pixel(35, 48), before); // drawing on a copy changes only the copy
    EXPECT_EQ(b.Pixel(35, 48), before);
    EXPECT_NE(c.Pixel(35, 48), before);
    ASSERT_NE(a.HiRes(), nullptr);
    EXPECT_EQ(a.HiRes()->Width(), 142);
    TImageList list(nullptr);
    list.SetWidth(71);
    list.SetHeight(96);
    list.Add(a);
    ASSERT_NE(list.Image(0).HiRes(), nullptr);
    EXPECT_EQ(list.Image(0).HiRes()->Height(), 192);
    TBitmap plain(4, 4, clRed);
    EXPECT_EQ(plain.HiRes(), nullptr);
}

// On a surface of two device pixels per point a picture's sharper twin is copied pixel for pixel, also when
// the window is drawn into a picture of that density (as a screenshot is).
TEST(Bitmaps, ASharperTwinIsDrawnPixelForPixelOnADoubleDensitySurface) {
    TBitmap plain(2, 2, clRed);
    auto twin = std::make_shared<TBitmap>(4, 4, clRed);
    twin->SetPixel(1, 0, clBlue); // a detail only the twin has
    plain.SetHiRes(twin);
    TForm form(Application);
    form.SetClientSize(20, 20);
    auto* box = new TPaintBox(&form);
    box->SetBounds(3, 2, 10, 10);
    box->SetParent(&form);
    box->OnPaint = [&](TObject*) { box->Canvas().Draw(1, 1, plain); };
    form.Show();
    const auto shot = test::RenderWindow(&form, 2);
    // The picture's corner at (4, 3) in points is (8, 6) in device pixels.
    EXPECT_EQ(shot->Pixel(8, 6), clRed);
    EXPECT_EQ(shot->Pixel(9, 6), clBlue);
    EXPECT_EQ(shot->Pixel(10, 6), clRed);
    EXPECT_EQ(shot->Pixel(11, 9), clRed);
    EXPECT_NE(shot->Pixel(12, 6), clRed);
    form.Hide();
}

// A pointer mark drawn into a picture of two device pixels per point is drawn at that density: enlarged
// from one pixel per point, every two by two block of it would be one colour.
TEST(Fonts, APointerMarkOnADoubleDensitySurfaceIsDrawnAtThatDensity) {
    TForm form(Application);
    PointerMark(form, 60, 100, clYellow);
    form.Show();
    const auto shot = test::RenderWindow(&form, 2);
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < shot->Height(); y += 2)
        for (int x = 0; x + 1 < shot->Width(); x += 2) {
            const TColor c = shot->Pixel(x, y);
            mixedBlocks +=
                shot->Pixel(x + 1, y) != c || shot->Pixel(x, y + 1) != c || shot->Pixel(x + 1, y + 1) != c;
        }
    EXPECT_GT(mixedBlocks, 100);
    form.Hide();
}

// The menu bar is drawn once per title and state and then copied: a title that changes state must be drawn
// anew, and one that changes back must look as it did.
TEST(MenuBar, ATitleIsDrawnAnewWhenItsStateChanges) {
    TForm form(Application);
    form.SetClientSize(200, 40);
    auto* menu = new TMainMenu(&form);
    auto* file = new TMenuItem(&form);
    file->SetCaption("&File");
    file->Add(new TMenuItem(&form));
    menu->Items()->Add(file);
    form.SetMenu(menu);
    form.Show();
    auto bar = [&] {
        const auto shot = test::RenderWindow(&form, 1);
        std::vector<TColor> row;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                row.push_back(shot->Pixel(x, y));
        return row;
    };
    const auto enabled = bar();
    file->SetEnabled(false);
    test::Settle(50);
    EXPECT_NE(bar(), enabled);
    file->SetEnabled(true);
    test::Settle(50);
    EXPECT_EQ(bar(), enabled);
    form.Hide();
}
