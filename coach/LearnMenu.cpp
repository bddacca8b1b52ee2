#include "coach/LearnMenu.h"

#include "cards/Kortti.h"
#include "coach/Beside.h"
#include "coach/Translations.h"
#include "game/vortmain.h"
#include "ui/Screen.h"
#include "ui/Translate.h"

using namespace ui;

namespace coach {

namespace {
TMenuItem* Item(TComponent* owner, const char* name, const std::string& caption, TNotifyEvent click) {
    auto* i = new TMenuItem(owner);
    i->SetName(name);
    i->SetCaption(caption);
    i->OnClick = std::move(click);
    return i;
}

std::vector<TKortti*> ShownRow(const TFormVort& form) {
    std::vector<TKortti*> row;
    for (TPakka* p : form.NakyvatPaikat())
        row.push_back(p->kortteja() > 0 ? p->kortit()[0] : nullptr);
    return row;
}
} // namespace

TLearnMenu::TLearnMenu(TFormVort& form)
    : TComponent(&form), FForm(form),
      FKnowledge([](const TKortti* k) { return k->Arvo(); }, [&form] { return ShownRow(form); }) {
    SetName("LearnMenu");
    Learn1 = Item(this, "Learn1", ui::Translate("Learn", "&Learn"), nullptr);
    Coach1 = Item(this, "Coach1", ui::Translate("Learn", "&Coach"), [this](TObject* s) { Coach1Click(s); });
    HowToPlay1 = Item(this, "HowToPlay1", ui::Translate("Learn", "How to &play"),
                      [this](TObject* s) { HowToPlay1Click(s); });
    Learn1->Add(Coach1);
    Learn1->Add(HowToPlay1);
    TMenuItem* bar = form.MainMenu1->Items();
    int help = bar->Count();
    for (int i = 0; i < bar->Count(); ++i)
        if (bar->Items(i) == form.Help1) help = i;
    bar->Insert(help, Learn1);

    CoachForm = new TCoachForm(this, FKnowledge);
    CoachForm->OnShow = [this](TObject*) {
        Coach1->SetChecked(true);
        CoachForm->Refresh();
    };
    CoachForm->OnHide = [this](TObject*) { Coach1->SetChecked(false); };
    HowToPlay = new THowToPlay(this);

    FKnowledge.OnChange = [this] {
        if (CoachForm->Visible()) CoachForm->Refresh();
    };
    form.AddListener(&FKnowledge);
}

TLearnMenu::~TLearnMenu() {
    FForm.RemoveListener(&FKnowledge);
    FKnowledge.OnChange = nullptr;
    // The windows read the knowledge, so they go before it does.
    DestroyComponents();
}

void TLearnMenu::Coach1Click(TObject*) {
    if (CoachForm->Visible())
        CoachForm->Close();
    else
        ShowBeside(CoachForm);
}

void TLearnMenu::HowToPlay1Click(TObject*) {
    if (!HowToPlay->Visible()) ShowBeside(HowToPlay);
}

void TLearnMenu::ShowBeside(TForm* f) {
    const TRect main = WindowBounds(FForm);
    TRect own = WindowBounds(*f);
    TSize size{own.Width(), own.Height()};
    // A window never shown has no frame yet: allow for one like the main window's.
    if (size == TSize{f->Width(), f->Height()}) {
        size.cx += std::max(0, main.Width() - FForm.Width());
        size.cy += std::max(0, main.Height() - FForm.Height());
    }
    const TPoint at = BesidePlace(main, size, WorkArea(FForm));
    f->SetBounds(at.X, at.Y, f->Width(), f->Height());
    f->Show();
}

TLearnMenu* Attach(TFormVort& form, const std::string& language) {
    LoadTranslations(Translations(), language);
    return new TLearnMenu(form);
}

} // namespace coach
