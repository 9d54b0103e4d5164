#!/usr/bin/env python3
"""Draws the component library's icons, multicolour icons and illustrations as SVG files into
qt/qml/Orvane/graphics/. Run once by hand when a drawing changes; the files are committed.

    python3 scripts/draw_orvane_graphics.py

Monochrome icons are white on a transparent background (the library tints them), drawn on a
24-unit grid: "M" files at 24x24 pixels, "S" files at 16x16. The event-kind icons at size S are
black (Pet dark grey), since the timeline shows them untinted on its coloured bars. Holes in
filled shapes are even-odd subpaths: Qt's SVG renderer has no masks.
"""
import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parent.parent / "qt" / "qml" / "Orvane" / "graphics"

WHITE = "#FFFFFF"
BLACK = "#000000"
DARK_GREY = "#333333"
MID_GREY = "#5E5E5E"


# --- shapes on the 24-unit grid -------------------------------------------------------------

def line(d):
    """A stroked path."""
    return ("stroke", d)


def solid(d):
    """A filled path; its subpaths are combined even-odd, so inner subpaths are holes."""
    return ("fill", d)


def circle_path(cx, cy, r):
    return f"M{cx - r} {cy}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z"


def rect_path(x, y, w, h):
    return f"M{x} {y}h{w}v{h}h{-w}z"


def dot(cx, cy, r=1.4):
    return solid(circle_path(cx, cy, r))


CORNERS_OUT = line("M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5")
CORNERS_IN = line("M9 4v5H4M15 4v5h5M20 15h-5v5M4 15h5v5")
BOX_CORNERS = line("M4 8V4h4M16 4h4v4M20 16v4h-4M8 20H4v-4")
SLASH = line("M3 3l18 18")
CAMERA = [line("M3 8a2 2 0 0 1 2-2h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z"),
          line("M15 10.5l6-3.5v10l-6-3.5")]
SPEAKER = line("M4 9h4l5-4v14l-5-4H4z")
MAGNIFIER = [line(circle_path(10.5, 10.5, 6.5)), line("M15.5 15.5L20 20")]
THUMB = [line("M7 11v9H4v-9z"),
         line("M7 11l4-7a2 2 0 0 1 3 2l-1 4h5a2 2 0 0 1 2 2.3l-1.2 6A2 2 0 0 1 16.8 20H7")]
FUNNEL = line("M4 5h16l-6 8v6l-4-2v-4z")
TEMPLATE_FRAME = line("M3 5.5A1.5 1.5 0 0 1 4.5 4h15A1.5 1.5 0 0 1 21 5.5v13a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 18.5z")


def gear():
    teeth = "".join(f"M{12 + 7 * c:.2f} {12 + 7 * s:.2f}L{12 + 10 * c:.2f} {12 + 10 * s:.2f}"
                    for c, s in [(1, 0), (0.7071, 0.7071), (0, 1), (-0.7071, 0.7071),
                                 (-1, 0), (-0.7071, -0.7071), (0, -1), (0.7071, -0.7071)])
    return [line(circle_path(12, 12, 7)), line(circle_path(12, 12, 3)), line(teeth)]


def template(inner):
    return [TEMPLATE_FRAME] + ([line(inner)] if inner else [])


def exclamation_holes(cx, top, bottom, dot_y, w=2):
    return rect_path(cx - w / 2, top, w, bottom - top) + rect_path(cx - w / 2, dot_y - w / 2, w, w)


