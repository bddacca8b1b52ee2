/*
 * Builds the Learn menu and ties the game to the coach's parts: the knowledge, the recorder,
 * demonstrations, replays, the devil's deal and their windows. Listeners are added in a fixed
 * order, the knowledge first, then the recorder, and this menu after the demonstration is made,
 * because later ones read what earlier ones have settled. Windows are made when first asked for.
 * The hint and the notes are therefore kept here, and the Show methods pass them on once a coach
 * window exists. The destructor unhooks the listeners and callbacks before the windows go.
 */
#include "coach/LearnMenu.h"

#include "coach/Beside.h"
#include "coach/DealDialog.h"
#include "coach/DemoTexts.h"
#include "coach/Translations.h"
#include "records/ClassFolder.h"
#include "records/Player.h"
#include "records/Records.h"
#include "ui/Screen.h"
#include "ui/Translate.h"

#include <filesystem>
#include <system_error>
#include <utility>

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

} // namespace

// The game's window owns the menu. The knowledge sees a card's value only through the function
// given here, which asks the game and returns nothing while the game reports no face for the card.
TLearnMenu::TLearnMenu(play::Game& game, play::Dealer& dealer, records::Records* history)
    : TComponent(&game.Window()), FGame(game), FKnowledge(game.DealtRow(),
                                                          [&game](play::CardId k) -> std::optional<int> {
                                                              if (auto face = game.FaceUp(k))
                                                                  return face->value;
                                                              return std::nullopt;
                                                          }),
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
    ClassResults1 = Item(this, "ClassResults1", ui::Translate("Learn", "Class &results…"),
                         [this](TObject* s) { ClassResults1Click(s); });
    Learn1->Add(ClassResults1);
    Learn1->Add(HowToPlay1);
    game.AddMenu(Learn1);

    FKnowledge.OnChange = [this] {
        // A hint holds only until the player learns something more.
        if (FHint) {
            // FHint is emptied before ShowHint, which draws whatever it holds: this takes the
            // marks off both the table and the coach.
            FHint.reset();
            ShowHint();
            // The hint's lines give way to those of the latest demonstration, or to none if there
            // has been no result.
            const auto& r = Demonstration->Result();
            SetNotes(r ? ResultLines(*r, Demonstration->Running()) : std::vector<std::string>{});
        }
        if (FCoach && FCoach->Visible()) FCoach->Refresh();
        // The devil is made further down in this constructor, hence the test.
        if (Devil) ShowDevil();
    };
    game.AddListener(&FKnowledge);
    // After the knowledge, so that an attempt ends with the coach's counts and check.
    FRecorder = std::make_unique<Recorder>(game, dealer, FKnowledge, history);
    FRecorder->OnChange = [this] { ShowRecordLines(); };
    game.AddListener(FRecorder.get());

    Demonstration = new TDemonstration(this, game);
    Demonstration->OnChange = [this] {
        // The result is read without a test, so a demonstration must have one before it raises
        // OnChange.
        SetNotes(ResultLines(*Demonstration->Result(), Demonstration->Running()));
        Stop1->SetEnabled(Demonstration->Running());
        if (Demonstration->Running()) {
            // FDemoSaid lets each demonstration's end be said once: it is cleared while one runs
            // and set by the first call after it stops. The exchange stands before the Ending1
            // test, so an end passed over while the item was unticked is spent too, and does not
            // turn up later when it is ticked.
            FDemoSaid = false;
            if (FEnding) FEnding->Clear();
        } else if (!std::exchange(FDemoSaid, true) && Ending1->Checked()) {
            Ending()->Say(EndingText(*Demonstration->Result()), FGame.Window());
        }
    };
    // After the demonstration, which stops at a new game: its lines go with the game.
    game.AddListener(this);
    Demonstrate1 = Item(this, "Demonstrate1", ui::Translate("Learn", "&Demonstrate"), nullptr);
    for (learn::StrategyKind kind : learn::AllStrategies) {
        TMenuItem* i = Item(this, ("Strategy" + std::to_string(StrategyItems.size() + 1)).c_str(),
                            StrategyName(kind), [this](TObject* s) { StrategyClick(s); });
        // The tag carries the strategy to StrategyClick, which casts it back to a StrategyKind.
        i->SetTag(int(kind));
        Demonstrate1->Add(i);
        StrategyItems.push_back(i);
    }
    Stop1 = Item(this, "Stop1", ui::Translate("Learn", "&Stop"), [this](TObject*) {
        // Stopping also takes back a hint still marked on the table.
        Demonstration->Stop();
        FHint.reset();
        ShowHint();
    });
    Stop1->SetEnabled(false);
    Demonstrate1->Add(Stop1);
    Hint1 = Item(this, "Hint1", ui::Translate("Learn", "&Hint"), [this](TObject* s) { Hint1Click(s); });
    auto pace = [this](TObject* s) { PaceClick(s); };
    Slow1 = Item(this, "Slow1", ui::Translate("Learn", "Demonstrate s&lowly"), pace);
    Normal1 = Item(this, "Normal1", ui::Translate("Learn", "Demonstrate at &normal pace"), pace);
    Fast1 = Item(this, "Fast1", ui::Translate("Learn", "Demonstrate &fast"), pace);
    // Each item's tag is its pause, which PaceClick hands to SetPause as it stands.
    Slow1->SetTag(TDemonstration::Slow);
    Normal1->SetTag(TDemonstration::Normal);
    Fast1->SetTag(TDemonstration::Fast);
    Normal1->SetChecked(true);
    Replay = new TReplay(this, game, dealer, FRecorder.get());
    Replay->OnChange = [this] {
        if (FReplayForm) FReplayForm->Refresh();
    };
    Devil = new TDevil(this, game, dealer);
    Devil->OnChange = [this] {
        // The record lines draw on the recorder as well as on the devil's state, so the recorder
        // is marked before they are shown again.
        if (Devil->Status() == TDevil::State::Playing) FRecorder->MarkDevil();
        ShowDevil();
        ShowRecordLines();
    };
    Devil1 = Item(this, "Devil1", ui::Translate("Learn", "De&vil's deal"), [this](TObject*) {
        // The tick is flipped first because SetWanted reads it. WatchAgain turns the devil off
        // through this same click, so the tick and the devil's setting change together.
        Devil1->SetChecked(!Devil1->Checked());
        Devil->SetWanted(Devil1->Checked());
        ShowDevil();
    });
    Again1 = Item(this, "Again1", ui::Translate("Learn", "Play this deal &again"),
                  [this](TObject*) { FGame.NewGame(FGame.CardCount(), FGame.DealNumber()); });
    DealNumber1 = Item(this, "DealNumber1", ui::Translate("Learn", "Deal n&umber…"),
                       [this](TObject* s) { DealNumber1Click(s); });
    Ending1 = Item(this, "Ending1", ui::Translate("Learn", "Say how a game &ends"), [this](TObject*) {
        Ending1->SetChecked(!Ending1->Checked());
        // Unticking also takes away an ending that is on show now.
        if (!Ending1->Checked() && FEnding) FEnding->Clear();
    });
    Ending1->SetChecked(true);
    for (TMenuItem* i : {Demonstrate1, Hint1, Slow1, Normal1, Fast1, Devil1, Again1, DealNumber1, Ending1})
        Learn1->Add(i);
    // Keys that work from any of the program's windows, shown beside their items.
    HowToPlay1->SetShortCuts({{VK_F1, 0}});
    Coach1->SetShortCuts({{'K', ssCtrl}});
    Hint1->SetShortCuts({{'H', ssCtrl}});
    // Ctrl+D belongs to the first entry of AllStrategies, so that list must not be empty.
    StrategyItems.front()->SetShortCuts({{'D', ssCtrl}});
    Stop1->SetShortCuts({{VK_ESCAPE, 0}});
}

