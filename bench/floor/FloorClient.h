#pragma once
// The floor program's client area: the game's card back on the game's green, gliding exactly as a new
// game's and a swap's cards glide, painted the ordinary Qt way in one of two forms.
#include "bench/floor/FloorScene.h"

#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

class QTimer;

namespace floorscene {

enum class Form {
    WidgetPerCard, // every card a child widget, moved with QWidget::move
    OneFrame,      // one widget paints the table, updating what a card leaves and enters
};

class FloorClient : public QWidget {
  public:
    FloorClient(Form form, int cards);
    ~FloorClient() override;
    void NewGame();
    // Installed on the window, it logs the window's frames to the file VORTTULA_FRAME_LOG names.
    bool eventFilter(QObject* watched, QEvent* e) override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    struct Card {
        QPoint pos;
        bool shown = true;
        QWidget* widget = nullptr;
    };
    struct Running {
        Glide glide;
        int card = 0;
        int tick = 0;
        QTimer* timer = nullptr;
    };
    QRect Area(const Card& c) const { return {c.pos, FPicture.size()}; }
    void Place(int card, QPoint pos, bool shown);
    void Raise(int card);
    // Runs a motion's glides: those starting first at once, each later batch as the one before has landed.
    void Run(std::vector<Glide> glides);
    void StartNextBatch();
    void Tick(Running* r);

    Form FForm;
    int FCards;
    QPixmap FPicture;
    std::vector<Card> FCard;  // by card
    std::vector<int> FInSlot; // the card lying in each slot
    std::vector<int> FOrder;  // cards bottom to top
    QWidget* FDeck = nullptr; // the deck's top card, in the widget form
    std::vector<Glide> FPending;
    std::vector<std::unique_ptr<Running>> FRunning;
    int FLeft = -1, FRight = -1;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> FFrameLog{nullptr, &std::fclose};
};

} // namespace floorscene
