"""Outlines and what the artwork does with them: place, mirror, sample, taper and clip.

The game's rasteriser has no clip paths, patterns or reuse, so all of that is worked out here and only plain
outlines reach the files. Points are complex numbers, x + yj, with y down.
"""

import cmath
import math
import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Contour:
    """A start point and its segments: (end,) for a line, (control, control, end) for a curve."""

    start: complex
    segments: tuple
    closed: bool

    def points(self, step=2.5):
        """The contour as a polyline, its curves cut into pieces about `step` long."""
        points = [self.start]
        for segment in self.segments:
            if len(segment) == 3:
                a, (b, c, d) = points[-1], segment
                count = max(3, round((abs(b - a) + abs(c - b) + abs(d - c)) / step))
                for t in (i / count for i in range(1, count)):
                    points.append((1 - t) ** 3 * a + 3 * t * (1 - t) * ((1 - t) * b + t * c) + t ** 3 * d)
            points.append(segment[-1])
        return points


def placement(x=0, y=0, scale=1, turn=0, flip=False):
    """The mapping that mirrors left to right if asked, scales, turns clockwise in degrees, then moves."""
    factor = cmath.rect(scale, math.radians(turn))
    return lambda p: (-p.conjugate() if flip else p) * factor + complex(x, y)


class Path(tuple):
    """Any number of contours; `+` joins two paths."""

    def __add__(self, other):
        return Path((*self, *path(other)))

    def mapped(self, move):
        return Path(Contour(move(c.start), tuple(tuple(map(move, s)) for s in c.segments), c.closed) for c in self)

    def at(self, *args, **kwargs):
        return self.mapped(placement(*args, **kwargs))

    def stretched(self, x, y):
        return self.mapped(lambda p: complex(p.real * x, p.imag * y))

    def paired(self):
        """Itself and its mirror image."""
        return self + self.at(flip=True)

    def around(self, count, phase=0):
        """`count` copies turned evenly about the origin."""
        return join(self.at(turn=phase + 360 * i / count) for i in range(count))

    def bounds(self):
        points = [p for contour in self for p in contour.points()]
        xs, ys = [p.real for p in points], [p.imag for p in points]
        return min(xs), min(ys), max(xs), max(ys)


def path(source):
    """A Path from SVG path data with the absolute commands M, L, H, V, Q, C and Z; a Path passes through."""
    if isinstance(source, Path):
        return source
    contours = []
    for text in source.split("M")[1:]:
        start, here, segments = None, None, []
        for command, arguments in re.findall(r"([MLHVQC])([^A-Z]*)", "M" + text):
            numbers = [float(n) for n in re.findall(r"-?\d*\.?\d+", arguments)]
            points = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
            if command == "M":
                start = points[0]
            elif command == "H":
                segments.append((complex(numbers[0], here.imag),))
            elif command == "V":
                segments.append((complex(here.real, numbers[0]),))
            elif command == "L":
                segments += [(point,) for point in points]
            elif command == "Q":
                control, end = points
                segments.append(((here + 2 * control) / 3, (end + 2 * control) / 3, end))
            else:
                first, second, end = points
                segments.append((first, second, end))
            here = segments[-1][-1] if segments else start
        contours.append(Contour(start, tuple(segments), "Z" in text))
    return Path(contours)


def join(paths):
    return Path(contour for each in paths for contour in path(each))


def polygon(points, closed=True):
    first, *rest = points
    return Path([Contour(first, tuple((p,) for p in rest), closed)])


def smooth(points, closed=False):
    """A flowing curve through the points."""
    p = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    segments = tuple((b + (c - a) / 6, c - (d - b) / 6, c) for a, b, c, d in zip(p, p[1:], p[2:], p[3:]))
    return Path([Contour(points[0], segments, closed)])


def symmetric(half):
    """A closed outline from its right half, which starts and ends on the line x = 0."""
    (right,) = path(half)
    (left,) = path(half).at(flip=True)
    starts = [left.start] + [segment[-1] for segment in left.segments]
    back = [(*reversed(segment[:-1]), start) for start, segment in zip(starts, left.segments)]
    return Path([Contour(right.start, (*right.segments, *reversed(back)), True)])


_CIRCLE = symmetric("M0,-1 C.5523,-1 1,-.5523 1,0 C1,.5523 .5523,1 0,1")


def ellipse(x, y, rx, ry=None):
    return _CIRCLE.stretched(rx, ry or rx).at(x, y)


def rounded(width, height, radius):
    """A rounded rectangle centred on the origin."""
    x, y, k = width / 2, height / 2, radius * 0.4477
    return symmetric(f"M0,{-y} H{x - radius} C{x - k},{-y} {x},{k - y} {x},{radius - y} "
                     f"V{y - radius} C{x},{y - k} {x - k},{y} {x - radius},{y} H0")