GLYPHS = {
    "Back": [line("M20 12H4M10 6l-6 6 6 6")],
    "BellSound": [line("M6 17v-6a6 6 0 0 1 12 0v6l2 2H4z"), line("M10 21.5h4")],
    "Burger": [line("M4 6h16M4 12h16M4 18h16")],
    "Calendar": [line("M3 7a2 2 0 0 1 2-2h14a2 2 0 0 1 2 2v12a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z"),
                 line("M3 10h18M8 3v4M16 3v4")],
    "Check": [line("M5 12.5l4.5 4.5L19 7")],
    "Checkbox": [line("M4 7a3 3 0 0 1 3-3h10a3 3 0 0 1 3 3v10a3 3 0 0 1-3 3H7a3 3 0 0 1-3-3z")],
    "ChevronDown": [line("M6 9l6 6 6-6")],
    "ChevronUp": [line("M6 15l6-6 6 6")],
    "ChevronLeft": [line("M15 6l-6 6 6 6")],
    "ChevronRight": [line("M9 6l6 6-6 6")],
    "ChevronDownLeft": [line("M17 7L7 17M7 9v8h8")],
    "ChevronDownRight": [line("M7 7l10 10M17 9v8H9")],
    "ChevronUpLeft": [line("M17 17L7 7M7 15V7h8")],
    "ChevronUpRight": [line("M7 17L17 7M9 7h8v8")],
    "Circle": [line(circle_path(12, 12, 8))],
    "Cloud": [line("M7 18h10a4 4 0 0 0 .4-8A6 6 0 0 0 5.6 11.5 3.3 3.3 0 0 0 7 18z")],
    "Cross": [line("M6 6l12 12M18 6L6 18")],
    "Like": THUMB,
    "Dislike": [("rotate", THUMB)],
    "Download": [line("M12 4v11M7 10l5 5 5-5M5 20h14")],
    "Filter": [FUNNEL],
    "FilterActive": [FUNNEL, dot(19, 5, 3)],
    "FullScreen": [CORNERS_OUT],
    "OffFullScreen": [CORNERS_IN],
    "Focus": [CORNERS_OUT, line(circle_path(12, 12, 4))],
    "FocusFilled": [CORNERS_OUT, dot(12, 12, 4.5)],
    "Hub": [line("M5 9a4 4 0 0 1 4-4h6a4 4 0 0 1 4 4v6a4 4 0 0 1-4 4H9a4 4 0 0 1-4-4z"), dot(12, 12, 1.6)],
    "Info": [line(circle_path(12, 12, 9)), line("M12 11v6"), dot(12, 7.5)],
    "InputCross": [line(circle_path(12, 12, 9)), line("M9 9l6 6M15 9l-6 6")],
    "Kebab": [dot(12, 5, 1.8), dot(12, 12, 1.8), dot(12, 19, 1.8)],
    "LockFilled": [line("M8 11V7.5a4 4 0 0 1 8 0V11"),
                   solid(rect_path(5, 11, 14, 10) + circle_path(12, 16, 1.8))],
    "Mic": [line("M9 6a3 3 0 0 1 6 0v5a3 3 0 0 1-6 0z"), line("M6 11a6 6 0 0 0 12 0M12 17v4")],
    "MicFilled": [solid("M9 6a3 3 0 0 1 6 0v5a3 3 0 0 1-6 0z"), line("M6 11a6 6 0 0 0 12 0M12 17v4")],
    "Minus": [line("M5 12h14")],
    "Plus": [line("M12 5v14M5 12h14")],
    "MotionVideo": [line(circle_path(15, 12, 5)), line("M3 8h5M2 12h6M3 16h5")],
    "Next": [solid("M5 6l9 6-9 6z"), line("M18 6v12")],
    "Prev": [solid("M19 6l-9 6 9 6z"), line("M6 6v12")],
    "Object": [line("M12 3l8 4.5v9L12 21l-8-4.5v-9z"), line("M4 7.5l8 4.5 8-4.5M12 12v9")],
    "ObjectDetection": [BOX_CORNERS, line(circle_path(12, 12, 3))],
    "ObjectDetectiondisabled": [BOX_CORNERS, line(circle_path(12, 12, 3)), SLASH],
    "PTZ": [line(circle_path(12, 12, 3.5)),
            solid("M12 1.5l3 3.5H9zM12 22.5l-3-3.5h6zM1.5 12l3.5-3v6zM22.5 12l-3.5 3V9z")],
    "Pause": [solid(rect_path(6, 5, 4, 14) + rect_path(14, 5, 4, 14))],
    "Start": [solid("M8 5v14l11-7z")],
    "Stop": [solid("M8 6h8a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2V8a2 2 0 0 1 2-2z")],
    "Pet": [solid(circle_path(6.5, 10, 2) + circle_path(10, 6, 2) + circle_path(14, 6, 2)
                  + circle_path(17.5, 10, 2)),
            solid("M12 12c3 0 5.5 3.5 5.5 6a2.5 2.5 0 0 1-2.5 2.5c-1.2 0-1.8-.6-3-.6s-1.8.6-3 .6"
                  "A2.5 2.5 0 0 1 6.5 18c0-2.5 2.5-6 5.5-6z")],
    "Photo": [line("M3 9a2 2 0 0 1 2-2h2.5L9.5 4h5l2 3H19a2 2 0 0 1 2 2v9a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z"),
              line(circle_path(12, 13.5, 3.5))],
    "PlaybackSpeed": [line("M4 17a8 8 0 1 1 16 0"), line("M12 17l4-5")],
    "Question": [line(circle_path(12, 12, 9)), line("M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.6.3-1 .9-1 1.6V14"),
                 dot(12, 17)],
    "ReportProblem": [line("M4 5h16v11H10l-5 4v-4H4z"), line("M12 8v3.5"), dot(12, 13.8)],
    "Restore": [line("M4.5 13a7.5 7.5 0 1 0 2.2-6.3L4 9.5"), line("M4 4.5v5h5")],
    "ScenarioVideo": [solid("M13.5 2.5L5 13.5h6l-1.5 8 8.5-11h-6z")],
    "Search": MAGNIFIER,
    "Settings": gear(),
    "SlideshowSingle": [line("M3 7a2 2 0 0 1 2-2h14a2 2 0 0 1 2 2v10a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z"),
                        line("M3 16l5-5 4 4 3-3 6 6"), dot(16, 9, 1.5)],
    "Square": [line(rect_path(5, 5, 14, 14))],
    "Stat": [line("M5 20v-8M12 20V5M19 20v-6")],
    "Uptime": [line(circle_path(12, 12, 9)), line("M12 7v5l3.5 3")],
    "User": [line(circle_path(12, 8, 4)), line("M4 21a8 8 0 0 1 16 0")],
    "Vehicle": [line("M3 16v-4l2.2-5h13.6l2.2 5v4H3z"), line("M3 12h18"),
                solid(circle_path(7, 17, 2) + circle_path(17, 17, 2))],
    "Video": CAMERA,
    "VideoOff": CAMERA + [SLASH],
    "VideoA": CAMERA + [line("M6 15.5l3-7 3 7M7.2 13h3.6")],
    "VideoEvents": CAMERA + [dot(19, 4.5, 3)],
    "ViewOff": [line("M2 12s3.5-7 10-7 10 7 10 7-3.5 7-10 7S2 12 2 12z"), line(circle_path(12, 12, 3)), SLASH],
    "Volume": [SPEAKER, line("M16 9a4 4 0 0 1 0 6M18.5 6.5a8 8 0 0 1 0 11")],
    "VolumeOff": [SPEAKER, line("M16 9.5l5 5M21 9.5l-5 5")],
    "Warning": [line("M12 3L2 20.5h20z"), line("M12 9.5v5"), dot(12, 17.3)],
    "WarningFilled": [solid("M12 2L1 21h22z" + exclamation_holes(12, 9, 14.5, 17.5))],
    "Zoom": MAGNIFIER + [line("M10.5 7.5v6M7.5 10.5h6")],
    "ZoomOut": MAGNIFIER + [line("M7.5 10.5h6")],
    "ZoomFilled": [solid(circle_path(10.5, 10.5, 7)
                         + "M9.5 7h2v2.5H14v2h-2.5V14h-2v-2.5H7v-2h2.5z"),
                   line("M15.5 15.5L20 20")],
    "LayoutSettings": [line(rect_path(3, 3, 7, 7) + rect_path(14, 3, 7, 7) + rect_path(3, 14, 7, 7)),
                       line(circle_path(17.5, 17.5, 3.5))],
    "Picker": [line("M8 9l4-4 4 4M8 15l4 4 4-4")],
    "SidebarRight": [TEMPLATE_FRAME, line("M15 4v16")],
    "template1": template(None),
    "template2": template("M12 4v16"),
    "template3": template("M12 4v16M12 12h9"),
    "template4": template("M12 4v16M3 12h18"),
    "template5": template("M3 12h18M12 4v8M9 12v8M15 12v8"),
    "template6": template("M3 12h18M9 4v16M15 4v16"),
    "template7": template("M3 9.33h18M3 14.67h18M9 4v16M15 4v16"),
    "template8": template("M3 12h18M7.5 4v16M12 4v16M16.5 4v16"),
    "templateCustom": template("M12 8.5v7M8.5 12h7"),
}

