#!/usr/bin/env python3
"""Draws Gridora's pictures and writes them into assets/.

Every picture is described once as geometry in its own pixel units and rasterised by
sampling each pixel's centre, so the @2x files (Qt's high-DPI naming) are real drawings at
twice the size rather than enlarged copies. The board marks (cross, zero, redcross,
redzero), the button picture (newgame), the About box picture (about) and the window icon
(icon) come out as XPM text so that changes show up in diffs; the icon also comes out as
gridora.svg for a desktop icon theme. Only the Python 3 standard library is used. Rerun
after changing a drawing, from anywhere in the tree:

    python3 tools/make_assets.py
"""

import math
import os
import sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "assets")

SILVER = "#C0C0C0"
BLUE = "#0000FF"
RED = "#FF0000"
TEAL = "#008080"
BLACK = "#000000"
NONE = "None"

# One character per pixel; the first entry is always the background.
PIXEL_CHARS = ".#+@o*=%&$-:;x~^"


# --- shapes ------------------------------------------------------------------------------
# Each shape answers whether a point (in the picture's 1x units) lies inside it and gives a
# bounding box so that only nearby pixels are tested. Boundaries are half-open or strict so
# that a pixel centre lying exactly on an edge is decided the same way at every scale.


class Rect:
    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def bbox(self):
        return self.x0, self.y0, self.x1, self.y1

    def contains(self, x, y):
        return self.x0 <= x < self.x1 and self.y0 <= y < self.y1

    def svg(self, colour):
        return '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="none"/>' % (
            self.x0, self.y0, self.x1 - self.x0, self.y1 - self.y0, colour.lower())


class Ring:
    """An elliptic band: inside the outer ellipse and outside the inner one."""

    def __init__(self, cx, cy, rx, ry, width):
        self.cx, self.cy, self.rx, self.ry, self.w = cx, cy, rx, ry, width

    def bbox(self):
        return self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry

    def contains(self, x, y):
        def inside(rx, ry):
            u, v = (x - self.cx) / rx, (y - self.cy) / ry
            return u * u + v * v < 1.0

        return inside(self.rx, self.ry) and not inside(self.rx - self.w, self.ry - self.w)

    def svg(self, colour):
        # The stroke runs along the middle of the band.
        h = self.w / 2.0
        return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="%s" '
                'stroke-width="%g"/>' % (self.cx, self.cy, self.rx - h, self.ry - h,
                                         colour.lower(), self.w))


class PenStroke:
    """A freehand line through points, its width varying from point to point like a pen
    pressed harder in the middle of a stroke."""

    def __init__(self, points, widths):
        self.pts = points
        self.radii = [w / 2.0 for w in widths]

    def bbox(self):
        r = max(self.radii)
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        return min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r

    def contains(self, x, y):
        for k in range(len(self.pts) - 1):
            (x0, y0), (x1, y1) = self.pts[k], self.pts[k + 1]
            dx, dy = x1 - x0, y1 - y0
            t = ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)
            t = min(1.0, max(0.0, t))
            r = self.radii[k] + t * (self.radii[k + 1] - self.radii[k])
            px, py = x0 + t * dx - x, y0 + t * dy - y
            if px * px + py * py < r * r:
                return True
        return False


class Diagonal:
    """A straight stroke along a diagonal of a square box, cut off by the box so that its
    ends taper; width is measured along a row. Rising strokes run from lower left to upper
    right.

    A stroke of even width cannot sit centred on the pixel grid: one side of it gets the
    pixels on its edges. With halves turned, the half below the box's centre is drawn as
    the upper half turned half a turn about the centre; both ends then taper alike and two
    such strokes cross into a figure symmetric both ways. The one-pixel step this leaves
    at the centre is hidden where strokes cross, so a lone stroke goes without it."""

    def __init__(self, x0, y0, size, width, rising=False, turned_halves=False):
        self.x0, self.y0, self.size, self.h, self.rising = x0, y0, size, width / 2.0, rising
        self.turned = turned_halves

    def bbox(self):
        return self.x0, self.y0, self.x0 + self.size, self.y0 + self.size

    def contains(self, x, y):
        x0, y0, s = self.x0, self.y0, self.size
        if self.rising:
            x = 2 * x0 + s - x
        if self.turned and y >= y0 + s / 2.0:
            x, y = 2 * x0 + s - x, 2 * y0 + s - y
        return (x0 <= x < x0 + s and y0 <= y < y0 + s
                and -self.h <= (x - x0) - (y - y0) < self.h)

    def svg(self, colour):
        x0, y0, s, h = self.x0, self.y0, self.size, self.h
        x1, y1 = x0 + s, y0 + s
        pts = [(x0, y0), (x0 + h, y0), (x1, y1 - h), (x1, y1), (x1 - h, y1), (x0, y0 + h)]
        if self.rising:
            pts = [(2 * x0 + s - x, y) for x, y in pts]
        return '<polygon points="%s" fill="%s" stroke="none"/>' % (
            " ".join("%g,%g" % p for p in pts), colour.lower())