def polar(radius, degrees):
    """The point at a bearing measured clockwise from straight up."""
    return cmath.rect(radius, math.radians(degrees - 90))


def star(tips, outer, inner):
    return polygon([polar(inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)])


def along(curve, count):
    """`count` evenly spaced (point, unit direction) pairs from one end of a curve to the other."""
    points = path(curve)[0].points(1)
    legs = [(a, b) for a, b in zip(points, points[1:]) if a != b]
    gap = sum(abs(b - a) for a, b in legs) / (count - 1)
    found, walked = [], 0
    for a, b in legs:
        length = abs(b - a)
        while len(found) < count and len(found) * gap <= walked + length + 1e-6:
            found.append((a + (b - a) * (len(found) * gap - walked) / length, (b - a) / length))
        walked += length
    return found


def strung(motif, curve, count, turning=True):
    """Copies of a motif along a curve, like beads."""
    return join(path(motif).at(p.real, p.imag, turn=math.degrees(cmath.phase(heading)) if turning else 0)
                for p, heading in along(curve, count))


def between(first, last, count):
    """`count` curves that blend from one curve to another: strands of hair, folds of cloth."""
    pairs = [(a, b) for (a, _), (b, _) in zip(along(first, 7), along(last, 7))]
    return join(smooth([a + (b - a) * i / (count - 1) for a, b in pairs]) for i in range(count))


def tapered(curves, width, detail=None):
    """Brush strokes: the outline of each curve, `width` in the middle and pointed at both ends.

    `detail` is the number of cross-sections; tight scrolls need more than the default.
    """
    strokes = []
    for contour in path(curves):
        points = contour.points()
        count = detail or min(16, max(7, len(points) // 2))
        ribs = [(p, heading * 0.5j * width * abs(math.sin(math.pi * i / (count - 1))) ** 0.7)
                for i, (p, heading) in enumerate(along(Path([contour]), count))]
        strokes.append(polygon([p + rib for p, rib in ribs] + [p - rib for p, rib in ribs[-2:0:-1]]))
    return join(strokes)


def scalloped(curve, count, depth=0.6):
    """A closed outline of `count` arcs that bulge from a clockwise curve: lace, curls, petals."""
    points = [p for p, _ in along(curve, count + 1)]
    arcs = tuple((a - (b - a) * 1j * depth, b - (b - a) * 1j * depth, b) for a, b in zip(points, points[1:]))
    return Path([Contour(points[0], arcs, True)])


def lattice(dx, dy, half_width, half_height):
    """The points of a staggered grid, symmetric about the origin, that covers the given area."""
    columns, rows = math.ceil(half_width / dx), math.ceil(half_height / dy)
    return [complex((column + row % 2 / 2) * dx, row * dy)
            for row in range(-rows, rows + 1) for column in range(-columns, columns + 1 - row % 2)]


def scattered(motif, points):
    return join(path(motif).at(p.real, p.imag) for p in points)


def within(outline, points):
    """Those of the points that lie inside an outline."""
    ring = path(outline)[0].points()
    edges = list(zip(ring, ring[1:] + ring[:1]))
    return [p for p in points if abs(sum(cmath.phase((b - p) * (a - p).conjugate()) for a, b in edges)) > math.pi]


def _side(a, b, p):
    return ((p - a) * (b - a).conjugate()).imag


def _cut(points, closed, a, b):
    """The pieces of a polygon or polyline that lie to the right of the line from a to b."""
    pieces = [[]]
    for p, q in zip(points, points[1:] + (points[:1] if closed else points[-1:])):
        here, there = _side(a, b, p), _side(a, b, q)
        if here >= 0:
            pieces[-1].append(p)
        if (here >= 0) != (there >= 0):
            pieces[-1].append(p + (q - p) * here / (here - there))
            if here >= 0 and not closed:
                pieces.append([])
    return [piece for piece in pieces if len(piece) > 1]


def clip(outline, window):
    """The part of an outline inside a convex, clockwise window. Contours wholly inside keep their curves."""
    ring = window[0].points(7)
    edges = [(a, b) for a, b in zip(ring, ring[1:] + ring[:1]) if abs(b - a) > 1e-6]
    kept = []
    for contour in outline:
        points = contour.points(3.5)
        crossed = [(a, b) for a, b in edges if any(_side(a, b, p) < 0 for p in points)]
        pieces = [points]
        for a, b in crossed:
            pieces = [part for piece in pieces for part in _cut(piece, contour.closed, a, b)]
        kept += [polygon(piece, contour.closed)[0] for piece in pieces] if crossed else [contour]
    return Path(kept)
