#pragma once
// The main window's "&Learn" menu and what hangs on it: the coach, fed by the window's reports of play, and
// How to play.
#include "coach/CoachForm.h"
#include "coach/HowToPlay.h"
#include "coach/Knowledge.h"
#include "ui/Menus.h"

#include <string>

class TFormVort;

namespace coach {

class TLearnMenu : public ui::TComponent {
  public:
    // Owned by the main window, and listening to it until either goes.
    explicit TLearnMenu(TFormVort& form);
    ~TLearnMenu() override;

    ui::TMenuItem *Learn1, *Coach1, *HowToPlay1;
    TCoachForm* CoachForm;
    THowToPlay* HowToPlay;
    const Knowledge& Learned() const { return FKnowledge; }

    void Coach1Click(ui::TObject* Sender);
    void HowToPlay1Click(ui::TObject* Sender);

  private:
    void ShowBeside(ui::TForm* f);
    TFormVort& FForm;
    Knowledge FKnowledge;
};

// Loads the new texts' translations (for the desktop's language unless one is given), adds "&Learn"
// between "&Options" and "&Help", and starts listening.
TLearnMenu* Attach(TFormVort& form, const std::string& language = "");

} // namespace coach
