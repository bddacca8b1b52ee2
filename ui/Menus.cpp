/*
 * Keeps a tree of menu items and tells the host showing it when the tree changes. The setters,
 * Insert and the destructor end in Changed, which calls the item's host; SetForm passes that host
 * down the subtree.
 */
#include "ui/Menus.h"

#include <algorithm>

namespace ui {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    // Both links are cut so that neither children nor parent keep a pointer to this item.
    for (auto* i : FItems)
        i->FParentItem = nullptr;
    if (FParentItem) std::erase(FParentItem->FItems, this);
    Changed();
}

void TMenuItem::SetCaption(const std::string& c) {
    FCaption = c;
    Changed();
}

void TMenuItem::SetChecked(bool c) {
    if (c == FChecked) return;
    FChecked = c;
    Changed();
}

void TMenuItem::SetEnabled(bool e) {
    if (e == FEnabled) return;
    FEnabled = e;
    Changed();
}

void TMenuItem::SetShortCuts(std::vector<TShortCut> keys, bool shown) {
    FShortCuts = std::move(keys);
    FShortCutsShown = shown;
    Changed();
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    // Removed before the clamp, so Count is right when an item moves within its own parent.
    if (item->FParentItem) std::erase(item->FParentItem->FItems, item);
    item->FParentItem = this;
    item->SetForm(FForm);
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, item);
    Changed();
}

void TMenuItem::SetForm(MenuHost* f) {
    FForm = f;
    for (auto* i : FItems)
        i->SetForm(f);
}

void TMenuItem::Changed() {
    if (FForm) FForm->MenuItemsChanged();
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {}

} // namespace ui
