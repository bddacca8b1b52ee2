#include "game/KeyboardPlay.h"

#include "game/vortmain.h"
#include "ui/Accessible.h"
#include "ui/PaintBox.h"
#include "ui/Translate.h"

#include <algorithm>
#include <string>

using namespace ui;

namespace {
// A chosen slot's frame on the strip: seen, never pressed; a press goes to the hand or the strip below it.
class TChoiceFrame : public TPaintBox {
  public:
    using TPaintBox::TPaintBox;
    void WndProc(TMessage& msg) override {
        if (msg.Msg == CM_HITTEST) {
            msg.Result = 0;
            return;
        }
        TPaintBox::WndProc(msg);
    }
};

constexpr int Dash = 6;
} // namespace

TKeyboardPlay::TKeyboardPlay(TFormVort& form) : TComponent(&form), F(form) {
    for (play::Mark m : {play::Mark::Red, play::Mark::Yellow}) {
        auto* frame = new TChoiceFrame(this);
        frame->SetVisible(false);
        frame->SetParent(F.PanelOsoittimet);
        frame->OnPaint = [this, m](TObject*) { PaintChoice(m); };
        FFrame[Index(m)] = frame;
    }
    // File, New by key, as other games have it; the design's menu shows its captions alone.
    F.New1->SetShortCuts({{'N', ssCtrl}, {VK_F2, 0}}, false);
    F.AddListener(this);
}

TKeyboardPlay::~TKeyboardPlay() {
    F.RemoveListener(this);
}

bool TKeyboardPlay::KeyDown(int key, TShiftState shift) {
    if (shift & (ssAlt | ssCtrl)) return false;
    const play::Mark mark = shift & ssShift ? play::Mark::Yellow : play::Mark::Red;
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        Choose(mark, key == VK_RIGHT ? 1 : -1);
        return true;
    case VK_DOWN:
        PutDown();
        return true;
    case VK_UP:
        F.PressLitArrow();
        return true;
    default:
        return false;
    }
}

TLabel* TKeyboardPlay::Hand(play::Mark mark) const {
    return mark == play::Mark::Red ? F.Ptr1 : F.Ptr2;
}

int TKeyboardPlay::StepFromHand(play::Mark mark, int step) const {
    const TLabel* hand = Hand(mark);
    // From where the hand stands, which may be past the row's end after a drop there.
    const int centre = F.Poyta->ScreenToClient(hand->ClientToScreen({hand->Width() / 2, 0})).X;
    const std::vector<TPakka*> row = F.NakyvatPaikat();
    int to = -1;
    for (int i = 0; i < int(row.size()); ++i) {
        const TPakka* p = row[std::size_t(i)];
        if (step > 0 && p->Left() > centre) return i;
        if (step < 0 && p->Left() + p->Width() <= centre) to = i;
    }
    return to;
}

void TKeyboardPlay::Choose(play::Mark mark, int step) {
    // A hand being dragged is the mouse's until it is put down.
    if (Hand(mark)->Parent() != F.PanelOsoittimet) return;
    const int shown = F.ShownSlots();
    std::optional<int>& choice = FChoice[Index(mark)];
    if (choice && *choice >= shown) choice.reset();
    int to = choice ? std::clamp(*choice + step, 0, shown - 1) : StepFromHand(mark, step);
    // At the row's end the choice stays where it is, and is said again.
    if (to < 0) to = choice ? *choice : F.HandSlot(mark);
    if (to < 0) return;
    choice = to;
    std::erase(FOrder, mark);
    FOrder.push_back(mark);
    ShowChoice(mark);
    const std::string slot = std::to_string(to + 1);
    const std::string holds = F.NakyvatPaikat()[std::size_t(to)]->PaallimmainenNimi();
    accessible::Announce(F,
                         mark == play::Mark::Red
                             ? Substitute(Translate("Access", "red hand to slot %1: %2"), {slot, holds})
                             : Substitute(Translate("Access", "yellow hand to slot %1: %2"), {slot, holds}));
    accessible::Changed(Hand(mark));
}

void TKeyboardPlay::PutDown() {
    // Each hand whose choice is not where it lies already: one placement each, in the order chosen.
    const std::vector<play::Mark> order = std::exchange(FOrder, {});
    for (play::Mark m : order) {
        const std::optional<int> to = std::exchange(FChoice[Index(m)], std::nullopt);
        ShowChoice(m);
        if (to && *to < F.ShownSlots() && *to != F.HandSlot(m) && Hand(m)->Parent() == F.PanelOsoittimet)
            F.PlaceHand(m, *to);
    }
}

void TKeyboardPlay::Forget(play::Mark mark) {
    FChoice[Index(mark)].reset();
    std::erase(FOrder, mark);
    ShowChoice(mark);
}

void TKeyboardPlay::ShowChoice(play::Mark mark) {
    TPaintBox* frame = FFrame[Index(mark)];
    const std::optional<int> choice = FChoice[Index(mark)];
    const std::vector<TPakka*> row = F.NakyvatPaikat();
    if (!choice || *choice >= int(row.size())) {
        frame->SetVisible(false);
        accessible::Changed(Hand(mark));
        return;
    }
    const TPakka* p = row[std::size_t(*choice)];
    const int x = F.PanelOsoittimet->ScreenToClient(p->ClientToScreen({0, 0})).X;
    // The yellow frame inside the red one, so that both show on one slot.
    const int inset = mark == play::Mark::Red ? 2 : 6;
    frame->SetBounds(x + inset, inset, p->Width() - 2 * inset, F.PanelOsoittimet->Height() - 2 * inset);
    frame->SetVisible(true);
    frame->Invalidate();
}

void TKeyboardPlay::PaintChoice(play::Mark mark) {
    TPaintBox* frame = FFrame[Index(mark)];
    TCanvas& c = frame->Canvas();
    c.Brush.Color = mark == play::Mark::Red ? clRed : clYellow;
    c.Brush.Style = bsSolid;
    const int w = frame->Width(), h = frame->Height();
    // Dashed, as a choice not yet made.
    for (int x = 0; x < w; x += 2 * Dash) {
        c.FillRect(Rect(x, 0, std::min(w, x + Dash), 2));
        c.FillRect(Rect(x, h - 2, std::min(w, x + Dash), h));
    }
    for (int y = 0; y < h; y += 2 * Dash) {
        c.FillRect(Rect(0, y, 2, std::min(h, y + Dash)));
        c.FillRect(Rect(w - 2, y, w, std::min(h, y + Dash)));
    }
}

void TKeyboardPlay::NewGame() {
    Forget(play::Mark::Red);
    Forget(play::Mark::Yellow);
}

void TKeyboardPlay::DealCompleted(const std::vector<play::CardId>&) {
    NewGame();
}

void TKeyboardPlay::Placed(play::Mark mark, int) {
    // However the hand came there, its choice is made.
    Forget(mark);
}
