#include "coach/LearnMenu.h"

#include "cards/Kortti.h"
#include "coach/Beside.h"
#include "coach/DemoTexts.h"
#include "coach/OrderPicture.h"
#include "coach/Translations.h"
#include "game/vortmain.h"
#include "ui/Layout.h"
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

TLearnMenu::TLearnMenu(TFormVort& form, records::Records* history)
    : TComponent(&form), FForm(form),
      FKnowledge([](const TKortti* k) { return k->Arvo(); }, [&form] { return ShownRow(form); }),
      FHistory(history) {
    SetName("LearnMenu");
    Learn1 = Item(this, "Learn1", ui::Translate("Learn", "&Learn"), nullptr);
    Coach1 = Item(this, "Coach1", ui::Translate("Learn", "&Coach"), [this](TObject* s) { Coach1Click(s); });
    HowToPlay1 = Item(this, "HowToPlay1", ui::Translate("Learn", "How to &play"),
                      [this](TObject* s) { HowToPlay1Click(s); });
    Statistics1 = Item(this, "Statistics1", ui::Translate("Learn", "&Statistics"),
                       [this](TObject* s) { Statistics1Click(s); });
    Learn1->Add(Coach1);
    Learn1->Add(Statistics1);
    Learn1->Add(HowToPlay1);
    TMenuItem* bar = form.MainMenu1->Items();
    int help = bar->Count();
    for (int i = 0; i < bar->Count(); ++i)
        if (bar->Items(i) == form.Help1) help = i;
    bar->Insert(help, Learn1);

    FKnowledge.OnChange = [this] {
        // A hint holds only until the player learns something more.
        if (FHint) {
            FHint.reset();
            const auto& r = Demonstration->Result();
            SetNotes(r ? ResultLines(*r, Demonstration->Running()) : std::vector<std::string>{});
        }
        if (FCoach && FCoach->Visible()) FCoach->Refresh();
        if (Devil) ShowDevil();
    };
    form.AddListener(&FKnowledge);
    // After the knowledge, so that an attempt ends with the coach's counts and check.
    FRecorder = std::make_unique<Recorder>(form, FKnowledge, history);
    FRecorder->OnChange = [this] {
        if (FCoach) FCoach->SetRecordLines(FRecorder->Deal(), FRecorder->WhyOff());
    };
    form.AddListener(FRecorder.get());

    Demonstration = new TDemonstration(this, form);
    Demonstration->OnChange = [this] {
        SetNotes(ResultLines(*Demonstration->Result(), Demonstration->Running()));
        Stop1->SetEnabled(Demonstration->Running());
    };
    Demonstrate1 = Item(this, "Demonstrate1", ui::Translate("Learn", "&Demonstrate"), nullptr);
    for (learn::StrategyKind kind : learn::AllStrategies) {
        TMenuItem* i = Item(this, ("Strategy" + std::to_string(StrategyItems.size() + 1)).c_str(),
                            StrategyName(kind), [this](TObject* s) { StrategyClick(s); });
        i->SetTag(int(kind));
        Demonstrate1->Add(i);
        StrategyItems.push_back(i);
    }
    Stop1 = Item(this, "Stop1", ui::Translate("Learn", "&Stop"), [this](TObject*) { Demonstration->Stop(); });
    Stop1->SetEnabled(false);
    Demonstrate1->Add(Stop1);
    Hint1 = Item(this, "Hint1", ui::Translate("Learn", "&Hint"), [this](TObject* s) { Hint1Click(s); });
    auto pace = [this](TObject* s) { PaceClick(s); };
    Slow1 = Item(this, "Slow1", ui::Translate("Learn", "Demonstrate s&lowly"), pace);
    Normal1 = Item(this, "Normal1", ui::Translate("Learn", "Demonstrate at &normal pace"), pace);
    Fast1 = Item(this, "Fast1", ui::Translate("Learn", "Demonstrate &fast"), pace);
    Slow1->SetTag(TDemonstration::Slow);
    Normal1->SetTag(TDemonstration::Normal);
    Fast1->SetTag(TDemonstration::Fast);
    Normal1->SetChecked(true);
    Devil = new TDevil(this, form);
    Devil->OnChange = [this] { ShowDevil(); };
    Devil1 = Item(this, "Devil1", ui::Translate("Learn", "De&vil's deal"), [this](TObject*) {
        Devil1->SetChecked(!Devil1->Checked());
        Devil->SetWanted(Devil1->Checked());
        ShowDevil();
    });
    for (TMenuItem* i : {Demonstrate1, Hint1, Slow1, Normal1, Fast1, Devil1})
        Learn1->Add(i);
}

TCoachForm* TLearnMenu::CoachForm() {
    if (!FCoach) BuildCoach();
    return FCoach;
}

THowToPlay* TLearnMenu::HowToPlay() {
    if (!FHowToPlay) FHowToPlay = new THowToPlay(this);
    return FHowToPlay;
}

TStatisticsForm* TLearnMenu::StatisticsForm() {
    if (!FStatistics) FStatistics = new TStatisticsForm(this, FHistory);
    return FStatistics;
}

TLabel* TLearnMenu::LabelNote(std::size_t i) {
    CoachForm();
    return FNoteLabels.at(i);
}

TLabel* TLearnMenu::LabelDevil() {
    CoachForm();
    return FDevilLabel;
}