// Until the first call FCoach is null. Handlers that go on to use FCoach directly call this first,
// while the Show methods test the pointer instead and so never build the window themselves.
TCoachForm* TLearnMenu::CoachForm() {
    if (!FCoach) BuildCoach();
    return FCoach;
}

THowToPlay* TLearnMenu::HowToPlay() {
    if (!FHowToPlay) FHowToPlay = new THowToPlay(this);
    return FHowToPlay;
}

TStatisticsForm* TLearnMenu::StatisticsForm() {
    if (!FStatistics) {
        FStatistics = new TStatisticsForm(this, FHistory);
        FStatistics->SetRecording(FRecorder.get(), records::playerFile());
        FStatistics->OnWatch = [this](const records::Attempt& a) { WatchAgain(a); };
    }
    return FStatistics;
}

TClassResultsForm* TLearnMenu::ClassResultsForm() {
    if (!FClassResults) {
        FClassResults = new TClassResultsForm(this);
        FClassResults->OnWatch = [this](const records::Attempt& a) { WatchAgain(a); };
    }
    return FClassResults;
}

TReplayForm* TLearnMenu::ReplayForm() {
    if (!FReplayForm) FReplayForm = new TReplayForm(this, *Replay);
    return FReplayForm;
}

// Plays a recorded attempt again on the table. Whatever else could steer the cards is turned off
// first, the demonstration and then the devil, and the replay takes over the demonstration's pace.
// Start returns the reason when it refuses and an empty string when it has begun; the replay
// window opens in both cases.
void TLearnMenu::WatchAgain(const records::Attempt& attempt) {
    Demonstration->Stop();
    // Click toggles, so it may be called only while the item is ticked.
    if (Devil1->Checked()) Devil1->Click();
    Replay->SetPause(Demonstration->Pause());
    const std::string refused = Replay->Start(attempt);
    ReplayForm()->Refresh();
    // If no coach window exists yet, the reason waits in FNotes until one is built.
    if (!refused.empty()) SetNotes({refused});
    if (!FReplayForm->Visible()) ShowBeside(FReplayForm);
}

