#pragma once
// How to play: the aim and the controls in a few short paragraphs, under a picture of the table.
#include "ui/Forms.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Types.h"

#include <vector>

namespace coach {

class THowToPlay : public ui::TForm {
  public:
    explicit THowToPlay(ui::TComponent* AOwner);

    ui::TPaintBox* Picture;
    std::vector<ui::TLabel*> Paragraphs;

    void PicturePaint(ui::TObject* Sender);
    // Lays the paragraphs out for a screen's work area: one column while it fits, else two.
    void Arrange(const ui::TRect& area);
};

} // namespace coach
