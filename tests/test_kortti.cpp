// Cards: construction with one load, setters and their guards, picture names, painting, failures.
#include "cards/Kortti.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"
#include "ui/Resources.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives the picture a card is expected to show. Monochrome is switched off, as the loading test at
// the end does with its own bitmaps, so both sides of a comparison are held in the same form.
ui::TBitmap Resource(const std::string& name) {
    ui::TBitmap b;
    b.LoadFromResourceName(name);
    b.SetMonochrome(false);
    return b;
}

// The sizes are compared first, so the loop never asks for a pixel outside either picture. The
// first pixel that differs, taken row by row, ends the comparison and is named in the message, so
// a failed EXPECT_TRUE says where the pictures part.
testing::AssertionResult SamePicture(const ui::TBitmap& got, const ui::TBitmap& want) {
    if (got.Width() != want.Width() || got.Height() != want.Height())
        return testing::AssertionFailure() << "size " << got.Width() << "x" << got.Height() << ", want "
                                           << want.Width() << "x" << want.Height();
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x)
            if (got.Pixel(x, y) != want.Pixel(x, y))
                return testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                   << got.Pixel(x, y) << ", want " << want.Pixel(x, y);
    return testing::AssertionSuccess();
}

// The part of a rendered form covered by a control, to compare with a picture.
ui::TBitmap Cut(const ui::TBitmap& shot, const ui::TControl* c) {
    // The rendered picture is in form coordinates, so each pixel of the control is looked up at
    // its own position plus this origin.
    ui::TPoint o = ui::test::OnForm(c);
    ui::TBitmap out(c->Width(), c->Height());
    for (int y = 0; y < c->Height(); ++y)
        for (int x = 0; x < c->Width(); ++x)
            out.SetPixel(x, y, shot.Pixel(o.X + x, o.Y + y));
    return out;
}

// A solid 24-bit picture file.
void WriteBmp(const fs::path& p, int w, int h, ui::TColor c) {
    // Each row of a BMP is padded to a multiple of four bytes. A width of 5 needs 15 bytes and
    // takes 16, so a 5 by 4 picture makes a file of 54 + 16 * 4 = 118 bytes.
    const std::uint32_t row = (std::uint32_t(w) * 3 + 3) / 4 * 4, size = 54 + row * std::uint32_t(h);
    std::vector<unsigned char> d(size, 0);
    // Writes the low n bytes of v from offset at, least significant byte first, as BMP headers
    // need whatever the byte order of the machine.
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            d[at + std::size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    d[0] = 'B', d[1] = 'M';
    // Only the header fields that are not zero are written: file size, pixel offset, header size,
    // width and height here, planes and bits per pixel below. The others keep the zeros the vector
    // was filled with, among them the compression field, where zero means plain pixels.
    put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, std::uint32_t(w), 4),
        put(22, std::uint32_t(h), 4);
    put(26, 1, 2), put(28, 24, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A positive height means that the file stores its bottom row first. The rows are not
            // turned round here, which makes no difference as long as the picture has a single
            // colour.
            std::size_t at = 54 + std::size_t(y) * row + std::size_t(x) * 3;
            // The bytes of a pixel go blue, green, red.
            d[at] = static_cast<unsigned char>(ui::GetBValue(c));
            d[at + 1] = static_cast<unsigned char>(ui::GetGValue(c));
            d[at + 2] = static_cast<unsigned char>(ui::GetRValue(c));
        }
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when a test loads it.
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(d.data()), std::streamsize(d.size()));
}

// Records every picture name a load asks for; built the way a further subclass must be.
class LoggingCard : public TPeliKortti {
  public:
    // The tag makes the base constructor leave the loading to this one. While a base constructor
    // runs, virtual calls do not reach the derived class, so a load made there would pass by the
    // LoadBmp below. In this body both the override and the loads vector are ready.
    LoggingCard(ui::TComponent* owner, int i, TMaa maa) : TPeliKortti(owner, i, maa, TLataaMyohemmin{}) {
        Lataa();
    }
    void LoadBmp(ui::TBitmap& bmp, const std::string& name) override {
        // The name is noted before the load is tried, so a name whose load throws is in the list
        // as well.
        loads.push_back(name);
        TPeliKortti::LoadBmp(bmp, name);
    }
    std::vector<std::string> loads;
};

