// libFuzzer entry: any byte string must either decode consistently or raise a ui::Exception.
#include "ui/BmpDecode.h"
#include "ui/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

// Only a ui::Exception counts as refusing the input; any other exception escapes and, like the
// aborts, ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const ui::DecodedBmp bmp = ui::DecodeBmp(std::span<const unsigned char>(data, size), "fuzz");
        // The signs are checked before the product, which the cast keeps from being computed in
        // int.
        const bool consistent = bmp.width > 0 && bmp.height > 0 && bmp.palette.size() <= 256 &&
                                bmp.pixels.size() == static_cast<std::size_t>(bmp.width) * bmp.height;
        if (!consistent) std::abort();
        for (std::uint32_t px : bmp.pixels)
            if ((px >> 24) != 0xFF) std::abort();
    } catch (const ui::Exception&) {
    }
    return 0;
}
