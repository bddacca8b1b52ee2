#pragma once
// The About box: title, version, makers and the aim of the game.
#include "ui/Button.h"
#include "ui/Forms.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

class TAboutBox : public ui::TForm {
  public:
    explicit TAboutBox(ui::TComponent* AOwner);
    ~TAboutBox() override;

    ui::TPanel* Panel1;
    ui::TLabel *ProductName, *Version, *Copyright, *Comments;
    ui::TButton* OKButton;
    ui::TImage* Image1;

    void OKButtonClick(ui::TObject* Sender);
};

extern TAboutBox* AboutBox;
