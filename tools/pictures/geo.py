"""Map geometry shared by the map pictures and the pixel-to-region file.

Reads the outlines of Spain's regions (src/spain.svg), places them on the
281 x 196 region map so that every region dot falls inside its region, and
lays out the comarcas of Catalonia and the Madrid zones as cells around
their centres, clipped to the real outline of each community.  Everything
is rasterised to label grids: grid[y][x] is the number of the area whose
pixel (x + 1, y + 1) it is, 0 outside.
"""
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SVG = os.path.join(HERE, "src", "spain.svg")

W, H1, H2 = 281, 196, 220

# Region numbers of the program, by the outline ids of the source map.
REGION_IDS = {
    "andalusia": 1, "aragon": 2, "asturias": 3, "balearic-islands": 4,
    "canary-islands": 5, "cantabria": 6, "castile-la-mancha": 7,
    "castile-and-leon": 8, "catalonia": 9, "extremadura": 10, "galicia": 11,
    "la-rioja": 12, "madrid": 13, "murcia": 14, "navarre": 15,
    "valencia": 16, "basque-country": 17,
}

# The dot of each region on the region map (x, y, 1-based pixels).
REGION_DOTS = {
    1: (102, 141), 2: (156, 73), 3: (82, 41), 4: (221, 100), 5: (204, 162),
    6: (111, 42), 7: (128, 108), 8: (100, 68), 9: (188, 64), 10: (77, 111),
    11: (58, 49), 12: (131, 60), 13: (114, 89), 14: (148, 133), 15: (143, 52),
    16: (160, 107), 17: (130, 47), 18: (83, 171), 19: (136, 174),
}


def slurp(path, size=-1):
    """The bytes of a file (the first `size` of them when given)."""
    with open(path, "rb") as f:
        return f.read(size)


def read_outlines():
    """Region id -> list of closed rings [(x, y), ...] in source units."""
    text = slurp(SVG).decode("utf-8")
    out = {}
    for m in re.finditer(r'<path\s+id="([^"]+)".*?\sd="([^"]+)"', text, re.S):
        ident, d = m.groups()
        toks = re.findall(r"[mMlLzZ]|-?\d*\.?\d+(?:e-?\d+)?", d)
        rings, cur = [], []
        cx = cy = sx = sy = 0.0
        cmd, i = None, 0
        while i < len(toks):
            t = toks[i]
            if t in "zZ":
                if cur:
                    rings.append(cur)
                cur = []
                cx, cy = sx, sy
                i += 1
                continue
            if t in "mMlL":
                cmd = t
                i += 1
                if t in "mM":
                    if cur:
                        rings.append(cur)
                    cur = []
                continue
            x, y = float(toks[i]), float(toks[i + 1])
            i += 2
            if cmd in "ml":
                cx, cy = cx + x, cy + y
            else:
                cx, cy = x, y
            if not cur:
                sx, sy = cx, cy
            cur.append((cx, cy))
            if cmd == "m":
                cmd = "l"
            elif cmd == "M":
                cmd = "L"
        if cur:
            rings.append(cur)
        out[ident] = rings
    return out


def ring_area_centroid(ring):
    a = cx = cy = 0.0
    n = len(ring)
    for i in range(n):
        x0, y0 = ring[i]
        x1, y1 = ring[(i + 1) % n]
        c = x0 * y1 - x1 * y0
        a += c
        cx += (x0 + x1) * c
        cy += (y0 + y1) * c
    a *= 0.5
    if abs(a) < 1e-9:
        return 0.0, ring[0]
    return abs(a), (cx / (6 * a), cy / (6 * a))


def centroid(rings):
    tot = sx = sy = 0.0
    for r in rings:
        a, (x, y) = ring_area_centroid(r)
        tot += a
        sx += a * x
        sy += a * y
    return sx / tot, sy / tot


def transform(rings, f):
    return [[f(x, y) for x, y in r] for r in rings]


def rasterise(grid, rings, value, height, width=W):
    """Even-odd fill of the rings; a pixel is in when its centre is."""
    edges = []
    for r in rings:
        n = len(r)
        for i in range(n):
            edges.append((r[i], r[(i + 1) % n]))
    for y in range(height):
        yc = y + 0.5
        xs = []
        for (x0, y0), (x1, y1) in edges:
            if (y0 <= yc < y1) or (y1 <= yc < y0):
                xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for k in range(0, len(xs) - 1, 2):
            a = max(0, math.ceil(xs[k] - 0.5))
            b = min(width - 1, math.floor(xs[k + 1] - 0.5))
            for x in range(a, b + 1):
                grid[y][x] = value


def point_in(rings, px, py):
    inside = False
    for r in rings:
        n = len(r)
        for i in range(n):
            x0, y0 = r[i]
            x1, y1 = r[(i + 1) % n]
            if (y0 <= py < y1) or (y1 <= py < y0):
                if x0 + (py - y0) * (x1 - x0) / (y1 - y0) > px:
                    inside = not inside
    return inside
