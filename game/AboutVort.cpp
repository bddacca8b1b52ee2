#include "game/AboutVort.h"

using namespace ui;

TAboutBox* AboutBox = nullptr;

namespace {
template <class T> T* Make(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int w, int h) {
    auto* c = new T(owner);
    c->SetName(name);
    c->SetBounds(l, t, w, h);
    c->SetParent(parent);
    return c;
}
} // namespace

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
    SetName("AboutBox");
    // An outer size of 330 x 250 less the window frame and title bar.
    SetClientSize(322, 223);
    SetCaption("About");
    TFont f;
    f.Name = "MS Sans Serif";
    f.Height = 11;
    SetFont(f);
    Scaled = false;

    Panel1 = Make<TPanel>(this, this, "Panel1", 8, 8, 281, 161);
    Panel1->SetBevelInner(bvRaised);
    Panel1->SetBevelOuter(bvLowered);

    Image1 = Make<TImage>(this, Panel1, "Image1", 8, 16, 71, 96);
    Image1->SetAutoSize(true);
    TBitmap picture;
    picture.LoadFromResourceName("H12");
    picture.SetMonochrome(false);
    Image1->SetPicture(picture);

    ProductName = Make<TLabel>(this, Panel1, "ProductName", 88, 16, 67, 13);
    ProductName->SetCaption("Vorttula");
    Version = Make<TLabel>(this, Panel1, "Version", 88, 40, 53, 13);
    Version->SetCaption("Version 1.0");
    Copyright = Make<TLabel>(this, Panel1, "Copyright", 88, 80, 132, 13);
    Copyright->SetCaption("\u00A9 Vorttula developers");
    Comments = Make<TLabel>(this, Panel1, "Comments", 8, 128, 191, 13);
    Comments->SetWordWrap(true);
    Comments->SetCaption("Tarkoitus on järjestää kortit järjestykseen");

    OKButton = Make<TButton>(this, this, "OKButton", 111, 180, 75, 25);
    OKButton->SetCaption("OK");
    OKButton->SetDefault(true);
    OKButton->SetModalResult(mrOk);
    OKButton->OnClick = [this](TObject* s) { OKButtonClick(s); };

    SetActiveControl(OKButton);
    SetPosition(poScreenCenter);
}

void TAboutBox::OKButtonClick(TObject*) { Close(); }
