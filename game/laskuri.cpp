/*
 * Keeps a number and its label text in step: Inc and SetCaption both go through SetCount, which
 * stores, shows and then raises OnChange.
 */
#include "game/laskuri.h"

#include "ui/SysUtils.h"

TLaskuri::TLaskuri(ui::TComponent* AOwner) : ui::TLabel(AOwner) {
    SetCount(0);
    SetAlignment(ui::taRightJustify);
    SetColor(ui::clAqua);
    SetParentColor(false);
    ui::TFont f = Font();
    f.Height = -32;
    f.Style = ui::fsBold;
    SetFont(f);
    SetAutoSize(false);
}

void TLaskuri::SetCount(int Value) {
    // Wraps like the 32-bit integer it is.
    int diff = int(static_cast<unsigned>(Value) - static_cast<unsigned>(FCount));
    // Stored before the event, so a handler reads the new count; setting an equal value still
    // raises it, with diff 0.
    FCount = Value;
    ui::TLabel::SetCaption(ui::IntToStr(Value) + " ");
    ui::Raise(OnChange, this, diff);
}

int TLaskuri::Inc(int i) {
    SetCount(int(static_cast<unsigned>(FCount) + static_cast<unsigned>(i)));
    return FCount;
}

std::string TLaskuri::GetCaption() const {
    return ui::Trim(Caption());
}

void TLaskuri::SetCaption(const std::string& Value) {
    // Text that is no number counts as 0.
    SetCount(ui::StrToIntDef(ui::Trim(Value), 0));
}
