#!/usr/bin/env python3
"""Writes the information texts "informa_l" and "materias_l" of the Castilian folder.

Every line starts with a 2-character section code, right-aligned, and the text follows from the
3rd character. The first 54 lines of "informa_l" are read by line number (text from the 4th
character) and carry code 00, which no section uses.
"""
import os
import sys
from common import LANG, read_text, write_lines

FIXED = 54


def lines_of(name):
    out = []
    for n, raw in enumerate(read_text(name), 1):
        if not raw or raw.startswith('#'):
            continue
        if '\t' not in raw:
            sys.exit(f'{name}:{n}: code and text must be separated by a tab')
        code, text = raw.split('\t', 1)
        code = code.strip()
        if not code.isdigit() or not 0 <= int(code) <= 99:
            sys.exit(f'{name}:{n}: bad section code {code!r}')
        out.append((int(code), text))
    return out


def render(entries, fixed):
    lines = []
    for k, (code, text) in enumerate(entries, 1):
        if k <= fixed:
            if code != 0:
                sys.exit(f'line {k} must be a fixed line (code 00)')
            line = '00 ' + text
        else:
            if code == 0:
                sys.exit(f'line {k}: code 00 is kept for the fixed lines')
            line = f'{code:>2}' + text
        if len(line) > 60:
            sys.exit(f'line {k} longer than 60 characters: {line}')
        lines.append(line)
    return lines


def outputs():
    return {os.path.join(LANG, 'informa_l'): render(lines_of('informa_l.txt'), FIXED),
            os.path.join(LANG, 'materias_l'): render(lines_of('materias_l.txt'), 0)}


def main():
    for path, lines in outputs().items():
        write_lines(path, lines)


if __name__ == '__main__':
    main()