struct Cards : testing::Test {
    // Starts as null because TearDown runs even when the assertion in SetUp stops it before a form
    // is made, and deleting null does nothing. Most tests make their cards with this form as owner
    // and do not delete them themselves.
    ui::TForm* form = nullptr;
    void SetUp() override {
        ASSERT_NE(ui::FindResource("KTAUSTA"), nullptr) << "card pictures are not built in";
        form = new ui::TForm(ui::Application);
        form->SetClientSize(300, 200);
    }
    void TearDown() override { delete form; }
};

// Picture files in a directory of their own, which is also the working directory.
struct FileCards : Cards {
    fs::path dir, before;
    // A failed assertion in Cards::SetUp leaves only that function, so the lines after the call
    // still run, and before and dir are set by the time TearDown uses them.
    void SetUp() override {
        Cards::SetUp();
        before = fs::current_path();
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("vorttula_kortti_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The plain picture card asks for bare file names such as card01.bmp, which are looked up
        // in the working directory.
        fs::current_path(dir);
    }
    void TearDown() override {
        // The form goes first, then the old working directory is restored, and only then is the
        // directory removed. Otherwise the process would be left in a directory that no longer
        // exists, and the current_path() call of the next SetUp would fail.
        Cards::TearDown();
        fs::current_path(before);
        fs::remove_all(dir);
    }
};

} // namespace

TEST_F(Cards, PlayingCardIsBuiltHiddenWithBackAndFaceFromResources) {
    auto* k = new TPeliKortti(form, 7, Hertta);
    EXPECT_EQ(k->Nakyy(), Piilossa);
    EXPECT_FALSE(k->Visible());
    EXPECT_EQ(k->Parent(), nullptr);
    EXPECT_EQ(k->Width(), 71);
    EXPECT_EQ(k->Height(), 96);
    EXPECT_EQ(k->Arvo(), 7);
    EXPECT_EQ(k->Maa(), Hertta);
    EXPECT_EQ(k->Tausta(), "ktausta");
    EXPECT_EQ(k->SortValue(), 19);
    // Image 0 is the back and image 1 the face. The card asks for its back as "ktausta" and gets
    // the KTAUSTA resource, so the case of a resource name does not matter.
    const ui::TImageList& list = k->ImageList();
    EXPECT_EQ(list.Width(), 71);
    EXPECT_EQ(list.Height(), 96);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_TRUE(SamePicture(list.Image(0), Resource("KTAUSTA")));
    // H07 is a two-colour picture: its pips must stay red, not turn black.
    EXPECT_TRUE(SamePicture(list.Image(1), Resource("H07")));

    // With no value or suit given, the card is the ace of Ruutu, whose face is D01.
    auto* ace = new TPeliKortti(form);
    EXPECT_EQ(ace->Arvo(), 1);
    EXPECT_EQ(ace->Maa(), Ruutu);
    EXPECT_TRUE(SamePicture(ace->ImageList().Image(1), Resource("D01")));
    // Every back draws alike, so the screen is sent one picture for all of them, not one each.
    EXPECT_EQ(ace->ImageList().Image(0).Version(), list.Image(0).Version());
    // Two different faces must not share a version, or they would count as one and the same
    // picture.
    EXPECT_NE(ace->ImageList().Image(1).Version(), list.Image(1).Version());
}

