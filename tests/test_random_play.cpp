// Seeded random sessions played through the main window as a person could, checking after every action
// that no card is lost or doubled. VORTTULA_PLAY_SESSIONS and VORTTULA_PLAY_ACTIONS make the run longer.
#include "coach/LearnMenu.h"
#include "game/AboutVort.h"
#include "game/Jako.h"
#include "game/vortmain.h"
#include "motion/Liikkuva.h"
#include "motion/raahattava.h"
#include "tests/support/AnswersKept.h"
#include "ui/SysUtils.h"
#include "ui/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace ui;

namespace {

// Describe uses these values as indexes into its names, so both lists must keep the same order.
// Count closes the list and is never generated.
enum class Act { Press, Move, Release, Double, Menu, Key, Resize, Time, LoseMouse, Count };

// The numbers mean something different for each act. For the mouse, a picks the kind of target, b
// and c the place on it and d the button; Time uses a as the step, Resize a and b as the size,
// Menu and Key a as the choice.
struct Action {
    Act act;
    int a = 0, b = 0, c = 0, d = 0;
};

// Prints the raw numbers, not the point they lead to, so a reported action can be copied back into
// a replay list.
std::string Describe(const Action& x) {
    static const char* names[] = {"press", "move",   "release", "double",    "menu",
                                  "key",   "resize", "time",    "lose-mouse"};
    std::ostringstream o;
    o << names[int(x.act)] << "(" << x.a << "," << x.b << "," << x.c << "," << x.d << ")";
    return o.str();
}

// A variable that is not set gives the default; text that is not a number reads as 0 through atoi.
int EnvInt(const char* name, int def) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : def;
}

// One game window and the checks that must hold whatever the player does.
class Session {
  public:
    explicit Session(std::uint32_t seed, bool devil = false) {
        // Fixes the first deal, so that the same seed and actions play the same session again.
        // Seed 0 is turned into 1.
        jako::AsetaEnsimmainen(seed ? seed : 1);
        f = new TFormVort(Application);
        learn = coach::Attach(*f, *f, "en"); // the coach open beside the game, and checked with it
        if (devil) learn->Devil1->Click();
        answers.dealer = f;
        f->AddListener(&answers);
        learn->CoachForm()->Show();
        about = new TAboutBox(Application);
        AboutBox = about;
        // Comes last, so that the coach, the listener and the About box are already in place when
        // the form's creation code runs.
        f->DoCreate();
    }
    ~Session() {
        // Needs the form, so it precedes the deletes. The answers member is destroyed only after
        // this body, so the listener outlives the form it was added to.
        ReleaseAll();
        delete about;
        AboutBox = nullptr;
        delete f;
        // The first deal and the mouse capture are not part of the session object; resetting them
        // keeps one session from leaking into the next.
        jako::AsetaEnsimmainen(std::nullopt);
        SetCaptureControl(nullptr);
    }

    // A point of the form at which something interesting lies.
    TPoint Target(int kind, int r1, int r2) {
        std::vector<TPakka*> slots;
        f->Poyta->ForEveryPakka([&](TPakka* p) { slots.push_back(p); });
        // For example, a press with 420, 449, 782 has kind 0 and slot 449 % 15 = 14, at the point
        // (782 % 73, 782 % 97) = (52, 6). Kinds 7 to 9 share the default, so three in ten land
        // somewhere on the form.
        switch (kind % 10) {
        case 0:
            return test::OnForm(slots[std::size_t(r1 % 15)], r2 % 73, r2 % 97);
        case 1:
            return test::OnForm(r1 % 2 ? f->Ptr1 : f->Ptr2, r2 % 48, 40 + r2 % 50);
        case 2:
            return test::OnForm(f->PanelOsoittimet, r1 % 640, r2 % 95);
        case 3:
            return test::OnForm(f->Image1, r1 % 81, r2 % 113);
        case 4:
            return test::OnForm(r1 % 2 ? f->Varasto : f->Roskis, r1 % 105, r2 % 113);
        case 5: {
            TControl* b[] = {f->ButtonLeft, f->ButtonRight, f->ButtonPiilota, f->ButtonNayta};
            return test::OnForm(b[r1 % 4], r2 % 57, r2 % 49);
        }
        case 6:
            // Gives x from -100 to 799 and y from -100 to 399.
            return {r1 % 900 - 100, r2 % 500 - 100}; // anywhere, the outside included
        default:
            return {r1 % f->Width(), r2 % f->Height()};
        }
    }

