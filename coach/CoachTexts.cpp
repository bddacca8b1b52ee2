/*
 * Puts the state of a Knowledge into sentences and changes nothing in it. TextsOf returns early
 * while cards are gathered or dealt, leaving every field but the first line empty; otherwise it
 * fills the figures, the plain lines, the proof and the recent comparisons, and adds the check
 * once Checked() has a result. ComparisonText words a single comparison and serves the recent
 * list. An empty field is the sign that there is nothing to say.
 */
#include "coach/CoachTexts.h"

#include "coach/Format.h"
#include "ui/Translate.h"

#include <cmath>

namespace coach {

namespace {
// Slots count from 0 inside and from 1 in the text; a negative slot is shown as a question mark.
std::string Slot(int slot) {
    return slot >= 0 ? Number(slot + 1) : "?";
}
} // namespace

// An answer that is neither smaller on the left nor on the right reads as equal. Slots 0 and 3
// with RightSmaller and 0.58 bits give "1 > 4: 0.58 bits".
std::string ComparisonText(const Comparison& c) {
    const char* sign = c.answer == play::Answer::LeftSmaller    ? " < "
                       : c.answer == play::Answer::RightSmaller ? " > "
                                                                : " = ";
    std::string pair = Slot(c.leftSlot) + sign + Slot(c.rightSlot);
    // Free is tested before wasted, so the deal's own arrow is reported as such even if it taught
    // nothing.
    if (c.free)
        return pair + ": " +
               ui::Substitute(ui::Translate("Coach", "%1 bits, free: the deal's own arrow"),
                              {Decimal(c.bits, 2)});
    if (c.wasted) return pair + ": " + ui::Translate("Coach", "0 bits: already known");
    return pair + ": " + ui::Substitute(ui::Translate("Coach", "%1 bits"), {Decimal(c.bits, 2)});
}

CoachTexts TextsOf(const Knowledge& k) {
    CoachTexts t;
    // Gathering is tested before dealing, so its message wins if both hold.
    if (k.Gathering()) {
        // The deal waits for every card: one a swap left on another stays on the table until gathered.
        t.cards = ui::Translate("Coach", "Gathering the cards… (File, New again if some stay)");
        return t;
    }
    if (k.Dealing()) {
        t.cards = ui::Translate("Coach", "Dealing the cards…");
        return t;
    }
    const int n = k.Cards();
    t.cards = ui::Substitute(ui::Translate("Coach", "Cards in the row: %1"), {Number(n)});
    t.comparisons =
        k.Free() > 0
            ? ui::Substitute(
                  ui::Translate("Coach", "Comparisons: %1, of which wasted: %2; free from the deal: %3"),
                  {Number(k.Comparisons()), Number(k.Wasted()), Number(k.Free())})
            : ui::Substitute(ui::Translate("Coach", "Comparisons: %1, of which wasted: %2"),
                             {Number(k.Comparisons()), Number(k.Wasted())});
    t.moves = ui::Substitute(ui::Translate("Coach", "Placements: %1, swaps: %2"),
                             {Number(k.Placements()), Number(k.Swaps())});
    t.bits = ui::Substitute(ui::Translate("Coach", "Learned %1 of %2 bits (log₂ %3!)"),
                            {Decimal(k.BitsLearned(), 2), Decimal(k.BitsInAll(), 2), Number(n)});
    t.orders = ui::Substitute(ui::Translate("Coach", "Orders still possible: %1"),
                              {Number((long long)k.OrdersLeft())});
    // One order left means the answers settle everything, though the cards may still lie in the
    // wrong places.
    const bool known = k.OrdersLeft() == 1;
    // Bits are rounded down to whole answers: 4.58 counts as 4. The tiny addition is for sums of
    // logarithms that land just under a whole number, where 2.9999999999 would otherwise count as
    // 2 instead of 3.
    t.plain.push_back(
        known ? ui::Translate("Coach", "You know the whole order.")
              : ui::Substitute(
                    ui::Translate("Coach", "You have found out %1 of the %2 yes/no answers needed."),
                    {Number((long long)std::floor(k.BitsLearned() + 1e-9)), Number(k.CeilLog2Factorial())}));
    // At most one of these is added, so plain has no more than two lines. Wasted comparisons come
    // first; the free arrow is explained until the player makes a comparison.
    if (k.Wasted() > 0)
        t.plain.push_back(ui::Substitute(
            ui::Translate("Coach", "%1 of your comparisons told you nothing new."), {Number(k.Wasted())}));
    else if (k.Free() > 0 && k.Comparisons() == 0)
        // The design lights an arrow as the deal puts both hands down: said here rather than hidden.
        t.plain.push_back(ui::Translate("Coach", "An arrow lit before you did anything: the deal put both "
                                                 "hands down and compared their cards for free."));
    // The order of the tests matters: proven also settles the order, so testing known first would
    // ask for swaps in a finished row.
    t.proof = k.ProvenInOrder() ? ui::Translate("Coach", "Proven: the row is in order.")
              : known
                  ? ui::Translate("Coach", "Not in order yet: swap the cards into the order you know.")
                  : ui::Substitute(ui::Translate("Coach", "Not proven yet: %1 orders are still possible."),
                                   {Number((long long)k.OrdersLeft())});
    t.recentTitle = ui::Translate("Coach", "Last comparisons (slots from the left):");
    for (const Comparison& c : k.Recent())
        t.recent.push_back(ComparisonText(c));

    // Without a check result the title stays empty and the list has no lines.
    if (auto c = k.Checked()) {
        t.checkTitle = ui::Translate("Coach", "Check, with the cards face up:");
        t.check.push_back(
            c->inOrder
                ? ui::Translate("Coach", "The row is in order.")
                : ui::Substitute(ui::Translate("Coach", "The row is not in order: %1 pairs out of order."),
                                 {Number(c->pairsOutOfOrder)}));
        // This line and the next are added on every check, which keeps them second and third; the
        // optional line on cards moved by hand therefore comes last.
        t.check.push_back(ui::Substitute(
            ui::Translate("Coach", "Comparisons: %1; ⌈log₂ %2!⌉ = %3; fewest that always suffice: %4"),
            {Number(k.Comparisons()), Number(n), Number(k.CeilLog2Factorial()),
             Number(k.FewestComparisons())}));
        t.check.push_back(
            ui::Substitute(ui::Translate("Coach", "Swaps: %1; fewest possible from the starting row: %2"),
                           {Number(k.Swaps()), Number(c->fewestSwaps)}));
        if (c->handMoves > 0)
            t.check.push_back(
                ui::Substitute(ui::Translate("Coach", "Cards moved by hand: %1"), {Number(c->handMoves)}));
    }
    return t;
}

} // namespace coach
