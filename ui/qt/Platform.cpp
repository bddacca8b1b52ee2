#include "ui/qt/Platform.h"

#include "ui/Forms.h"
#include "ui/Resources.h"
#include "ui/qt/AccessibleControl.h"
#include "ui/qt/AccessibleNotices.h"
#include "ui/qt/Fonts.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/Palette.h"
#include "ui/qt/QtImage.h"
#include "ui/qt/Screen.h"
#include "ui/qt/Translate.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ui::platform {

namespace {
QApplication* gApp = nullptr;
int gArgc = 1;
char gArg0[] = "vorttula";
char* gArgv[] = {gArg0, nullptr};

bool SocketAccepts(const std::string& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) {
        ::close(fd);
        return false;
    }
    std::copy(path.begin(), path.end(), addr.sun_path);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// Qt aborts when it cannot reach a display; find out first and say so plainly.
bool DisplayReachable(std::string& why) {
    std::string platform = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if (platform.rfind("offscreen", 0) == 0 || platform.rfind("minimal", 0) == 0 ||
        platform.rfind("vnc", 0) == 0)
        return true;
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    const char* rt = std::getenv("XDG_RUNTIME_DIR");
    if (platform.rfind("wayland", 0) == 0 || (platform.empty() && wl && *wl && !std::getenv("DISPLAY"))) {
        std::string sock = wl && *wl ? wl : "wayland-0";
        if (sock[0] != '/' && rt) sock = std::string(rt) + "/" + sock;
        if (SocketAccepts(sock)) return true;
        why = "no display available: cannot reach the Wayland display " + sock;
        return false;
    }
    const char* d = std::getenv("DISPLAY");
    if (!d || !*d) {
        why = "no display available: DISPLAY is not set";
        return false;
    }
    std::string disp = d;
    auto colon = disp.rfind(':');
    std::string host = colon == std::string::npos ? "" : disp.substr(0, colon);
    if (!host.empty() && host != "unix") return true; // a network display: let Qt try
    std::string num = colon == std::string::npos ? "" : disp.substr(colon + 1);
    num = num.substr(0, num.find('.'));
    if (num.empty() || num.find_first_not_of("0123456789") != std::string::npos) {
        why = "no display available: DISPLAY \"" + disp + "\" is not a display name";
        return false;
    }
    if (SocketAccepts("/tmp/.X11-unix/X" + num)) return true;
    why = "no display available: cannot open display " + disp;
    return false;
}

QIcon AppIcon() {
    QIcon icon;
    // The sizes a title bar and a window switcher draw, carried as plain pixels; launchers and docks take
    // the larger ones from the installed desktop entry's icon theme.
    for (int size : {16, 24, 32, 48, 64}) {
        const ResourceEntry* r = FindResource("ICON" + std::to_string(size));
        if (r && r->size == std::size_t(size) * std::size_t(size) * 4)
            icon.addPixmap(QPixmap::fromImage(QImage(r->data, size, size, size * 4, QImage::Format_ARGB32)));
    }
    return icon;
}

class RealClock : public Clock {
  public:
    RealClock() {
        FTimer.setTimerType(Qt::PreciseTimer);
        FTimer.setSingleShot(true);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (OnWake) OnWake();
        });
    }
    std::int64_t NowMs() const override { return NowUs() / 1000; }
    std::int64_t NowUs() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                     FStart)
            .count();
    }
    void WakeAt(std::int64_t deadlineMs) override {
        // Wake at the deadline itself, rounding up so a timer never fires early.
        std::int64_t delayUs = deadlineMs * 1000 - NowUs();
        int delay = delayUs <= 0 ? 0 : int((delayUs + 999) / 1000);
        FTimer.start(delay);
    }
    void CancelWake() override { FTimer.stop(); }

  private:
    QTimer FTimer;
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
};
} // namespace

void SetWindowIcon() {
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(AppIcon());
}

