#!/usr/bin/env python3
"""Compare every file of the Catalan/Valencian, Galician and Basque folders with its Castilian source.

Checks: the file exists; valid Windows-1252 with CR LF line ends; the same
number of lines; lines with no text identical; on lines with text the same
fixed parts (codes, "-"/"|" header markers, fixed columns; see formats.py);
no line, in any language and Castilian too, longer than the program shows
and prints of it (formats.WIDTHS). Lines still in Castilian are counted and
listed with --verbose. Exit status 1 on any fault.

Usage: check.py [--lang cat|gal|eus] [--verbose] [FILE...]
"""
import argparse
import os
import sys

import formats
from translate import CAS, DATA

TEXTOS_LINES = 749


def load(path, faults):
    with open(path, "rb") as f:
        raw = f.read()
    if raw and not raw.endswith(b"\r\n"):
        faults.append(f"{path}: last line does not end in CR LF")
    if b"\n" in raw.replace(b"\r\n", b"") or b"\r" in raw.replace(b"\r\n", b""):
        faults.append(f"{path}: a bare CR or LF")
    try:
        text = raw.decode("cp1252")
    except UnicodeDecodeError as e:
        faults.append(f"{path}: not Windows-1252 ({e})")
        text = raw.decode("cp1252", "replace")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def compare(name, src, dst):
    """Faults of one translated file and the line numbers still equal to the source."""
    faults, same = [], []
    if len(src) != len(dst):
        faults.append(f"{len(dst)} lines, the Castilian file has {len(src)}")
    rx = formats.rule(name)
    for n, (a, b) in enumerate(zip(src, dst), 1):
        pa = formats.split(name, a, rx)
        if pa is None:
            if a != b:
                faults.append(f"line {n}: holds no text in Castilian and must stay {a!r}, is {b!r}")
            continue
        if a == b:
            same.append(n)
            continue
        pb = formats.split(name, b, rx)
        if pb is None:
            faults.append(f"line {n}: {b!r} lost its text")
            continue
        if (pa[0], pa[2]) != (pb[0], pb[2]):
            faults.append(f"line {n}: fixed parts changed: {pa[0]!r}/{pa[2]!r} became {pb[0]!r}/{pb[2]!r}")
        elif name in formats.PADDED and len(pa[1]) != len(pb[1]):
            faults.append(f"line {n}: text field of {len(pa[1])} became {len(pb[1])}")
        elif a[:1] in "-|" or b[:1] in "-|":
            if a[:2] != b[:2] and (a[:1] != b[:1] or a[1:2] in "|!" or b[1:2] in "|!"):
                faults.append(f"line {n}: header marker {a[:2]!r} became {b[:2]!r}")
    faults += wide(name, dst)
    return faults, same


def wide(name, lines):
    return [f"line {n}: {length} characters, {limit} are shown" for n, length, limit in formats.too_wide(name, lines)]


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--lang", choices=sorted(formats.LANGS), action="append")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("files", nargs="*")
    args = ap.parse_args()
    names = args.files or sorted(os.listdir(CAS))
    total = 0
    for name in names:
        # the translations follow the Castilian file, which must fit as well
        for f in wide(name, load(os.path.join(CAS, name), [])) if name != "textos" else []:
            print(f"cas {name}: {f}")
            total += 1
    for lang in args.lang or sorted(formats.LANGS):
        folder = os.path.join(DATA, formats.LANGS[lang])
        untranslated = []
        for name in names:
            faults = []
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                print(f"{lang} {name}: missing")
                total += 1
                continue
            src = load(os.path.join(CAS, name), [])
            dst = load(path, faults)
            if name == "textos":
                if len(dst) != TEXTOS_LINES:
                    faults.append(f"{len(dst)} lines, {TEXTOS_LINES} wanted")
                same = []
            else:
                f2, same = compare(name, src, dst)
                faults += f2
            for f in faults:
                print(f"{lang} {name}: {f}")
            total += len(faults)
            texts = sum(1 for l in src if formats.split(name, l)) if name != "textos" else 0
            if same and len(same) == texts:
                untranslated.append(name)
            elif same and args.verbose:
                print(f"{lang} {name}: {len(same)} of {texts} text lines as in Castilian: {same[:20]}")
        if untranslated:
            print(f"{lang}: still in Castilian: {' '.join(untranslated)}")
    print(f"{total} fault(s)")
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
