#!/usr/bin/env python3
"""Writes "cuesgm" (FP Grado Medio interests) of the Castilian folder from cuesgm.tsv.

Lines 1..11 are the headings; every further line is an item: column 1 its first heading
(1..9, heading 10 written as 0), column 2 its second heading (0: none), the text from column 3.
Item i is file line 11 + i, the number the titles file gives in its interest fields.
"""
import os
import sys
from common import LANG, read_tsv, write_lines


def cuesgm_lines():
    heads, items = [], []
    for row in read_tsv('cuesgm.tsv'):
        if row[0] == 'H':
            heads.append(row[1])
        else:
            items.append(row[1:])
    if len(heads) != 11:
        sys.exit('cuesgm.tsv: 11 headings wanted')
    lines = []
    for h in heads:
        if len(h) > 65:
            sys.exit(f'cuesgm.tsv: heading longer than 65: {h}')
        lines.append(h)
    for n, (num, h1, h2, text, _titles) in enumerate(items, 1):
        h1, h2 = int(h1), int(h2)
        if int(num) != n or not 1 <= h1 <= 10 or not 0 <= h2 <= 9 or h2 == h1:
            sys.exit(f'cuesgm.tsv: bad item {num}')
        if len(text) > 65:
            # the questionnaire's printed report holds 65 characters a line
            sys.exit(f'cuesgm.tsv: item {num} longer than 65')
        lines.append(f'{h1 % 10}{h2}{text}')
    return lines


def outputs():
    return {os.path.join(LANG, 'cuesgm'): cuesgm_lines()}


def main():
    for path, lines in outputs().items():
        write_lines(path, lines)


if __name__ == '__main__':
    main()
