#!/usr/bin/env python3
"""Builds the three map pictures ("mapa", "mapac", "mapam") and the
pixel-to-area file "puntos3" from one set of label grids, so that what a
pupil sees under the mouse is what the program finds there.

Usage: maps.py [data folder]   (default: data/rumbora22_23 of the repo)
"""
import math
import os
import struct
import sys

import geo
from geo import W, H1, H2

REPO = os.path.normpath(os.path.join(geo.HERE, "..", ".."))
DATA = os.path.join(REPO, "data", "rumbora22_23")

# Placement of the mainland outlines on the region map (fitted once so
# that each region's centre lands on its dot).
AX, BX, AY, BY = 0.5163908892125848, -88.89150042197342, 0.4838924296903682, 30.794537567233675
CANARY_SCALE = 0.8
CANARY_ANCHOR = (43.9, 523.3)  # Tenerife, placed on the Canaries dot
BALEARIC_ANCHOR = (574.9, 152.4)  # Mallorca, placed on the Balearics dot
CANARY_BOX = (163, 128, 277, 181)  # inset frame (x0, y0, x1, y1), 0-based
DOT_RADIUS = 3.2  # Ceuta and Melilla marks

SEA = (214, 236, 250)
SEA_DEEP = (190, 222, 245)
LAND_OUT = (232, 228, 220)   # neighbouring countries
LAND_OUT_EDGE = (200, 195, 186)
FRAME = (120, 150, 180)

# Friendly flat colours: base colours for the areas, chosen so that
# neighbours differ (greedy colouring below).
PALETTE = [
    (255, 205, 120), (160, 215, 150), (135, 200, 235), (245, 160, 160),
    (200, 170, 230), (250, 225, 130), (150, 220, 210), (245, 185, 215),
]


def region_grid():
    o = geo.read_outlines()
    grid = [[0] * W for _ in range(H1)]
    for ident, num in sorted(geo.REGION_IDS.items(), key=lambda t: t[1]):
        rings = o[ident]
        if num == 4:
            dx, dy = geo.REGION_DOTS[4]
            ax_, ay_ = BALEARIC_ANCHOR
            f = lambda x, y: (dx - 0.5 + AX * (x - ax_), dy - 0.5 + AY * (y - ay_))
        elif num == 5:
            dx, dy = geo.REGION_DOTS[5]
            ax_, ay_ = CANARY_ANCHOR
            s = CANARY_SCALE
            f = lambda x, y: (dx - 0.5 + s * (x - ax_), dy - 0.5 + s * (y - ay_))
        else:
            f = lambda x, y: (AX * x + BX, AY * y + BY)
        geo.rasterise(grid, geo.transform(rings, f), num, H1)
    for num in (18, 19):
        cx, cy = geo.REGION_DOTS[num]
        for y in range(cy - 4, cy + 3):
            for x in range(cx - 4, cx + 3):
                if math.hypot(x + 0.5 - (cx - 0.5), y + 0.5 - (cy - 0.5)) <= DOT_RADIUS:
                    grid[y][x] = num
    return grid


def outline_fit(rings, width, height, margin):
    xs = [p[0] for r in rings for p in r]
    ys = [p[1] for r in rings for p in r]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    s = min((width - 2 * margin) / (x1 - x0), (height - 2 * margin) / (y1 - y0))
    ox = (width - s * (x1 - x0)) / 2 - s * x0
    oy = (height - s * (y1 - y0)) / 2 - s * y0
    return (lambda x, y: (s * x + ox, s * y + oy)), (x0, x1, y0, y1)


def cells_in_outline(rings, centres, height, margin, lonlat_box):
    """Label grid of the cells (nearest centre) inside the outline.
    centres: {number: (lat, lon)}; lonlat_box: (lon0, lon1, lat0, lat1) of
    the outline, used to place the centres on it."""
    fit, (x0, x1, y0, y1) = outline_fit(rings, W, height, margin)
    mask = [[0] * W for _ in range(height)]
    geo.rasterise(mask, geo.transform(rings, fit), 1, height)
    lon0, lon1, lat0, lat1 = lonlat_box
    kx = math.cos(math.radians((lat0 + lat1) / 2))
    pts = {}
    for n, (lat, lon) in centres.items():
        sx = x0 + (lon - lon0) / (lon1 - lon0) * (x1 - x0)
        sy = y0 + (lat1 - lat) / (lat1 - lat0) * (y1 - y0)
        pts[n] = fit(sx, sy)
    grid = [[0] * W for _ in range(height)]
    items = sorted(pts.items())
    for y in range(height):
        for x in range(W):
            if mask[y][x]:
                best, bd = 0, 1e18
                for n, (px, py) in items:
                    d = (px - x - 0.5) ** 2 + (py - y - 0.5) ** 2
                    if d < bd:
                        best, bd = n, d
                grid[y][x] = best
    return grid, pts


