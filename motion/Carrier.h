#pragma once
// What a glide's and a drag's carrier share: it closes itself through a posted WM_CLOSE, and it is never
// a place to drop on, since whatever were put down in it would vanish with it.
#include "ui/WinControl.h"

class TCarrier : public ui::TWinControl {
public:
    using ui::TWinControl::TWinControl;
    void WmClose(ui::TMessage&) { delete this; }
    void WndProc(ui::TMessage& msg) override {
        if (msg.Msg == ui::WM_CLOSE) return WmClose(msg);
        if (msg.Msg == ui::CM_HITTEST) {
            msg.Result = 0;
            return;
        }
        ui::TWinControl::WndProc(msg);
    }
};
