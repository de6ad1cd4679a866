#!/usr/bin/env python3
"""Writes the questionnaire files from their TSV sources:

language folder: "itinerar" (areas, categories, modalities, advice), "cuestion" (weighted
interests questionnaire: column 1 weight class, column 2 answer type, text from column 3),
"cualidad" and "interes" (the two tick lists);
data folder: "cuestiocua", "cuestioint" (12 area profiles) and "cuestioESO" (20 category
profiles), each line "n;item;item;..." with the n item numbers of one area or category.
"""
import os
import sys
from common import DATA, LANG, read_tsv, write_lines

WEIGHTS = {'2', '3', '4', '5', '8', '9'}
TYPES = {'2', '3', '4', '5', '6'}


def itinerar_lines():
    rows = {int(r[0]): (r[1] if len(r) > 1 else '') for r in read_tsv('itinerar.tsv')}
    last = max(rows)
    lines = []
    for n in range(1, last + 1):
        text = rows.get(n, '')
        limit = 35 if 21 <= n <= 27 else 54
        if len(text) > limit:
            sys.exit(f'itinerar.tsv: line {n} longer than {limit}')
        lines.append(text)
    return lines


def profiles(rows, count, col):
    """Item numbers per area or category, from the area column of a source."""
    prof = {k: [] for k in range(1, count + 1)}
    for r in rows:
        for a in r[col].split(','):
            prof[int(a)].append(int(r[0]))
    out = []
    for k in range(1, count + 1):
        items = prof[k]
        if not 1 <= len(items) <= 50:
            sys.exit(f'profile {k}: {len(items)} items (1..50 wanted)')
        out.append(';'.join(str(x) for x in [len(items)] + items))
    return out


def numbered(name):
    rows = read_tsv(name)
    for n, r in enumerate(rows, 1):
        if int(r[0]) != n:
            sys.exit(f'{name}: line {n} is numbered {r[0]}')
    return rows


def outputs():
    out = {os.path.join(LANG, 'itinerar'): itinerar_lines()}

    q = numbered('cuestion.tsv')
    lines = []
    for num, w, t, cats, text in q:
        if w not in WEIGHTS or t not in TYPES or len(text) > 48:
            sys.exit(f'cuestion.tsv: bad question {num}')
        lines.append(f'{w}{t}{text}')
    out[os.path.join(LANG, 'cuestion')] = lines
    out[os.path.join(DATA, 'cuestioESO')] = profiles([(r[0], r[3]) for r in q], 20, 1)

    for src, lang_name, prof_name in (('cualidades.tsv', 'cualidad', 'cuestiocua'),
                                      ('intereses.tsv', 'interes', 'cuestioint')):
        rows = numbered(src)
        for r in rows:
            if len(r[2]) > 58:
                sys.exit(f'{src}: item {r[0]} longer than 58')
        out[os.path.join(LANG, lang_name)] = [r[2] for r in rows]
        out[os.path.join(DATA, prof_name)] = profiles(rows, 12, 1)
    return out


def main():
    for path, lines in outputs().items():
        write_lines(path, lines)


if __name__ == '__main__':
    main()