    void Do(const Action& x) {
        // The left button stands three times among five, so it is chosen for three values of d out
        // of five.
        static const TMouseButton buttons[] = {mbLeft, mbLeft, mbLeft, mbRight, mbMiddle};
        switch (x.act) {
        case Act::Press: {
            TPoint p = Target(x.a, x.b, x.c);
            test::MousePress(f, p.X, p.Y, buttons[x.d % 5]);
            break;
        }
        case Act::Move: {
            TPoint p = Target(x.a, x.b, x.c);
            test::MouseMove(f, p.X, p.Y);
            break;
        }
        case Act::Release: {
            // The place and button are drawn independently of the last press, so a release may
            // name a button that is not held.
            TPoint p = Target(x.a, x.b, x.c);
            test::MouseRelease(f, p.X, p.Y, buttons[x.d % 5]);
            break;
        }
        case Act::Double: {
            TPoint p = Target(x.a, x.b, x.c);
            // A double click is a full click, then a second press sent as a double, then its
            // release.
            test::Click(f, p.X, p.Y);
            test::MouseDouble(f, p.X, p.Y);
            test::MouseRelease(f, p.X, p.Y);
            break;
        }
        case Act::Menu: {
            TMenuItem* items[] = {f->New1,    f->Nollaa1, f->Hidden1, f->CardsFull1, f->Cards151, f->Cards121,
                                  f->Cards81, f->Cards61, f->Cards51, f->About1,     f->Exit1};
            // The divisor must equal the number of items above; a new item needs both changed.
            TMenuItem* item = items[x.a % 11];
            // Must be arranged before the menu choice, because the box runs its own loop and the
            // choice does not come back until it is closed.
            if (item == f->About1) CloseAboutWhenShown(20);
            test::ChooseMenu(f, item);
            if (item == f->Exit1) f->Show(); // the player starts it again
            break;
        }
        case Act::Key: {
            // The letters with Alt, the arrows alone or with Shift (the yellow hand).
            int keys[] = {'P', 'N', VK_RETURN, VK_SPACE, VK_TAB, VK_LEFT, VK_RIGHT, VK_UP, VK_LEFT, VK_RIGHT};
            // The modifiers go by position in the list: the first two keys get Alt, the last two
            // Shift, the rest none. A key added in the middle would shift them.
            test::Key(f, keys[x.a % 10], x.a % 10 < 2 ? ssAlt : x.a % 10 >= 8 ? ssShift : 0);
            break;
        }
        case Act::Resize:
            // Widths run from 300 to 1199 and heights from 200 to 599.
            f->SetClientSize(300 + x.a % 900, 200 + x.b % 400);
            break;
        case Act::Time:
            test::Advance(x.a);
            break;
        case Act::LoseMouse:
            test::LoseMouse(f);
            break;
        case Act::Count:
            break;
        }
    }

    // The About box runs its own loop; Enter closes it once it is up.
    void CloseAboutWhenShown(int tries) {
        // Each look queues the next one until the box is modal. The count bounds this, so a box
        // that never opens does not keep the queue busy for ever.
        test::Soon([this, tries] {
            if (about->Modal())
                test::Key(about, VK_RETURN);
            else if (tries > 0)
                CloseAboutWhenShown(tries - 1);
        });
    }

    void ReleaseAll() {
        // Only buttons that are really down are released, each matched to its bit in the button
        // state.
        for (TMouseButton b : {mbLeft, mbRight, mbMiddle})
            if (input::ButtonsDown() & (b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle))
                test::MouseRelease(f, 5, 5, b);
    }

