"""Shared helpers of the questionnaire data generators: reading the TSV sources
and writing the data files as the program reads them (Windows-1252, CR LF)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
DATA = os.path.join(REPO, 'data', 'rumbora22_23')
LANG = os.path.join(DATA, 'cas')


def read_tsv(name):
    """Rows of a TSV source beside this file; '#' lines are comments."""
    rows = []
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            rows.append(line.split('\t'))
    return rows


def read_text(name):
    """Lines of a plain text source beside this file (no comment handling)."""
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        return [l.rstrip('\n') for l in f]


def write_lines(path, lines):
    """Writes lines as Windows-1252 with CR LF; refuses characters outside the code page."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = b''.join(l.encode('cp1252') + b'\r\n' for l in lines)
    with open(path, 'wb') as f:
        f.write(data)


def read_lines(path):
    """Lines of a generated data file, decoded from Windows-1252."""
    with open(path, 'rb') as f:
        raw = f.read()
    text = raw.decode('cp1252')
    lines = text.split('\r\n')
    if lines and lines[-1] == '':
        lines.pop()
    return lines
