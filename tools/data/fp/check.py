"""Re-reads the vocational-training data files the way the program reads them
and reports every line that would be misread.  Exit status 1 on any error.

    python3 tools/data/fp/check.py
"""
import os
import sys

from common import DATA, LANG, read_lines
import geo

ERRORS = []


def err(where, msg):
    ERRORS.append("%s: %s" % (where, msg))


def raw_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def check_encoding(path):
    """CR LF everywhere, cp1252 only, no bare CR or LF."""
    name = os.path.relpath(path, DATA)
    if not os.path.exists(path):
        err(name, "missing")
        return False
    data = raw_bytes(path)
    try:
        data.decode("cp1252")
    except UnicodeDecodeError as e:
        err(name, "not cp1252: %s" % e)
    if data and not data.endswith(b"\r\n"):
        err(name, "last line has no CR LF")
    if data.count(b"\n") != data.count(b"\r\n") or data.count(b"\r") != data.count(b"\r\n"):
        err(name, "line ends other than CR LF")
    if b"\xef\xbb\xbf" in data[:3]:
        err(name, "byte-order mark")
    return True


def is_int(s):
    """Whole field is a decimal integer (leading blanks allowed)."""
    t = s.lstrip(" ")
    if t.startswith("-"):
        t = t[1:]
    return t.isdigit()


def pad(line, w):
    return (line + " " * (w - 1))[:w] if line else " " * (w - 1)


# --------------------------------------------------------------------------
# geography

def load_comunida():
    path = os.path.join(DATA, "comunida")
    if not check_encoding(path):
        return None
    lines = [pad(l, 55) for l in read_lines(path)]
    for n, l in enumerate(lines, 1):
        if not is_int(l[0:2]):
            err("comunida:%d" % n, "columns 1-2 not a number")
    return lines


def check_comunida(lines):
    codes = geo.PROVINCE_CODES
    if len(codes) != 64:
        err("geo", "province code table has %d entries" % len(codes))
    seen = set()
    for r in range(1, 20):
        l = lines[r - 1]
        first = int(l[0:2])
        provs = [p for p in lines[19:] if int(p[0:2]) == r]
        if not provs:
            err("comunida:%d" % r, "region without provinces")
        if first < 1 or first + len(provs) - 1 > 64:
            err("comunida:%d" % r, "first province %d out of the table" % first)
            continue
        group = codes[first - 1][0]
        for k in range(len(provs)):
            code = codes[first - 1 + k]
            if code in seen:
                err("comunida:%d" % r, "province code %s used twice" % code)
            seen.add(code)
            if code[0] != group:
                err("comunida:%d" % r, "province %s not in group %s" % (code, group))
        if not l[2:].strip():
            err("comunida:%d" % r, "empty region name")
    # The places button walks entries first(r) .. first(r+1)-1, so the first
    # indexes must grow with the region number.
    firsts = [int(lines[r][0:2]) for r in range(19)]
    if firsts != sorted(firsts) or len(set(firsts)) != 19:
        err("comunida", "first-province indexes do not grow with the region")
    # provinces listed in region order
    regs = [int(p[0:2]) for p in lines[19:]]
    if regs != sorted(regs) or min(regs) < 1 or max(regs) > 19:
        err("comunida", "province lines not grouped by region 1..19")
    return seen


def region_codes(lines):
    """Region number -> list of province codes, as the windows walk them."""
    out = {}
    for r in range(1, 20):
        first = int(lines[r - 1][0:2])
        n = len([p for p in lines[19:] if int(p[0:2]) == r]) or 1
        out[r] = geo.PROVINCE_CODES[first - 1:first - 1 + n]
    return out


def check_comuint():
    path = os.path.join(DATA, "comuint")
    if not check_encoding(path):
        return
    lines = read_lines(path)
    if len(lines) != 19:
        err("comuint", "%d lines, 19 expected" % len(lines))
    for n, l in enumerate(lines, 1):
        web = l[14:114].rstrip()
        if not web or web.startswith("http"):
            err("comuint:%d" % n, "address missing or with scheme")


def load_comarcas():
    """Returns (names by index, codes by index) like the reader, width 20."""
    path = os.path.join(DATA, "comarcas")
    if not check_encoding(path):
        return None, None
    lines = read_lines(path)
    names, codes = {}, {}
    if len(lines) > 60:
        err("comarcas", "%d lines, at most 60" % len(lines))
    for k, l in enumerate(lines[:41], 1):
        if not l[2:4].isdigit():
            err("comarcas:%d" % k, "columns 3-4 not a number")
            return None, None
        c = int(l[2:4])
        names[c] = l[4:24]
        codes[c] = l[0:2]
        if len(l) > 24:
            err("comarcas:%d" % k, "name longer than 20 characters")
    if sorted(names) != list(range(1, 42)):
        err("comarcas", "comarca numbers are not 1..41")
    for n, l in enumerate(lines[41:], 42):
        names[n] = l[2:32]
        codes[n] = l[0:2]
        if len(l) > 32:
            err("comarcas:%d" % n, "name longer than 30 characters")
    for c in range(1, 42):
        if c in names and names[c] != geo.COMARCAS[c - 1][0]:
            err("comarcas:%d" % c, "name %r is not comarca %d" % (names[c], c))
    allc = [codes[c] for c in codes if not codes[c].endswith("-")]
    if len(allc) != len(set(allc)):
        err("comarcas", "area codes are not unique")
    if len(lines) >= 46 and lines[45][0:2] != "5-":
        err("comarcas:46", "fifth Barcelona entry must be the inert heading")
    return names, codes


def load_comarcasm():
    path = os.path.join(DATA, "comarcasm")
    if not check_encoding(path):
        return None
    lines = read_lines(path)
    zones = {}
    if len(lines) > 98:
        err("comarcasm", "%d lines, at most 98" % len(lines))
    for n, l in enumerate(lines, 1):
        if not l[2:4].isdigit():
            err("comarcasm:%d" % n, "columns 3-4 not a number")
            return None
        if len(l) > 29:
            err("comarcasm:%d" % n, "name longer than 25 characters")
        zones.setdefault(int(l[2:4]), []).append((l[0:2], l[4:29]))
    if sorted(zones) != list(range(1, 29)):
        err("comarcasm", "zones are not 1..28")
    for z, rows in zones.items():
        if not 2 <= len(rows) <= 3:
            err("comarcasm", "zone %d has %d lines (2 or 3 wanted)" % (z, len(rows)))
        if len(set(c for c, _ in rows)) != 1:
            err("comarcasm", "zone %d lines carry different codes" % z)
    firsts = [rows[0][0] for z, rows in sorted(zones.items())]
    if len(set(firsts)) != len(firsts):
        err("comarcasm", "zone codes are not unique")
    return {z: rows[0][0] for z, rows in zones.items()}


def main():
    com = load_comunida()
    if com:
        check_comunida(com)
    check_comuint()
    load_comarcas()
    load_comarcasm()
    import check_fp  # catalogue, centres and the other vocational files
    check_fp.check_rest(com, sys.modules[__name__])
    for e in ERRORS:
        print(e)
    print("%d error(s)" % len(ERRORS))
    return 1 if ERRORS else 0


if __name__ == "__main__":
    sys.exit(main())