    // Empty when all is well; otherwise what is wrong.
    std::string Check(bool settled) {
        std::ostringstream err;
        // Returned at once instead of being collected: Target uses both marks, and Play stops at
        // the first error, so no later action touches a mark that is gone.
        for (const char* mark : {"Ptr1", "Ptr2"})
            if (!f->FindComponent(mark)) return std::string("the pointer mark ") + mark + " is gone; ";
        std::vector<TKortti*> cards;
        // The cards are found through their owner, the deck, and not through the piles, so a card
        // that dropped out of every pile still turns up here.
        for (int i = 0; i < f->Pakka->ComponentCount(); ++i)
            if (auto* k = dynamic_cast<TKortti*>(f->Pakka->Components(i))) cards.push_back(k);
        if (cards.size() != 52) err << cards.size() << " cards exist; ";
        // Counts how often the piles list each card. A card listed twice in one pile counts as
        // doubled too.
        std::map<TKortti*, int> piles;
        auto scan = [&](TPakka* p) {
            for (TKortti* k : p->kortit()) {
                ++piles[k];
                if (k->Parent() != p) err << "a card of " << p->Name() << " lies elsewhere; ";
            }
        };
        f->Poyta->ForEveryPakka(scan);
        scan(f->Pakka);
        scan(f->Varasto);
        scan(f->Roskis);
        for (TKortti* k : cards) {
            int n = piles.count(k) ? piles[k] : 0;
            if (n > 1) err << "a card in " << n << " piles; ";
            // A card may be in no pile only while a glide or drag carries it. After settling, even
            // a carried card is an error.
            if (n == 0) {
                bool carried = dynamic_cast<TLiikkuva*>(k->Parent()) || dynamic_cast<TRaahaava*>(k->Parent());
                if (settled || !carried)
                    err << "a card in no pile" << (carried ? " after settling" : "") << "; ";
            }
        }
        for (TLaskuri* l : {f->LaskuriSiirto, f->LaskuriVaihto})
            if (l->Caption() != IntToStr(l->Count()) + " ")
                err << l->Name() << " shows " << l->Caption() << "; ";
        if (settled) {
            // Both owners are searched, because a carrier belongs to the owner of what it carries:
            // the deck for a card, the form for a mark.
            for (TComponent* owner : {static_cast<TComponent*>(f), static_cast<TComponent*>(f->Pakka)})
                for (int i = 0; i < owner->ComponentCount(); ++i)
                    if (dynamic_cast<TLiikkuva*>(owner->Components(i)) ||
                        dynamic_cast<TRaahaava*>(owner->Components(i)))
                        err << "a carrier is left; ";
            if (f->OnMouseMove || f->OnMouseUp) err << "the form's mouse handlers were not given back; ";
            if (GetCaptureControl()) err << "the mouse is still captured; ";
        }
        const coach::Knowledge& k = learn->Learned();
        // The coach keeps its own counts from what it is told, so they must agree with the table's
        // counters after every action, not just at rest.
        if (k.Placements() != f->LaskuriSiirto->Count() || k.Swaps() != f->LaskuriVaihto->Count())
            err << "the coach counts " << k.Placements() << " placements and " << k.Swaps() << " swaps; ";
        if (k.Contradictions()) err << "the coach took a card for another; ";
        err << answers.Broken();
        // Rows are compared only at rest and outside a deal, since in mid-swap the row counts a
        // card in a slot where it does not lie.
        if (settled && !k.Dealing()) {
            std::vector<play::CardId> row;
            for (int i = 0; i < f->ShownSlots(); ++i)
                row.push_back(f->CardIn(i));
            if (row != k.Row()) {
                err << "the coach's row is not the table's:";
                // Runs to the longer of the two rows and shows -9 where one has already ended, so
                // a difference in length can be seen as well.
                for (std::size_t i = 0; i < std::max(row.size(), k.Row().size()); ++i)
                    err << " " << (i < row.size() ? row[i] : -9) << "/"
                        << (i < k.Row().size() ? k.Row()[i] : -9);
                err << "; ";
            }
        }
        return err.str();
    }

    // Releases every button and lets every motion finish.
    std::string Settle() {
        // Buttons go first, since a drag waits for the mouse and would not end through time alone.
        ReleaseAll();
        std::int64_t used = test::Settle(120000, 50);
        // Using up the whole limit counts as a failure, so an endless motion is reported instead
        // of hanging the run.
        if (used >= 120000) return "motion never settled; ";
        return Check(true);
    }

    TFormVort* f;
    coach::TLearnMenu* learn;
    TAboutBox* about;
    AnswersKept answers; // every answer holds as the cards lie, the devil's included
};

std::vector<Action> MakeActions(std::uint32_t seed, int n) {
    std::mt19937 rng(seed);
    // The plain remainder is used because mt19937 gives the same numbers everywhere, while the
    // library's distributions may differ. Adding, removing or reordering a draw changes what every
    // seed plays.
    auto r = [&](int m) { return int(rng() % std::uint32_t(m)); };
    std::vector<Action> v;
    for (int i = 0; i < n; ++i) {
        int k = r(100);
        // The limits add up: 22 in 100 are presses, 20 moves, 20 releases, 3 doubles, 5 menu
        // choices, 3 keys, 1 resize, 25 time steps and 1 a lost mouse.
        Act a = k < 22   ? Act::Press
                : k < 42 ? Act::Move
                : k < 62 ? Act::Release
                : k < 65 ? Act::Double
                : k < 70 ? Act::Menu
                : k < 73 ? Act::Key
                : k < 74 ? Act::Resize
                : k < 99 ? Act::Time
                         : Act::LoseMouse;
        // Three times in four the step is 0 to 119, otherwise 0 to 2499. It is drawn for other
        // acts too, which then leave it unused.
        int t = r(4) ? r(120) : r(2500); // mostly short steps, now and then long ones
        // The braces make the draws run from left to right, so the numbers fall to the same fields
        // with every compiler.
        v.push_back({a, a == Act::Time ? t : r(1000), r(1000), r(1000), r(5)});
    }
    return v;
}