def read_tsv(path):
    rows = []
    for line in geo.slurp(path).decode("utf-8").splitlines():
        if line.startswith("#") or not line.strip():
            continue
        rows.append(line.split("\t"))
    return rows


def comarca_grid():
    o = geo.read_outlines()
    centres = {int(r[0]): (float(r[2]), float(r[3]))
               for r in read_tsv(os.path.join(geo.HERE, "src", "comarcas.tsv"))}
    return cells_in_outline(o["catalonia"], centres, H2, 10,
                            (0.159, 3.332, 40.523, 42.862))


def madrid_zone_centres(data_dir):
    """Zone number -> (lat, lon): the mean of the known places of its lines
    in "comarcasm" (Windows-1252, fixed columns), or None when the file is
    not there yet."""
    path = os.path.join(data_dir, "comarcasm")
    if not os.path.exists(path):
        return None
    places = {r[0].lower(): (float(r[1]), float(r[2]))
              for r in read_tsv(os.path.join(geo.HERE, "src", "madrid_places.tsv"))}
    import zones
    return zones.zone_centres(path, places)


def zone_grid(data_dir):
    o = geo.read_outlines()
    centres = madrid_zone_centres(data_dir)
    if centres is None:
        return None, None
    return cells_in_outline(o["madrid"], centres, H2, 10,
                            (-4.579, -3.053, 39.885, 41.166))


def neighbours(grid):
    nb = {}
    h = len(grid)
    for y in range(h):
        for x in range(W):
            a = grid[y][x]
            for dx, dy in ((1, 0), (0, 1)):
                if x + dx < W and y + dy < h:
                    b = grid[y + dy][x + dx]
                    if a and b and a != b:
                        nb.setdefault(a, set()).add(b)
                        nb.setdefault(b, set()).add(a)
    return nb


