#!/usr/bin/env python3
"""Build the Catalan/Valencian, Galician and Basque data files from the Castilian ones.

For every file of data/rumbora22_23/cas/ (except "textos", built by
tools/data/texts/build_textos.py) and every language, the translation table
tools/data/lang/<lang>/<file>.tsv maps each Castilian text to its
translation, one per row: castilian<TAB>translation ("=" keeps the Castilian
text, e.g. a proper name). Only the text part of a line (formats.py) is
replaced; codes, markers, blank lines and the line count are copied, so every
line number another file points at stays valid. A file with no table is copied
unchanged and reported as untranslated.

Output: Windows-1252, CR LF, into data/rumbora22_23/<folder>/.

Usage: translate.py [--lang cat|gal|eus] [--strict] [FILE...]
       translate.py --extract FILE     (the texts of a Castilian file, one a line)
"""
import argparse
import os
import sys

import formats

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "..", "data", "rumbora22_23"))
CAS = os.path.join(DATA, "cas")
SKIP = {"textos"}


def read_lines(path):
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("cp1252")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def write_lines(path, lines):
    data = "".join(l + "\r\n" for l in lines).encode("cp1252")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def table_path(lang, name):
    return os.path.join(HERE, lang, name + ".tsv")


def read_table(path):
    table, errors = {}, []
    with open(path, encoding="utf-8") as f:
        for n, row in enumerate(f, 1):
            row = row.rstrip("\r\n")
            if not row.strip() or row.startswith("#"):
                continue
            if row.count("\t") != 1:
                errors.append(f"{path}:{n}: expected castilian<TAB>translation")
                continue
            src, dst = row.split("\t")
            if src in table and table[src] != dst:
                errors.append(f"{path}:{n}: {src!r} translated twice")
            table[src] = src if dst == "=" else dst
    return table, errors


def texts_of(name):
    rx = formats.rule(name)
    seen = []
    for line in read_lines(os.path.join(CAS, name)):
        parts = formats.split(name, line, rx)
        if parts:
            t = parts[1].rstrip() if name in formats.PADDED else parts[1]
            if t not in seen:
                seen.append(t)
    return seen


def translate_file(name, lang, table):
    """Translated lines of a Castilian file and a list of problems."""
    return translate_lines(name, read_lines(os.path.join(CAS, name)), table)


def translate_lines(name, source, table):
    """Translated lines and a list of problems (missing texts, texts too long).

    A text with no usable translation stays in Castilian, so the line still
    reads and keeps its place."""
    rx = formats.rule(name)
    out, problems = [], []
    for n, line in enumerate(source, 1):
        parts = formats.split(name, line, rx)
        if not parts:
            out.append(line)
            continue
        pre, text, post = parts
        key = text.rstrip() if name in formats.PADDED else text
        new = table.get(key)
        if new is None:
            problems.append(f"{name} {n}: no translation of {key!r}")
            new = key
        try:
            new.encode("cp1252")
        except UnicodeEncodeError:
            problems.append(f"{name} {n}: {new!r} is not Windows-1252")
            new = key
        if name in formats.PADDED:
            if len(new) > len(text):
                problems.append(f"{name} {n}: {new!r} longer than its field of {len(text)}")
                new = key
            new = new.ljust(len(text))
        result = pre + new + post
        limit = formats.width(name, n)
        again = formats.split(name, result, rx)
        if not again or (again[0], again[2]) != (pre, post):
            # e.g. a translation opening with digits or a "-" would read as a code or a header
            problems.append(f"{name} {n}: {new!r} would change the line's codes or markers")
            result = line
        elif len(result.rstrip(" ")) > limit and len(result.rstrip(" ")) > len(line.rstrip(" ")):
            problems.append(f"{name} {n}: {len(result)} characters, {limit} are read: {new!r}")
            result = line
        out.append(result)
    return out, problems


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--lang", choices=sorted(formats.LANGS), action="append")
    ap.add_argument("--strict", action="store_true", help="fail on any missing or too long text")
    ap.add_argument("--extract", metavar="FILE")
    ap.add_argument("files", nargs="*")
    args = ap.parse_args()

    if args.extract:
        for t in texts_of(args.extract):
            print(t)
        return 0

    names = args.files or sorted(f for f in os.listdir(CAS) if f not in SKIP)
    failed = False
    for lang in args.lang or sorted(formats.LANGS):
        folder = os.path.join(DATA, formats.LANGS[lang])
        for name in names:
            tp = table_path(lang, name)
            if not os.path.exists(tp):
                write_lines(os.path.join(folder, name), read_lines(os.path.join(CAS, name)))
                print(f"{lang} {name}: no table, copied untranslated")
                continue
            table, errors = read_table(tp)
            lines, problems = translate_file(name, lang, table)
            problems = errors + problems
            for p in problems:
                print(f"{lang} {p}", file=sys.stderr)
            if problems and args.strict:
                failed = True
            write_lines(os.path.join(folder, name), lines)
            print(f"{lang} {name}: {len(lines)} lines" + (f", {len(problems)} problem(s)" if problems else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
