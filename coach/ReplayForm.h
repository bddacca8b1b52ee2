#pragma once
// The controls of an attempt watched again, in a small window of their own beside the game: whose attempt
// it is, how far it has gone, and pause, step and stop.
#include "coach/Replay.h"
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Label.h"

namespace coach {

class TReplayForm : public ui::TForm {
  public:
    TReplayForm(ui::TComponent* AOwner, TReplay& replay);

    ui::TLabel *LabelWhat, *LabelStep;
    ui::TButton *ButtonPause, *ButtonStep, *ButtonStop;

    // Shows how the watching stands.
    void Refresh();

  private:
    TReplay& FReplay;
};

} // namespace coach
