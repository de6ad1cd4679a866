#!/usr/bin/env python3
"""Checks the pictures of the data folder against each other.

- "puntos3" has the size and layout the program reads, and every region
  dot lies on its own region;
- every region, comarca and Madrid zone can be found on its map;
- each map picture shows, pixel for pixel, the area that "puntos3" gives
  for that pixel (each area has colours of its own), and nothing else;
- the other pictures exist with the sizes the windows rely on.

Usage: check.py [data folder]; exit status 1 when a check fails.
"""
import os
import struct
import sys

import geo
import maps
from geo import W, H1, H2

REC = 636


def read_puntos(path):
    data = geo.slurp(path)
    if len(data) != W * REC * 4:
        raise SystemExit(f"puntos3: {len(data)} bytes, expected {W * REC * 4}")
    vals = struct.unpack(f"<{W * REC}i", data)
    region = [[0] * W for _ in range(H1)]
    comarca = [[0] * W for _ in range(H2)]
    zone = [[0] * W for _ in range(H2)]
    for x in range(W):
        rec = vals[x * REC:(x + 1) * REC]
        for y in range(H1):
            region[y][x] = rec[y] & 0xFF
        for y in range(H2):
            comarca[y][x] = rec[H1 + y] & 0xFF
            zone[y][x] = rec[H1 + H2 + y] & 0xFF
    return region, comarca, zone


def check_map(name, picture, grid, count, errors):
    if len(picture) != len(grid) or len(picture[0]) != W:
        errors.append(f"{name}: {len(picture[0])} x {len(picture)}, expected {W} x {len(grid)}")
        return
    cols = maps.area_colours(grid, count)
    owner = {}
    for a, (fill, border) in cols.items():
        owner[fill] = a
        owner[border] = a
    if len(owner) != 2 * count:
        errors.append(f"{name}: two areas share a colour")
    bad = 0
    for y in range(len(grid)):
        for x in range(W):
            a = grid[y][x]
            shown = owner.get(picture[y][x], 0)
            if a != shown:
                bad += 1
                if bad <= 5:
                    errors.append(f"{name}: pixel ({x + 1}, {y + 1}) shows area {shown}, puntos3 says {a}")
    if bad > 5:
        errors.append(f"{name}: {bad} pixels disagree in all")


def present(grid, count, what, errors):
    seen = {v for row in grid for v in row}
    for a in range(1, count + 1):
        if a not in seen:
            errors.append(f"{what} {a} has no pixel")
    extra = seen - set(range(count + 1))
    if extra:
        errors.append(f"{what}: values outside 1..{count}: {sorted(extra)}")


# Pictures of the data folder and the sizes the windows lay them out for
# (None: any size).
BITMAPS = {
    "portada": None, "parte": None, "suelo": None, "marco": None,
    "marcoar": (1024, 50), "chica.bmp": None, "heli.bmp": None, "rotulon.bmp": None,
    "mapa": (W, H1), "mapac": (W, H2), "mapam": (W, H2),
}

# Image lists: folder -> (count, width, height).
IMAGE_LISTS = {
    "form0.ImageListIconos": (44, 30, 30),
    "form0.ImageList1": (8, 56, 168),
    "form0.ImageListPuerta": (5, 56, 168),
    "Form1.ImageList1": (6, 16, 16),
    "Form1.ImageListRamas": (7, 40, 40),
}

STORED = {
    "background": (70, 53), "pared": (624, 120), "paredUp": (624, 87), "paredEx": (174, 207),
    "lateral1": (114, 280), "lateral2": (114, 185), "lateralPaso": (174, 87),
    "bocadillo": (166, 93), "rotulos": (310, 74), "rotulo1": (101, 57), "rotulo2": (101, 57),
    "tabla1": (180, 37), "tabla2": (180, 41), "puertab": (120, 123), "puer3": (106, 122), "faraon1": (116, 81),
    "faraon2": (120, 169), "zoomC": (100, 90), "antorcha": (124, 48),
}

POSE_PREFIXES = ("manup", "manupder", "manupizq", "mandown", "mandoder", "mandoizq", "mander", "manizq")
FILE_PICTURES = {f"{p}{n:02d}": (72, 168) for p in POSE_PREFIXES for n in range(1, 11)}
FILE_PICTURES.update({f"circ{k}": None for k in range(1, 7)})
FILE_PICTURES.update({n: None for n in ("lupa", "lupa2", "puertaS", "puertaS2", "diana", "diana2")})
FILE_PICTURES["puerta22"] = (120, 123)  # takes the closed door's place


