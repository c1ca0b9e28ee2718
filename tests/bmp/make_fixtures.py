#!/usr/bin/env python3
"""Writes the BMP fixtures of this folder, byte by byte, with nothing but the standard library.

Each picture is written in the forms other programs write (paletted 1-, 4- and 8-bit, RLE4 and
RLE8, 16-bit 5-5-5 and with channel masks, 32-bit with 10-bit masks, bottom-up and top-down)
and beside it as a plain 24-bit bottom-up file, its twin ("<name>-24.bmp"). The tests read
each form and expect the twin's pixels.

Run from the top folder:  python3 tests/bmp/make_fixtures.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

BI_RGB, BI_RLE8, BI_RLE4, BI_BITFIELDS = 0, 1, 2, 3


def info_header(w, h, bits, compression, image_size, colours_used=0):
    return struct.pack('<IiiHHIIiiII', 40, w, h, 1, bits, compression, image_size, 2835, 2835,
                       colours_used, 0)


def core_header(w, h, bits):
    return struct.pack('<IHHHH', 12, w, h, 1, bits)


def v5_header(w, h, bits, compression, image_size, masks):
    base = struct.pack('<IiiHHIIiiII', 124, w, h, 1, bits, compression, image_size, 2835, 2835,
                       0, 0)
    # Masks (red, green, blue, alpha), colour space "sRGB", end points, gamma, intent,
    # profile offset and size, reserved.
    rest = struct.pack('<IIII', *masks) + b'BGRs' + bytes(36) + bytes(12) + \
        struct.pack('<IIII', 4, 0, 0, 0)
    header = base + rest
    assert len(header) == 124
    return header


def bmp_file(headers, pixels):
    offset = 14 + len(headers)
    return b'BM' + struct.pack('<IHHI', offset + len(pixels), 0, 0, offset) + headers + pixels


def pad4(row):
    return row + bytes(-len(row) % 4)


def file_rows(grid, top_down):
    """The picture's rows in file order: the bottom row first unless top-down."""
    return list(grid) if top_down else list(reversed(grid))


def palette_bytes(palette, entry=4):
    out = b''
    for r, g, b in palette:
        out += bytes([b, g, r]) + (b'\0' if entry == 4 else b'')
    return out


def pack_indices(row, bits):
    out = bytearray()
    per = 8 // bits
    for i in range(0, len(row), per):
        byte = 0
        for k in range(per):
            v = row[i + k] if i + k < len(row) else 0
            byte |= v << (8 - bits * (k + 1))
        out.append(byte)
    return bytes(out)


def paletted(grid, palette, bits, top_down=False, colours_used=None, core=False):
    w, h = len(grid[0]), len(grid)
    pixels = b''.join(pad4(pack_indices(r, bits)) for r in file_rows(grid, top_down))
    if core:
        return bmp_file(core_header(w, h, bits) + palette_bytes(palette, 3), pixels)
    used = len(palette) if colours_used is None else colours_used
    table = palette + [(0, 0, 0)] * (used - len(palette)) if used else palette
    header = info_header(w, -h if top_down else h, bits, BI_RGB, len(pixels), used)
    return bmp_file(header + palette_bytes(table), pixels)


def twin(colours):
    """The 24-bit bottom-up file of a grid of (r, g, b)."""
    w, h = len(colours[0]), len(colours)
    pixels = b''.join(pad4(b''.join(bytes([b, g, r]) for r, g, b in row))
                      for row in file_rows(colours, False))
    return bmp_file(info_header(w, h, 24, BI_RGB, len(pixels)), pixels)


# ---- Run-length encoding, written op by op: (count, value) runs; 0,0 end of line; 0,1 end
# of picture; 0,2,dx,dy a move; 0,n and n literal values padded to an even length.

