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
    data = open(path, "rb").read()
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
    try:
        import pictures_check
        pictures_check.run(data, errors)
    except ImportError:
        pass
    for e in errors:
        print("FAIL:", e)
    print(f"{'all checks passed' if not errors else str(len(errors)) + ' problems'}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
