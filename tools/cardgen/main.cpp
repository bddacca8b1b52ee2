// Draws the card pictures, the application icon and the pointer marks, and packs them for the program.
#include "Bmp.h"
#include "Deck.h"
#include "Embed.h"
#include "Icon.h"
#include "QtImages.h"
#include "Sheet.h"
#include "ui/qt/shapes/SymbolShapes.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace cardgen;

// 72 dpi, and twice that for the high-density pictures.
int PixelsPerMetre(int scale) {
    return 2835 * scale;
}

std::string ScaledName(const std::string& name, int scale) {
    return scale == 1 ? name : name + "@" + std::to_string(scale) + "x";
}

std::vector<NamedBlob> CardBitmaps() {
    std::vector<NamedBlob> blobs;
    for (int scale : {1, 2})
        for (const CardPicture& card : RenderDeck(scale))
            blobs.push_back({ScaledName(card.name, scale), EncodeBmp(card.canvas, PixelsPerMetre(scale))});
    return blobs;
}

void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteBmps(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (const NamedBlob& blob : CardBitmaps())
        WriteFile(dir / (blob.name + ".bmp"), blob.bytes.data(), blob.bytes.size());
}

void WriteIcons(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (int size : kIconSizes) {
        const auto png = EncodePng(RenderIcon(size));
        WriteFile(dir / ("vorttula-" + std::to_string(size) + ".png"), png.data(), png.size());
    }
}

void WriteSheet(const std::filesystem::path& file) {
    const auto png = EncodePng(RenderContactSheet(RenderDeck(1), RenderDeck(2)));
    WriteFile(file, png.data(), png.size());
}

// The red and the yellow pointing hand at the main window's size, as the program would draw them, at one
// and two device pixels per point.
std::vector<NamedBlob> PointerMarks() {
    std::vector<NamedBlob> blobs;
    for (double dpr : {1.0, 2.0})
        for (QRgb colour : {qRgb(255, 0, 0), qRgb(255, 255, 0)}) {
            const QImage drawn = ui::qt::DrawnGlyph(U'G', 96, QColor(colour), dpr);
            const auto* bits = drawn.constBits();
            blobs.push_back(
                {ui::qt::PrebuiltGlyphName(U'G', 96, colour, dpr), {bits, bits + drawn.sizeInBytes()}});
        }
    return blobs;
}

void WriteEmbedded(const std::filesystem::path& file) {
    std::vector<NamedBlob> blobs = CardBitmaps();
    // The window's icon, as plain pixels: decoding five PNGs cost as much as a fortieth of the first frame.
    // Launchers and docks take the larger sizes from the installed desktop entry's icon theme.
    for (int size : kWindowIconSizes) {
        const QImage icon = RenderIcon(size).convertToFormat(QImage::Format_ARGB32);
        const auto* bits = icon.constBits();
        blobs.push_back({"ICON" + std::to_string(size), {bits, bits + icon.sizeInBytes()}});
    }
    for (NamedBlob& mark : PointerMarks())
        blobs.push_back(std::move(mark));
    const std::string source = EmbedSource(std::move(blobs));
    WriteFile(file, source.data(), source.size());
}

int Usage() {
    std::fputs("usage: cardgen --bmp DIR | --icons DIR | --sheet OUT.png | --embed OUT.cpp\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Usage();
    const std::string_view option = argv[1];
    const std::filesystem::path target = argv[2];
    try {
        if (option == "--bmp")
            WriteBmps(target);
        else if (option == "--icons")
            WriteIcons(target);
        else if (option == "--sheet")
            WriteSheet(target);
        else if (option == "--embed")
            WriteEmbedded(target);
        else
            return Usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
