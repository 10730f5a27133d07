"""Painted shapes, and their way into the small subset of SVG that the game's rasteriser draws.

A drawing is a plain list of shapes, back to front, centred on the origin. The functions that make shapes return
lists, so drawings are put together with `+`.
"""

from dataclasses import dataclass, replace

from geometry import Path, clip, path, placement


@dataclass(frozen=True)
class Gradient:
    """Runs from `start` to `end`; a radial one is centred on `start`. Stops are (offset, colour[, opacity])."""

    start: complex
    end: complex
    stops: tuple
    radial: bool = False


@dataclass(frozen=True)
class Shape:
    outline: Path
    fill: object = None
    stroke: str = None
    width: float = 0
    opacity: float = 1
    style: str = ""


def mix(first, second, amount):
    """The colour `amount` of the way from one #rrggbb to another."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def _spread(colours):
    return tuple((i / (len(colours) - 1), colour) for i, colour in enumerate(colours))


def linear(start, end, *colours):
    return Gradient(start, end, _spread(colours))


def radial(centre, radius, *colours):
    return Gradient(centre, centre + radius, _spread(colours), radial=True)


def fill(outline, paint, opacity=1, stroke=None, width=0):
    """A filled outline. Where its contours overlap they cut holes in one another."""
    return [Shape(path(outline), paint, stroke, width, opacity)]


def line(outline, colour, width, opacity=1, style=""):
    return [Shape(path(outline), None, colour, width, opacity, style)]


def place(drawing, x=0, y=0, scale=1, turn=0, flip=False):
    move = placement(x, y, scale, turn, flip)

    def moved(paint):
        return replace(paint, start=move(paint.start), end=move(paint.end)) if isinstance(paint, Gradient) else paint

    return [replace(s, outline=s.outline.mapped(move), fill=moved(s.fill), width=s.width * scale) for s in drawing]


def paired(drawing):
    return drawing + place(drawing, flip=True)


def clipped(drawing, window):
    shapes = (replace(shape, outline=clip(shape.outline, window)) for shape in drawing)
    return [shape for shape in shapes if shape.outline]


def _number(value, digits=1):
    return f"{round(value, digits) + 0:g}"


def _path_data(outline):
    def point(p):
        return f"{_number(p.real)} {_number(p.imag)}"

    parts = []
    for contour in outline:
        parts.append("M" + point(contour.start))
        parts += [("C" if len(s) == 3 else "L") + " ".join(map(point, s)) for s in contour.segments]
        parts.append("Z" if contour.closed else "")
    return "".join(parts).replace(" -", "-")


def _gradient(name, gradient, centre):
    a, b = gradient.start + centre, gradient.end + centre
    if gradient.radial:
        tag, where = "radialGradient", {"cx": a.real, "cy": a.imag, "r": abs(b - a)}
    else:
        tag, where = "linearGradient", {"x1": a.real, "y1": a.imag, "x2": b.real, "y2": b.imag}
    position = " ".join(f'{key}="{_number(value)}"' for key, value in where.items())
    stops = "".join(f'<stop offset="{_number(offset, 3)}" stop-color="{colour}"'
                    + (f' stop-opacity="{opacity[0]}"/>' if opacity else "/>")
                    for offset, colour, *opacity in gradient.stops)
    return f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {position}>{stops}</{tag}>'


def document(drawing, width, height):
    """The text of an SVG file of the given size with the drawing's origin at its centre."""
    centre = complex(width, height) / 2
    gradients, elements = {}, []
    for shape in drawing:
        paint = shape.fill or "none"
        if isinstance(paint, Gradient):
            paint = f"url(#{gradients.setdefault(paint, f'g{len(gradients)}')})"
        attributes = [f'fill="{paint}"']
        if shape.stroke:
            attributes.append(f'stroke="{shape.stroke}" stroke-width="{_number(shape.width, 2)}"')
        if shape.opacity != 1:
            attributes.append(f'opacity="{_number(shape.opacity, 3)}"')
        if shape.style:
            attributes.append(shape.style)
        elements.append(f'<path {" ".join(attributes)} d="{_path_data(shape.outline.at(centre.real, centre.imag))}"/>')
    definitions = [_gradient(name, gradient, centre) for gradient, name in gradients.items()]
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
        *(["<defs>", *definitions, "</defs>"] if definitions else []),
        '<g fill-rule="evenodd" stroke-linecap="round" stroke-linejoin="round">', *elements, "</g>", "</svg>", ""])
