#include "bench/floor/FloorClient.h"

#include "ui/Resources.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace floorscene {

namespace {
// The table's green and the card back, as the main window has them.
const QColor Table(0, 0x9f, 0);

QPixmap CardBack() {
    const ui::ResourceEntry* r = ui::FindResource("KTAUSTA");
    if (!r) throw std::runtime_error("no card back among the resources");
    QPixmap p;
    p.loadFromData(r->data, uint(r->size), "BMP");
    return p;
}

QPoint Q(ui::TPoint p) {
    return {p.X, p.Y};
}

// A card of the widget form: its picture, every pixel of it.
class CardWidget : public QWidget {
  public:
    CardWidget(const QPixmap& picture, QWidget* parent) : QWidget(parent), FPicture(picture) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(picture.size());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, FPicture);
    }

  private:
    QPixmap FPicture;
};

// The places on the client that the game's pointer strip and arrows take.
constexpr int StripTop = 98, StripBottom = 193;
const QRect Arrows(488, 208, 121, 49);
} // namespace

FloorClient::FloorClient(Form form, int cards)
    : FForm(form), FCards(cards), FPicture(CardBack()), FCard(std::size_t(cards)),
      FInSlot(std::size_t(cards)) {
    setMinimumSize(632, 320);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Table);
    setPalette(pal);
    if (FForm == Form::WidgetPerCard) {
        setAutoFillBackground(true);
        FDeck = new CardWidget(FPicture, this);
        FDeck->move(Q(DeckCard()));
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    for (int i = 0; i < cards; ++i) {
        FInSlot[std::size_t(i)] = i;
        FOrder.push_back(i);
        if (FForm == Form::WidgetPerCard) FCard[std::size_t(i)].widget = new CardWidget(FPicture, this);
        Place(i, Q(SlotCard(i)), true);
    }
    if (const QByteArray log = qgetenv("VORTTULA_FRAME_LOG"); !log.isEmpty())
        FFrameLog.reset(std::fopen(log.constData(), "a"));
}

FloorClient::~FloorClient() = default;

void FloorClient::Place(int card, QPoint pos, bool shown) {
    Card& c = FCard[std::size_t(card)];
    if (c.pos == pos && c.shown == shown) return;
    if (FForm == Form::WidgetPerCard) {
        c.widget->move(pos);
        c.widget->setVisible(shown);
    } else {
        if (c.shown) update(Area(c));
        if (shown) update(QRect(pos, FPicture.size()));
    }
    c.pos = pos;
    c.shown = shown;
}

void FloorClient::Raise(int card) {
    std::erase(FOrder, card);
    FOrder.push_back(card);
    if (FCard[std::size_t(card)].widget) FCard[std::size_t(card)].widget->raise();
}

void FloorClient::NewGame() {
    if (FRunning.empty()) Run(floorscene::NewGame(FCards));
}

void FloorClient::Run(std::vector<Glide> glides) {
    // A glide names the slot its card lay in as the motion began.
    for (Glide& g : glides)
        g.card = FInSlot[std::size_t(g.card)];
    std::stable_sort(glides.begin(), glides.end(),
                     [](const Glide& a, const Glide& b) { return a.startMs < b.startMs; });
    FPending = std::move(glides);
    StartNextBatch();
}

void FloorClient::StartNextBatch() {
    if (FPending.empty()) return;
    const int start = FPending.front().startMs;
    auto last = std::find_if(FPending.begin(), FPending.end(),
                             [start](const Glide& g) { return g.startMs != start; });
    for (auto it = FPending.begin(); it != last; ++it) {
        auto r = std::make_unique<Running>();
        r->glide = *it;
        r->card = it->card;
        r->timer = new QTimer(this);
        r->timer->setTimerType(Qt::PreciseTimer);
        r->timer->setInterval(it->plan.intervalMs);
        Running* raw = r.get();
        connect(r->timer, &QTimer::timeout, this, [this, raw] { Tick(raw); });
        Place(r->card, Q(it->from), true);
        Raise(r->card);
        r->timer->start();
        FRunning.push_back(std::move(r));
    }
    FPending.erase(FPending.begin(), last);
}

void FloorClient::Tick(Running* r) {
    const Glide& g = r->glide;
    ++r->tick;
    const int step = r->tick - 1;
    const bool landed = step >= g.plan.steps;
    // A card gathered into the deck joins it under the deck's top card.
    const bool joinsDeck = landed && g.to == DeckCard();
    Place(r->card, Q(glide::At(g.from, g.to, g.plan.steps, step)), !joinsDeck);
    if (!landed) return;
    r->timer->stop();
    r->timer->deleteLater();
    std::erase_if(FRunning, [r](const auto& p) { return p.get() == r; });
    if (FRunning.empty()) StartNextBatch();
}

bool FloorClient::eventFilter(QObject* watched, QEvent* e) {
    // Each frame starts as the window's update request: the widgets that changed are painted and the
    // window's surface is put on the screen. Logged when, on the steady clock in microseconds, as the game
    // logs its frames.
    if (FFrameLog && e->type() == QEvent::UpdateRequest) {
        std::fprintf(FFrameLog.get(), "%lld\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::steady_clock::now().time_since_epoch())
                                                .count()));
        std::fflush(FFrameLog.get());
    }
    return QWidget::eventFilter(watched, e);
}

void FloorClient::paintEvent(QPaintEvent* e) {
    if (FForm == Form::WidgetPerCard) return; // the background fills itself, the cards paint themselves
    QPainter p(this);
    p.fillRect(e->rect(), Table);
    p.drawPixmap(Q(DeckCard()), FPicture);
    for (int card : FOrder) {
        const Card& c = FCard[std::size_t(card)];
        if (c.shown && e->rect().intersects(Area(c))) p.drawPixmap(c.pos, FPicture);
    }
}

void FloorClient::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (at.y() >= StripTop && at.y() < StripBottom) {
        (e->button() == Qt::RightButton ? FRight : FLeft) = SlotAt(at.x(), FCards);
    } else if (Arrows.contains(at) && FRunning.empty() && FLeft >= 0 && FRight >= 0 && FLeft != FRight) {
        const int left = std::min(FLeft, FRight), right = std::max(FLeft, FRight);
        Run(Swap(left, right));
        // The swapped cards change slots; the motion's glides named them by the slots they left.
        std::swap(FInSlot[std::size_t(left)], FInSlot[std::size_t(right)]);
    }
}

} // namespace floorscene