// A load asks for the back first and the face second, so each reload adds two names to the log,
// even when only the face has changed.
TEST_F(Cards, ConstructionLoadsOnceAndSettersReloadOnlyOnRealChange) {
    auto* k = new LoggingCard(form, 12, Hertta);
    EXPECT_EQ(k->loads, (std::vector<std::string>{"ktausta", "h12"}));

    struct Case {
        const char* what;
        std::function<void(TPeliKortti&)> change;
        std::vector<std::string> loads;
        int arvo;
        TMaa maa;
    };
    const std::vector<std::string> none;
    // The rows run in order on one card, so each expected value and suit builds on the row before.
    // Values outside 1 to 13 and values or suits the card already has are ignored without a load.
    // The back has no such guard: setting the same name again loads both pictures.
    const Case cases[] = {
        {"value 0", [](TPeliKortti& c) { c.SetArvo(0); }, none, 12, Hertta},
        {"value 14", [](TPeliKortti& c) { c.SetArvo(14); }, none, 12, Hertta},
        {"same value", [](TPeliKortti& c) { c.SetArvo(12); }, none, 12, Hertta},
        {"queen to king", [](TPeliKortti& c) { c.SetArvo(13); }, {"ktausta", "h13"}, 13, Hertta},
        {"same suit", [](TPeliKortti& c) { c.SetMaa(Hertta); }, none, 13, Hertta},
        {"to spades", [](TPeliKortti& c) { c.SetMaa(Pata); }, {"ktausta", "s13"}, 13, Pata},
        {"same back", [](TPeliKortti& c) { c.SetTausta("ktausta"); }, {"ktausta", "s13"}, 13, Pata},
        {"back to ace", [](TPeliKortti& c) { c.SetArvo(1); }, {"ktausta", "s01"}, 1, Pata},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied before each change, so a row sees only the names its own change asked for.
        k->loads.clear();
        c.change(*k);
        EXPECT_EQ(k->loads, c.loads);
        EXPECT_EQ(k->Arvo(), c.arvo);
        EXPECT_EQ(k->Maa(), c.maa);
    }
    // After all those reloads there are still two images, so a reload replaces the list and does
    // not add to it.
    ASSERT_EQ(k->ImageList().Count(), 2);
    EXPECT_TRUE(SamePicture(k->ImageList().Image(1), Resource("S01")));
}

TEST_F(Cards, FaceStateChangesShowHideAndReportOnce) {
    auto* k = new TPeliKortti(form, 3, Risti);
    // Collects the sender and the new state of each OnFlip call, so that a missing, a doubled and
    // a wrong report can be told apart.
    std::vector<std::pair<ui::TObject*, TNakyy>> flips;
    k->OnFlip = [&](ui::TObject* s, TNakyy n) { flips.emplace_back(s, n); };
    struct Step {
        TNakyy to;
        bool visible;
        bool reported;
    };
    // The card starts out hidden, so the first step is a real change. Each repeated state must
    // leave the card as it is and report nothing.
    for (const Step& s : {Step{Selka, true, true}, Step{Selka, true, false}, Step{Kuva, true, true},
                          Step{Piilossa, false, true}, Step{Piilossa, false, false}}) {
        SCOPED_TRACE(int(s.to));
        flips.clear();
        k->SetNakyy(s.to);
        EXPECT_EQ(k->Nakyy(), s.to);
        EXPECT_EQ(k->Visible(), s.visible);
        if (s.reported)
            EXPECT_EQ(flips, (decltype(flips){{k, s.to}}));
        else
            EXPECT_TRUE(flips.empty());
    }
}

TEST_F(Cards, UnchangedFaceStateRequestsNoRepaint) {
    // A TKortti is used because it calls OnPaint when it draws; the picture card in the next test
    // never does, so it could not be counted this way.
    auto* k = new TKortti(form);
    k->SetParent(form);
    form->Show();
    int paints = 0;
    k->OnPaint = [&](ui::TObject*) { ++paints; };
    k->SetNakyy(Kuva);
    ui::test::Flush();
    // Shows first that a real change reaches the counter. Without this the zero at the end would
    // also come out if nothing were ever painted.
    ASSERT_GT(paints, 0) << "a changed face state must repaint";
    paints = 0;
    k->SetNakyy(Kuva);
    ui::test::Flush();
    EXPECT_EQ(paints, 0);
}

TEST_F(Cards, PictureCardPaintsBackOrFaceFromItsListOnly) {
    auto* k = new TPeliKortti(form, 10, Ruutu);
    k->SetParent(form);
    // A place away from the form's corner, so the right picture in the wrong spot would fail as
    // well.
    k->SetBounds(20, 30, k->Width(), k->Height());
    int paints = 0;
    // This handler must never run, since a picture card draws from its image list alone.
    k->OnPaint = [&](ui::TObject*) { ++paints; };
    k->SetNakyy(Selka);
    EXPECT_TRUE(SamePicture(Cut(*ui::test::Render(form), k), Resource("KTAUSTA")));
    k->SetNakyy(Kuva);
    EXPECT_TRUE(SamePicture(Cut(*ui::test::Render(form), k), Resource("D10")));
    EXPECT_EQ(paints, 0);
}

