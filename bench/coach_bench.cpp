// What the learning windows cost on the window's thread, in process on Qt's offscreen platform with the
// manual clock: a comparison through to the coach's repaint with 15 cards, opening the statistics window
// over 10,000 attempts, and one step of a demonstration with the coach's repaint.
#include "bench/LongHistory.h"
#include "coach/LearnMenu.h"
#include "game/vortmain.h"
#include "records/Records.h"
#include "ui/qt/Platform.h"
#include "ui/qt/QtPainter.h"
#include "ui/testing/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

coach::TLearnMenu* gMenu = nullptr;
std::uint64_t gDeal = 4242;

// The whole client area, as the first frame after a change paints it at most.
void Repaint(ui::TForm* form) {
    QImage img(form->Width(), form->Height(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    ui::qt::QtPainter qp(p);
    form->PaintClient(qp, ui::Rect(0, 0, form->Width(), form->Height()));
    benchmark::DoNotOptimize(img.constBits());
}

void FreshDeal() {
    FormVort->NewGame(15, ++gDeal);
    ui::test::Settle();
}

// The yellow hand moves to a slot not yet compared with the red one's; the coach reads the answer and
// repaints. The hands walk every pair of the 15 slots, then a new deal starts.
void CoachAfterComparison(benchmark::State& state) {
    play::Game& game = *FormVort;
    coach::TCoachForm* coachForm = gMenu->CoachForm();
    if (!coachForm->Visible()) gMenu->Coach1Click(nullptr);
    FreshDeal();
    int red = 0, yellow = 0;
    game.PlaceHand(play::Mark::Red, red);
    for (auto _ : state) {
        if (++yellow == 15) {
            state.PauseTiming();
            if (++red == 14) {
                FreshDeal();
                red = 0;
            }
            yellow = red + 1;
            game.PlaceHand(play::Mark::Red, red);
            state.ResumeTiming();
        }
        game.PlaceHand(play::Mark::Yellow, yellow);
        Repaint(coachForm);
    }
}

// A window over the history from nothing: the records opened and read, the window built, laid out and
// painted once. Closing it and the records is left out.
void StatisticsOpen(benchmark::State& state) {
    const auto& file = benchhistory::longHistory();
    for (auto _ : state) {
        auto history = std::make_unique<records::Records>(file);
        auto* form = new coach::TStatisticsForm(ui::Application, history.get());
        form->Reload();
        form->Show();
        Repaint(form);
        state.PauseTiming();
        if (form->Cells().size() < 2) state.SkipWithError("the history shows no card count");
        delete form;
        history.reset();
        state.ResumeTiming();
    }
}

// One step of a demonstration of the fewest comparisons on 15 cards, and the coach's repaint after it.
// Its own timer is kept still so that only the steps timed here run; a swap's glides land untimed.
void DemonstrationTick(benchmark::State& state) {
    coach::TDemonstration& demo = *gMenu->Demonstration;
    coach::TCoachForm* coachForm = gMenu->CoachForm();
    if (!coachForm->Visible()) gMenu->Coach1Click(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        while (FormVort->Swapping() || FormVort->Dealing()) {
            demo.Timer->SetEnabled(false);
            ui::test::Advance(10);
        }
        if (!demo.Running()) {
            FreshDeal();
            demo.Start(learn::StrategyKind::FewestComparisons);
        }
        demo.Timer->SetEnabled(false);
        state.ResumeTiming();
        demo.Timer->OnTimer(demo.Timer);
        Repaint(coachForm);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    ui::TApplication app(ui::qt::CreatePlatform(), std::make_unique<ui::ManualClock>());
    benchhistory::TempDir dir;
    records::Records history(dir.path() / "games.sqlite");
    app.CreateForm(FormVort);
    gMenu = coach::Attach(*FormVort, *FormVort, "en", &history);
    FormVort->Show();
    ui::test::Settle();

    benchmark::RegisterBenchmark("coach_after_comparison_15", CoachAfterComparison)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("statistics_open_10000", StatisticsOpen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("demonstration_tick_15", DemonstrationTick)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
