#!/usr/bin/env python3
"""Draws Zorvane's mascot and application icons.

The mascot is a round blue jelly blob with a two-leaf sprout on its head that
hops in place. Eight frames of 40 x 35 pixels go to assets/mascot/, the icon (the
resting pose redrawn at each size) to assets/icons/. Every picture is a palette
PNG of at most 16 colours with one transparent colour, so the window background
shows around the figure.

Standard library only. Run it from anywhere: python3 assets/make_art.py
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

TRANSPARENT = 0
OUTLINE = 1
SHADE = 2
BODY = 3
LIGHT = 4
WHITE = 5
EYE = 6
CHEEK = 7
LEAF_DARK = 8
LEAF = 9
LEAF_LIGHT = 10
SHADOW = 11
MOUTH = 12

PALETTE = [
    (0, 0, 0),
    (24, 52, 92),
    (44, 116, 178),
    (76, 166, 226),
    (150, 212, 246),
    (255, 255, 255),
    (18, 22, 38),
    (246, 142, 172),
    (40, 100, 44),
    (92, 178, 70),
    (156, 218, 112),
    (152, 156, 168),
    (186, 58, 84),
]

FRAME_WIDTH = 40
FRAME_HEIGHT = 35
GROUND = 34.0          # bottom edge of the body when it sits on the ground
ICON_SIZES = (16, 32, 48, 64, 128, 256)


class Pose:
    """One drawing of the blob. Lengths are in frame pixels and scaled for icons."""

    def __init__(self, width, height, lift, eyes, mouth, sprout_length, leaf_spread,
                 lean=0.0, cheeks=True):
        self.width = width
        self.height = height
        self.lift = lift
        self.eyes = eyes
        self.mouth = mouth
        self.sprout_length = sprout_length
        self.leaf_spread = leaf_spread
        self.lean = lean
        self.cheeks = cheeks


# Rest, crouch, stretch upwards, top of the hop; touch down, squash, stretch upwards
# again, top of a lower hop with a lean; then back to rest. The player shows frame 0
# twice in a row each cycle, which reads as the pause on the ground. Frames 4 and 6
# must repeat 0 and 2.
REST = Pose(26, 20, 0, "open", "smile", 3.0, 62)
CROUCH = Pose(32, 15, 0, "squint", "flat", 2.2, 80)
STRETCH = Pose(20, 25, 3, "open", "small", 3.4, 118)
APEX = Pose(26, 20, 7, "wide", "open", 3.0, 56)
SQUASH = Pose(34, 12, 0, "happy", "grin", 2.0, 104)
APEX_LOW = Pose(24, 22, 5, "open", "smile", 3.2, 70, lean=-16)
FRAMES = [REST, CROUCH, STRETCH, APEX, REST, SQUASH, STRETCH, APEX_LOW]


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [TRANSPARENT] * (width * height)

    def mask(self, inside):
        """The pixels whose centres lie inside the shape."""
        return {(x, y) for y in range(self.height) for x in range(self.width)
                if inside(x + 0.5, y + 0.5)}

    def paint(self, pixels, colour):
        for x, y in pixels:
            self.pixels[y * self.width + x] = colour

    def rows(self):
        return [self.pixels[y * self.width:(y + 1) * self.width] for y in range(self.height)]


def eroded(pixels, steps):
    """The pixels still inside after peeling `steps` rings off the shape."""
    current = set(pixels)
    for step in range(steps):
        if step % 2 == 0:
            near = ((1, 0), (-1, 0), (0, 1), (0, -1))
        else:
            near = ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (1, -1), (-1, 1), (-1, -1))
        current = {(x, y) for x, y in current
                   if all((x + dx, y + dy) in current for dx, dy in near)}
    return current


def ellipse(cx, cy, rx, ry, angle=0.0):
    cos_a = math.cos(math.radians(angle))
    sin_a = math.sin(math.radians(angle))

    def inside(px, py):
        dx, dy = px - cx, py - cy
        u = (dx * cos_a + dy * sin_a) / rx
        v = (-dx * sin_a + dy * cos_a) / ry
        return u * u + v * v <= 1.0
    return inside


def polyline(points, radius):
    def near_segment(px, py, a, b):
        (ax, ay), (bx, by) = a, b
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
        qx, qy = ax + t * dx - px, ay + t * dy - py
        return qx * qx + qy * qy <= radius * radius

    def inside(px, py):
        if len(points) == 1:
            return near_segment(px, py, points[0], points[0])
        return any(near_segment(px, py, points[i], points[i + 1]) for i in range(len(points) - 1))
    return inside


def blob(cx, bottom, width, height):
    """A jelly drop: round dome on top, flatter superellipse underneath."""
    top = bottom - height
    middle = top + 0.58 * height
    half = width / 2.0

    def inside(px, py):
        u = abs(px - cx) / half
        if py < top or py > bottom or u > 1.0:
            return False
        if py < middle:
            v = (middle - py) / (middle - top)
            return u * u + v * v <= 1.0
        v = (py - middle) / (bottom - middle)
        return u ** 3 + v ** 3 <= 1.0
    return inside


class Painter:
    """Draws a pose on a canvas at a scale; at scale 1 it is the 40 x 35 frame."""

    def __init__(self, canvas, scale, cx, ground, shadow):
        self.canvas = canvas
        self.scale = scale
        self.cx = cx
        self.ground = ground
        self.shadow = shadow
        self.line = max(1, round(scale * 0.8))
        self.feature = scale

    def draw(self, pose):
        s = self.scale
        width, height = pose.width * s, pose.height * s
        bottom = self.ground - pose.lift * s
        top = bottom - height
        if self.shadow:
            self.draw_shadow(pose)
        self.draw_body(width, height, bottom)
        self.draw_sprout(pose, top)
        eye_y = top + height * 0.5
        eye_dx = round(width * 0.2) if s == 1 else width * 0.2
        self.draw_eyes(pose.eyes, eye_dx, eye_y)
        if pose.cheeks:
            self.draw_cheeks(eye_dx, eye_y)
        self.draw_mouth(pose.mouth, eye_y + 2.4 * self.feature)

    def draw_shadow(self, pose):
        radius = pose.width * 0.42 * (1.0 - pose.lift / 18.0)
        self.canvas.paint(self.canvas.mask(ellipse(self.cx, self.ground - 0.4, radius, 1.0)), SHADOW)

    def draw_body(self, width, height, bottom):
        cx = self.cx
        top = bottom - height
        body = self.canvas.mask(blob(cx, bottom, width, height))
        inner = eroded(body, self.line)
        self.canvas.paint(body, OUTLINE)
        for x, y in inner:
            u = (x + 0.5 - cx) / (width / 2.0)
            v = (y + 0.5 - (top + bottom) / 2.0) / (height / 2.0)
            light = math.hypot(u + 0.32, (v + 0.42) * 1.1)
            colour = BODY
            if light < 0.5:
                colour = LIGHT
            elif light > 1.12 or v > 0.62:
                colour = SHADE
            self.canvas.pixels[y * self.canvas.width + x] = colour
        shine = ellipse(cx - width * 0.27, top + height * 0.27, max(0.9, width * 0.06), max(0.9, height * 0.07))
        self.canvas.paint(self.canvas.mask(shine) & inner, WHITE)

    def draw_sprout(self, pose, top):
        f = self.feature
        base_x = self.cx - 0.5 if self.scale == 1 else self.cx
        base = (base_x, top + 1.0 * f)
        lean = math.radians(pose.lean)
        tip = (base[0] + math.sin(lean) * pose.sprout_length * f,
               base[1] - math.cos(lean) * pose.sprout_length * f - 1.0 * f)
        leaves = set()
        for side in (-1, 1):
            angle = math.radians(pose.lean + side * pose.leaf_spread)
            centre = (tip[0] + math.sin(angle) * 2.0 * f, tip[1] - math.cos(angle) * 2.0 * f)
            # Ellipse axes: long along the leaf's direction from the tip.
            leaves |= self.canvas.mask(ellipse(centre[0], centre[1], 2.4 * f, 1.3 * f,
                                               math.degrees(angle) - 90))
        stem = self.canvas.mask(polyline([base, tip], 0.55 * f))
        self.canvas.paint(stem, LEAF_DARK)
        inner = eroded(leaves, self.line)
        if inner:
            self.canvas.paint(leaves, LEAF_DARK)
            self.canvas.paint(inner, LEAF)
            vein_light = {(x, y) for x, y in inner if (x + 0.5) < tip[0] and (y + 0.5) < tip[1] - 0.6 * f}
            self.canvas.paint(vein_light, LEAF_LIGHT)
        else:
            self.canvas.paint(leaves, LEAF)

    def draw_eyes(self, kind, dx, y):
        f = self.feature
        for side in (-1, 1):
            x = self.cx + side * dx
            if kind in ("open", "wide"):
                grow = 1.25 if kind == "wide" else 1.0
                self.canvas.paint(self.canvas.mask(ellipse(x, y, 1.0 * f * grow, 1.6 * f * grow)), EYE)
                glint = ellipse(x - 0.5 * f * grow, y - 0.9 * f * grow, 0.5 * f * grow, 0.5 * f * grow)
                self.canvas.paint(self.canvas.mask(glint), WHITE)
            elif kind == "squint":
                line = polyline([(x - 1.0 * f, y + 0.5), (x + 1.0 * f, y + 0.5)], 0.55 * f)
                self.canvas.paint(self.canvas.mask(line), EYE)
            elif kind == "happy":
                arch = polyline([(x - 1.5 * f, y + 1.0 * f), (x, y - 0.5 * f), (x + 1.5 * f, y + 1.0 * f)],
                                0.55 * f)
                self.canvas.paint(self.canvas.mask(arch), EYE)

    def draw_cheeks(self, dx, y):
        f = self.feature
        for side in (-1, 1):
            x = self.cx + side * (dx + 2.2 * f)
            self.canvas.paint(self.canvas.mask(ellipse(x, y + 1.8 * f, 1.1 * f, 0.6 * f)), CHEEK)

    def draw_mouth(self, kind, y):
        f = self.feature
        cx = self.cx
        if kind == "open":
            self.canvas.paint(self.canvas.mask(ellipse(cx, y + 0.6 * f, 1.6 * f, 1.4 * f)), OUTLINE)
            self.canvas.paint(self.canvas.mask(ellipse(cx, y + 0.9 * f, 0.8 * f, 0.6 * f)), MOUTH)
            return
        shapes = {
            "smile": [(-1.5, 0.0), (-0.5, 1.0), (0.5, 1.0), (1.5, 0.0)],
            "grin": [(-2.5, -0.3), (-1.5, 0.9), (1.5, 0.9), (2.5, -0.3)],
            "flat": [(-1.0, 0.5), (1.0, 0.5)],
            "small": [(-0.5, 0.5), (0.5, 0.5)],
        }
        points = [(cx + px * f, y + py * f) for px, py in shapes[kind]]
        self.canvas.paint(self.canvas.mask(polyline(points, 0.55 * f)), OUTLINE)


def png(rows, palette):
    """A palette PNG: 4 bits a pixel, colour 0 fully transparent."""
    height, width = len(rows), len(rows[0])
    if len(palette) > 16 or max(max(row) for row in rows) >= len(palette):
        raise ValueError("a picture takes at most 16 colours, all from its palette")

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        padded = list(row) + [0] * (len(row) % 2)
        raw.extend((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
    header = struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", header)
            + chunk(b"PLTE", bytes(c for rgb in palette for c in rgb))
            + chunk(b"tRNS", b"\x00")
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, "wb") as out:
            out.write(data)
    except OSError as error:
        sys.exit(f"{path}: {error.strerror}")


def frame(pose):
    canvas = Canvas(FRAME_WIDTH, FRAME_HEIGHT)
    Painter(canvas, 1, FRAME_WIDTH / 2.0, GROUND, shadow=True).draw(pose)
    if any(canvas.rows()[0]) or any(row[0] or row[-1] for row in canvas.rows()):
        raise ValueError("the figure runs off the frame")
    return canvas.rows()


# Sixteen pixels are too few for the drawn shapes; this size is drawn by hand.
SMALL_ICON = [
    "................",
    "....LL...LL.....",
    ".....GGgGG......",
    ".......g........",
    ".....oogooo.....",
    "...oollllbboo...",
    "..olwwllbbbbbo..",
    ".olwlllbbbbbbbo.",
    ".olllbbbbbbbbbo.",
    ".obbbebbbbebbbo.",
    ".obcbebbbbebcbo.",
    ".obbbbboobbbbbo.",
    ".osbbbbbbbbbbso.",
    "..osssssssssso..",
    "...oooooooooo...",
    "................",
]
SMALL_ICON_COLOURS = {".": TRANSPARENT, "o": OUTLINE, "s": SHADE, "b": BODY, "l": LIGHT,
                      "w": WHITE, "e": EYE, "c": CHEEK, "g": LEAF_DARK, "G": LEAF, "L": LEAF_LIGHT}


def icon(size):
    if size == len(SMALL_ICON):
        if any(len(row) != size for row in SMALL_ICON):
            raise ValueError("the small icon is not square")
        return [[SMALL_ICON_COLOURS[c] for c in row] for row in SMALL_ICON]
    canvas = Canvas(size, size)
    scale = size / 32.0
    # The resting pose is about 25.5 units tall with its sprout; centre it.
    Painter(canvas, scale, size / 2.0, size / 2.0 + 12.9 * scale, shadow=False).draw(REST)
    return canvas.rows()


def main():
    for number, pose in enumerate(FRAMES):
        write(os.path.join(HERE, "mascot", f"frame{number}.png"), png(frame(pose), PALETTE))
    for size in ICON_SIZES:
        write(os.path.join(HERE, "icons", f"zorvane-{size}.png"), png(icon(size), PALETTE))


if __name__ == "__main__":
    main()
