"""Checks of the title catalogue, centre lists, offers, certificates and the
other vocational files (called by check.py)."""
import os

from common import DATA, LANG, read_lines
import geo


check = None  # the running check module, set by check_rest


def err(where, msg):
    check.err(where, msg)


def check_encoding(path):
    return check.check_encoding(path)


def is_int(s):
    return check.is_int(s)


def pad(line, w):
    return check.pad(line, w)


def lines_of(path, where):
    if not check_encoding(path):
        return None
    ls = read_lines(path)
    for n, l in enumerate(ls, 1):
        if "\t" in l:
            err("%s:%d" % (where, n), "tab character")
    return ls


def width(ls, where, w):
    for n, l in enumerate(ls, 1):
        if len(l) > w:
            err("%s:%d" % (where, n), "longer than %d characters" % w)


def ints(line, where):
    out = []
    for f in line.split(";"):
        if not is_int(f):
            err(where, "value %r is not an integer" % f)
            return None
        out.append(int(f))
    return out


def headers(ls):
    return [n for n, l in enumerate(ls, 1) if l.startswith("-")]


# --------------------------------------------------------------------------

def check_familias():
    ls = lines_of(os.path.join(LANG, "familias"), "familias")
    if ls is None:
        return None
    if len(ls) < 48:
        err("familias", "%d lines, 48 expected" % len(ls))
        return None
    letters = "123456789ABCDEFGHIJKLMNOPQ"
    for f in range(1, 27):
        if ls[f - 1][:1] != letters[f - 1] or not ls[f - 1][1:].strip():
            err("familias:%d" % f, "family letter or name wrong")
    if ls[26] != "":
        err("familias:27", "line 27 must be empty (the statistics window stops there)")
    groups = {}
    for first in (30, 40):
        for n in range(first, first + 9):
            l = ls[n - 1]
            nums = [l[0:2], l[2:4], l[4:6]]
            if not all(x.isdigit() for x in nums) or not l[6:].strip():
                err("familias:%d" % n, "group line needs three 2-digit numbers and a name")
                continue
            v = [int(x) for x in nums]
            if any(x > 26 for x in v):
                err("familias:%d" % n, "family number above 26")
            seen0 = False
            for x in v:
                if x == 0:
                    seen0 = True
                elif seen0:
                    err("familias:%d" % n, "family numbers with a gap")
            groups[n] = [x for x in v if x]
    for n in (30, 35):
        if len(groups.get(n, [])) != 3:
            err("familias:%d" % n, "groups 1 and 6 must name three families")
    gsgm = sorted(x for n in range(30, 39) for x in groups.get(n, []))
    if gsgm != list(range(1, 27)):
        err("familias", "groups 30..38 do not cover the 26 families once each")
    return groups