class Cross:
    """Two diagonal strokes filling a square box."""

    def __init__(self, x0, y0, size, width):
        self.strokes = [Diagonal(x0, y0, size, width, rising, turned_halves=True)
                        for rising in (False, True)]

    def bbox(self):
        return self.strokes[0].bbox()

    def contains(self, x, y):
        return any(st.contains(x, y) for st in self.strokes)

    def svg(self, colour):
        return "\n  ".join(st.svg(colour) for st in self.strokes)


# --- pictures ----------------------------------------------------------------------------


class Picture:
    def __init__(self, name, size, background, layers, palette=None):
        self.name, self.size, self.background = name, size, background
        self.layers = layers  # (colour, shape) pairs, painted in order
        # Background first, then the colours in the order they are painted. A picture may
        # name its palette so that the XPM header stays the same whatever gets painted over.
        colours = palette or [background] + [c for c, _ in layers]
        self.palette = list(dict.fromkeys(colours))
        assert len(self.palette) <= 16, name

    def render(self, scale):
        n = self.size * scale
        pixels = [[self.background] * n for _ in range(n)]
        for colour, shape in self.layers:
            x0, y0, x1, y1 = shape.bbox()
            i0, j0 = max(0, int(math.floor(x0 * scale))), max(0, int(math.floor(y0 * scale)))
            i1, j1 = min(n, int(math.ceil(x1 * scale)) + 1), min(n, int(math.ceil(y1 * scale)) + 1)
            for j in range(j0, j1):
                y = (j + 0.5) / scale
                row = pixels[j]
                for i in range(i0, i1):
                    if shape.contains((i + 0.5) / scale, y):
                        row[i] = colour
        return pixels

    def xpm(self, scale, pixels):
        n = len(pixels)
        chars = dict(zip(self.palette, PIXEL_CHARS))
        variable = self.name + ("_2x" if scale == 2 else "") + "_xpm"
        lines = ["/* XPM */", "static const char *%s[] = {" % variable,
                 '"%d %d %d 1",' % (n, n, len(self.palette))]
        lines += ['"%s c %s",' % (chars[c], c) for c in self.palette]
        lines += ['"%s",' % "".join(chars[c] for c in row) for row in pixels]
        lines[-1] = lines[-1].rstrip(",")
        lines.append("};")
        return "\n".join(lines) + "\n"

    def svg(self):
        n = self.size
        body = [shape.svg(colour) for colour, shape in self.layers]
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n  <title>Gridora</title>\n  %s\n</svg>\n'
                % (n, n, n, n, "\n  ".join(body)))


def cross_shape():
    # Rows and columns 4 to 20, four pixels wide along each row.
    return Cross(4.0, 4.0, 17.0, 4.0)


def zero_shape():
    # Spans columns 3 to 21 and rows 2 to 21: a touch taller than wide, like a written O.
    return Ring(12.5, 12.0, 9.5, 10.0, 2.5)


def board_mark(name, colour, shape):
    return Picture(name, 25, SILVER, [(colour, shape)], palette=[SILVER, colour])


def newgame():
    layers = []
    for a in (7.0, 12.0):
        layers.append((TEAL, Rect(a, 3.0, a + 1.0, 17.0)))
        layers.append((TEAL, Rect(3.0, a, 17.0, a + 1.0)))
    layers.append((RED, Diagonal(2.0, 2.0, 16.0, 2.0, rising=True)))
    return Picture("newgame", 20, SILVER, layers)


def wobble(t, seed, amount):
    """A smooth, repeatable shake of a hand along a stroke, t running from 0 to 1."""
    return amount * (0.6 * math.sin(2.3 * math.pi * t + seed)
                     + 0.4 * math.sin(5.1 * math.pi * t + 1.7 * seed))


def hand_line(p0, p1, seed, width, amount=0.9, bow=0.0, steps=16):
    (x0, y0), (x1, y1) = p0, p1
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length, (x1 - x0) / length
    points, widths = [], []
    for k in range(steps + 1):
        t = k / steps
        off = wobble(t, seed, amount) + bow * 4.0 * t * (1.0 - t)
        points.append((x0 + t * (x1 - x0) + off * nx, y0 + t * (y1 - y0) + off * ny))
        # Lighter where the pen lands and lifts.
        widths.append(width * (0.55 + 0.45 * math.sin(math.pi * min(1.0, 0.15 + 0.85 * t))))
    return PenStroke(points, widths)