// Plays the actions; answers the failure and the index of the action after which it showed.
std::pair<std::string, int> Play(std::uint32_t seed, const std::vector<Action>& actions, bool devil = false) {
    // A new session for every call, so that shortened lists can be tried from the same start.
    Session s(seed, devil);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        s.Do(actions[i]);
        std::string e = s.Check(false);
        if (!e.empty()) return {e, int(i)};
    }
    std::string e = s.Settle();
    // An index of -1 means no failure; the size of the list means that it showed only after the
    // last action, while settling.
    return {e, e.empty() ? -1 : int(actions.size())};
}

// Drops what is not needed to keep the failure, so the report is short.
std::vector<Action> Shrink(std::uint32_t seed, std::vector<Action> v, bool devil = false) {
    // Pieces of half the list are tried first, then a quarter, down to single actions: 8 actions
    // give 4, 2 and 1. A list of one action starts at 0 and is left as it is.
    for (std::size_t chunk = v.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t at = 0; at + chunk <= v.size();) {
            std::vector<Action> tryV(v.begin(), v.begin() + long(at));
            tryV.insert(tryV.end(), v.begin() + long(at + chunk), v.end());
            // Any failure keeps the cut, even one with another message. The position then stays,
            // because the following actions have moved up into the gap.
            if (!Play(seed, tryV, devil).first.empty())
                v = tryV;
            else
                at += chunk;
        }
    }
    return v;
}

} // namespace

class RandomPlay : public ::testing::TestWithParam<bool> {};

// With the devil's deal on as well: its silent trades must leave nothing for random play to find.
INSTANTIATE_TEST_SUITE_P(DevilsDeal, RandomPlay, ::testing::Values(false, true));

TEST_P(RandomPlay, NoInterleavingLosesOrDoublesACard) {
    const bool devil = GetParam();
    int sessions = EnvInt("VORTTULA_PLAY_SESSIONS", 120);
    int perSession = EnvInt("VORTTULA_PLAY_ACTIONS", 1500);
    std::uint32_t first = std::uint32_t(EnvInt("VORTTULA_PLAY_SEED", 1));
    for (int s = 0; s < sessions; ++s) {
        // Sessions use consecutive seeds, so a reported one can be played alone by setting it as
        // the first seed and the number of sessions to 1.
        std::uint32_t seed = first + std::uint32_t(s);
        auto actions = MakeActions(seed, perSession);
        auto [error, at] = Play(seed, actions, devil);
        if (error.empty()) continue;
        // Cuts off what came after the failure: index 10 keeps 11 actions. A failure in settling
        // has the list's size as its index, and the minimum then keeps the whole list.
        actions.resize(std::size_t(std::min<int>(at + 1, int(actions.size()))));
        auto small = Shrink(seed, actions, devil);
        std::ostringstream o;
        o << "seed " << seed << ": " << error << "\n  replay (" << small.size() << " actions):";
        for (auto& a : small)
            o << " " << Describe(a);
        ADD_FAILURE() << o.str();
        // Stops at the first failing seed, since shrinking plays a whole session for every cut it
        // tries.
        return;
    }
}

// Sessions that random play once failed, replayed as they were found.
TEST(RandomPlayFound, AMarkDroppedOnAGlidingCardIsNotDestroyedWithItsCarrier) {
    std::vector<Action> replay{
        {Act::Time, 2129, 86, 705, 2},    {Act::Menu, 895, 349, 609, 1},   {Act::Time, 1977, 216, 296, 2},
        {Act::Time, 1416, 375, 397, 1},   {Act::Resize, 680, 828, 564, 4}, {Act::Press, 420, 449, 782, 0},
        {Act::Release, 623, 157, 158, 3}, {Act::Press, 612, 115, 336, 3},  {Act::Press, 104, 116, 381, 2},
        {Act::Move, 155, 226, 847, 1},    {Act::Release, 57, 856, 967, 4}};
    // The seed belongs to the replay as much as the actions do, because it decides the deal they
    // are played on.
    EXPECT_EQ(Play(5102, replay).first, "");
}
