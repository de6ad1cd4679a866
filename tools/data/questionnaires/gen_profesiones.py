#!/usr/bin/env python3
"""Writes the professions questionnaire files of the Castilian folder:
"profesio", "activida", "fracortas" and "fralargas" from their TSV sources.

profesio:  cols 1-4 activity code 1, 6-9 activity code 2, 11-50 name,
           51-53 short phrase 1, 54-56 short phrase 2 (right-aligned numbers).
activida:  cols 1-4 code, 6.. name.
fracortas: cols 1-4 code 1, 6-9 code 2 (blank when none), 11-70 text.
"""
import os
import sys
from common import LANG, read_tsv, write_lines


def profesio_lines():
    lines = []
    for n, (num, c1, c2, name, p1, p2, fam) in enumerate(read_tsv('profesiones.tsv'), 1):
        if int(num) != n:
            sys.exit(f'profesiones.tsv: line {n} is numbered {num}')
        if len(name) > 40:
            sys.exit(f'profesiones.tsv: name of {num} is longer than 40: {name}')
        lines.append(f'{c1:4.4} {c2:4.4} {name:<40}{int(p1):3d}{int(p2):3d}')
    return lines


def activida_lines():
    lines = []
    for code, name in read_tsv('actividades.tsv'):
        if len(code) != 4 or len(name) > 55:
            sys.exit(f'actividades.tsv: bad entry {code} {name}')
        lines.append(f'{code} {name}')
    return lines


def fracortas_lines():
    lines = []
    for n, row in enumerate(read_tsv('frases_cortas.tsv'), 1):
        num, c1, c2, text = row
        if int(num) != n:
            sys.exit(f'frases_cortas.tsv: line {n} is numbered {num}')
        if len(text) > 60:
            sys.exit(f'frases_cortas.tsv: phrase {num} is longer than 60')
        lines.append(f'{c1:4.4} {c2:4.4} {text}'.rstrip())
    return lines


def fralargas_lines():
    """Text in columns 1-115, then the four codes at columns 116, 121, 126, 131."""
    lines = []
    for n, (num, text, codes) in enumerate(read_tsv('frases_largas.tsv'), 1):
        if int(num) != n:
            sys.exit(f'frases_largas.tsv: line {n} is numbered {num}')
        if len(text) > 115:
            sys.exit(f'frases_largas.tsv: phrase {num} is longer than 115')
        cs = codes.split()
        if not 1 <= len(cs) <= 4:
            sys.exit(f'frases_largas.tsv: phrase {num} needs 1..4 codes')
        cs += ['    '] * (4 - len(cs))
        lines.append(f'{text:<115}' + ' '.join(f'{c:4.4}' for c in cs).rstrip())
    return lines


def outputs():
    return {os.path.join(LANG, 'profesio'): profesio_lines(),
            os.path.join(LANG, 'fralargas'): fralargas_lines(),
            os.path.join(LANG, 'activida'): activida_lines(),
            os.path.join(LANG, 'fracortas'): fracortas_lines()}


def main():
    for path, lines in outputs().items():
        write_lines(path, lines)


if __name__ == '__main__':
    main()