void TLearnMenu::ClassResults1Click(TObject*) {
    TClassResultsForm* f = ClassResultsForm();
    const records::ClassFolder* folder = FRecorder->ClassFolder();
    const std::filesystem::path dir = folder ? folder->dir() : std::filesystem::path();
    f->SetFirstFolder(dir);
    // A folder already open in the window wins over the recorder's class folder. With neither, the
    // window's own open button is worked for the user.
    if (!f->Folder().empty() || !dir.empty())
        f->Open(f->Folder().empty() ? dir : f->Folder());
    else
        f->ButtonOpenClick(f);
    if (!f->Visible()) ShowBeside(f);
}

TLabel* TLearnMenu::LabelNote(std::size_t i) {
    // Builds the coach window if need be; an index past the last note throws std::out_of_range.
    return CoachForm()->LabelNotes.at(i);
}

TLabel* TLearnMenu::LabelDevil() {
    return CoachForm()->LabelDevil;
}

void TLearnMenu::BuildCoach() {
    FCoach = new TCoachForm(this, FKnowledge);
    FCoach->OnShow = [this](TObject*) {
        Coach1->SetChecked(true);
        FCoach->Refresh();
    };
    FCoach->OnHide = [this](TObject*) { Coach1->SetChecked(false); };
    // The new window catches up with what happened before it existed. FCoach must be set by now,
    // as these four do nothing to a window they cannot see.
    ShowRecordLines();
    SetNotes(FNotes);
    ShowDevil();
    ShowHint();
}

void TLearnMenu::ShowRecordLines() {
    // The number alone does not deal the row a devil fixed.
    const bool devils =
        Devil && (Devil->Status() == TDevil::State::Playing || Devil->Status() == TDevil::State::Ended);
    if (FCoach) FCoach->SetRecordLines(FRecorder->Deal(), FRecorder->WhyOff(), devils);
}

void TLearnMenu::ShowDevil() {
    if (FCoach) FCoach->SetDevilLine(DevilLine(*Devil, FKnowledge));
}

void TLearnMenu::SetNotes(const std::vector<std::string>& lines) {
    // BuildCoach passes FNotes itself; assigning a vector to itself leaves it unchanged.
    FNotes = lines;
    if (FCoach) FCoach->SetNotes(lines);
}

// Brings the coach's picture and the marks on the table into line with FHint, so every change to
// FHint is followed by a call here.
void TLearnMenu::ShowHint() {
    if (FCoach) FCoach->SetHint(FHint ? std::optional(std::pair(FHint->i, FHint->j)) : std::nullopt);
    if (FHint)
        FGame.MarkSlots(FHint->i, FHint->j);
    else
        FGame.ClearMarks();
}

TEnding* TLearnMenu::Ending() {
    if (!FEnding) FEnding = new TEnding(this);
    return FEnding;
}

void TLearnMenu::NewGame() {
    // The knowledge has heard of the new game already, and its OnChange may have put a
    // demonstration's lines back in place of a hint's. Emptying the notes here, later in the
    // order, leaves the coach with none.
    FHint.reset();
    ShowHint();
    SetNotes({});
    if (FEnding) FEnding->Clear();
}

void TLearnMenu::Placed(play::Mark, int) {
    // The player's next placement takes the ending away. A demonstration's own placements are
    // passed over, since its OnChange clears the ending while it runs.
    if (FEnding && !Demonstration->Running()) FEnding->Clear();
}

void TLearnMenu::CardsShown(bool shown) {
    // A demonstration's end is said by the demonstration; the player's own "Näytä" here.
    if (!shown || !Ending1->Checked() || Demonstration->Running() || FGame.Dealing()) return;
    const std::string text = EndingText(FKnowledge);
    if (!text.empty()) Ending()->Say(text, FGame.Window());
}

void TLearnMenu::DealNumber1Click(TObject*) {
    TDealDialog dialog(nullptr, FGame.DealNumber());
    // The dialog lives on the stack, so the pointer is good only while ShowModal runs and is
    // nulled before a new game starts.
    FDealDialog = &dialog;
    const TModalResult result = dialog.ShowModal();
    FDealDialog = nullptr;
    // OK without a deal number in the dialog starts nothing; the card count stays as it is.
    if (result == mrOk && dialog.Deal()) FGame.NewGame(FGame.CardCount(), *dialog.Deal());
}