def rle_encode(grid, four):
    """Encodes a grid of indices bottom-up. Runs of index 0 of four or more, and index 0 to the
    end of one row and the start of the next, are skipped with moves (pixels a move skips show
    colour 0); zeros to the end of the picture end it early."""
    rows = file_rows(grid, False)
    w, h = len(rows[0]), len(rows)
    out = bytearray()

    def zeros_from(r, x):
        n = 0
        while x + n < w and rows[r][x + n] == 0:
            n += 1
        return n

    def run_at(row, x):
        """Length of an encoded run from x: one value (RLE8), or two alternating (RLE4)."""
        if x + 1 >= w:
            return 1
        n = 1
        while x + n < w and n < 255 and row[x + n] == row[x + (n % 2 if four else 0)]:
            n += 1
        return n

    def literal(values):
        out.extend([0, len(values)])
        if four:
            data = pack_indices(values, 4)
        else:
            data = bytes(values)
        out.extend(data + bytes(len(data) % 2))

    r, x = 0, 0
    while r < h:
        row = rows[r]
        if all(v == 0 for rr in rows[r:] for v in rr[x if rr is row else 0:]):
            break  # the rest is colour 0
        z = zeros_from(r, x)
        if z == w - x and r + 1 < h and zeros_from(r + 1, 0) >= x:
            dx = zeros_from(r + 1, 0) - x
            dx = min(dx, 255)
            out.extend([0, 2, dx, 1])
            r, x = r + 1, x + dx
            continue
        if z >= 4 and z < w - x:
            out.extend([0, 2, z, 0])
            x += z
            continue
        if x >= w:
            out.extend([0, 0])
            r, x = r + 1, 0
            continue
        n = run_at(row, x)
        if n >= 3 or w - x <= 2:
            n = min(n, w - x)
            value = (row[x] << 4 | (row[x + 1] if n > 1 else 0)) if four else row[x]
            out.extend([n, value])
            x += n
            continue
        # Literal values up to the next run of three or more (at least three of them).
        end = x
        while end < w and (end - x < 3 or run_at(row, end) < 3) and end - x < 255:
            end += 1
        literal(row[x:end])
        x = end
    out.extend([0, 1])
    return bytes(out)


def run_length(grid, palette, four):
    w, h = len(grid[0]), len(grid)
    pixels = rle_encode(grid, four)
    bits, comp = (4, BI_RLE4) if four else (8, BI_RLE8)
    header = info_header(w, h, bits, comp, len(pixels), len(palette))
    return bmp_file(header + palette_bytes(palette), pixels)


# ---- Masked pixels.

def widen(v, bits):
    """A channel of `bits` bits widened to 8 by repeating its top bits."""
    if bits >= 8:
        return v >> (bits - 8)
    out, at = 0, 8 - bits
    while at > 0:
        out |= v << at
        at -= bits
    return out | (v >> -at)


def masked(grid, bits, masks, compression=BI_BITFIELDS, top_down=False, v5=False):
    """A grid of channel values (r, g, b) packed by the masks (red, green, blue, alpha)."""
    w, h = len(grid[0]), len(grid)

    def place(v, mask):
        shift = (mask & -mask).bit_length() - 1 if mask else 0
        return (v << shift) & mask

    rows = []
    for row in file_rows(grid, top_down):
        data = b''
        for r, g, b in row:
            v = place(r, masks[0]) | place(g, masks[1]) | place(b, masks[2]) | masks[3]
            data += struct.pack('<H' if bits == 16 else '<I', v)
        rows.append(pad4(data))
    pixels = b''.join(rows)
    hh = -h if top_down else h
    if v5:
        headers = v5_header(w, hh, bits, compression, len(pixels), masks)
    elif compression == BI_BITFIELDS:
        headers = info_header(w, hh, bits, compression, len(pixels)) + \
            struct.pack('<III', *masks[:3])
    else:
        headers = info_header(w, hh, bits, compression, len(pixels))
    return bmp_file(headers, pixels)


def widened(grid, widths):
    return [[tuple(widen(c, n) for c, n in zip(px, widths)) for px in row] for row in grid]


def indexed(grid, palette):
    return [[palette[i] for i in row] for row in grid]


