// Repaint costs measured in process on Qt's offscreen platform: the game's main window after the deal,
// the area of one gliding card, and the same window drawn by the baseline program's widgets.
#include "bench/baseline/BaselineWindow.h"
#include "game/vortmain.h"
#include "motion/Liikkuva.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/Platform.h"
#include "ui/qt/QtPainter.h"
#include "ui/testing/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

QImage Surface(int w, int h, int scale) {
    QImage img(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::black);
    return img;
}

void PaintArea(QImage& img, const ui::TRect& area) {
    QPainter p(&img);
    ui::qt::QtPainter qp(p);
    FormVort->PaintClient(qp, area);
}

void FullRepaint(benchmark::State& state) {
    QImage img = Surface(FormVort->Width(), FormVort->Height(), int(state.range(0)));
    const ui::TRect all = ui::Rect(0, 0, FormVort->Width(), FormVort->Height());
    for (auto _ : state) {
        PaintArea(img, all);
        benchmark::DoNotOptimize(img.constBits());
    }
}

// The whole native window, menu bar included, as the baseline is measured.
void WindowRender(benchmark::State& state, QWidget* window) {
    const int scale = int(state.range(0));
    QImage img = Surface(window->width(), window->height(), scale);
    for (auto _ : state) {
        window->render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
}

TLiikkuva* GlidingCarrier() {
    for (int i = 0; i < FormVort->ControlCount(); ++i)
        if (auto* l = dynamic_cast<TLiikkuva*>(FormVort->Controls(i)); l && l->Moving()) return l;
    return nullptr;
}

// What one glide tick repaints: the slot-sized area around the moving card.
void GlideTickRepaint(benchmark::State& state) {
    TLiikkuva* carrier = GlidingCarrier();
    if (!carrier) {
        state.SkipWithError("no card is gliding");
        return;
    }
    QImage img = Surface(FormVort->Width(), FormVort->Height(), int(state.range(0)));
    const ui::TRect area = ui::Bounds(carrier->Left(), carrier->Top(), 73, 97);
    for (auto _ : state) {
        PaintArea(img, area);
        benchmark::DoNotOptimize(img.constBits());
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    ui::TApplication app(ui::qt::CreatePlatform(), std::make_unique<ui::ManualClock>());
    app.CreateForm(FormVort);
    FormVort->Show();
    ui::test::Settle();
    // Start a swap and stop the clock while its first card is on the way to the swap slot.
    FormVort->ButtonLeftClick(nullptr);
    ui::test::Advance(150);
    if (!GlidingCarrier()) {
        std::fputs("render_bench: the swap did not start a glide\n", stderr);
        return 1;
    }

    baseline::BaselineWindow baselineWindow;
    baselineWindow.show();
    auto* gameWindow = dynamic_cast<QWidget*>(FormVort->Backend());

    benchmark::RegisterBenchmark("game_full_repaint", FullRepaint)
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("game_glide_tick_repaint", GlideTickRepaint)
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("game_window_render", WindowRender, gameWindow)
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("baseline_window_render", WindowRender, &baselineWindow)
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
