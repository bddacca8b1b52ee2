#pragma once
// The main menu; the form's backend shows it as the native menu bar.
#include "ui/Component.h"
#include "ui/Types.h"

#include <string>
#include <vector>

namespace ui {

// Whoever shows a menu and must hear when its items change: the form whose menu bar it is.
class MenuHost {
  public:
    virtual void MenuItemsChanged() = 0;

  protected:
    ~MenuHost() = default;
};

class TMenuItem : public TComponent {
  public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& c);
    bool Checked() const { return FChecked; }
    void SetChecked(bool c);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool e);

    // Keys that choose the item from any of the program's windows, the first shown beside the caption; a
    // design's own item whose look must stay as it is keeps them unshown.
    struct TShortCut {
        int key = 0; // a letter 'A' to 'Z', a digit, VK_ESCAPE or VK_F1 to VK_F12
        TShiftState shift = 0;
        bool operator==(const TShortCut&) const = default;
    };
    void SetShortCuts(std::vector<TShortCut> keys, bool shown = true);
    const std::vector<TShortCut>& ShortCuts() const { return FShortCuts; }
    bool ShortCutsShown() const { return FShortCutsShown; }

    void Add(TMenuItem* item);
    // Puts the item before the one at index; an index out of range is clamped.
    void Insert(int index, TMenuItem* item);
    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int i) const { return FItems.at(std::size_t(i)); }
    TMenuItem* ParentItem() const { return FParentItem; }

    virtual void Click() { Raise(OnClick, this); }
    TNotifyEvent OnClick;

    void SetForm(MenuHost* f); // the form whose menu bar shows this item

  private:
    void Changed();
    std::string FCaption;
    bool FChecked = false, FEnabled = true;
    std::vector<TMenuItem*> FItems;
    std::vector<TShortCut> FShortCuts;
    bool FShortCutsShown = true;
    TMenuItem* FParentItem = nullptr;
    MenuHost* FForm = nullptr;
};

class TMainMenu : public TComponent {
  public:
    explicit TMainMenu(TComponent* AOwner);
    TMenuItem* Items() const { return FItems; }
    void SetForm(MenuHost* f) { FItems->SetForm(f); }

  private:
    TMenuItem* FItems; // the invisible root, owned by the menu
};

} // namespace ui