def area_colours(grid, count):
    """Area -> (fill, border): neighbours get different base colours and
    every area gets a colour of its own, so a picture pixel tells its area."""
    nb = neighbours(grid)
    base = {}
    for a in range(1, count + 1):
        used = {base.get(b) for b in nb.get(a, ())}
        k = (a * 3) % len(PALETTE)
        while k in used:
            k = (k + 1) % len(PALETTE)
        base[a] = k
    out = {}
    for a in range(1, count + 1):
        r, g, b = PALETTE[base[a]]
        fill = (r - a % 6, g - a // 6, b)
        border = (int(r * 0.55) - a % 6, int(g * 0.55) - a // 6, int(b * 0.55))
        out[a] = (fill, border)
    return out


def is_border(grid, x, y):
    a = grid[y][x]
    h = len(grid)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        nx, ny = x + dx, y + dy
        if 0 <= nx < W and 0 <= ny < h:
            if grid[ny][nx] != a:
                return True
        else:
            return True
    return False


def in_poly(poly, x, y):
    return geo.point_in([poly], x, y)


# Neighbouring land on the region map, in map pixels: Portugal, France and
# Andorra, and the African coast under Ceuta and Melilla.
OUTSIDE_LAND = [
    [(41, 63), (90, 63), (90, 150), (62, 151), (40, 151), (36, 140), (37, 130),
     (32, 122), (35, 104), (38, 84)],
    [(124, 42), (131, 37), (133, 22), (138, 0), (281, 0), (281, 30), (240, 36),
     (224, 40), (214, 50), (211, 58), (150, 60)],
    [(76, 168), (83, 170.5), (95, 176), (110, 178), (125, 176), (136, 173),
     (150, 174), (162, 172), (162, 196), (58, 196), (68, 182)],
]


def region_picture(grid):
    cols = area_colours(grid, 19)
    img = [[SEA] * W for _ in range(H1)]
    for y in range(H1):
        for x in range(W):
            t = y / H1
            img[y][x] = tuple(int(SEA[i] * (1 - t) + SEA_DEEP[i] * t) for i in range(3))
            if grid[y][x] == 0:
                for poly in OUTSIDE_LAND:
                    if in_poly(poly, x + 0.5, y + 0.5):
                        img[y][x] = LAND_OUT
    # soft edge for the neighbouring land
    edge = [[False] * W for _ in range(H1)]
    for y in range(H1):
        for x in range(W):
            if img[y][x] == LAND_OUT:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < W and 0 <= ny < H1 and grid[ny][nx] == 0 and img[ny][nx] != LAND_OUT:
                        edge[y][x] = True
    for y in range(H1):
        for x in range(W):
            if edge[y][x]:
                img[y][x] = LAND_OUT_EDGE
    # the Canaries inset frame
    x0, y0, x1, y1 = CANARY_BOX
    for x in range(x0, x1 + 1):
        for y in (y0, y1):
            if grid[y][x] == 0:
                img[y][x] = FRAME
    for y in range(y0, y1 + 1):
        for x in (x0, x1):
            if grid[y][x] == 0:
                img[y][x] = FRAME
    paint_areas(img, grid, cols)
    return img


def paint_areas(img, grid, cols):
    # a soft shadow on the sea, down and to the right of the land
    for y in range(len(grid) - 1, 0, -1):
        for x in range(W - 1, 0, -1):
            if grid[y][x] == 0 and grid[y - 1][x - 1] != 0:
                r, g, b = img[y][x]
                img[y][x] = (int(r * 0.82), int(g * 0.86), int(b * 0.9))
    for y in range(len(grid)):
        for x in range(W):
            a = grid[y][x]
            if a:
                fill, border = cols[a]
                img[y][x] = border if is_border(grid, x, y) else fill


def simple_picture(grid, count, land_around=None):
    cols = area_colours(grid, count)
    h = len(grid)
    img = []
    for y in range(h):
        t = y / h
        row = tuple(int(SEA[i] * (1 - t) + SEA_DEEP[i] * t) for i in range(3))
        img.append([row] * W)
    paint_areas(img, grid, cols)
    return img


def write_bmp(path, img):
    """24-bit Windows bitmap, bottom-up rows padded to 4 bytes."""
    h = len(img)
    w = len(img[0])
    pad = (4 - (w * 3) % 4) % 4
    rowbytes = w * 3 + pad
    size = 54 + rowbytes * h
    out = bytearray()
    out += b"BM" + struct.pack("<IHHI", size, 0, 0, 54)
    out += struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, rowbytes * h, 2835, 2835, 0, 0)
    for y in range(h - 1, -1, -1):
        for r, g, b in img[y]:
            out += bytes((b, g, r))
        out += b"\0" * pad
    with open(path, "wb") as f:
        f.write(out)


def read_bmp(path):
    data = geo.slurp(path)
    off = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    bpp = struct.unpack_from("<H", data, 28)[0]
    assert bpp == 24, "24-bit bitmaps only"
    rowbytes = (w * 3 + 3) // 4 * 4
    img = []
    for y in range(abs(h)):
        src = h - 1 - y if h > 0 else y
        base = off + src * rowbytes
        img.append([(data[base + 3 * x + 2], data[base + 3 * x + 1], data[base + 3 * x])
                    for x in range(w)])
    return img


def write_puntos(path, rgrid, cgrid, zgrid):
    """281 records (x = 1..281) of 636 little-endian 32-bit integers:
    regions of (x, 1..196), comarcas of (x, 1..220), zones of (x, 1..220)."""
    out = bytearray()
    for x in range(W):
        vals = [rgrid[y][x] for y in range(H1)]
        vals += [cgrid[y][x] for y in range(H2)]
        vals += [zgrid[y][x] if zgrid else 0 for y in range(H2)]
        out += struct.pack("<636i", *vals)
    with open(path, "wb") as f:
        f.write(out)


def build(data_dir=DATA):
    rg = region_grid()
    cg, _ = comarca_grid()
    zg, _ = zone_grid(DATA)  # the zones are read from the real data folder
    return rg, cg, zg


def main():
    data_dir = sys.argv[1] if len(sys.argv) > 1 else DATA
    rg, cg, zg = build(data_dir)
    write_bmp(os.path.join(data_dir, "mapa"), region_picture(rg))
    write_bmp(os.path.join(data_dir, "mapac"), simple_picture(cg, 41))
    if zg is not None:
        write_bmp(os.path.join(data_dir, "mapam"), simple_picture(zg, 28))
    else:
        print("warning: comarcasm not found; the Madrid-zone map is left out", file=sys.stderr)
    write_puntos(os.path.join(data_dir, "puntos3"), rg, cg, zg)


if __name__ == "__main__":
    main()