void TLearnMenu::BuildCoach() {
    FCoach = new TCoachForm(this, FKnowledge);
    FCoach->OnShow = [this](TObject*) {
        Coach1->SetChecked(true);
        FCoach->Refresh();
    };
    FCoach->OnHide = [this](TObject*) { Coach1->SetChecked(false); };
    FCoach->SetRecordLines(FRecorder->Deal(), FRecorder->WhyOff());
    AddNotes();
    SetNotes(FNotes);
    ShowDevil();
}

void TLearnMenu::AddNotes() {
    constexpr int Margin = 8, Line = 17, Lines = 3;
    const int y = FCoach->Height() - Margin;
    for (int i = 0; i < Lines; ++i)
        FNoteLabels.push_back(MakeControl<TLabel>(FCoach, FCoach,
                                                  ("LabelNote" + std::to_string(i + 1)).c_str(), Margin,
                                                  y + 6 + i * Line, FCoach->Width() - 2 * Margin, Line));
    FDevilLabel = MakeControl<TLabel>(FCoach, FCoach, "LabelDevil", Margin, y + 6 + Lines * Line,
                                      FCoach->Width() - 2 * Margin, Line);
    FCoach->SetClientSize(FCoach->Width(), y + 6 + (Lines + 1) * Line + Margin);
    TNotifyEvent paint = FCoach->Picture->OnPaint;
    FCoach->Picture->OnPaint = [this, paint](TObject* s) {
        if (paint) paint(s);
        PaintHint();
    };
}

void TLearnMenu::ShowDevil() {
    if (!FDevilLabel) return;
    const std::string line = DevilLine(*Devil, FKnowledge);
    if (FDevilLabel->Caption() != line) FDevilLabel->SetCaption(line);
}

void TLearnMenu::SetNotes(const std::vector<std::string>& lines) {
    FNotes = lines;
    if (!FCoach) return;
    for (std::size_t i = 0; i < FNoteLabels.size(); ++i) {
        const std::string text = i < lines.size() ? lines[i] : "";
        if (FNoteLabels[i]->Caption() != text) FNoteLabels[i]->SetCaption(text);
    }
    FCoach->Picture->Invalidate();
}

void TLearnMenu::PaintHint() {
    if (!FHint || FKnowledge.Dealing()) return;
    TPaintBox* pic = FCoach->Picture;
    const OrderLayout layout =
        LayOutOrder(FKnowledge.Facts(), FKnowledge.RowIds(), pic->Width(), pic->Height());
    TCanvas& c = pic->Canvas();
    c.Brush.Style = bsClear;
    c.Pen.Color = TColor(0x00A000); // green: neither mark's colour
    c.Pen.Width = 3;
    for (int s : std::vector<int>{FHint->i, FHint->j})
        if (s >= 0 && std::size_t(s) < layout.boxes.size()) {
            TRect r = layout.boxes[std::size_t(s)].r;
            c.Rectangle(TRect{r.Left - 3, r.Top - 3, r.Right + 3, r.Bottom + 3});
        }
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
}

void TLearnMenu::StrategyClick(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    FHint.reset();
    if (!CoachForm()->Visible()) ShowBeside(FCoach);
    const std::string refused = Demonstration->Start(learn::StrategyKind(item->Tag()));
    if (!refused.empty()) SetNotes({refused});
}

void TLearnMenu::PaceClick(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    for (TMenuItem* i : {Slow1, Normal1, Fast1})
        i->SetChecked(i == item);
    Demonstration->SetPause(unsigned(item->Tag()));
}

void TLearnMenu::Hint1Click(TObject*) {
    if (!CoachForm()->Visible()) ShowBeside(FCoach);
    FHint.reset();
    if (FKnowledge.Dealing() || FForm.JakoKesken()) {
        SetNotes({ui::Translate("Demonstration", "The cards are still being dealt: no hint yet.")});
        return;
    }
    auto slotOf = [this](const TLabel* mark) {
        const auto row = FForm.NakyvatPaikat();
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i] == mark->FocusControl()) return int(i);
        return -1;
    };
    const std::vector<int> row = FKnowledge.RowIds();
    FHint = learn::bestComparison(FKnowledge.Facts(), row, slotOf(FForm.Ptr1), slotOf(FForm.Ptr2));
    if (FHint)
        SetNotes({HintLine(*FHint, FKnowledge.OrdersLeft())});
    else
        SetNotes({ui::Translate("Demonstration", "Nothing left to compare: the order is known.")});
}

TLearnMenu::~TLearnMenu() {
    // Going with a main window whose own part is gone already, listeners and all, there is nothing to leave.
    if (dynamic_cast<TFormVort*>(Owner())) {
        FForm.RemoveListener(FRecorder.get());
        FForm.RemoveListener(&FKnowledge);
    }
    FRecorder->OnChange = nullptr;
    FRecorder->Leave();
    FKnowledge.OnChange = nullptr;
    // The windows read the knowledge, so they go before it does.
    DestroyComponents();
}

void TLearnMenu::Coach1Click(TObject*) {
    if (CoachForm()->Visible())
        FCoach->Close();
    else
        ShowBeside(FCoach);
}

void TLearnMenu::Statistics1Click(TObject*) {
    StatisticsForm()->Reload();
    if (!FStatistics->Visible()) ShowBeside(FStatistics);
}

void TLearnMenu::HowToPlay1Click(TObject*) {
    if (!HowToPlay()->Visible()) ShowBeside(FHowToPlay);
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

TLearnMenu* Attach(TFormVort& form, const std::string& language, records::Records* history) {
    LoadTranslations(Translations(), language);
    return new TLearnMenu(form, history);
}

} // namespace coach
