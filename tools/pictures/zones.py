"""The Madrid zones of "comarcasm" and where they lie.

A line of "comarcasm" (Windows-1252) holds a two-character code in
columns 1-2, the zone number in columns 3-4 and a place name from column 5.
"""
import math
import sys

CITY = (40.4168, -3.7038)  # Puerta del Sol


def read_zones(path):
    zones = {}
    with open(path, "rb") as f:
        for raw in f.read().split(b"\n"):
            line = raw.rstrip(b"\r").decode("cp1252")
            if len(line) < 5:
                continue
            zones.setdefault(int(line[2:4]), []).append(line[4:].strip())
    return zones


def spread(lat, lon):
    """Moves the city's districts apart from the centre, so that the nine
    city zones get cells a pupil can point at; places farther out hardly move."""
    dy, dx = lat - CITY[0], (lon - CITY[1]) * math.cos(math.radians(CITY[0]))
    d = math.hypot(dx, dy)
    k = 1 + 0.9 * math.exp(-(d / 0.11) ** 2)
    return CITY[0] + dy * k, CITY[1] + dx * k / math.cos(math.radians(CITY[0]))


def zone_centres(path, places):
    centres = {}
    for z, names in sorted(read_zones(path).items()):
        known = [places[n.lower()] for n in names if n.lower() in places]
        for n in names:
            if n.lower() not in places:
                print(f"warning: no place for '{n}' (zone {z})", file=sys.stderr)
        if not known:
            continue
        lat = sum(p[0] for p in known) / len(known)
        lon = sum(p[1] for p in known) / len(known)
        centres[z] = spread(lat, lon)
    return centres