TEST_F(Cards, PlainCardDrawsFilledFrameAndValueCentredFaceUp) {
    auto* k = new TKortti(form);
    EXPECT_EQ(k->Width(), 50);
    EXPECT_EQ(k->Height(), 100);
    EXPECT_EQ(k->Arvo(), 1);
    EXPECT_EQ(k->Nakyy(), Piilossa);
    EXPECT_FALSE(k->Visible());
    k->SetParent(form);
    k->SetBounds(10, 10, 50, 100);
    k->SetColor(ui::clAqua);
    int paints = 0;
    // Whatever the paint handler draws comes before the frame and is covered by it.
    k->OnPaint = [&](ui::TObject*) {
        ++paints;
        k->Canvas().Brush.Color = ui::clRed;
        k->Canvas().FillRect(ui::Rect(0, 0, 50, 100));
    };
    // The place of the text is worked out from the card's own font and not from fixed numbers, so
    // the test holds for whatever font the platform supplies. A text 16 wide and 30 high, for
    // example, would have its corner at 17, 35.
    ui::TCanvas measure;
    measure.Font = k->Font();
    const ui::TSize ext = measure.TextExtent("1");
    const ui::TRect text = ui::Bounds((50 - ext.cx) / 2, (100 - ext.cy) / 2, ext.cx, ext.cy);

    for (TNakyy n : {Selka, Kuva}) {
        SCOPED_TRACE(int(n));
        k->SetNakyy(n);
        // Cleared after the state change, so only the painting done by the render below is
        // counted.
        paints = 0;
        ui::TBitmap shot = Cut(*ui::test::Render(form), k);
        EXPECT_EQ(paints, 1);
        int inked = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 50; ++x) {
                // The frame is one pixel wide along all four edges of the 50 by 100 card.
                bool frame = x == 0 || y == 0 || x == 49 || y == 99;
                ui::TColor p = shot.Pixel(x, y);
                if (frame) {
                    ASSERT_EQ(p, ui::clBlack) << x << "," << y;
                } else if (p != ui::clAqua) {
                    // Inside the frame a pixel that is not aqua is allowed only face up and within
                    // the text's box. Red left over from the paint handler would therefore fail
                    // anywhere outside that box, and with the back up it would fail everywhere.
                    ASSERT_TRUE(n == Kuva && text.Contains({x, y})) << "ink at " << x << "," << y;
                    ++inked;
                }
            }
        // The loop above would also accept a face with no number on it, so some ink has to be
        // found.
        if (n == Kuva) {
            EXPECT_GT(inked, 0);
        }
    }

    // A plain card takes any value, as it has no picture to find; the range guard seen above
    // belongs to the playing card. The sort value simply follows.
    k->SetArvo(-5);
    EXPECT_EQ(k->Arvo(), -5);
    EXPECT_EQ(k->SortValue(), -5);
}

TEST_F(Cards, PictureNamesFollowSuitAndValue) {
    struct Case {
        int arvo;
        TMaa maa;
        const char* name;
    };
    // The name is the letter of the suit and the value in two digits, so 4 of Hertta gives h04 and
    // 10 of Risti gives c10.
    for (const Case& c :
         {Case{4, Hertta, "h04"}, Case{13, Pata, "s13"}, Case{1, Ruutu, "d01"}, Case{10, Risti, "c10"}}) {
        // This card has no owner and lives on the stack, so it is gone again at the end of each
        // round.
        TPeliKortti k(nullptr, c.arvo, c.maa);
        EXPECT_EQ(k.Tiedosto(), c.name);
    }
}

TEST_F(Cards, MissingPictureFailsConstructionAndLeavesNoCard) {
    struct Case {
        int arvo;
        TMaa maa;
        const char* missing;
    };
    const int before = form->ComponentCount();
    // The constructor does not apply the range guard of SetArvo, so 0 and 14 get as far as asking
    // for pictures that do not exist.
    for (const Case& c : {Case{0, Ruutu, "D00"}, Case{14, Hertta, "H14"}}) {
        // Caught by hand and not with EXPECT_THROW, because the message must also name the missing
        // picture.
        try {
            new TPeliKortti(form, c.arvo, c.maa);
            ADD_FAILURE() << c.missing << " was found";
        } catch (const ui::EResNotFound& e) {
            EXPECT_NE(std::string(e.what()).find(c.missing), std::string::npos) << e.what();
        }
        // The card must have left its owner's list by the time the exception arrives, or the form
        // would keep a pointer to a card that was never finished.
        EXPECT_EQ(form->ComponentCount(), before);
    }

    // A failed reload keeps the new name and whatever was loaded before the failure.
    auto* k = new TPeliKortti(form, 2, Pata);
    EXPECT_THROW(k->SetTausta("EIOLE"), ui::EResNotFound);
    EXPECT_EQ(k->Tausta(), "EIOLE");
    // The back is loaded first and is what failed here, so the list holds neither picture.
    EXPECT_EQ(k->ImageList().Count(), 0);
}

