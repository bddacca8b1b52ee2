/*
 * Turns a palette canvas of 1, 4 or 8 bits a pixel into the bytes of an uncompressed Windows
 * bitmap, held in memory. The sizes are worked out first, because the headers state them ahead of
 * the data. Headers, palette and pixel rows are then appended in file order, the numbers going
 * through Put16 and Put32, low byte first.
 */
#include "Bmp.h"

#include <stdexcept>

namespace cardgen {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas, int pixelsPerMetre) {
    const int bpp = canvas.bitsPerPixel();
    if (bpp != 1 && bpp != 4 && bpp != 8) throw std::invalid_argument("BMP depth must be 1, 4 or 8");
    const std::uint32_t colours = static_cast<std::uint32_t>(canvas.palette().size());
    // Rows are padded to a multiple of 4 bytes: 71 pixels at 4 bits are 284 bits, and (284 + 31) /
    // 32 * 4 gives 36.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(canvas.width()) * bpp + 31) / 32) * 4;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(canvas.height());
    const std::uint32_t dataOffset = 14 + 40 + 4 * colours;

    std::vector<std::uint8_t> out;
    out.reserve(dataOffset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, dataOffset + imageBytes);
    Put32(out, 0);
    Put32(out, dataOffset);

    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(canvas.width()));
    // A positive height means the bottom row is stored first, so the pixel loop below runs
    // upwards.
    Put32(out, static_cast<std::uint32_t>(canvas.height()));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bpp));
    Put32(out, 0); // BI_RGB
    Put32(out, imageBytes);
    Put32(out, static_cast<std::uint32_t>(pixelsPerMetre));
    Put32(out, static_cast<std::uint32_t>(pixelsPerMetre));
    Put32(out, colours);
    Put32(out, 0);

    for (const Rgb& c : canvas.palette()) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }

    const int perByte = 8 / bpp;
    for (int y = canvas.height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < canvas.width(); ++x) {
            // The leftmost pixel takes the highest bits: at 4 bits, x 0 shifts by 4 and x 1 by 0.
            // An index must fit in bpp bits, or it would spill into its neighbour.
            const int shift = 8 - bpp * (x % perByte + 1);
            row[static_cast<std::size_t>(x / perByte)] |= static_cast<std::uint8_t>(canvas.at(x, y) << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace cardgen