def check_title_list(name, blockfile, datfile, nvals, marker_end):
    """Title list with its blocks and numeric records; returns its lines."""
    ls = lines_of(os.path.join(LANG, name), name)
    if ls is None:
        return None
    width(ls, name, 60)
    if len(ls) > 200:
        err(name, "more than 200 lines")
    if any(not l.strip() for l in ls):
        err(name, "empty line")
    hs = headers(ls)
    fam = read_lines(os.path.join(LANG, "familias"))[:26]
    for k in range(26):
        if k >= len(hs) or ls[hs[k] - 1][1:] != fam[k][1:]:
            err(name, "header %d is not family %d" % (k + 1, k + 1))
    if marker_end:
        extra = [ls[h - 1] for h in hs[26:]]
        if not extra or not extra[-1].startswith("-!"):
            err(name, "last header must start with \"-!\"")
        if any(not e.startswith("-|") for e in extra[:-1]):
            err(name, "headers after family 26 must start with \"-|\" (the last with \"-!\")")
        if len([l for l in ls if l.startswith("-!")]) != 1:
            err(name, "exactly one \"-!\" line wanted")
    # blocks
    bl = lines_of(os.path.join(LANG, blockfile), blockfile)
    if bl is not None:
        width(bl, blockfile, 60)
        if len(bl) != 26 * len(ls):
            err(blockfile, "%d lines, %d expected (26 per title line)" % (len(bl), 26 * len(ls)))
        if len(bl) > 5000:
            err(blockfile, "more than 5000 lines")
    # numeric records
    if datfile:
        dl = lines_of(os.path.join(DATA, datfile), datfile)
        if dl is not None:
            if len(dl) != len(ls):
                err(datfile, "%d lines, %d expected (one per line of %s)" % (len(dl), len(ls), name))
            nprof = len(read_lines(os.path.join(LANG, "profesio"))) if os.path.exists(os.path.join(LANG, "profesio")) else 250
            nreq = len(read_lines(os.path.join(LANG, "reqfp")))
            for n, l in enumerate(dl, 1):
                v = ints(l, "%s:%d" % (datfile, n))
                if v is None:
                    continue
                if len(v) < nvals:
                    err("%s:%d" % (datfile, n), "fewer than %d values" % nvals)
                    continue
                title = n <= len(ls) and not ls[n - 1].startswith("-")
                if not title and any(v):
                    err("%s:%d" % (datfile, n), "a header line carries data")
                if nvals == 24:
                    areas, reqs, profs, fam24 = v[0:4], v[4:17], v[17:23], v[23]
                    if any(a < 0 or a > 12 for a in areas):
                        err("%s:%d" % (datfile, n), "area outside 0..12")
                    if any(r < 0 or r > nreq for r in reqs):
                        err("%s:%d" % (datfile, n), "requirement line outside reqfp")
                    if title and not 1 <= fam24 <= 26:
                        err("%s:%d" % (datfile, n), "family outside 1..26")
                else:
                    profs, fam24 = v[0:3], v[3]
                    if title and not 1 <= fam24 <= 26:
                        err("%s:%d" % (datfile, n), "family outside 1..26")
                if any(p < 0 or p > nprof for p in profs):
                    err("%s:%d" % (datfile, n), "profession outside profesio")
    return ls


def check_fpba(groups):
    ls = lines_of(os.path.join(LANG, "fpba"), "fpba")
    if ls is None:
        return None
    width(ls, "fpba", 60)
    hs = headers(ls)
    fam = read_lines(os.path.join(LANG, "familias"))[:26]
    if len(hs) != 26:
        err("fpba", "%d family headers, 26 expected" % len(hs))
    for k, h in enumerate(hs[:26]):
        if ls[h - 1][1:] != fam[k][1:]:
            err("fpba:%d" % h, "header %d is not family %d" % (k + 1, k + 1))
        if h > 255:
            err("fpba:%d" % h, "header beyond line 255")
    if hs and len(ls) != hs[-1] + 1:
        err("fpba", "the last family must list exactly one title (the file's last line)")
    bl = lines_of(os.path.join(LANG, "asignaba"), "asignaba")
    if bl is not None:
        width(bl, "asignaba", 60)
        if len(bl) != 26 * len(ls):
            err("asignaba", "%d lines, %d expected" % (len(bl), 26 * len(ls)))
    if groups:
        for n in range(40, 49):
            for f in groups.get(n, []):
                a = hs[f - 1] if f <= len(hs) else None
                b = hs[f] if f < len(hs) else len(ls) + 1
                if a is None or b - a < 2:
                    err("familias:%d" % n, "FP Básica family %d has no title" % f)
    return ls


def check_reqfp():
    ls = lines_of(os.path.join(LANG, "reqfp"), "reqfp")
    if ls is not None:
        width(ls, "reqfp", 55)


def title_lines(ls):
    return {n for n, l in enumerate(ls, 1) if not l.startswith("-")}


