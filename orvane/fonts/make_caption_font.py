#!/usr/bin/python3
"""Draws the title bar's glyph font: minimise, maximise, restore and close, at the private-use
code points the title bar asks for. Run at build time by an interpreter that sees Debian's
python3-fonttools (the build finds one):

    python3 make_caption_font.py <output.ttf>
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

FAMILY = "Orvane Caption Icons"
UNITS_PER_EM = 1000
ADVANCE = 1000
ASCENT = 800
DESCENT = 200
STROKE = 60  # a one-pixel line at the title bar's 10-pixel glyph size, rounded up

MINIMIZE = 0xE921
MAXIMIZE = 0xE922
RESTORE = 0xE923
CLOSE = 0xE8BB


def rectangle(pen, left, bottom, right, top):
    """A filled rectangle, wound clockwise as TrueType expects of an outer contour."""
    pen.moveTo((left, bottom))
    pen.lineTo((left, top))
    pen.lineTo((right, top))
    pen.lineTo((right, bottom))
    pen.closePath()


def frame(pen, left, bottom, right, top):
    """The outline of a square: an outer contour and a counter-wound inner one."""
    rectangle(pen, left, bottom, right, top)
    pen.moveTo((left + STROKE, bottom + STROKE))
    pen.lineTo((right - STROKE, bottom + STROKE))
    pen.lineTo((right - STROKE, top - STROKE))
    pen.lineTo((left + STROKE, top - STROKE))
    pen.closePath()


def diagonal(pen, x0, y0, x1, y1):
    """A bar of width STROKE from (x0, y0) to (x1, y1), wound clockwise."""
    half = STROKE / 2 / 2 ** 0.5
    dx, dy = (half, -half) if (x1 - x0) * (y1 - y0) > 0 else (half, half)
    points = [(x0 - dx, y0 - dy), (x1 - dx, y1 - dy), (x1 + dx, y1 + dy), (x0 + dx, y0 + dy)]
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))
    if area > 0:  # counter-clockwise: turn it round
        points.reverse()
    pen.moveTo(tuple(round(v) for v in points[0]))
    for point in points[1:]:
        pen.lineTo(tuple(round(v) for v in point))
    pen.closePath()


def glyph(draw):
    pen = TTGlyphPen(None)
    draw(pen)
    return pen.glyph()


def draw_minimize(pen):
    rectangle(pen, 100, 300 - STROKE // 2, 900, 300 + STROKE // 2)


def draw_maximize(pen):
    frame(pen, 100, -100, 900, 700)


def draw_restore(pen):
    # The front window, and the two visible edges of the one behind it.
    frame(pen, 100, -100, 740, 540)
    rectangle(pen, 260, 700 - STROKE, 900, 700)
    rectangle(pen, 900 - STROKE, 60, 900, 700 - STROKE)


def draw_close(pen):
    diagonal(pen, 120, -120, 880, 680)
    diagonal(pen, 120, 680, 880, -120)


def empty(pen):
    pass


def main(output):
    glyphs = {
        ".notdef": glyph(lambda pen: frame(pen, 100, 0, 600, 700)),
        "space": glyph(empty),
        "minimize": glyph(draw_minimize),
        "maximize": glyph(draw_maximize),
        "restore": glyph(draw_restore),
        "close": glyph(draw_close),
    }
    order = list(glyphs)
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({0x20: "space", MINIMIZE: "minimize", MAXIMIZE: "maximize",
                               RESTORE: "restore", CLOSE: "close"})
    builder.setupGlyf(glyphs)
    glyf = builder.font["glyf"]
    for name in order:
        glyf[name].recalcBounds(glyf)
    builder.setupHorizontalMetrics({name: (ADVANCE, getattr(glyf[name], "xMin", 0)) for name in order})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT)
    builder.setupPost()
    builder.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