BOTH_SIZES = [
    "BellSound", "Burger", "Calendar", "Check", "Checkbox", "ChevronDown", "ChevronLeft", "ChevronRight",
    "ChevronUp", "Circle", "Cloud", "Cross", "Dislike", "Download", "Filter", "FilterActive", "FullScreen",
    "Hub", "Info", "Kebab", "Like", "Mic", "MotionVideo", "Next", "ObjectDetection", "ObjectDetectiondisabled",
    "OffFullScreen", "PTZ", "Pause", "Pet", "Photo", "PlaybackSpeed", "Prev", "ReportProblem", "ScenarioVideo",
    "Settings", "Start", "Square", "Stat", "Stop", "Uptime", "User", "Vehicle", "Video", "VideoOff", "Volume",
    "VolumeOff", "Warning"]
M_ONLY = [
    "Back", "ChevronDownLeft", "ChevronDownRight", "ChevronUpLeft", "ChevronUpRight", "Focus", "FocusFilled",
    "InputCross", "LockFilled", "MicFilled", "Minus", "Object", "Question", "Restore", "Search",
    "SlideshowSingle", "TimelineCursor", "ViewOff", "WarningFilled", "Zoom", "ZoomFilled", "ZoomOut",
    "template1", "template2", "template3", "template4", "template5", "template6", "template7", "template8",
    "templateCustom"]