def check_centres(com, titles):
    """Centre lists, derived area codes, offers."""
    cent = {}
    for g in range(1, 5):
        ls = lines_of(os.path.join(DATA, "lu%d" % g), "lu%d" % g)
        if ls is None:
            return
        width(ls, "lu%d" % g, 60)
        if len(ls) > 1100:
            err("lu%d" % g, "more than 1100 centres")
        cent[g] = [pad(l, 60) for l in ls]
    valid = {g: {c[1] for c in geo.PROVINCE_CODES if c[0] == str(g)} for g in range(1, 5)}
    regions = check.region_codes(com) if com else {}
    reached = {c for cs in regions.values() for c in cs}
    for g, ls in cent.items():
        for n, l in enumerate(ls, 1):
            code = str(g) + l[0]
            if l[0] not in valid[g] or code not in reached:
                err("lu%d:%d" % (g, n), "province character %r reached by no region" % l[0])
            if not l[1:17].strip() or l[17] != " ":
                err("lu%d:%d" % (g, n), "locality must fill columns 2..17 and leave 18 blank")
            if not l[45:54].isdigit():
                err("lu%d:%d" % (g, n), "columns 46..54 must hold the 9-digit telephone")
            # a locality that ends in a lone letter was cut to fit its field;
            # abbreviations end in a period ("S. Andrés del R.")
            palabras = l[1:17].split()
            if palabras and len(palabras[-1]) == 1 and palabras[-1].isalpha():
                err("lu%d:%d" % (g, n), "locality %r is cut mid-word; shorten it or end the "
                    "abbreviation with a period" % l[1:17].strip())
        # a locality's centres are consecutive within a province
        seen = {}
        for n, l in enumerate(ls, 1):
            key = l[0] + l[1:18]
            if key in seen and seen[key] != n - 1:
                err("lu%d:%d" % (g, n), "locality %r split in two runs" % l[1:18].strip())
            seen[key] = n
        # at most 200 centres per province (the locality work lists)
        for ch in {l[0] for l in ls}:
            if sum(1 for l in ls if l[0] == ch) > 200:
                err("lu%d" % g, "province %s has more than 200 centres" % ch)
    # the places button walks the codes from a region's first province to the
    # next region's: they must be the region's own provinces, all of them
    if com:
        firsts = [int(com[r][0:2]) for r in range(19)] + [65]
        for r in range(19):
            if firsts[r + 1] - firsts[r] != len(regions[r + 1]) or len(
                    [p for p in com[19:] if int(p[0:2]) == r + 1]) != len(regions[r + 1]):
                err("comunida:%d" % (r + 1), "province lines do not fill the codes up to the next region")

        firsts = [int(com[r][0:2]) for r in range(19)]
        for r in range(19):
            nxt = firsts[r + 1] if r < 18 else firsts[r] + 1
            own = set(regions[r + 1])
            for p in range(firsts[r], nxt):
                code = geo.PROVINCE_CODES[p - 1]
                if code not in own and code != "4A" and any(l[0] == code[1] for l in cent[int(code[0])]):
                    err("comunida", "code %s lies in region %d's range but has centres" % (code, r + 1))
    check_area_codes(cent)
    check_offers(cent, titles)


