#include "game/SlotMarks.h"

using namespace ui;

TSlotMarks::TSlotMarks(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetName("SlotMarks");
}

void TSlotMarks::SetMarks(std::vector<int> slots, std::vector<TRect> columns) {
    FSlots = std::move(slots);
    FColumns = std::move(columns);
    Invalidate();
}

void TSlotMarks::WndProc(TMessage& msg) {
    // Never pressed nor dropped on: a press under a marked slot is the strip's, as it was without the mark.
    if (msg.Msg == CM_HITTEST) {
        msg.Result = 0;
        return;
    }
    TGraphicControl::WndProc(msg);
}

void TSlotMarks::Paint() {
    TCanvas& c = Canvas();
    c.Brush.Style = bsClear;
    c.Pen.Style = psSolid;
    c.Pen.Color = clBlack; // the coach's colour for a hint: neither hand's
    c.Pen.Width = 3;
    for (const TRect& r : FColumns)
        c.Rectangle(r);
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;
}
