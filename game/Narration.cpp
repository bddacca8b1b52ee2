/*
 * Turns play events into short spoken sentences, reading the arrow, hands and counters back from
 * the game at the moment of each report. While FDealing is set, placements and card turns stay
 * silent, so the events a deal raises end in one summary from CountersReset.
 */
#include "game/Narration.h"

#include "ui/Accessible.h"
#include "ui/Forms.h"
#include "ui/Translate.h"

using namespace ui;

TNarration::TNarration(play::Game& game) : TComponent(&game.Window()), FGame(game) {
    game.AddListener(this);
}

// The window destroys its components in its own destructor, while its listener list still exists,
// so this call also works at shutdown.
TNarration::~TNarration() {
    FGame.RemoveListener(this);
}

void TNarration::Say(const std::string& sentence) {
    accessible::Announce(FGame.Window(), sentence);
}

std::string TNarration::Arrow() const {
    switch (FGame.LitArrow()) {
    case play::Answer::LeftSmaller:
        return Translate("Access", "Left card is smaller.");
    case play::Answer::RightSmaller:
        return Translate("Access", "Right card is smaller.");
    default:
        return Translate("Access", "No arrow lit.");
    }
}

std::string TNarration::Hands() const {
    auto slot = [this](play::Mark m) {
        const int s = FGame.HandSlot(m);
        // Slots count from 0 in the code and from 1 in speech: slot 0 is read as "1", and -1 as
        // "no slot".
        return s < 0 ? Translate("Access", "no slot") : std::to_string(s + 1);
    };
    return Substitute(Translate("Access", "Red hand under %1, yellow under %2."),
                      {slot(play::Mark::Red), slot(play::Mark::Yellow)});
}

void TNarration::NewGame() {
    FDealing = true;
    Say(Translate("Access", "New game."));
}

void TNarration::DealCompleted(const std::vector<play::CardId>&) {
    // A deal can start without NewGame, so the flag is set here too, ahead of the two hand
    // placements that follow.
    FDealing = true;
}

void TNarration::Placed(play::Mark mark, int slot) {
    if (FDealing) return;
    const std::string where = slot < 0
                                  ? Translate("Access", "no slot")
                                  : Substitute(Translate("Access", "slot %1"), {std::to_string(slot + 1)});
    const std::string hand = mark == play::Mark::Red
                                 ? Substitute(Translate("Access", "Red hand under %1."), {where})
                                 : Substitute(Translate("Access", "Yellow hand under %1."), {where});
    Say(hand + " " + Arrow() + " " +
        Substitute(Translate("Access", "Placements: %1."), {std::to_string(FGame.Placements())}));
}

void TNarration::Swapped(int slotA, int slotB) {
    // The window compares the cards again and raises the swap counter before reporting, so both
    // are already current here.
    Say(Substitute(Translate("Access", "Slots %1 and %2 swapped. Swaps: %3."),
                   {std::to_string(slotA + 1), std::to_string(slotB + 1), std::to_string(FGame.Swaps())}) +
        " " + Arrow());
}

void TNarration::CardsShown(bool shown) {
    if (FDealing) return;
    Say(shown ? Translate("Access", "Cards face up.") : Translate("Access", "Cards face down."));
}

void TNarration::CountersReset() {
    if (!FDealing) {
        Say(Translate("Access", "Counters reset."));
        return;
    }
    // The deal's last step: the hands are put down and the counters set to 0.
    if (FGame.Dealing()) return;
    FDealing = false;
    // A deal that New cut short ends with empty slots: what lies there is what was dealt.
    int lying = 0;
    for (int i = 0; i < FGame.ShownSlots(); ++i)
        lying += FGame.CardIn(i) != play::NoCard;
    const std::string cards = std::to_string(lying);
    Say((FGame.FaceDownStart() ? Substitute(Translate("Access", "%1 cards dealt face down."), {cards})
                               : Substitute(Translate("Access", "%1 cards dealt face up."), {cards})) +
        " " + Hands() + " " + Arrow());
}
