// The main window's stored layout: every control at its place, with its properties and events.
#include "game/vortmain.h"

#include "game/GlideSpeeds.h"
#include "ui/Layout.h"
#include "ui/Translate.h"

using namespace ui;

namespace {
TFont SansFont(int height, TFontStyles style = 0) {
    TFont f;
    f.Name = "MS Sans Serif";
    f.Height = height;
    f.Style = style;
    return f;
}

// Captions in this font show as pictures, so the letters given to the hands and arrows are not
// text to translate.
TFont SymbolFont(int height, TColor color) {
    TFont f;
    f.Name = "Wingdings";
    f.Height = height;
    f.Color = color;
    return f;
}

// The tag carries the card count for the Cards items and is 0 elsewhere. Heads of submenus pass a
// null click, since they only open.
TMenuItem* Item(TComponent* owner, TMenuItem* parent, const char* name, const std::string& caption,
                NativeInt tag, TNotifyEvent click) {
    auto* i = new TMenuItem(owner);
    i->SetName(name);
    i->SetCaption(caption);
    i->SetTag(tag);
    i->OnClick = std::move(click);
    parent->Add(i);
    return i;
}
} // namespace

// Parents are made before their children, and the calls at the end rely on the controls made above
// them, so the order of the sections matters.
void TFormVort::BuildLayout() {
    SetName("FormVort");
    SetBounds(253, 256, 632, 320);
    SetCaption("Vorttula");
    SetColor(1878569);
    SetFont(SansFont(11));

    // As a stored layout loads: every control takes its stored bounds, aligned ones are placed at the end.
    DisableAlign();
    Panel1 = MakeControl<TPanel>(this, this, "Panel1", 0, 0, 632, 320);
    // Holds back the panel's own aligned children, the table and the pointer strip, until
    // EnableAlign below.
    Panel1->DisableAlign();
    Panel1->SetAlign(alClient);
    Panel1->SetColor(40704);
    Panel1->SetCaption(" ");

    // Shares the deck's corner: 81 by 113 at 8, 200 leaves 8 pixels showing above, below and to
    // the right of the deck's 73 by 97 at 8, 208.
    Image1 = MakeControl<TImage>(this, Panel1, "Image1", 8, 200, 81, 113);
    Image1->OnClick = Bind(&TFormVort::Image1Click);

    LaskuriSiirto = MakeControl<TLaskuri>(this, Panel1, "LaskuriSiirto", 488, 280, 65, 33);
    LaskuriSiirto->SetFont(SansFont(24, fsBold));
    LaskuriVaihto = MakeControl<TLaskuri>(this, Panel1, "LaskuriVaihto", 568, 280, 65, 33);
    LaskuriVaihto->SetFont(SansFont(24, fsBold));

    // These two captions are also the spoken titles of the counters, joined to their numbers in
    // NimeaSaavutettavasti.
    Label1 = MakeControl<TLabel>(this, Panel1, "Label1", 488, 264, 49, 13);
    Label1->SetCaption("Osoituksia");
    Label2 = MakeControl<TLabel>(this, Panel1, "Label2", 568, 264, 38, 13);
    Label2->SetCaption("Vaihtoja");

    Poyta = MakeControl<TPoyta>(this, Panel1, "Poyta", 1, 1, 630, 97);
    Poyta->SetAlign(alTop);
    Poyta->SetBevelOuter(bvNone);
    Poyta->SetCaption(" ");
    Poyta->SetParentColor(true);

    // WatchPiles takes the cards' ids from this pile, so it must still hold them all when that
    // runs.
    Pakka = MakeControl<TAJakoPakka>(this, Panel1, "Pakka", 8, 208, 73, 97);
    Pakka->SetBevelInner(bvLowered);
    Pakka->SetBevelOuter(bvNone);
    Pakka->SetCaption(" ");
    Pakka->SetEnabled(false);
    Pakka->SetParentColor(true);
    Pakka->SetPuoli(Selka);
    Pakka->SetMaxKortteja(52);
    Pakka->SetSpeed(glide::ToDeckSpeed);
    Pakka->OnFull = Bind(&TFormVort::PakkaFull);

    ButtonPiilota = MakeControl<TButton>(this, Panel1, "ButtonPiilota", 88, 216, 113, 49);
    ButtonPiilota->SetCaption("&Piilota");
    ButtonPiilota->OnClick = Bind(&TFormVort::ButtonPiilotaClick);
    // Lies exactly over ButtonPiilota; the two take turns, and the form opens with ButtonPiilota
    // showing.
    ButtonNayta = MakeControl<TButton>(this, Panel1, "ButtonNayta", 88, 216, 113, 49);
    ButtonNayta->SetCaption("&Näytä");
    ButtonNayta->SetVisible(false);
    ButtonNayta->OnClick = Bind(&TFormVort::ButtonNaytaClick);

    // Makes both side piles, which differ only in name, place, caption and how many cards they
    // hold.
    auto sidePile = [&](const char* name, int left, const char* caption, int max) {
        auto* p = MakeControl<TRaahausPakka>(this, Panel1, name, left, 199, 105, 113);
        p->SetBevelOuter(bvNone);
        p->SetCaption(caption);
        p->SetColor(clGreen);
        p->SetPuoli(Selka);
        p->SetMaxKortteja(max);
        p->SetSpeed(glide::ToPileSpeed);
        return p;
    };
    // Room for one card: the one set aside while a swap is under way.
    Varasto = sidePile("Varasto", 224, "Vaihto", 1);

    // Its stored top of 98 is the table's top 1 plus height 97, which keeps it below the table
    // when both align to the top.
    PanelOsoittimet = MakeControl<TPanel>(this, Panel1, "PanelOsoittimet", 1, 98, 630, 95);
    PanelOsoittimet->SetAlign(alTop);
    PanelOsoittimet->SetBevelOuter(bvLowered);
    PanelOsoittimet->SetCaption(" ");
    PanelOsoittimet->SetParentColor(true);
    // PlaceHand calls this same handler, so a change to it reaches keyboard play as well as the
    // mouse.
    PanelOsoittimet->OnMouseDown = Bind(&TFormVort::PanelOsoittimetMouseDown);

    auto mark = [&](const char* name, int left, TColor color) {
        auto* m = MakeControl<TLabel>(this, PanelOsoittimet, name, left, -9, 48, 96);
        m->SetTransparent(true);
        m->SetFont(SymbolFont(96, color));
        m->SetCaption("G");
        // Both hands share this handler, so a change to it touches red and yellow alike.
        m->OnMouseDown = Bind(&TFormVort::Ptr2MouseDown);
        return m;
    };
    Ptr2 = mark("Ptr2", 72, clYellow);
    Ptr1 = mark("Ptr1", 8, clRed);

    auto arrow = [&](const char* name, int left, const char* glyph) {
        auto* b = MakeControl<TButton>(this, Panel1, name, left, 208, 57, 49);
        b->SetFont(SymbolFont(48, clWindowText));
        b->SetCaption(glyph);
        // Both arrows start dark, which LitArrow reads as Equal and PressLitArrow as nothing to
        // press.
        b->SetEnabled(false);
        b->Hint = "Näyttää kummalla puolella on pienempi";
        // One handler serves both arrows, whichever side is lit.
        b->OnClick = Bind(&TFormVort::ButtonLeftClick);
        return b;
    };
    ButtonLeft = arrow("ButtonLeft", 488, "\u00EF");
    ButtonRight = arrow("ButtonRight", 552, "\u00F0");

    Roskis = sidePile("Roskis", 352, "Roskis", 52);

    // The slots, in their creation order; the table lines them up by Left once all are in.
    Poyta->DisableAlign();
    // The numbers in the names don't give the place: Poytap9 at 73 is second from the left, and
    // Poytap8 at 1022 is the last. The lefts are multiples of 73, the slot width, with no gaps or
    // repeats, and Paikat sorts by them, so a new slot needs its own multiple.
    struct Slot {
        TRaahausPakka** field;
        const char* name;
        int left;
    } slots[] = {{&Poytap1, "Poytap1", 0},
                 {&Poytap2, "Poytap2", 146},
                 {&Poytap3, "Poytap3", 219},
                 {&Poytap4, "Poytap4", 292},
                 {&Poytap5, "Poytap5", 365},
                 {&Poytap6, "Poytap6", 511},
                 {&Poytap7, "Poytap7", 657},
                 {&Poytap8, "Poytap8", 1022},
                 {&Poytap9, "Poytap9", 73},
                 {&Poytap10, "Poytap10", 438},
                 {&Poytap11, "Poytap11", 584},
                 {&Poytap12, "Poytap12", 730},
                 {&RaahausPakka1, "RaahausPakka1", 949},
                 {&RaahausPakka2, "RaahausPakka2", 876},
                 {&RaahausPakka3, "RaahausPakka3", 803}};
    for (auto& s : slots) {
        auto* p = MakeControl<TRaahausPakka>(this, Poyta, s.name, s.left, 0, 73, 97);
        p->SetAlign(alLeft);
        p->SetBevelOuter(bvNone);
        p->SetCaption(" ");
        p->SetParentColor(true);
        p->SetPuoli(Kuva);
        // CardIn and ReportComparison read just the first card of a slot, which relies on this
        // limit.
        p->SetMaxKortteja(1);
        p->SetSpeed(glide::ToPileSpeed);
        *s.field = p;
    }
    // Released from the inside out, table, panel, then form, each answering its DisableAlign
    // above.
    Poyta->EnableAlign();
    Panel1->EnableAlign();
    EnableAlign();

    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    TMenuItem* root = MainMenu1->Items();
    // The null click marks a head that only opens its submenu.
    File1 = Item(this, root, "File1", Translate("Main", "&File"), 0, nullptr);
    New1 = Item(this, File1, "New1", Translate("Main", "&New"), 0, Bind(&TFormVort::New1Click));
    Nollaa1 = Item(this, File1, "Nollaa1", Translate("Main", "&Reset"), 0, Bind(&TFormVort::Nollaa1Click));
    Exit1 = Item(this, File1, "Exit1", Translate("Main", "E&xit"), 0, Bind(&TFormVort::Exit1Click));
    Options1 = Item(this, root, "Options1", Translate("Main", "&Options"), 0, nullptr);
    Hidden1 = Item(this, Options1, "Hidden1", Translate("Main", "&Hidden Start"), 0,
                   Bind(&TFormVort::Hidden1Click));
    Hidden1->SetChecked(true);
    // One handler for all the Cards items; the tag tells them apart, with 0 for the full row.
    auto cards = Bind(&TFormVort::Cards51Click);
    CardsFull1 = Item(this, Options1, "CardsFull1", Translate("Main", "Cards &Full"), 0, cards);
    Cards151 = Item(this, Options1, "Cards151", Translate("Main", "Cards 15"), 15, cards);
    Cards121 = Item(this, Options1, "Cards121", Translate("Main", "Cards &12"), 12, cards);
    Cards81 = Item(this, Options1, "Cards81", Translate("Main", "Cards &8"), 8, cards);
    Cards61 = Item(this, Options1, "Cards61", Translate("Main", "Cards &6"), 6, cards);
    Cards51 = Item(this, Options1, "Cards51", Translate("Main", "Cards &5"), 5, cards);
    // AddMenu looks for this item to put further menus before it.
    Help1 = Item(this, root, "Help1", Translate("Main", "&Help"), 0, nullptr);
    About1 = Item(this, Help1, "About1", Translate("Main", "&About"), 0, Bind(&TFormVort::About1Click));
    // The menus speak the desktop's language; the design's own Finnish captions above stay as they are.
    SetMenu(MainMenu1);

    // ButtonNayta starts hidden, so the focus goes to its visible twin.
    SetActiveControl(ButtonPiilota);
    // Needs the deck and every slot in place, since it hangs a watcher on each pile; a slot made
    // later would go unreported.
    WatchPiles();
    // Comes late because it sets names on the slots, deck, hands, arrows and counters through
    // their fields.
    NimeaSaavutettavasti();
    OnCreate = Bind(&TFormVort::FormCreate);
}