def hand_ring(cx, cy, r, seed, width, steps=40):
    # Starts at the top, goes round a little more than once and does not quite close, as a
    # quickly written O does.
    points, widths = [], []
    turn = 2.0 * math.pi * 1.08
    for k in range(steps + 1):
        t = k / steps
        a = -math.pi / 2 - 0.3 - turn * t
        rr = r * (1.0 + 0.06 * math.sin(3.0 * a + seed)) * (1.0 - 0.08 * t)
        points.append((cx + rr * 0.92 * math.cos(a), cy + rr * math.sin(a)))
        widths.append(width * (0.6 + 0.4 * math.sin(math.pi * min(1.0, 0.1 + 0.9 * t))))
    return PenStroke(points, widths)


def about():
    layers = []
    # Four board lines, each a little slanted, bowed and uneven in length.
    for k, (a, s, e, bow) in enumerate(((36.0, 11.0, 90.0, 0.8), (66.0, 9.0, 88.0, -0.6))):
        layers.append((TEAL, hand_line((a - 1.0, s), (a + 1.5, e), k + 1.0, 3.4, bow=bow)))
    for k, (a, s, e, bow) in enumerate(((35.0, 9.0, 91.0, -0.7), (65.0, 11.0, 89.0, 0.9))):
        layers.append((TEAL, hand_line((s, a + 1.0), (e, a - 1.5), k + 3.0, 3.4, bow=bow)))
    centres = [21.0, 51.0, 80.0]

    def cross(col, row, seed):
        cx, cy, h = centres[col], centres[row], 8.5
        layers.append((TEAL, hand_line((cx - h, cy - h + 1), (cx + h, cy + h - 1), seed, 3.0,
                                       amount=0.5, steps=8)))
        layers.append((TEAL, hand_line((cx + h - 1, cy - h), (cx - h + 1, cy + h), seed + 2, 3.0,
                                       amount=0.5, steps=8)))

    # Crosses hold the rising diagonal, so the red stroke marks their win.
    cross(0, 2, 5.0)
    cross(1, 1, 7.0)
    cross(2, 0, 9.0)
    layers.append((TEAL, hand_ring(centres[0], centres[0], 9.0, 1.0, 3.0)))
    layers.append((TEAL, hand_ring(centres[2], centres[1], 9.0, 2.5, 3.0)))
    layers.append((RED, hand_line((8.0, 92.0), (92.0, 8.0), 11.0, 4.0, amount=0.8, bow=1.2)))
    return Picture("about", 100, SILVER, layers, palette=[SILVER, TEAL, RED])


def icon():
    layers = []
    # Board lines on whole pixels at both sizes, so the grid stays sharp.
    for a in (10.0, 20.0):
        layers.append((BLACK, Rect(a, 2.0, a + 2.0, 30.0)))
        layers.append((BLACK, Rect(2.0, a, 30.0, a + 2.0)))
    cells = (2.0, 12.0, 22.0)  # left/top edge of each 8-pixel cell

    def cross(col, row):
        layers.append((BLUE, Cross(cells[col] + 1.0, cells[row] + 1.0, 6.0, 2.0)))

    def ring(col, row):
        layers.append((BLUE, Ring(cells[col] + 4.0, cells[row] + 4.0, 3.3, 3.3, 1.5)))

    cross(0, 2)
    cross(1, 1)
    cross(2, 0)
    ring(0, 0)
    ring(2, 2)
    layers.append((RED, Diagonal(2.0, 2.0, 28.0, 2.0, rising=True)))
    return Picture("icon", 32, NONE, layers)


def write(name, text):
    with open(os.path.join(ASSETS, name), "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print("wrote", os.path.join("assets", name))


def main():
    os.makedirs(ASSETS, exist_ok=True)
    pictures = [
        board_mark("cross", BLUE, cross_shape()),
        board_mark("zero", BLUE, zero_shape()),
        board_mark("redcross", RED, cross_shape()),
        board_mark("redzero", RED, zero_shape()),
        newgame(),
        about(),
        icon(),
    ]
    for p in pictures:
        for scale in (1, 2):
            pixels = p.render(scale)
            # The program takes the bottom-left pixel's colour for transparent.
            assert pixels[-1][0] == p.background, p.name
            write(p.name + ("@2x" if scale == 2 else "") + ".xpm", p.xpm(scale, pixels))
    write("gridora.svg", pictures[-1].svg())
    return 0


if __name__ == "__main__":
    sys.exit(main())