TEST_F(FileCards, PlainPictureCardLoadsNumberedFilesFromWorkingDirectory) {
    WriteBmp("ktausta.bmp", 20, 30, ui::clBlue);
    WriteBmp("card01.bmp", 20, 30, ui::clGreen);
    WriteBmp("card12.bmp", 20, 30, ui::clFuchsia);

    auto* k = new TKuvaKortti(form);
    EXPECT_EQ(k->Tausta(), "ktausta.bmp");
    EXPECT_EQ(k->Tiedosto(), "card01.bmp");
    // The card takes its size from the pictures, here 20 by 30.
    EXPECT_EQ(k->Width(), 20);
    EXPECT_EQ(k->Height(), 30);
    ASSERT_EQ(k->ImageList().Count(), 2);
    EXPECT_TRUE(SamePicture(k->ImageList().Image(0), ui::TBitmap(20, 30, ui::clBlue)));
    EXPECT_TRUE(SamePicture(k->ImageList().Image(1), ui::TBitmap(20, 30, ui::clGreen)));

    k->SetArvo(12);
    EXPECT_EQ(k->Tiedosto(), "card12.bmp");
    EXPECT_TRUE(SamePicture(k->ImageList().Image(1), ui::TBitmap(20, 30, ui::clFuchsia)));

    // A failed reload keeps the new value and the back that was loaded before the failure.
    EXPECT_THROW(k->SetArvo(13), ui::EFOpenError);
    EXPECT_EQ(k->Arvo(), 13);
    // Only the face failed this time. The back had already been loaded, so one image remains.
    ASSERT_EQ(k->ImageList().Count(), 1);
    EXPECT_TRUE(SamePicture(k->ImageList().Image(0), ui::TBitmap(20, 30, ui::clBlue)));

    // Without its files a plain picture card cannot be made, and none is left behind.
    const int before = form->ComponentCount();
    // The back's file stays, so the constructor gets through half of its load before it fails.
    fs::remove("card01.bmp");
    EXPECT_THROW(new TKuvaKortti(form), ui::EFOpenError);
    EXPECT_EQ(form->ComponentCount(), before);
}

TEST_F(FileCards, LoadBmpTellsFilesFromResourcesByName) {
    WriteBmp("Back.Bmp", 5, 4, ui::clRed);
    WriteBmp("x.bmp.old", 3, 7, ui::clYellow);
    auto* k = new TPeliKortti(form, 5, Risti);
    struct Case {
        std::string name;
        ui::TBitmap want;
    };
    // A name with .bmp in it is a file, whatever the case of the letters and whatever follows, and
    // a full path works as well. A name without it is looked up among the resources.
    const Case cases[] = {
        {"Back.Bmp", ui::TBitmap(5, 4, ui::clRed)},
        {"x.bmp.old", ui::TBitmap(3, 7, ui::clYellow)},
        {(dir / "x.bmp.old").string(), ui::TBitmap(3, 7, ui::clYellow)},
        {"d01", Resource("D01")},
        {"ktausta", Resource("KTAUSTA")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bitmap for each name, so a load that did nothing could not pass with the picture
        // of the row before.
        ui::TBitmap b;
        k->LoadBmp(b, c.name);
        b.SetMonochrome(false);
        EXPECT_TRUE(SamePicture(b, c.want));
    }
    ui::TBitmap b;
    EXPECT_THROW(k->LoadBmp(b, "back.bmp"), ui::EFOpenError) << "file names keep their case";
    // The type of the exception shows which way was taken: without .bmp the name was sought as a
    // resource and not as a file.
    EXPECT_THROW(k->LoadBmp(b, "back"), ui::EResNotFound);
}
