#!/usr/bin/env python3
"""Draws toolbar.bmp: four 16x15 button images in a 16-colour bitmap (run by hand)."""
import os
import struct

# The sixteen VGA colours, in the order the window system's palette uses.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# One letter a colour; '.' is the button face.
COLOURS = {'.': 7, 'k': 0, 'w': 15, 'g': 8, 'b': 4, 'B': 12, 'r': 1, 'y': 11, 'R': 9}

OPTIONS = [  # a small dialog with a check box and an edit line
    "................",
    ".bbbbbbbbbbbbbb.",
    ".bBBBBBBBBBBBBb.",
    ".kwwwwwwwwwwwwk.",
    ".kwkkkkwwwwwwwk.",
    ".kwkwwkwgggggwk.",
    ".kwkwwkwwwwwwwk.",
    ".kwkkkkwwwwwwwk.",
    ".kwwwwwwwwwwwwk.",
    ".kwkkkkkkkkkkwk.",
    ".kwkwwwwwwwwkwk.",
    ".kwkkkkkkkkkkwk.",
    ".kwwwwwwwwwwwwk.",
    ".kkkkkkkkkkkkkk.",
    "................",
]
MESSAGE = [  # a warning sign
    "................",
    ".......kk.......",
    "......kyyk......",
    "......kyyk......",
    ".....kyyyyk.....",
    ".....kykkyk.....",
    "....kyykkyyk....",
    "....kyykkyyk....",
    "...kyyykkyyyk...",
    "...kyyykkyyyk...",
    "..kyyyyyyyyyyk..",
    "..kyyyykkyyyyk..",
    ".kyyyyyyyyyyyyk.",
    ".kkkkkkkkkkkkkk.",
    "................",
]
GREYED = [  # a red square: the command that is never enabled
    "................",
    "................",
    "..kkkkkkkkkkkk..",
    "..kRRRRRRRRRRk..",
    "..kRrrrrrrrrRk..",
    "..kRrwwwwwwrRk..",
    "..kRrwrrrrwrRk..",
    "..kRrwrrrrwrRk..",
    "..kRrwrrrrwrRk..",
    "..kRrwwwwwwrRk..",
    "..kRrrrrrrrrRk..",
    "..kRRRRRRRRRRk..",
    "..kkkkkkkkkkkk..",
    "................",
    "................",
]
ABOUT = [  # a question mark
    "................",
    ".....kkkkkk.....",
    "....kkbbbbkk....",
    "...kkbb..bbkk...",
    "...kbb....bbk...",
    "....k.....bbk...",
    ".........bbk....",
    "........bbk.....",
    ".......bbk......",
    ".......bbk......",
    "........k.......",
    "................",
    ".......bbk......",
    ".......bbk......",
    "........k.......",
]

IMAGES = [OPTIONS, MESSAGE, GREYED, ABOUT]
W, H = 16 * len(IMAGES), 15


def main():
    rows = []
    for y in range(H):
        line = "".join(img[y] for img in IMAGES)
        assert len(line) == W
        rows.append([COLOURS[c] for c in line])
    stride = (W * 4 + 31) // 32 * 4
    bits = b""
    for row in reversed(rows):  # bottom-up
        packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, W, 2))
        bits += packed + b"\0" * (stride - len(packed))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 4, 0, len(bits), 0, 0, 16, 0)
    offset = 14 + len(info) + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "toolbar.bmp")
    with open(out, "wb") as f:
        f.write(head + info + palette + bits)


if __name__ == "__main__":
    main()
