/*
 * Draws a caption as one line, or as several when word wrap is on, and sizes the label to fit.
 * Lines splits the caption, AdjustBounds measures those lines to set the bounds, and Paint calls
 * Lines again to draw them. Changes of caption, font, wrap or auto-size lead to AdjustBounds,
 * which puts off measuring until SetParent supplies a parent.
 */
#include "ui/Label.h"

#include "ui/Painter.h"
#include "ui/SystemColors.h"
#include "ui/WinControl.h"

#include <sstream>

namespace ui {

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
    SetParentFont(true);
    SetAccessibleRole(TAccessibleRole::StaticText);
}

void TLabel::SetAutoSize(bool a) {
    FAutoSize = a;
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment a) {
    FAlignment = a;
    Invalidate();
}

void TLabel::SetTransparent(bool t) {
    FTransparent = t;
    Invalidate();
}

void TLabel::SetWordWrap(bool w) {
    FWordWrap = w;
    AdjustBounds();
    Invalidate();
}

std::vector<std::string> TLabel::Lines() const {
    std::string text = Caption();
    if (!FWordWrap) return {text};
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string tryLine = line.empty() ? word : line + " " + word;
        // An empty line takes its word unmeasured, so a word wider than the label gets a line to
        // itself and is not split.
        if (!line.empty() && MeasureText(Font(), StripAccelerators(tryLine)).cx > Width()) {
            lines.push_back(line);
            line = word;
        } else {
            line = tryLine;
        }
    }
    // Pushed even when empty, so a blank caption still gives one line.
    lines.push_back(line);
    return lines;
}

void TLabel::SetParent(TWinControl* p) {
    TGraphicControl::SetParent(p);
    if (FSizePending && Parent()) AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!FAutoSize) {
        FSizePending = false;
        return;
    }
    // Measured once the label is placed: a layout being built gives caption and font before the parent, the
    // parent's font may replace the label's, and measuring a font is much of what a window costs to open.
    if (!Parent()) {
        FSizePending = true;
        return;
    }
    FSizePending = false;
    auto lines = Lines();
    int w = 0, h = 0;
    for (auto& l : lines) {
        // An empty line is measured as a space for its height but adds no width.
        TSize s = MeasureText(Font(), StripAccelerators(l.empty() ? " " : l));
        w = std::max(w, l.empty() ? 0 : s.cx);
        h += s.cy;
    }
    // Lines wrapped to the present width, so only the height follows the text.
    if (FWordWrap) w = Width();
    // With Left 10, Width 65 and text 40 wide, right justification moves Left to 35 and the right
    // edge stays at 75.
    int left = Left();
    // A right-justified label keeps its right edge.
    if (FAlignment == taRightJustify && !FWordWrap) left = Left() + Width() - w;
    SetBounds(left, Top(), w, h);
}

void TLabel::Paint() {
    Painter* p = Canvas().FPainter;
    if (!p) return;
    if (!FTransparent) p->FillRect(ClientRect(), Color());
    TFont f = Font();
    // Behind transparent text lies the parent's colour, so the text colour is chosen against that.
    const TColor surface = FTransparent && Parent() ? Parent()->Color() : Color();
    f.Color = ColorOn(Enabled() ? f.Color : clGrayText, surface);
    int y = 0;
    for (auto& l : Lines()) {
        TSize s = MeasureText(f, StripAccelerators(l.empty() ? " " : l));
        int x = 0;
        if (FAlignment == taRightJustify) x = Width() - s.cx;
        if (FAlignment == taCenter) x = (Width() - s.cx) / 2;
        p->Text(x, y, l, f, true);
        y += s.cy;
    }
}

} // namespace ui
