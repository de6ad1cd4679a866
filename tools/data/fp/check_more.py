"""Checks of the certificates, specialisation courses, family statistics,
the region pages and the statistics documents (called by check_fp.py)."""
import os

import check_fp as C
from common import DATA, LANG, read_lines


def check_certificados():
    names = C.lines_of(os.path.join(LANG, "certifica"), "certifica")
    datos = C.lines_of(os.path.join(LANG, "certificah"), "certificah")
    if names is None or datos is None:
        return
    C.width(names, "certifica", 60)
    C.width(datos, "certificah", 90)
    if len(names) != len(datos):
        C.err("certificah", "%d lines, certifica has %d" % (len(datos), len(names)))
    if len(names) - 9 > 255:
        C.err("certifica", "more than 255 lines after the areas")
    letters = "123456789ABCDEFGHIJKLMNOPQ"
    area_letters = "".join(l[:8] for l in names[:9]).replace(" ", "")
    if sorted(area_letters) != sorted(letters):
        C.err("certifica", "areas 1..9 do not name each family letter once")
    legend = {l[:1] for l in datos[:9]}
    for n, l in enumerate(datos[:9], 1):
        if len(l) < 2 or len(l) > 29:
            C.err("certificah:%d" % n, "legend text must be 1..28 characters")
    fam, count = None, 0
    for n in range(9, len(names)):
        l = names[n]
        if len(l) > 1 and l[1] == "-":
            fam, count = l[0], 0
            if l[0] not in letters:
                C.err("certifica:%d" % (n + 1), "unknown family letter")
            continue
        count += 1
        if l[0] != fam:
            C.err("certifica:%d" % (n + 1), "certificate outside its family's block")
        if count > 15:
            C.err("certifica:%d" % (n + 1), "more than 15 certificates in a family")
        d = datos[n] if n < len(datos) else ""
        if any(c not in legend for c in d[0:3].strip()):
            C.err("certificah:%d" % (n + 1), "requirement letter without legend entry")
        if not d[3:6].isdigit() or d[6:7] != " " or not d[7:67].strip():
            C.err("certificah:%d" % (n + 1), "hours (columns 4..6) or description (8..) missing")


def check_cursespe():
    ls = C.lines_of(os.path.join(LANG, "cursespe"), "cursespe")
    if ls is None:
        return
    if not ls or not ls[0].strip().isdigit():
        C.err("cursespe:1", "first line must be the line where the second table begins")
        return
    k = int(ls[0])
    body = ls[1:]
    if len(body) > 100:
        C.err("cursespe", "more than 100 lines after line 1")
    for table in (body[:k - 2], body[k - 2:]):
        if len(table) % 3:
            C.err("cursespe", "a table is not made of groups of three lines")
        for i in range(0, len(table), 3):
            name = table[i].strip()
            if not name[:2].isdigit() or not 1 <= int(name[:2]) <= 26:
                C.err("cursespe", "course %r does not start with its family" % name)
            if i + 2 < len(table) and not table[i + 2].startswith("http"):
                C.err("cursespe", "course %r has no web address" % name)


def check_fami_estad():
    ls = C.lines_of(os.path.join(DATA, "fami_estad.txt"), "fami_estad.txt")
    if ls is None:
        return
    if len(ls) < 26:
        C.err("fami_estad.txt", "fewer than 26 lines")
    total = 0.0
    decimals = None  # the chart shows each text as it is: all alike
    for n, l in enumerate(ls[:26], 1):
        t = l[:5].strip()  # as the window reads it: columns 1..5, then trimmed
        try:
            if "," in t or not t.replace(".", "", 1).isdigit():
                raise ValueError
            total += float(t)
        except ValueError:
            C.err("fami_estad.txt:%d" % n, "columns 1..5 are not a decimal number with '.'")
            continue
        d = len(t) - t.index(".") - 1 if "." in t else 0
        if decimals is None:
            decimals = d
        elif d != decimals:
            C.err("fami_estad.txt:%d" % n, "%d decimals where line 1 has %d" % (d, decimals))
    if abs(total - 100) > 0.5:
        C.err("fami_estad.txt", "percentages add up to %.2f" % total)


def check_pdfs():
    for name in ("SeguimientoTitulados_FP.pdf", "InsercionLaboralTitulados_FP.pdf"):
        p = os.path.join(DATA, "pdf", "est", name)
        if not os.path.exists(p):
            C.err("pdf/est", "%s missing" % name)
            continue
        with open(p, "rb") as f:
            data = f.read()
        if not data.startswith(b"%PDF-") or b"%%EOF" not in data[-8:]:
            C.err("pdf/est/" + name, "not a complete PDF")


def check_more(com, titles):
    check_certificados()
    check_cursespe()
    check_fami_estad()
    check_pdfs()