S_ONLY = ["LayoutSettings", "Picker", "Plus", "SidebarRight", "VideoA", "VideoEvents", "leftArrow", "rightArrow"]

# Event-kind marks at size S, shown untinted on the timeline's coloured bars.
EVENT_KIND_COLOURS = {"VideoOff": BLACK, "VideoA": BLACK, "MotionVideo": BLACK, "Vehicle": BLACK,
                      "Pet": DARK_GREY, "User": BLACK, "ScenarioVideo": BLACK, "BellSound": BLACK}


# --- SVG writing ------------------------------------------------------------------------------

def render(shapes, colour, stroke_width):
    out = []
    for shape in shapes:
        kind, body = shape
        if kind == "stroke":
            out.append(f'<path d="{body}" fill="none" stroke="{colour}" stroke-width="{stroke_width}" '
                       'stroke-linecap="round" stroke-linejoin="round"/>')
        elif kind == "fill":
            out.append(f'<path d="{body}" fill="{colour}" fill-rule="evenodd"/>')
        elif kind == "rotate":
            out.append('<g transform="rotate(180 12 12)">' + "".join(render(body, colour, stroke_width)) + "</g>")
    return out


def svg(width, height, view_box, elements):
    body = "\n  ".join(elements)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{view_box}">\n  {body}\n</svg>\n')


def icon(name, size):
    if name == "TimelineCursor":  # a 5x60 cursor: black with a white line down its middle
        return svg(5, 60, "0 0 5 60", ['<rect width="5" height="60" fill="#000000"/>',
                                       '<rect x="2" width="1" height="60" fill="#FFFFFF"/>'])
    if name in ("leftArrow", "rightArrow"):  # 4x8 handles of the timeline's range slider
        d = "M4 0L0 4l4 4z" if name == "leftArrow" else "M0 0l4 4-4 4z"
        return svg(4, 8, "0 0 4 8", [f'<path d="{d}" fill="{MID_GREY}"/>'])
    colour = EVENT_KIND_COLOURS.get(name, WHITE) if size == "S" else WHITE
    stroke = 2 if size == "M" else 2.25
    elements = render(GLYPHS[name], colour, stroke)
    if size == "S" and name == "VideoOff":
        return svg(16, 14, "0 1.5 24 21", elements)
    if size == "S" and name == "Stat":
        return svg(12, 12, "0 0 24 24", elements)
    pixels = 24 if size == "M" else 16
    return svg(pixels, pixels, "0 0 24 24", elements)


def disc_icon(pixels, colour, mark):
    """A disc in its own colour with a black mark, drawn on a 24-unit grid."""
    return svg(pixels, pixels, "0 0 24 24", [f'<path d="{circle_path(12, 12, 12)}" fill="{colour}"/>']
               + render(mark, BLACK, 2.2))