void TLearnMenu::FirstStart() {
    if (!FHistory || FHistory->path().empty()) return;
    // Only a look, read-only: the history opened for writing is checked whole at once, which over years of
    // games would weigh on the start. Without a file there is nothing to look at, and none is made.
    std::error_code none;
    // This form of exists does not throw: an error gives false, which counts as having no file and
    // so as a first start.
    bool first = !std::filesystem::exists(FHistory->path(), none);
    if (!first) {
        records::Records look(FHistory->path(), {.readOnly = true});
        // Empty statistics mean a first start only when the fault is ReadOnly, the way the file
        // was opened here. With any other fault the page stays closed.
        first =
            look.fault() == records::Fault::ReadOnly && look.statistics(records::Counted::AllKinds).empty();
    }
    // The game opens where it always does; the page finds a place beside it, or lies over part of it.
    if (first) ShowBeside(HowToPlay(), false);
}

void TLearnMenu::StrategyClick(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    // The old hint goes and the coach is opened before Start, so that the demonstration's lines,
    // or the reason for a refusal, have a window to appear in.
    FHint.reset();
    ShowHint();
    if (!CoachForm()->Visible()) ShowBeside(FCoach);
    const std::string refused = Demonstration->Start(learn::StrategyKind(item->Tag()));
    if (!refused.empty())
        SetNotes({refused});
    else
        FRecorder->MarkDemonstration(learn::StrategyKind(item->Tag()));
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
    // Cleared before the dealing test, so that asking too early does not leave an old hint marked
    // beside the refusal.
    FHint.reset();
    ShowHint();
    if (FKnowledge.Dealing() || FGame.Dealing()) {
        SetNotes({ui::Translate("Demonstration", "The cards are still being dealt: no hint yet.")});
        return;
    }
    // An empty result means that no comparison is left worth making. The attempt is then not
    // marked as hinted, since the player was told no pair.
    FHint = learn::bestComparison(FKnowledge.Facts(), FKnowledge.Row(), FGame.HandSlot(play::Mark::Red),
                                  FGame.HandSlot(play::Mark::Yellow));
    ShowHint();
    if (FHint) FRecorder->MarkHint();
    if (FHint)
        SetNotes(HintLines(*FHint));
    else
        SetNotes({ui::Translate("Demonstration", "Nothing left to compare: the order is known.")});
}

TLearnMenu::~TLearnMenu() {
    // Going with a main window whose own part is gone already, listeners and all, there is nothing to leave.
    if (dynamic_cast<play::Game*>(Owner())) {
        FGame.RemoveListener(this);
        FGame.RemoveListener(FRecorder.get());
        FGame.RemoveListener(&FKnowledge);
    }
    // Unhooked before Leave, so that nothing the recorder reports on its way out reaches the coach
    // window through ShowRecordLines.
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
    // Read again on every click, so a window already open is brought up to date too.
    StatisticsForm()->Reload();
    if (!FStatistics->Visible()) ShowBeside(FStatistics);
}

void TLearnMenu::HowToPlay1Click(TObject*) {
    if (!HowToPlay()->Visible()) ShowBeside(FHowToPlay);
}

// Places a window next to the game's and shows it. With stepAside the game's window may be moved
// to make room; without it the game stays put and only the new window looks for a place.
void TLearnMenu::ShowBeside(TForm* f, bool stepAside) {
    TForm& form = FGame.Window();
    const TRect main = WindowBounds(form);
    TRect own = WindowBounds(*f);
    TSize size{own.Width(), own.Height()};
    // A window never shown has no frame yet: allow for one like the main window's.
    if (size == TSize{f->Width(), f->Height()}) {
        size.cx += std::max(0, main.Width() - form.Width());
        size.cy += std::max(0, main.Height() - form.Height());
    }
    // Without stepAside the main window's place is filled in with where it already is, so the test
    // below finds nothing to move.
    const BesidePlaces at =
        stepAside ? PlaceBoth(main, size, WorkArea(form))
                  : BesidePlaces{{main.Left, main.Top}, BesidePlace(main, size, WorkArea(form))};
    // The player's game stays in sight: it steps aside rather than be covered.
    if (at.main.X != main.Left || at.main.Y != main.Top)
        form.SetBounds(at.main.X, at.main.Y, form.Width(), form.Height());
    // The window keeps its own width and height; the size with the frame served only to find the
    // place. It is moved before Show so that it first appears there.
    f->SetBounds(at.window.X, at.window.Y, f->Width(), f->Height());
    f->Show();
}

TLearnMenu* Attach(play::Game& game, play::Dealer& dealer, const std::string& language,
                   records::Records* history) {
    // The translations are loaded first because the constructor translates its captions as it
    // makes them. The menu returned belongs to the game's window, so the caller does not delete
    // it; history may be null.
    LoadTranslations(Translations(), language);
    return new TLearnMenu(game, dealer, history);
}

} // namespace coach
