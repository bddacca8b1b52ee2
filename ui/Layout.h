#pragma once
// Building a window's stored layout in code: each control made, named, placed and parented in one step.
#include "ui/WinControl.h"

namespace ui {

template <class T>
T* MakeControl(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int w, int h) {
    auto* c = new T(owner);
    c->SetName(name);
    c->SetBounds(l, t, w, h);
    c->SetParent(parent);
    return c;
}

} // namespace ui