CHECK_MARK = [line("M6.5 12.5l3.7 3.7L17.5 8.5")]
MULTICOLOR = {
    "Check-Multicolor-S": (16, "#5AE4AA", CHECK_MARK),
    "Check-Multicolor-M": (24, "#5AE4AA", CHECK_MARK),
    "Ok-Multicolor-L": (40, "#ADF75E", CHECK_MARK),
    "Error-Multicolor-L": (40, "#FF725C", [line("M8 8l8 8M16 8l-8 8")]),
    "Warning-Multicolor-L": (40, "#F8DF52", [line("M12 6.5v6.5"), dot(12, 17, 1.4)]),
}


# Illustrations on an 88-unit grid, white lines (the screens tint them by kind).
def scaled(shapes, factor, dx=0, dy=0):
    return [("group", f"translate({dx} {dy}) scale({factor})", shapes)]


def render_illustration(shapes):
    out = []
    for shape in shapes:
        if shape[0] == "group":
            inner = render_illustration(shape[2])
            out.append(f'<g transform="{shape[1]}">' + "".join(inner) + "</g>")
        else:
            out.extend(render([shape], WHITE, 1.2 if shape[0] == "stroke" else 0))
    return out


ILLUSTRATIONS = {
    "Slideshow": scaled([line("M5 8.5a1.5 1.5 0 0 1 1.5-1.5h13A1.5 1.5 0 0 1 21 8.5v9a1.5 1.5 0 0 1-1.5 1.5"
                              "h-13A1.5 1.5 0 0 1 5 17.5z"),
                         line("M3 15V5.5A1.5 1.5 0 0 1 4.5 4H17"),
                         line("M5 16.5l4.5-4.5 3.5 3.5 2.5-2.5 5.5 5.5"), dot(16.5, 10.5, 1.3)], 3.4, 3, 3),
    "Layout": scaled([TEMPLATE_FRAME, line("M12 4v16M3 12h18")], 3.4, 3, 3),
    "ChannelNotFound": scaled(CAMERA + [line("M7.3 10a1.8 1.8 0 1 1 2.5 1.6c-.5.2-.8.6-.8 1.1v.6"),
                                        dot(9, 15, 0.8)], 3.4, 3, 3),
    "PTZ": scaled([line("M6 6h12v3a6 6 0 0 1-12 0z"), line(circle_path(12, 10, 2.2)),
                   line("M4.5 15a7.5 7.5 0 0 0 15 0"), line("M17.5 17l2-2 2 2")], 3.4, 3, 3),
    "NotFound": scaled(MAGNIFIER + [line("M8 8l5 5M13 8l-5 5")], 3.4, 3, 3),
    "AccessInstaller": scaled([line(circle_path(9, 7.5, 3.5)), line("M2 20a7 7 0 0 1 12-5"),
                               line("M15 16a1 1 0 0 1 1-1h5a1 1 0 0 1 1 1v4a1 1 0 0 1-1 1h-5a1 1 0 0 1-1-1z"),
                               line("M16.5 15v-1.5a2 2 0 0 1 4 0V15")], 3.4, 3, 3),
    "Protection": scaled([line("M12 2.5l8 3v6c0 5-3.5 8.5-8 10-4.5-1.5-8-5-8-10v-6z"),
                          line("M8.5 12l2.5 2.5 4.5-5")], 3.4, 3, 3),
    "Error": scaled([line(circle_path(12, 12, 9)), line("M8.5 8.5l7 7M15.5 8.5l-7 7")], 3.4, 3, 3),
    "Warning": scaled([line("M12 3L2 20.5h20z"), line("M12 9.5v5"), dot(12, 17.3, 1)], 3.4, 3, 3),
}


def write(folder, name, text):
    path = ROOT / folder / f"{name}.svg"
    path.write_text(text)


def main():
    for folder in ("icons", "multicolor_icons", "illustrations"):
        shutil.rmtree(ROOT / folder, ignore_errors=True)
        (ROOT / folder).mkdir(parents=True)
    for name in BOTH_SIZES + M_ONLY:
        write("icons", f"{name}-M", icon(name, "M"))
    for name in BOTH_SIZES + S_ONLY:
        write("icons", f"{name}-S", icon(name, "S"))
    for name, (pixels, colour, mark) in MULTICOLOR.items():
        write("multicolor_icons", name, disc_icon(pixels, colour, mark))
    for stem, shapes in ILLUSTRATIONS.items():
        write("illustrations", f"{stem}-Illustration-XL", svg(88, 88, "0 0 88 88", render_illustration(shapes)))


if __name__ == "__main__":
    main()
