#!/usr/bin/env python3
"""Draws the program's icon and toolbar images and writes them to res/images/.

Each image is pixel art below, one character a pixel. The XPM files are compiled into the
program; the PNG files of the icon, one for each size of the icon theme, and its SVG are
installed for the desktop. Run it again after an
edit: python3 res/make_images.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")

# Character -> colour. '.' is transparent (the button face or the desktop shows through).
PALETTE = {
    ".": None,
    "k": (0, 0, 0),
    "w": (255, 255, 255),
    "s": (128, 128, 128),
    "g": (0, 255, 0),
    "b": (0, 0, 255),
    "y": (255, 255, 0),
    "B": (0, 0, 255),
}


def parallelogram(size, width):
    """A parallelogram leaning right, from the lower-left to the upper-right corner."""
    rows = []
    for y in range(size):
        left = round((size - 1 - y) * (size - width) / (size - 1))
        rows.append("." * left + "B" * width + "." * (size - left - width))
    return rows


APACHE = [  # a green A and a Roman III, on black
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kkkgggkkkggggggg",
    "kkgkkkgkkkgkgkgk",
    "kkgkkkgkkkgkgkgk",
    "kkgkkkgkkkgkgkgk",
    "kkgggggkkkgkgkgk",
    "kkgkkkgkkkgkgkgk",
    "kkgkkkgkkkgkgkgk",
    "kkgkkkgkkkgkgkgk",
    "kkgkkkgkkggggggg",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
]

MOD = [  # green M, O, D stepping down diagonally, on black
    "kgkkkgkkkkkkkkkk",
    "kggkggkkkkkkkkkk",
    "kgkgkgkkkkkkkkkk",
    "kgkkkgkkkkkkkkkk",
    "kgkkkgkkkkkkkkkk",
    "kkkkkkkgggkkkkkk",
    "kkkkkkgkkkgkkkkk",
    "kkkkkkgkkkgkkkkk",
    "kkkkkkgkkkgkkkkk",
    "kkkkkkkgggkkkkkk",
    "kkkkkkkkkkkggggk",
    "kkkkkkkkkkkgkkkg",
    "kkkkkkkkkkkgkkkg",
    "kkkkkkkkkkkgkkkg",
    "kkkkkkkkkkkggggk",
]

SOFA = [  # green S, O, F, A in a row, on black
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kgggkgggkgggkkgk",
    "kgkkkgkgkgkkkgkg",
    "kgggkgkgkggkkggg",
    "kkkgkgkgkgkkkgkg",
    "kgggkgggkgkkkgkg",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
    "kkkkkkkkkkkkkkkk",
]

ARCH = [  # a small blue arch on the button face
    "................",
    "................",
    "................",
    "................",
    "......bbbb......",
    ".....bb..bb.....",
    "....bb....bb....",
    "....b......b....",
    "....b......b....",
    "....b......b....",
    "....b......b....",
    "................",
    "................",
    "................",
    "................",
]

PRINTER = [
    "................",
    "....kkkkkkkk....",
    "....kwwwwwwk....",
    "....kwkkkkwk....",
    "....kwwwwwwk....",
    "..kkkkkkkkkkkk..",
    ".kwwwwwwwwwwwwk.",
    ".kwwwwwwwwwyywk.",
    ".kssssssssssssk.",
    ".kkkkkkkkkkkkkk.",
    "..kwwwwwwwwwwk..",
    "..kwkkkkkkkkwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
]

QUESTION = [  # a yellow question mark
    "................",
    ".....kkkkkk.....",
    "....kyyyyyyk....",
    "...kyykkkkyyk...",
    "...kyyk..kyyk...",
    "....kk..kyyk....",
    ".......kyyk.....",
    "......kyyk......",
    "......kyyk......",
    ".......kk.......",
    "................",
    "......kkkk......",
    "......kyyk......",
    "......kyyk......",
    ".......kk.......",
]


def check(rows, width, height):
    assert len(rows) == height, (len(rows), height)
    for row in rows:
        assert len(row) == width, row


def write_xpm(name, rows):
    keys = sorted({c for row in rows for c in row})
    lines = [f"/* XPM */", f"static const char *const {name}[] = {{",
             f'"{len(rows[0])} {len(rows)} {len(keys)} 1",']
    for key in keys:
        colour = PALETTE[key]
        value = "None" if colour is None else "#%02X%02X%02X" % colour
        lines.append(f'"{key} c {value}",')
    lines += [f'"{row}",' for row in rows[:-1]] + [f'"{rows[-1]}"', "};", ""]
    with open(os.path.join(OUT, name + ".xpm"), "w") as f:
        f.write("\n".join(lines))


def png_bytes(rows):
    raw = b""
    for row in rows:
        raw += b"\0"
        for c in row:
            colour = PALETTE[c]
            raw += bytes((0, 0, 0, 0)) if colour is None else bytes(colour + (255,))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_png(name, rows):
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png_bytes(rows))


def write_ico(name, images):
    """A Windows icon file holding each image as PNG data."""
    count = len(images)
    data = [png_bytes(rows) for rows in images]
    out = struct.pack("<HHH", 0, 1, count)
    offset = 6 + 16 * count
    for rows, png in zip(images, data):
        out += struct.pack("<BBBBHHII", len(rows[0]) % 256, len(rows) % 256, 0, 0, 1, 32,
                           len(png), offset)
        offset += len(png)
    with open(os.path.join(OUT, name + ".ico"), "wb") as f:
        f.write(out + b"".join(data))


def write_svg(name, size, width):
    """The icon's parallelogram as a scalable picture in the pixel art's proportions."""
    points = f"{size - width},0 {size},0 {width},{size} 0,{size}"
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                f'viewBox="0 0 {size} {size}">\n'
                f'  <polygon points="{points}" fill="#0000FF"/>\n</svg>\n')


# The sizes the hicolor icon theme has folders for, beside the scalable picture.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main():
    os.makedirs(OUT, exist_ok=True)
    icon32 = parallelogram(32, 14)
    icon16 = parallelogram(16, 7)
    for size in ICON_SIZES:
        if size not in (16, 32):
            write_png(f"triagon_{size}", parallelogram(size, size * 7 // 16))
    write_svg("triagon", 32, 14)
    strip = [APACHE, MOD, ARCH, PRINTER, QUESTION, SOFA]
    for image in strip:
        check(image, 16, 15)
    toolbar = ["".join(image[y] for image in strip) for y in range(15)]
    write_xpm("triagon_32", icon32)
    write_xpm("triagon_16", icon16)
    write_xpm("toolbar", toolbar)
    write_png("triagon_32", icon32)
    write_png("triagon_16", icon16)
    write_ico("triagon", [icon32, icon16])


if __name__ == "__main__":
    main()
