#!/usr/bin/env python3
"""Writes the small BMP corpus in tests/data/bmp: a few good_*.bmp files that must decode and
bad_*.bmp files that the decoder must refuse. Also the fuzzer's seed corpus. Output is deterministic."""
import os
import struct
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "bmp")


def stride(width, bits):
    return (width * bits + 31) // 32 * 4


def bmp(width, height, bits, palette=(), pixels=None, compression=0, colors_used=None,
        header_size=40, planes=1, masks=None):
    """Headers + colour table + pixel bytes; pixels default to a zeroed image of the right size."""
    rows = abs(height)
    if pixels is None:
        pixels = bytes((i * 37) & 0xFF for i in range(stride(max(width, 0), bits) * rows))
    if header_size == 12:
        info = struct.pack("<IHHHH", 12, width, height, planes, bits)
        table = b"".join(struct.pack("<BBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16) for c in palette)
    else:
        used = len(palette) if colors_used is None else colors_used
        info = struct.pack("<IiiHHIIiiII", header_size, width, height, planes, bits, compression,
                           len(pixels), 2835, 2835, used, 0)
        extra = b""
        if masks is not None:
            extra = struct.pack("<III", *masks)
        if header_size > 40:
            info += (extra + bytes(header_size - 40))[: header_size - 40]
        else:
            info += extra
        table = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in palette)
    offset = 14 + len(info) + len(table)
    body = info + table + pixels
    return b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0, offset) + body


def patch(data, at, fmt, value):
    data = bytearray(data)
    struct.pack_into(fmt, data, at, value)
    return bytes(data)


GREYS4 = [0x000000, 0x555555, 0xAAAAAA, 0xFFFFFF]


def corpus():
    good8 = bmp(5, 3, 8, GREYS4, bytes([0, 1, 2, 3, 1, 9, 9, 9] * 3))
    files = {
        "good_8bit_odd_width.bmp": good8,
        "good_1bit_topdown.bmp": bmp(9, -2, 1, [0x102030, 0xF0E0D0], bytes([0xA5, 0x80, 0, 0, 0x5A, 0x00, 0, 0])),
        "good_24bit_bottomup.bmp": bmp(3, 2, 24),
        "good_32bit_bitfields_v5.bmp": bmp(2, 2, 32, compression=3, header_size=124,
                                           masks=(0x00FF0000, 0x0000FF00, 0x000000FF)),
        "good_core_4bit.bmp": bmp(3, 2, 4, [0x0000FF, 0x00FF00, 0xFF0000] + [0] * 13, header_size=12),
        "bad_empty.bmp": b"",
        "bad_magic.bmp": b"MB" + good8[2:],
        "bad_header_truncated.bmp": good8[:30],
        "bad_header_size_huge.bmp": patch(good8, 14, "<I", 0xFFFFFFFF),
        "bad_palette_truncated.bmp": good8[:14 + 40 + 6],
        "bad_pixels_truncated.bmp": good8[:-1],
        "bad_dims_100000.bmp": patch(patch(good8, 18, "<i", 100000), 22, "<i", 100000),
        "bad_width_zero.bmp": patch(good8, 18, "<i", 0),
        "bad_width_negative.bmp": patch(good8, 18, "<i", -5),
        "bad_height_zero.bmp": patch(good8, 22, "<i", 0),
        "bad_height_int_min.bmp": patch(good8, 22, "<i", -2**31),
        "bad_rle8.bmp": patch(good8, 30, "<I", 1),
        "bad_rle4.bmp": bmp(4, 2, 4, GREYS4, compression=2),
        "bad_png.bmp": patch(good8, 30, "<I", 5),
        "bad_bitcount_7.bmp": patch(good8, 28, "<H", 7),
        "bad_palette_300.bmp": patch(good8, 46, "<I", 300),
        "bad_offset_beyond.bmp": patch(good8, 10, "<I", len(good8) + 1),
        "bad_planes_0.bmp": patch(good8, 26, "<H", 0),
        "bad_bitfields_8bit.bmp": patch(good8, 30, "<I", 3),
        "bad_mask_gappy.bmp": bmp(1, 1, 32, compression=3, masks=(0x00F0F000, 0x0000FF00, 0x000000FF)),
    }
    return files


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    for name, data in sorted(corpus().items()):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    print(f"wrote {len(corpus())} files to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