def main():
    files = {}

    # Two colours, 13 wide (a row of 2 bytes padded to 4).
    two = [(30, 60, 200), (250, 220, 30)]
    g1 = [[1 if (x + 2 * y) % 5 < 2 or x == 12 else 0 for x in range(13)] for y in range(5)]
    files['p1.bmp'] = paletted(g1, two, 1)
    files['p1-topdown.bmp'] = paletted(g1, two, 1, top_down=True)
    files['p1-core.bmp'] = paletted(g1, two, 1, core=True)
    files['p1-24.bmp'] = twin(indexed(g1, two))

    # Sixteen colours, 9 wide (an odd width of nibbles): runs, two alternating values, literal
    # values, and zeros that the run-length form skips with moves.
    sixteen = [(0, 0, 0)] + [(i * 16, 255 - i * 15, (i * 37) % 256) for i in range(1, 16)]
    g4 = [[1, 1, 1, 1, 2, 3, 4, 5, 5],
          [6, 7, 6, 7, 6, 7, 6, 8, 9],
          [10, 11, 12, 13, 14, 15, 0, 0, 0],
          [0, 0, 0, 0, 0, 0, 0, 1, 2],
          [3, 3, 3, 3, 3, 3, 3, 3, 3],
          [15, 14, 13, 12, 11, 10, 9, 8, 7]]
    files['p4.bmp'] = paletted(g4, sixteen, 4)
    files['p4-rle.bmp'] = run_length(g4, sixteen, four=True)
    files['p4-24.bmp'] = twin(indexed(g4, sixteen))

    # Forty colours of a table of 40 (and of 256 in the top-down file), 11 wide: runs, literal
    # values of odd and even length, a move along a row and one into the next row, and zeros
    # to the end that end the picture early.
    forty = [(0, 0, 0)] + [((i * 53) % 256, (i * 97) % 256, (255 - i * 6) % 256)
                           for i in range(1, 40)]
    g8 = [[35, 36, 37, 38, 39, 1, 1, 1, 0, 0, 0],
          [0, 0, 0, 0, 0, 0, 0, 0, 32, 33, 34],
          [26, 27, 28, 29, 30, 31, 0, 0, 0, 0, 0],
          [22, 22, 22, 0, 0, 0, 0, 0, 23, 24, 25],
          [11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21],
          [5, 5, 5, 5, 5, 6, 7, 8, 10, 10, 10]]
    files['p8.bmp'] = paletted(g8, forty, 8)
    files['p8-topdown.bmp'] = paletted(g8, forty, 8, top_down=True, colours_used=256)
    files['p8-rle.bmp'] = run_length(g8, forty, four=False)
    files['p8-24.bmp'] = twin(indexed(g8, forty))

    # 16-bit 5-5-5 without masks; the first pixels are 31, 31, 31 (white) and 16, 8, 1.
    c555 = [[((x * 5 + y * 3) % 32, (x * 9 + y * 7) % 32, (31 - x * 4 - y) % 32)
             for x in range(7)] for y in range(5)]
    c555[0][0], c555[0][1], c555[0][2] = (31, 31, 31), (16, 8, 1), (0, 0, 0)
    files['p16-555.bmp'] = masked(c555, 16, (0x7c00, 0x03e0, 0x001f, 0), compression=BI_RGB)
    files['p16-555-24.bmp'] = twin(widened(c555, (5, 5, 5)))

    # 16-bit 5-6-5 by masks after the info header; green 63 and 32 first.
    c565 = [[((x * 5 + y * 3) % 32, (x * 17 + y * 11) % 64, (31 - x * 4 - y) % 32)
             for x in range(7)] for y in range(5)]
    c565[0][0], c565[0][1] = (31, 63, 31), (16, 32, 1)
    files['p16-565.bmp'] = masked(c565, 16, (0xf800, 0x07e0, 0x001f, 0))
    files['p16-565-24.bmp'] = twin(widened(c565, (5, 6, 5)))

    # 16-bit 4-4-4 with an alpha nibble, top-down, masks in the version 5 header.
    c444 = [[((x * 3 + y) % 16, (x + y * 5) % 16, (15 - x - y) % 16) for x in range(7)]
            for y in range(5)]
    files['p16-4444-topdown.bmp'] = masked(c444, 16, (0x0f00, 0x00f0, 0x000f, 0xf000),
                                           top_down=True, v5=True)
    files['p16-4444-topdown-24.bmp'] = twin(widened(c444, (4, 4, 4)))

    # 32-bit 10-10-10 by masks after the info header.
    c1010 = [[((x * 150 + y * 7) % 1024, (x * 33 + y * 200) % 1024, (1023 - x * 120) % 1024)
              for x in range(7)] for y in range(5)]
    files['p32-1010.bmp'] = masked(c1010, 32, (0x3ff00000, 0x000ffc00, 0x000003ff, 0))
    files['p32-1010-24.bmp'] = twin(widened(c1010, (10, 10, 10)))

    for name, data in files.items():
        with open(os.path.join(HERE, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
