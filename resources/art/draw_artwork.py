#!/usr/bin/env python3
"""Draws the program's artwork (bitmaps and icons) in the 16-colour VGA palette.

This script is the artwork's source: run it to write resources/bitmaps/*.bmp and
resources/icons/*.ico again after a change. It needs Python 3 alone.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
BITMAPS = os.path.join(HERE, '..', 'bitmaps')
ICONS = os.path.join(HERE, '..', 'icons')

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER, GREY, RED, LIME, YELLOW, BLUE, \
    MAGENTA, CYAN, WHITE = range(16)
CLEAR = -1  # transparent, icons only

FONT = {
    'A': (14, 17, 17, 31, 17, 17, 17), 'B': (30, 17, 17, 30, 17, 17, 30),
    'C': (14, 17, 16, 16, 16, 17, 14), 'D': (30, 17, 17, 17, 17, 17, 30),
    'E': (31, 16, 16, 30, 16, 16, 31), 'F': (31, 16, 16, 30, 16, 16, 16),
    'G': (14, 17, 16, 23, 17, 17, 15), 'H': (17, 17, 17, 31, 17, 17, 17),
    'I': (14, 4, 4, 4, 4, 4, 14), 'J': (7, 2, 2, 2, 2, 18, 12),
    'K': (17, 18, 20, 24, 20, 18, 17), 'L': (16, 16, 16, 16, 16, 16, 31),
    'M': (17, 27, 21, 21, 17, 17, 17), 'N': (17, 17, 25, 21, 19, 17, 17),
    'O': (14, 17, 17, 17, 17, 17, 14), 'P': (30, 17, 17, 30, 16, 16, 16),
    'Q': (14, 17, 17, 17, 21, 18, 13), 'R': (30, 17, 17, 30, 20, 18, 17),
    'S': (15, 16, 16, 14, 1, 1, 30), 'T': (31, 4, 4, 4, 4, 4, 4),
    'U': (17, 17, 17, 17, 17, 17, 14), 'V': (17, 17, 17, 17, 17, 10, 4),
    'W': (17, 17, 17, 21, 21, 21, 10), 'X': (17, 17, 10, 4, 10, 17, 17),
    'Y': (17, 17, 17, 10, 4, 4, 4), 'Z': (31, 1, 2, 4, 8, 16, 31),
    '0': (14, 17, 19, 21, 25, 17, 14), '1': (4, 12, 4, 4, 4, 4, 14),
    '2': (14, 17, 1, 2, 4, 8, 31), '3': (31, 2, 4, 2, 1, 17, 14),
    '4': (2, 6, 10, 18, 31, 2, 2), '5': (31, 16, 30, 1, 1, 17, 14),
    '6': (6, 8, 16, 30, 17, 17, 14), '7': (31, 1, 2, 4, 8, 8, 8),
    '8': (14, 17, 17, 14, 17, 17, 14), '9': (14, 17, 17, 15, 1, 2, 12),
    ':': (0, 12, 12, 0, 12, 12, 0), '.': (0, 0, 0, 0, 0, 12, 12), '-': (0, 0, 0, 31, 0, 0, 0),
    '/': (0, 1, 2, 4, 8, 16, 0), '!': (4, 4, 4, 4, 4, 0, 4), ',': (0, 0, 0, 0, 12, 4, 8),
    '?': (14, 17, 1, 2, 4, 0, 4), '>': (8, 4, 2, 1, 2, 4, 8), '\\': (0, 16, 8, 4, 2, 1, 0),
    ' ': (0,) * 7,
    # the few small letters that texts of the program need as they stand ("Better")
    'e': (0, 0, 14, 17, 31, 16, 14), 't': (8, 8, 28, 8, 8, 9, 6), 'r': (0, 0, 22, 25, 16, 16, 16),
}


class Canvas:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def box(self, x0, y0, x1, y1, c):  # filled, x1 and y1 excluded
        for y in range(max(y0, 0), min(y1, self.h)):
            for x in range(max(x0, 0), min(x1, self.w)):
                self.px[y][x] = c

    def frame(self, x0, y0, x1, y1, c):
        self.box(x0, y0, x1, y0 + 1, c)
        self.box(x0, y1 - 1, x1, y1, c)
        self.box(x0, y0, x0 + 1, y1, c)
        self.box(x1 - 1, y0, x1, y1, c)

    def bevel(self, x0, y0, x1, y1, face, raised=True):
        hi, lo = (WHITE, GREY) if raised else (GREY, WHITE)
        self.box(x0, y0, x1, y1, face)
        self.box(x0, y0, x1, y0 + 1, hi)
        self.box(x0, y0, x0 + 1, y1, hi)
        self.box(x0, y1 - 1, x1, y1, lo)
        self.box(x1 - 1, y0, x1, y1, lo)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.dot(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r // 2:
                    self.dot(x, y, c)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= y < yb) or (yb <= y < ya):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b)) + 1):
                    self.dot(x, y, c)

    def text(self, x, y, s, c, scale=1, bold=False):
        """Bold glyphs are drawn twice, a pixel apart, and advance 7 pixels a character."""
        for ch in s:
            rows = FONT.get(ch) or FONT.get(ch.upper(), FONT['?'])
            for r, bits in enumerate(rows):
                for col in range(5):
                    if bits & (16 >> col):
                        self.box(x + col * scale, y + r * scale,
                                 x + (col + 1) * scale + (1 if bold else 0),
                                 y + (r + 1) * scale, c)
            x += (7 if bold else 6) * scale

    def centred(self, y, s, c, scale=1):
        self.text((self.w - (6 * len(s) - 1) * scale) // 2, y, s, c, scale)

    def paste(self, other, x, y):
        for j in range(other.h):
            for i in range(other.w):
                if other.px[j][i] != CLEAR:
                    self.dot(x + i, y + j, other.px[j][i])


def palette_bytes():
    return b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)


def pixel_rows(cv):
    """4-bit rows, bottom-up, padded to 4 bytes."""
    stride = ((cv.w * 4 + 31) // 32) * 4
    out = b''
    for y in range(cv.h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(cv.w):
            v = max(cv.px[y][x], 0)
            row[x // 2] |= v << (4 if x % 2 == 0 else 0)
        out += bytes(row)
    return out


def write_bmp(name, cv):
    bits = pixel_rows(cv)
    info = struct.pack('<IiiHHIIiiII', 40, cv.w, cv.h, 1, 4, 0, len(bits), 0, 0, 16, 0)
    offset = 14 + len(info) + 64
    data = struct.pack('<2sIHHI', b'BM', offset + len(bits), 0, 0, offset) + info + \
        palette_bytes() + bits
    with open(os.path.join(BITMAPS, name), 'wb') as f:
        f.write(data)


def write_ico(name, cv):
    xor = pixel_rows(cv)
    mask = b''
    for y in range(cv.h - 1, -1, -1):
        row = bytearray(4)
        for x in range(cv.w):
            if cv.px[y][x] == CLEAR:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(row)
    info = struct.pack('<IiiHHIIiiII', 40, cv.w, cv.h * 2, 1, 4, 0, len(xor) + len(mask), 0, 0,
                       16, 0)
    image = info + palette_bytes() + xor + mask
    data = struct.pack('<HHH', 0, 1, 1) + \
        struct.pack('<BBBBHHII', cv.w, cv.h, 16, 0, 1, 4, len(image), 22) + image
    with open(os.path.join(ICONS, name), 'wb') as f:
        f.write(data)


# --- pieces ------------------------------------------------------------------------------------

def monitor(cv, x, y, w, h, screen=TEAL):
    """A monitor with its stand; (x, y) top-left of the case."""
    cv.bevel(x, y, x + w, y + h, SILVER)
    cv.frame(x, y, x + w, y + h, BLACK)
    m = max(2, w // 10)
    cv.box(x + m, y + m, x + w - m, y + h - m - max(1, h // 12), BLACK)
    cv.box(x + m + 1, y + m + 1, x + w - m - 1, y + h - m - max(1, h // 12) - 1, screen)
    sw = w // 3
    cv.box(x + (w - sw) // 2, y + h, x + (w + sw) // 2, y + h + max(2, h // 8), GREY)
    cv.box(x + (w - sw) // 2 - m, y + h + max(2, h // 8), x + (w + sw) // 2 + m,
           y + h + max(3, h // 8 + 2), BLACK)


def drive_slot(cv, x, y, w, light=LIME):
    cv.box(x, y, x + w, y + 4, BLACK)
    cv.box(x + 1, y + 1, x + w - 1, y + 3, GREY)
    cv.box(x + w + 3, y + 1, x + w + 6, y + 3, light)


def keyboard(cv, x, y, w, h):
    cv.polygon([(x + 6, y), (x + w - 6, y), (x + w, y + h), (x, y + h)], SILVER)
    cv.line(x + 6, y, x, y + h, BLACK)
    cv.line(x + w - 6, y, x + w, y + h, BLACK)
    cv.box(x, y + h, x + w + 1, y + h + 2, GREY)
    for row in range(3):
        for k in range(12):
            kx = x + 8 + k * (w - 16) // 12
            ky = y + 2 + row * (h - 2) // 3
            cv.box(kx, ky, kx + (w - 16) // 12 - 2, ky + (h - 2) // 3 - 2, WHITE)


def picture_background():
    """The face's own grey, so that the picture stands in the panel without a box around it;
    a shadow under the machine (drawn first, the machine stands on it). The top-left corner
    (x 0-30, y 0-40) stays empty: the picture-cycling buttons can lie over it in a narrow
    window."""
    cv = Canvas(210, 232, SILVER)
    cv.polygon([(20, 196), (190, 196), (200, 206), (10, 206)], GREY)
    return cv


# --- pictures 50-56: the kinds of machine the main window shows ------------------------------

def picture_desktop():
    cv = picture_background()
    monitor(cv, 45, 30, 120, 95)  # its stand ends at y 138, on the case
    cv.bevel(25, 138, 185, 176, SILVER)
    cv.frame(25, 138, 185, 176, BLACK)
    drive_slot(cv, 110, 148, 50)
    drive_slot(cv, 110, 158, 50)
    cv.box(35, 148, 45, 154, RED)
    keyboard(cv, 30, 182, 150, 16)
    return cv


def picture_tower():
    cv = picture_background()
    monitor(cv, 15, 60, 110, 88)
    keyboard(cv, 10, 175, 120, 14)
    cv.bevel(140, 30, 195, 198, SILVER)
    cv.frame(140, 30, 195, 198, BLACK)
    for i in range(3):
        drive_slot(cv, 147, 42 + i * 12, 34)
    cv.disc(167, 170, 5, GREY)
    cv.box(150, 184, 158, 188, LIME)
    return cv


def picture_minitower():
    cv = picture_background()
    monitor(cv, 20, 50, 115, 92)
    keyboard(cv, 15, 172, 125, 14)
    cv.bevel(148, 96, 195, 198, SILVER)
    cv.frame(148, 96, 195, 198, BLACK)
    drive_slot(cv, 154, 106, 30)
    drive_slot(cv, 154, 118, 30)
    cv.disc(171, 176, 4, GREY)
    return cv


def picture_laptop():
    cv = picture_background()
    cv.polygon([(45, 40), (165, 40), (170, 140), (40, 140)], SILVER)
    cv.polygon([(52, 48), (158, 48), (162, 132), (48, 132)], BLACK)
    cv.polygon([(55, 51), (155, 51), (159, 129), (51, 129)], NAVY)
    cv.polygon([(40, 140), (170, 140), (195, 188), (15, 188)], SILVER)
    cv.line(40, 140, 15, 188, BLACK)
    cv.line(170, 140, 195, 188, BLACK)
    cv.box(15, 188, 196, 192, GREY)
    for row in range(4):
        for k in range(12):
            kx = 38 + k * 11 - row * 4
            cv.box(kx, 146 + row * 9, kx + 9, 153 + row * 9, WHITE)
    return cv


def picture_notebook():
    cv = picture_background()
    cv.polygon([(60, 70), (150, 70), (154, 150), (56, 150)], GREY)
    cv.polygon([(66, 76), (144, 76), (147, 144), (63, 144)], BLACK)
    cv.polygon([(68, 78), (142, 78), (145, 142), (65, 142)], TEAL)
    cv.polygon([(56, 150), (154, 150), (172, 186), (38, 186)], GREY)
    cv.box(38, 186, 173, 190, BLACK)
    for row in range(3):
        for k in range(10):
            kx = 60 + k * 10 - row * 4
            cv.box(kx, 156 + row * 9, kx + 8, 162 + row * 9, SILVER)
    return cv


def picture_portable():
    cv = picture_background()
    cv.bevel(30, 50, 180, 190, SILVER)
    cv.frame(30, 50, 180, 190, BLACK)
    cv.box(85, 36, 125, 42, BLACK)
    cv.box(80, 42, 86, 52, BLACK)
    cv.box(124, 42, 130, 52, BLACK)
    cv.box(45, 65, 135, 135, BLACK)
    cv.box(49, 69, 131, 131, OLIVE)
    for i in range(4):
        cv.box(53, 75 + i * 12, 53 + 60 - i * 9, 79 + i * 12, YELLOW)
    drive_slot(cv, 142, 70, 26)
    drive_slot(cv, 142, 84, 26)
    keyboard(cv, 40, 150, 130, 30)
    return cv


def picture_server():
    cv = picture_background()
    cv.bevel(40, 20, 170, 198, GREY)
    cv.frame(40, 20, 170, 198, BLACK)
    cv.bevel(46, 26, 164, 192, SILVER)
    cv.box(48, 193, 62, 198, BLACK)  # feet
    cv.box(148, 193, 162, 198, BLACK)
    for i in range(5):
        drive_slot(cv, 50, 32 + i * 12, 90, LIME if i % 2 == 0 else YELLOW)
    cv.box(50, 100, 160, 104, BLACK)
    for j in range(6):
        cv.box(56, 112 + j * 12, 154, 118 + j * 12, GREY)
    cv.box(50, 186, 60, 192, RED)
    return cv


# --- splash, About, the small bitmaps ------------------------------------------------------------

def splash():
    cv = Canvas(281, 225, SILVER)
    cv.bevel(0, 0, 281, 225, SILVER)
    cv.bevel(6, 6, 275, 219, NAVY, raised=False)
    cv.centred(20, 'TARQUEL PRO:', WHITE, 3)
    cv.centred(48, 'ORVANE', YELLOW, 4)
    monitor(cv, 95, 90, 90, 70)
    cv.text(106, 100, 'C:\\>', WHITE, 2)
    cv.centred(180, 'SYSTEM INFORMATION', CYAN, 1)
    cv.centred(196, 'FOR WINDOWS', CYAN, 1)
    return cv


def about():
    cv = Canvas(446, 340, SILVER)
    cv.bevel(8, 8, 290, 200, NAVY, raised=False)
    cv.text(22, 24, 'TARQUEL PRO:', WHITE, 3)
    cv.text(22, 56, 'ORVANE', YELLOW, 5)
    cv.text(22, 110, 'PC SYSTEM INFORMATION', CYAN, 1)
    cv.text(22, 124, 'FOR WINDOWS 3.1', CYAN, 1)
    cv.text(22, 170, 'VERSION 2.0', WHITE, 1)
    monitor(cv, 318, 80, 100, 78)
    cv.text(330, 92, 'C:\\>', WHITE, 2)
    # Labels before the live texts that the dialog draws from (80,224), (140,241) and (205,256)
    # in the 16-pixel system font, which paints its own background over each text's line: each
    # label ends 5 pixels left of its text and stands on the text's baseline (13 pixels below
    # the text's top), clear of the line above it.
    cv.bevel(8, 212, 438, 278, SILVER, raised=False)
    for x, y, label in ((80, 224, 'MODE:'), (140, 241, 'FREE MEMORY:'),
                        (205, 256, 'SYSTEM RESOURCES:')):
        width = 7 * len(label) - 1
        cv.text(x - 5 - width, y + 13 - 7, label, NAVY, bold=True)
    cv.centred(300, 'COPYRIGHT 1993. ALL RIGHTS RESERVED.', BLACK)
    return cv


def better(up):
    cv = Canvas(64, 16, SILVER)
    tip, base = (2, 13) if up else (13, 2)
    cv.polygon([(7, tip), (2, 7 if up else 8), (12, 7 if up else 8)], GREEN if up else RED)
    cv.box(5, min(7, 8) if up else 3, 10, 14 if up else 9, GREEN if up else RED)
    cv.text(17, 4, 'Better', BLACK)
    return cv


def arrow_button(up, pressed):
    cv = Canvas(16, 12, SILVER)
    cv.frame(0, 0, 16, 12, BLACK)
    cv.bevel(1, 1, 15, 11, SILVER, raised=not pressed)
    d = 1 if pressed else 0
    if up:
        cv.polygon([(8 + d, 3 + d), (4 + d, 7 + d), (12 + d, 7 + d)], BLACK)
    else:
        cv.polygon([(8 + d, 8 + d), (4 + d, 4 + d), (12 + d, 4 + d)], BLACK)
    return cv


def side_arrow_button(right, state):
    """The add and remove buttons of the comparison dialog, 77 x 23: normal, pressed (sunken, the
    arrow a pixel down and right) and focused (a dotted frame inside the face)."""
    cv = Canvas(77, 23, SILVER)
    cv.frame(0, 0, 77, 23, BLACK)
    pressed = state == 'pressed'
    cv.bevel(1, 1, 76, 22, SILVER, raised=not pressed)
    if not pressed:
        cv.box(2, 20, 75, 21, GREY)
        cv.box(74, 2, 75, 21, GREY)
    d = 1 if pressed else 0
    cy = 11 + d
    if right:
        cv.box(22 + d, cy - 2, 44 + d, cy + 3, BLACK)
        cv.polygon([(55 + d, cy), (44 + d, cy - 7), (44 + d, cy + 7)], BLACK)
    else:
        cv.box(33 + d, cy - 2, 55 + d, cy + 3, BLACK)
        cv.polygon([(22 + d, cy), (33 + d, cy - 7), (33 + d, cy + 7)], BLACK)
    if state == 'focused':
        for x in range(5, 72, 2):
            cv.dot(x, 4, BLACK)
            cv.dot(x, 18, BLACK)
        for y in range(4, 19, 2):
            cv.dot(5, y, BLACK)
            cv.dot(71, y, BLACK)
    return cv


# --- the tool bar: sixteen 32 x 32 images, in the order of its buttons --------------------------

def tb_load(c):
    c.polygon([(3, 9), (12, 9), (15, 12), (28, 12), (28, 27), (3, 27)], OLIVE)
    c.polygon([(7, 16), (31, 16), (27, 27), (3, 27)], YELLOW)
    c.frame(3, 9, 29, 28, BLACK)


def tb_hardware(c):
    c.box(8, 8, 24, 24, BLACK)
    c.box(10, 10, 22, 22, GREY)
    for i in range(4):
        for (x0, y0, x1, y1) in ((10 + i * 3, 3, 12 + i * 3, 8), (10 + i * 3, 24, 12 + i * 3, 29),
                                 (3, 10 + i * 3, 8, 12 + i * 3), (24, 10 + i * 3, 29, 12 + i * 3)):
            c.box(x0, y0, x1, y1, OLIVE)


def tb_network(c):
    for (x, y) in ((4, 4), (20, 4), (12, 20)):
        c.box(x, y, x + 9, y + 7, NAVY)
        c.box(x + 1, y + 1, x + 8, y + 6, CYAN)
    c.line(8, 11, 16, 20, BLACK)
    c.line(24, 11, 16, 20, BLACK)
    c.line(12, 7, 20, 7, BLACK)


def tb_memory(c):
    c.box(2, 10, 30, 22, GREEN)
    for i in range(4):
        c.box(4 + i * 7, 12, 9 + i * 7, 18, BLACK)
    for i in range(13):
        c.box(3 + i * 2, 22, 4 + i * 2, 25, YELLOW)


def tb_cmos(c):
    c.disc(16, 16, 12, WHITE)
    c.disc(16, 16, 10, SILVER)
    c.line(16, 16, 16, 8, BLACK)
    c.line(16, 16, 22, 19, BLACK)
    c.dot(16, 16, RED)


def tb_irq(c):
    c.polygon([(18, 2), (7, 18), (15, 18), (12, 30), (25, 12), (17, 12)], YELLOW)
    c.line(18, 2, 7, 18, BLACK)
    c.line(25, 12, 12, 30, BLACK)


def tb_windows(c):
    c.box(3, 5, 29, 27, WHITE)
    c.frame(3, 5, 29, 27, BLACK)
    c.box(4, 6, 28, 10, NAVY)
    c.box(6, 13, 15, 24, BLUE)
    c.box(17, 13, 26, 24, RED)


def tb_dos(c):
    c.box(2, 5, 30, 27, BLACK)
    c.text(4, 12, 'C:\\>', SILVER)


def tb_drives(c):
    c.bevel(3, 9, 29, 23, SILVER)
    c.frame(3, 9, 29, 23, BLACK)
    c.box(7, 14, 21, 17, BLACK)
    c.box(23, 18, 26, 20, LIME)


def tb_advisor(c):
    c.polygon([(6, 24), (18, 12), (21, 15), (9, 27)], GREY)
    c.disc(22, 9, 6, GREY)
    c.disc(24, 7, 3, SILVER)


def tb_differences(c):
    c.box(3, 3, 17, 23, WHITE)
    c.frame(3, 3, 17, 23, BLACK)
    c.box(14, 9, 28, 29, WHITE)
    c.frame(14, 9, 28, 29, BLACK)
    for i in range(4):
        c.box(5, 6 + i * 4, 13, 7 + i * 4, BLACK)
        c.box(16, 12 + i * 4, 26, 13 + i * 4, RED if i == 1 else BLACK)


def tb_performance(c):
    for i, h in enumerate((8, 14, 20, 25)):
        c.box(4 + i * 7, 29 - h, 9 + i * 7, 29, (BLUE, GREEN, YELLOW, RED)[i])
    c.box(2, 29, 31, 30, BLACK)


def tb_shopper(c):
    c.polygon([(3, 7), (8, 7), (12, 21), (26, 21), (29, 11), (10, 11)], SILVER)
    c.line(3, 7, 8, 7, BLACK)
    c.line(8, 7, 12, 21, BLACK)
    c.line(12, 21, 26, 21, BLACK)
    c.line(26, 21, 29, 11, BLACK)
    c.disc(13, 26, 2, BLACK)
    c.disc(24, 26, 2, BLACK)


def tb_library(c):
    for i, col in enumerate((RED, NAVY, GREEN, PURPLE)):
        c.box(4 + i * 6, 5 + (i % 2) * 3, 9 + i * 6, 28, col)
        c.box(5 + i * 6, 10, 8 + i * 6, 12, YELLOW)
    c.box(2, 28, 30, 30, OLIVE)


def tb_help(c):
    c.disc(16, 16, 13, YELLOW)
    c.text(10, 6, '?', BLACK, 3)


def tb_exit(c):
    c.box(6, 3, 20, 29, OLIVE)
    c.frame(6, 3, 20, 29, BLACK)
    c.dot(17, 16, YELLOW)
    c.polygon([(22, 12), (29, 16), (22, 20)], RED)
    c.box(17, 15, 23, 18, RED)


TOOLBAR = [tb_load, tb_hardware, tb_network, tb_memory, tb_cmos, tb_irq, tb_windows, tb_dos,
           tb_drives, tb_advisor, tb_differences, tb_performance, tb_shopper, tb_library, tb_help,
           tb_exit]


def toolbar():
    cv = Canvas(32 * len(TOOLBAR), 32, SILVER)
    for i, draw in enumerate(TOOLBAR):
        cell = Canvas(32, 32, SILVER)
        draw(cell)
        cv.paste(cell, i * 32, 0)
    return cv


# --- icons -------------------------------------------------------------------------------------

def icon_program():
    cv = Canvas(32, 32, CLEAR)
    monitor(cv, 2, 2, 28, 22, NAVY)
    cv.text(6, 8, 'TQ', YELLOW, 1)
    return cv


def icon_info_window():
    cv = Canvas(32, 32, CLEAR)
    monitor(cv, 2, 2, 28, 22, TEAL)
    cv.box(8, 8, 24, 9, WHITE)
    cv.box(8, 11, 20, 12, WHITE)
    cv.box(8, 14, 22, 15, WHITE)
    return cv


def icon_question():
    cv = Canvas(32, 32, CLEAR)
    cv.disc(16, 16, 14, BLACK)
    cv.disc(16, 16, 13, YELLOW)
    cv.text(9, 6, '?', BLACK, 3)
    return cv


def icon_warning():
    cv = Canvas(32, 32, CLEAR)
    cv.polygon([(16, 1), (1, 29), (31, 29)], BLACK)
    cv.polygon([(16, 4), (4, 27), (28, 27)], YELLOW)
    cv.box(15, 10, 18, 21, BLACK)
    cv.box(15, 23, 18, 26, BLACK)
    return cv


def main():
    os.makedirs(BITMAPS, exist_ok=True)
    os.makedirs(ICONS, exist_ok=True)
    pictures = [picture_desktop, picture_tower, picture_minitower, picture_laptop,
                picture_notebook, picture_portable, picture_server]
    for n, draw in zip(range(50, 57), pictures):
        write_bmp('picture%d.bmp' % n, draw())
    write_bmp('splash.bmp', splash())
    write_bmp('about.bmp', about())
    write_bmp('toolbar.bmp', toolbar())
    write_bmp('better_up.bmp', better(True))
    write_bmp('better_down.bmp', better(False))
    for name, up, pressed in (('uparru', 1, 0), ('uparrd', 1, 1), ('dnarru', 0, 0),
                              ('dnarrd', 0, 1)):
        write_bmp(name + '.bmp', arrow_button(up, pressed))
    for side, right in (('rgt', True), ('lft', False)):
        for suffix, state in (('u', 'normal'), ('d', 'pressed'), ('f', 'focused')):
            write_bmp('%sarr%s.bmp' % (side, suffix), side_arrow_button(right, state))
    write_ico('tqorvane.ico', icon_program())
    write_ico('infownd.ico', icon_info_window())
    write_ico('question.ico', icon_question())
    write_ico('warning.ico', icon_warning())


if __name__ == '__main__':
    main()
