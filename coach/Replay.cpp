/*
 * Plays a recorded attempt back as a small state machine: Dealing until the row has landed and its
 * faces are put right, Playing while events are carried out one a tick, Swapping while two cards
 * change places, and Idle at the end. Start deals the game and arms the timer. Tick moves things
 * on and arms it again, except during a swap, where the game's Swapped report does so. Finish
 * leads back to Idle, and FDone and FTotal keep their values there for the window to show.
 */
#include "coach/Replay.h"

#include "coach/Recorder.h"
#include "ui/Translate.h"

#include <algorithm>

using namespace ui;

namespace coach {

namespace {
// Both the count in Start and the skipping in Act go by this test, so FDone reaches FTotal when
// nothing cuts the replay. A hand move counts as well, although Act ends there.
bool IsAction(const records::Event& e) {
    using K = records::EventKind;
    return e.kind == K::Placement || e.kind == K::Swap || e.kind == K::Shown || e.kind == K::Hidden ||
           e.kind == K::HandMove;
}
} // namespace

TReplay::TReplay(TComponent* AOwner, play::Game& game, play::Dealer& dealer, Recorder* recorder)
    : TComponent(AOwner), FGame(game), FDealer(dealer), FRecorder(recorder) {
    SetName("Replay");
    Timer = new TTimer(this);
    Timer->SetEnabled(false);
    Timer->SetInterval(FPause);
    Timer->OnTimer = [this](TObject* s) { Tick(s); };
    game.PlayerInput().Add(*this, [this](TObject*) { Stop(); });
    game.AddListener(this);
}

TReplay::~TReplay() {
    FGame.RemoveListener(this);
}

void TReplay::SetPause(unsigned ms) {
    FPause = ms;
    Timer->SetInterval(ms);
}

std::string TReplay::Start(const records::Attempt& attempt) {
    Stop();
    if (attempt.cards < 1 || attempt.row.empty())
        return ui::Translate("Replay", "This attempt has no row to watch.");
    FAttempt = attempt;
    // What came before the counters were last set to 0 the new game does itself: the hands put down as
    // the cards land.
    FNext = 0;
    // The last Reset wins: with one at index 2 and another at 5, FNext becomes 6, and events 0 to
    // 5 serve just to place the hands below.
    for (std::size_t i = 0; i < attempt.events.size(); ++i)
        if (attempt.events[i].kind == records::EventKind::Reset) FNext = i + 1;
    FDone = 0;
    FTotal = std::size_t(
        std::count_if(attempt.events.begin() + std::ptrdiff_t(FNext), attempt.events.end(), IsAction));
    FCut.clear();
    FPaused = false;
    FState = State::Dealing;
    // The game reports this new deal to our own NewGame, which would stop the replay at its start
    // without the flag.
    FDealing = true;
    FGame.NewGame(attempt.cards, attempt.deal);
    FDealing = false;
    // The hands stand where they stood as the attempt's cards landed, so that the arrows light over the
    // same two cards: what they show is learned for free.
    for (std::size_t i = 0; i < FNext; ++i) {
        const records::Event& e = attempt.events[i];
        if (e.kind == records::EventKind::Placement && e.b >= 0 &&
            FGame.HandSlot(e.a == 1 ? play::Mark::Red : play::Mark::Yellow) != e.b)
            FGame.PlaceHand(e.a == 1 ? play::Mark::Red : play::Mark::Yellow, e.b);
    }
    Timer->SetInterval(FPause);
    Timer->SetEnabled(true);
    Changed();
    return {};
}

void TReplay::Stop() {
    if (Running()) Finish({});
}

void TReplay::Finish(const std::string& cut) {
    Timer->SetEnabled(false);
    FState = State::Idle;
    FCut = cut;
    Changed();
}

void TReplay::Changed() {
    if (OnChange) OnChange();
}

void TReplay::SetPaused(bool paused) {
    FPaused = paused;
    // No timer during a swap: the next action must wait for the cards to land, and Swapped then
    // arms it unless paused.
    Timer->SetEnabled(Running() && !paused && FState != State::Swapping);
    Changed();
}

void TReplay::Step() {
    if (!Running() || FState == State::Swapping) return;
    Tick(nullptr);
}

void TReplay::NewGame() {
    // A new game the player asked for ends the watching; the one it deals itself does not.
    if (!FDealing) Stop();
}

void TReplay::DealCompleted(const std::vector<play::CardId>&) {
    if (FState == State::Dealing && FRecorder) FRecorder->MarkReplay();
}

bool TReplay::RowReady() const {
    if (FGame.Dealing()) return false;
    for (int i = 0; i < FGame.ShownSlots(); ++i)
        if (FGame.CardIn(i) == play::NoCard) return false;
    return true;
}

// Puts the faces right from left to right. A wrong slot trades with the deck or with slots to its
// right, so those already settled stay as they are. Wanting 7, 3 over a row of 3, 7, slot 0 trades
// with slot 1, and slot 1 then matches. A negative recorded face is left as dealt.
bool TReplay::FixFaces() {
    const int n = std::min<int>(FGame.ShownSlots(), int(FAttempt.row.size()));
    for (int i = 0; i < n; ++i) {
        const int want = FAttempt.row[std::size_t(i)];
        const play::CardId here = FGame.CardIn(i);
        if (want < 0 || FDealer.TrueFace(here).SortValue() == want) continue;
        std::vector<play::CardId> others = FDealer.DeckCards();
        for (int j = i + 1; j < FGame.ShownSlots(); ++j)
            others.push_back(FGame.CardIn(j));
        const auto it = std::find_if(others.begin(), others.end(),
                                     [&](play::CardId k) { return FDealer.TrueFace(k).SortValue() == want; });
        if (it == others.end() || !FDealer.TradeFaces(here, *it)) return false;
    }
    return true;
}

// A cut returns true as well, having already called Finish, so Tick must ask Running before it
// goes on; false means the events ran out.
bool TReplay::Act() {
    using K = records::EventKind;
    while (FNext < FAttempt.events.size() && !IsAction(FAttempt.events[FNext]))
        ++FNext;
    if (FNext >= FAttempt.events.size()) return false;
    const records::Event e = FAttempt.events[FNext++];
    ++FDone;
    switch (e.kind) {
    case K::Placement:
        if (e.b >= 0) FGame.PlaceHand(e.a == 1 ? play::Mark::Red : play::Mark::Yellow, e.b);
        break;
    case K::Swap:
        if (!FGame.PressLitArrow()) {
            Finish(ui::Translate("Replay", "The arrows did not light as they did: watching ended."));
            return true;
        }
        FState = State::Swapping;
        break;
    case K::Shown:
    case K::Hidden:
        FGame.ShowRow(e.kind == K::Shown);
        break;
    case K::HandMove:
        Finish(ui::Translate("Replay", "A card was moved by hand here, which cannot be watched again."));
        return true;
    default:
        break;
    }
    return true;
}

void TReplay::Tick(TObject*) {
    // Off first and armed again on the way out, so the pause counts from the end of one action to
    // the next.
    Timer->SetEnabled(false);
    if (FState == State::Dealing) {
        if (!RowReady()) {
            if (!FPaused) Timer->SetEnabled(true);
            return;
        }
        if (!FixFaces()) return Finish(ui::Translate("Replay", "The row could not be dealt as it was."));
        FState = State::Playing;
        Changed();
        if (!FPaused) Timer->SetEnabled(true);
        return;
    }
    if (FState != State::Playing) return;
    if (!Act()) return Finish({});
    if (!Running()) return;
    Changed();
    if (FState == State::Playing && !FPaused) Timer->SetEnabled(true);
}

void TReplay::Swapped(int, int) {
    if (FState != State::Swapping) return;
    FState = State::Playing;
    Changed();
    if (!FPaused) Timer->SetEnabled(true);
}

} // namespace coach
