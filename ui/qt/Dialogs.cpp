/*
 * Fills the layer's dialog hooks with Qt's input and file dialogs and a single-page PDF writer.
 * Callers reach them through TheDialogs, with strings converted on the way in and out.
 */
#include "ui/qt/Dialogs.h"

#include "ui/Dialogs.h"
#include "ui/qt/QtPainter.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace ui::qt {

namespace {

// Qt's file dialogs return an empty string on cancel, which becomes nullopt here.
std::optional<std::string> Given(const QString& s) {
    if (s.isEmpty()) return std::nullopt;
    return s.toStdString();
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Returns an empty string on success and an error message otherwise.
std::string WritePdf(const std::string& file, TSize size, const std::string& title,
                     const std::function<void(TCanvas&)>& draw) {
    QPdfWriter writer(Q(file));
    writer.setTitle(Q(title));
    writer.setCreator(QStringLiteral("Vorttula"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    // A canvas unit is a screen pixel at 96 dots an inch, scaled down when the page would not hold it.
    writer.setResolution(96);
    QPainter p;
    if (!p.begin(&writer)) return "cannot write " + file;
    const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
    // One factor for both directions, never above 1, so small drawings are not enlarged. The
    // printable area is about 1031 by 703 units, so a drawing 2062 wide and 703 high gets about
    // 0.5. The max keeps a zero size from dividing by zero.
    const double k = std::min(
        {1.0, double(page.width()) / std::max(1, size.cx), double(page.height()) / std::max(1, size.cy)});
    p.scale(k, k);
    QtPainter painter(p);
    TCanvas canvas;
    // The canvas borrows a local painter, so draw must not keep the canvas after it returns.
    canvas.FPainter = &painter;
    draw(canvas);
    // Ended by hand, since the destructor could not report failure.
    if (!p.end()) return "cannot write " + file;
    return {};
}

} // namespace

void InstallDialogs() {
    Dialogs& d = TheDialogs();
    d.AskText = [](const std::string& title, const std::string& label, const std::string& text) {
        bool ok = false;
        const QString s = QInputDialog::getText(nullptr, Q(title), Q(label), QLineEdit::Normal, Q(text), &ok);
        // Judged by ok and not by the text, so an accepted empty answer differs from a cancel.
        return ok ? std::optional<std::string>(s.toStdString()) : std::nullopt;
    };
    d.ChooseFolder = [](const std::string& title, const std::string& start) {
        return Given(QFileDialog::getExistingDirectory(nullptr, Q(title), Q(start)));
    };
    d.ChooseSaveFile = [](const std::string& title, const std::string& start, const std::string& filter) {
        return Given(QFileDialog::getSaveFileName(nullptr, Q(title), Q(start), Q(filter)));
    };
    d.WritePdf = WritePdf;
}

} // namespace ui::qt