def check_area_codes(cent):
    names, codes = check.load_comarcas()
    zones = check.load_comarcasm()
    if codes:
        lu4 = [("5" if l[0] == "A" else l[0]) + l[1:] for l in cent[4]]
        first = next((i for i, l in enumerate(lu4) if l[0] == "5"), None)
        if first is None:
            err("lu4", "no Barcelona line: no comarca code is derived")
        else:
            valid = {codes[c] for c in codes if c != geo.BARCELONES and not codes[c].endswith("-")}
            used = set()
            for i, l in enumerate(lu4[first:], first + 1):
                code = l[0] + l[44]
                if code not in valid:
                    err("lu4:%d" % i, "area code %r matches no comarca" % code)
                used.add(code)
            for i, l in enumerate(lu4[:first], 1):
                if l[44] != " ":
                    err("lu4:%d" % i, "column 45 shown as text must be blank")
            for c in range(1, 42):
                if c != geo.BARCELONES and codes.get(c) not in used:
                    err("comarcas:%d" % c, "comarca without centres")
    if zones:
        lu2 = cent[2]
        rew = [("8" if l[0] == "H" else l[0]) + l[1:] for l in lu2]
        a = next((i for i, l in enumerate(rew) if l[0] == "8"), None)
        b = next((i for i, l in enumerate(rew) if l[0] == "D"), None)
        a_raw = next((i for i, l in enumerate(lu2) if l[0] == "8"), None)
        if a is None or b is None or b < a:
            err("lu2", "Madrid lines must come before the first \"D\" line")
        else:
            if a_raw != a:
                err("lu2", "the Madrid block must start with an \"8\" line")
            valid = set(zones.values())
            used = set()
            for i in range(a, b):
                code = rew[i][0] + rew[i][44]
                if code not in valid:
                    err("lu2:%d" % (i + 1), "line between the first 8 and D is not a Madrid centre with a zone")
                used.add(code)
            for z, c in zones.items():
                if c not in used:
                    err("comarcasm", "zone %d without centres" % z)
            for i, l in enumerate(lu2):
                if not a <= i < b and l[44] != " ":
                    err("lu2:%d" % (i + 1), "column 45 shown as text must be blank")
    for g in (1, 3):
        for i, l in enumerate(cent[g], 1):
            if l[44] != " ":
                err("lu%d:%d" % (g, i), "column 45 must be blank")


def check_offers(cent, titles):
    total = sum(len(cent[g]) for g in range(1, 5))
    for fname, key in (("datluggsphp", "fp"), ("datluggmphp", "fp2"), ("datlugbasphp", "fpba")):
        ls = lines_of(os.path.join(DATA, fname), fname)
        if ls is None or titles.get(key) is None:
            continue
        if len(ls) != total:
            err(fname, "%d lines, %d centres" % (len(ls), total))
        ok = title_lines(titles[key])
        offered = set()
        for n, l in enumerate(ls, 1):
            v = ints(l, "%s:%d" % (fname, n))
            if v is None:
                continue
            if v[0] < 0 or v[0] > 25 or len(v) != v[0] + 1:
                err("%s:%d" % (fname, n), "count does not match or exceeds 25")
                continue
            for t in v[1:]:
                if t not in ok:
                    err("%s:%d" % (fname, n), "title %d is not a title line of %s" % (t, key))
                offered.add(t)
        for t in sorted(ok - offered):
            err(fname, "title %d of %s is taught nowhere" % (t, key))


def check_professions():
    """The profession numbers of the title records still name the professions
    the sources ask for (the professions list may have changed since)."""
    from catalogo import _fold, load_titles
    path = os.path.join(LANG, "profesio")
    if not os.path.exists(path):
        return
    names = {}
    for n, l in enumerate(read_lines(path), 1):
        names.setdefault(_fold((l + " " * 22)[10:50]), n)
    for src, dat, first, count in (("titulos_gs.txt", "datfpsphp", 17, 6),
                                   ("titulos_gm.txt", "datfpmphp", 0, 3)):
        lines = load_titles(src)
        recs = read_lines(os.path.join(DATA, dat))
        for t, l in enumerate(lines, 1):
            if l["kind"] != "title" or t > len(recs):
                continue
            want = [names.get(_fold(p), 0) for p in l["professions"]]
            want = [p for p in want if p][:count]
            got = [int(v) for v in recs[t - 1].split(";")[first:first + count] if v.strip() not in ("", "0")]
            if want != got:
                err("%s:%d" % (dat, t), "professions %s, the sources ask for %s (run gen_catalogo.py)" % (got, want))


def check_rest(com, module):
    global check
    check = module
    groups = check_familias()
    check_reqfp()
    titles = {
        "fp": check_title_list("fp", "asignafp", "datfpsphp", 24, True),
        "fp2": check_title_list("fp2", "asignagm", "datfpmphp", 7, True),
        "fpba": check_fpba(groups),
    }
    check_centres(com, titles)
    check_professions()
    extra = getattr(__import__("check_more"), "check_more", None) if os.path.exists(
        os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_more.py")) else None
    if extra:
        extra(com, titles)