def bmp_size(path):
    data = geo.slurp(path, 30)
    if data[:2] != b"BM":
        return None
    w, h = struct.unpack_from("<ii", data, 18)
    return w, abs(h)


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", data[16:24])


def read_dxg(path):
    """name -> (width, height, pattern w, pattern h, key) of a collection."""
    data = geo.slurp(path)
    if data[:4] != b"RDXG" or struct.unpack_from("<H", data, 4)[0] != 1:
        raise ValueError(f"{path}: not a picture collection")
    n = struct.unpack_from("<I", data, 8)[0]
    pos, out = 12, {}
    for _ in range(n):
        ln = struct.unpack_from("<H", data, pos)[0]
        name = data[pos + 2:pos + 2 + ln].decode("utf-8")
        pos += 2 + ln
        pw, ph, keyed, r, g, b = struct.unpack_from("<HHBBBB", data, pos)
        fmt = data[pos + 8:pos + 12]
        size = struct.unpack_from("<I", data, pos + 12)[0]
        img = data[pos + 16:pos + 16 + size]
        pos += 16 + size
        if len(img) != size or fmt != b"PNG ":
            raise ValueError(f"{path}: bad picture {name}")
        w, h = png_size(img)
        out[name.lower()] = (w, h, pw, ph, (r, g, b) if keyed else None)
    if pos != len(data):
        raise ValueError(f"{path}: bytes left after the last picture")
    return out


def check_collection(path, wanted, errors):
    try:
        pics = read_dxg(path)
    except (OSError, ValueError) as e:
        errors.append(str(e))
        return
    for name, size in wanted.items():
        got = pics.get(name.lower())
        if got is None:
            errors.append(f"{os.path.basename(path)}: no picture {name}")
        elif size is not None and got[:2] != size:
            errors.append(f"{os.path.basename(path)}: {name} is {got[0]} x {got[1]}, expected {size[0]} x {size[1]}")


def check_pictures(data, errors):
    for name, size in BITMAPS.items():
        path = os.path.join(data, name)
        if not os.path.exists(path):
            errors.append(f"{name} is missing")
            continue
        got = bmp_size(path)
        if got is None:
            errors.append(f"{name} is not a Windows bitmap")
        elif size is not None and got != size:
            errors.append(f"{name} is {got[0]} x {got[1]}, expected {size[0]} x {size[1]}")
    lists = os.path.join(maps.REPO, "resources", "imagelists")
    for folder, (count, w, h) in IMAGE_LISTS.items():
        for i in range(count):
            path = os.path.join(lists, folder, f"{i:02d}.png")
            if not os.path.exists(path):
                errors.append(f"{folder}: picture {i} is missing")
            elif png_size(geo.slurp(path, 24)) != (w, h):
                errors.append(f"{folder}: picture {i} is not {w} x {h}")
        extra = os.path.join(lists, folder, f"{count:02d}.png")
        if os.path.exists(extra):
            errors.append(f"{folder}: more than {count} pictures")
    check_collection(os.path.join(data, "segdxg1.DXG"), FILE_PICTURES, errors)
    check_collection(os.path.join(data, "vector.DXG"), STORED, errors)
    for name, size in STORED.items():
        path = os.path.join(maps.REPO, "resources", "world", name + ".png")
        if not os.path.exists(path) or png_size(geo.slurp(path, 24)) != size:
            errors.append(f"resources/world/{name}.png is missing or not {size[0]} x {size[1]}")
    torch = read_dxg(os.path.join(data, "vector.DXG")).get("antorcha")
    if torch and torch[2:4] != (31, 48):
        errors.append("the torch is not cut into patterns of 31 x 48")


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else maps.DATA
    errors = []
    region, comarca, zone = read_puntos(os.path.join(data, "puntos3"))
    for r, (x, y) in geo.REGION_DOTS.items():
        if region[y - 1][x - 1] != r:
            errors.append(f"region dot {r} at ({x}, {y}) lies on {region[y - 1][x - 1]}")
    present(region, 19, "region", errors)
    present(comarca, 41, "comarca", errors)
    has_zones = os.path.exists(os.path.join(data, "mapam"))
    if has_zones:
        present(zone, 28, "Madrid zone", errors)
    for name, grid, count in (("mapa", region, 19), ("mapac", comarca, 41), ("mapam", zone, 28)):
        path = os.path.join(data, name)
        if not os.path.exists(path):
            if name != "mapam":
                errors.append(f"{name} is missing")
            continue
        check_map(name, maps.read_bmp(path), grid, count, errors)
    check_pictures(data, errors)
    for e in errors:
        print("FAIL:", e)
    print(f"{'all checks passed' if not errors else str(len(errors)) + ' problems'}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
