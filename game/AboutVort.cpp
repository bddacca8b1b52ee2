/*
 * Builds the About window completely in its constructor: a bevelled panel holding picture and
 * texts, with an OK button below it. Positions are fixed pixels, counted from the form for the
 * panel and button and from the panel for what it holds. OK is the default button and has focus at
 * the start; it sets a modal result and its handler also closes the form.
 */
#include "game/AboutVort.h"

#include "ui/Layout.h"
#include "ui/Translate.h"

using namespace ui;

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
    SetName("AboutBox");
    // An outer size of 330 x 250 less the window frame and title bar.
    SetClientSize(322, 223);
    SetCaption(Translate("About", "About"));
    TFont f;
    f.Name = "MS Sans Serif";
    f.Height = 11;
    SetFont(f);

    Panel1 = MakeControl<TPanel>(this, this, "Panel1", 8, 8, 281, 161);
    Panel1->SetBevelInner(bvRaised);
    Panel1->SetBevelOuter(bvLowered);

    Image1 = MakeControl<TImage>(this, Panel1, "Image1", 8, 16, 71, 96);
    Image1->SetAutoSize(true);
    TBitmap picture;
    picture.LoadFromResourceName("H12");
    picture.SetMonochrome(false);
    Image1->SetPicture(picture);

    ProductName = MakeControl<TLabel>(this, Panel1, "ProductName", 88, 16, 67, 13);
    ProductName->SetCaption("Vorttula");
    Version = MakeControl<TLabel>(this, Panel1, "Version", 88, 40, 53, 13);
    Version->SetCaption(Translate("About", "Version 1.0"));
    Copyright = MakeControl<TLabel>(this, Panel1, "Copyright", 88, 80, 132, 13);
    Copyright->SetCaption(Translate("About", "© Vorttula developers"));
    Comments = MakeControl<TLabel>(this, Panel1, "Comments", 8, 128, 191, 13);
    Comments->SetWordWrap(true);
    // Not passed through Translate, so this sentence stays the same in every language.
    Comments->SetCaption("Tarkoitus on järjestää kortit järjestykseen");

    OKButton = MakeControl<TButton>(this, this, "OKButton", 111, 180, 75, 25);
    OKButton->SetCaption(Translate("About", "OK"));
    OKButton->SetDefault(true);
    OKButton->SetModalResult(mrOk);
    OKButton->OnClick = [this](TObject* s) { OKButtonClick(s); };

    SetActiveControl(OKButton);
    SetPosition(poScreenCenter);
}

// The main window makes the box when first asked; it must not find one that went with an earlier application.
TAboutBox::~TAboutBox() {
    // Only the box the global points to clears it; destroying another instance leaves the pointer
    // alone.
    if (AboutBox == this) AboutBox = nullptr;
}

void TAboutBox::OKButtonClick(TObject*) {
    Close();
}