#ifdef VORTTULA_BENCH_HOOKS
namespace {
// Benchmark hooks, read once the application and its queue exist: a run of fixed length, and the
// lateness of every timer tick against its schedule appended to a file, one value in microseconds a line.
void BenchmarkHooks() {
    if (int ms = qEnvironmentVariableIntValue("VORTTULA_EXIT_AFTER_MS"); ms > 0)
        QTimer::singleShot(ms, [] {
            if (Application) Application->Terminate();
        });
    const QByteArray log = qgetenv("VORTTULA_TIMER_LOG");
    if (log.isEmpty() || !Application || !Application->RealTime()) return;
    std::shared_ptr<std::FILE> f(std::fopen(log.constData(), "a"), [](std::FILE* f) {
        if (f) std::fclose(f);
    });
    if (!f) return;
    Application->Queue().OnTimerLateness = [f](std::int64_t lateUs) {
        // Flushed at once so a reader sees each tick as it happens.
        std::fprintf(f.get(), "%lld\n", static_cast<long long>(lateUs));
        std::fflush(f.get());
    };
}
} // namespace
#endif

namespace {
class QtPlatform : public Platform {
  public:
    QtPlatform() {
        if (QApplication::instance()) return;
        std::string why;
        if (!DisplayReachable(why)) throw std::runtime_error(why);
        gApp = new QApplication(gArgc, gArgv);
        QApplication::setApplicationName("vorttula");
        // No display name: Qt would append it to every window's title, and a title is the form's caption
        // alone.
        QApplication::setDesktopFileName("vorttula");
        QApplication::setQuitOnLastWindowClosed(false);
        qt::FollowPalette();
    }
    ~QtPlatform() override {
        delete gApp;
        gApp = nullptr;
    }

    std::unique_ptr<FormBackend> CreateFormBackend(TForm* form) override {
        return std::make_unique<qt::FormWindow>(form);
    }
    std::unique_ptr<Clock> CreateRealClock() override { return std::make_unique<RealClock>(); }

    void RunLoop() override {
#ifdef VORTTULA_BENCH_HOOKS
        BenchmarkHooks();
#endif
        QApplication::exec();
        // The game is over: its windows leave the screen at once, and their surfaces are given back before
        // the forms go, whose last act is storing the attempt in play; that store had made the peak of the
        // memory the game holds.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<qt::FormWindow*>(w)) window->Retire();
    }
    void QuitLoop() override {
        QCoreApplication::exit(0);
    }
    void ShowError(const std::string& title, const std::string& text) override {
        QMessageBox::critical(nullptr, QString::fromStdString(title), QString::fromStdString(text));
    }

    std::string Translate(const char* context, const char* text, const char* disambiguation) override {
        return qt::Translate(context, text, disambiguation);
    }
    bool LoadTranslations(std::span<const Translation> available, const std::string& language) override {
        return qt::LoadTranslations(available, language);
    }
    TRect WindowBounds(const TForm& form) override {
        return qt::WindowBounds(form);
    }
    TRect WorkArea(const TForm& form) override {
        return qt::WorkArea(form);
    }

    TSize MeasureText(const TFont& font, const std::string& text) override {
        return qt::MeasureText(font, text);
    }
    DecodedPicture DecodeBmp(std::span<const unsigned char> bytes, const std::string& what) override {
        return qt::DecodeBmp(bytes, what);
    }
    DecodedPicture ReadBmpHeader(std::span<const unsigned char> bytes, const std::string& what) override {
        return qt::ReadBmpHeader(bytes, what);
    }

    void AccessibleChanged(const TControl* c) override {
        qt::accessible::Changed(c);
    }
    void AccessibleChildrenChanged(const TControl* w) override {
        qt::accessible::ChildrenChanged(w);
    }
    void AccessibleFocusMoved(const TControl* c) override {
        qt::accessible::FocusMoved(c);
    }
    void AccessibleForget(const TControl* c) override {
        qt::accessible::Forget(c);
    }
    void AccessibleAnnounce(const TForm& form, const std::string& sentence) override {
        qt::accessible::Announce(form, sentence);
    }
};
} // namespace

} // namespace ui::platform

namespace ui::qt {

std::unique_ptr<Platform> CreatePlatform() {
    return std::make_unique<platform::QtPlatform>();
}

} // namespace ui::qt
