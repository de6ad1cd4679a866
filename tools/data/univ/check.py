#!/usr/bin/env python3
"""Re-reads the university-side files of the sample data folder the way the program reads them and reports
every line that would be cut, misread or point nowhere. Exit status 1 when something is wrong.

Run from anywhere:  python3 tools/data/univ/check.py
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
DATA = os.path.join(ROOT, 'data', 'rumbora22_23')
LANG = os.path.join(DATA, 'cas')

sys.path.insert(0, os.path.dirname(HERE))
from comprobador import checker_main  # noqa: E402,F401  (the rule checkers' command line)
from lang.formats import IDIOMAS  # noqa: E402  (the program's languages)

errors = []
notes = []


def err(msg):
    errors.append(msg)


def read(path):
    """Lines of a Windows-1252 file whose every line ends in CR LF."""
    with open(path, 'rb') as f:
        raw = f.read()
    if raw and not raw.endswith(b'\r\n'):
        err('%s: last line does not end in CR LF' % rel(path))
    if raw.replace(b'\r\n', b'').count(b'\n') or raw.replace(b'\r\n', b'').count(b'\r'):
        err('%s: bare LF or CR inside the file' % rel(path))
    try:
        text = raw.decode('cp1252')
    except UnicodeDecodeError as e:
        err('%s: not Windows-1252 (%s)' % (rel(path), e))
        text = raw.decode('cp1252', 'replace')
    lines = text.split('\r\n')
    if lines and lines[-1] == '':
        lines.pop()
    return lines


def plain_lines(path):
    """The lines of a Windows-1252 CR LF file, without checking it (the rule checkers' reader)."""
    with open(path, 'rb') as f:
        lines = f.read().decode('cp1252').split('\r\n')
    return lines[:-1] if lines and lines[-1] == '' else lines


def rel(path):
    return os.path.relpath(path, DATA)


def as_int(field):
    """Whole field as an integer, leading blanks allowed; None when it is not one."""
    s = field.lstrip(' ')
    return int(s) if re.fullmatch(r'[+-]?\d+', s) else None


def widths(name, lines, width, folder=LANG):
    for i, l in enumerate(lines, 1):
        if len(l) > width:
            err('%s line %d: %d characters, only %d are read' % (name, i, len(l), width))


def ints(name, line, i):
    out = []
    for f in line.split(';'):
        v = as_int(f)
        if v is None:
            err('%s line %d: "%s" is not an integer' % (name, i, f))
            return None
        out.append(v)
    return out


def set_data(root):
    global DATA, LANG
    DATA = root
    LANG = os.path.join(DATA, 'cas')


def main():
    del errors[:]
    del notes[:]
    L = lambda n: os.path.join(LANG, n)
    D = lambda n: os.path.join(DATA, n)

    # language lists
    materias = read(L('materiasp'))
    widths('materiasp', materias, 70)
    if len(materias) > 100:
        err('materiasp: more than 100 subjects')
    grados = read(L('carreran'))
    widths('carreran', grados, 55)
    if not 150 <= len(grados) <= 350:
        err('carreran: %d degrees (150..350 expected)' % len(grados))
    if len(set(g.strip() for g in grados)) != len(grados):
        err('carreran: two degrees share a name')
    titulos = read(L('carrenue'))
    widths('carrenue', titulos, 60)
    if len(titulos) > 350:
        err('carrenue: more than 350 titles')
    # A university's degree grid shows "<" and the title in a 55-character
    # column: a longer title would be cut mid-word, in any language.
    for carpeta in (c for _, c, _ in IDIOMAS):
        ruta = os.path.join(DATA, carpeta, 'carrenue')
        if not os.path.exists(ruta):
            continue
        for i, t in enumerate(read(ruta), 1):
            if len(t.rstrip()) > 54:
                err('%s/carrenue line %d: title longer than the 54 characters of a university grid row: %s'
                    % (carpeta, i, t.rstrip()))
    grupos = read(L('carreranb'))
    widths('carreranb', grupos, 60)
    otros = read(L('otros'))
    widths('otros', otros, 55)
    if len(otros) > 49:
        err('otros: %d rows, the text blocks of at most 49 fit in the 2500 lines read' % len(otros))

    # asignaot: blocks of 51 lines (heading + 50), block t for line t of "otros"
    asig = read(L('asignaot'))
    widths('asignaot', asig, 60)
    if len(asig) != 51 * len(otros):
        err('asignaot: %d lines, %d expected (51 per row of "otros")' % (len(asig), 51 * len(otros)))
    for t, row in enumerate(otros, 1):
        block = asig[(t - 1) * 51 + 1:t * 51]
        shown = 50
        for i in range(1, len(block)):
            if block[i - 1][:16].strip() == '' and block[i][:16].strip() == '':
                shown = i - 1
                break
        special = t == 3 or row.startswith('   ') or row.startswith('  1') or row.startswith('  2')
        if special and shown:
            err('otros row %d "%s" opens a page or does nothing, but has a text' % (t, row.strip()))
        if not special and not row.strip().startswith('-') and shown == 0:
            err('otros row %d "%s" has no text' % (t, row.strip()))

    # data tables
    data = read(D('datgradosphp'))
    if len(data) != len(grados):
        err('datgradosphp: %d lines for %d degrees' % (len(data), len(grados)))
    profesio = read(L('profesio')) if os.path.exists(L('profesio')) else []
    codes = {}
    recs = []
    for i, line in enumerate(data, 1):
        v = ints('datgradosphp', line, i)
        if v is None:
            continue
        if len(v) != 14:
            err('datgradosphp line %d: %d values, 14 expected' % (i, len(v)))
            continue
        recs.append(v)
        if not 1 <= v[0] <= 5:
            err('datgradosphp line %d: branch %d' % (i, v[0]))
        if not 1 <= v[1] <= len(grupos):
            err('datgradosphp line %d: group %d' % (i, v[1]))
        for a in v[2:4]:
            if not 1 <= a <= 12:
                err('datgradosphp line %d: area %d' % (i, a))
        for p in v[4:8]:
            if not 0 <= p <= len(profesio):
                err('datgradosphp line %d: profession %d beyond "profesio"' % (i, p))
        if v[4] == 0:
            err('datgradosphp line %d: no profession' % i)
        if not 1 <= v[8] <= 26:
            err('datgradosphp line %d: family %d' % (i, v[8]))
        if not 100 <= v[9] <= 999:
            err('datgradosphp line %d: code %d is not three digits' % (i, v[9]))
        if v[9] in codes:
            err('datgradosphp line %d: code %d already used by line %d' % (i, v[9], codes[v[9]]))
        codes.setdefault(v[9], i)
        for s in v[10:14]:
            if s == 50:
                break
            if not 0 <= s <= len(materias):
                err('datgradosphp line %d: subject %d beyond "materiasp"' % (i, s))
    # the branch advice names fixed subject lines
    for s in (3, 21, 11, 19, 9, 20, 12, 18, 7):
        if s > len(materias):
            err('materiasp: line %d used by the branch advice is missing' % s)

    # lugar
    lugar = read(D('lugar'))
    unis = []
    for i, line in enumerate(lugar, 1):
        r = as_int(line[:2])
        name = line[2:37]
        web = line[37:137].rstrip()
        if r is None or not 1 <= r <= 19:
            err('lugar line %d: region "%s"' % (i, line[:2]))
        if not re.fullmatch(r'[a-z0-9.-]+\.[a-z]+', web):
            err('lugar line %d: name longer than 35 characters or bad address "%s"' % (i, web))
        if len(web) > 60 or not web or web.startswith('http') or web.startswith('www.') or ' ' in web:
            err('lugar line %d: web address "%s"' % (i, web))
        unis.append((r, name.rstrip()))
    if len(unis) > 200:
        err('lugar: more than 200 universities (the double-degree tables hold 200)')
    regions_with = {r for r, _ in unis}
    for r in range(1, 20):
        if r not in regions_with:
            err('lugar: region %d has no university' % r)

    # datcarnphp
    carn = read(D('datcarnphp'))
    n = len(grados)
    if len(carn) != 3 * n:
        err('datcarnphp: %d lines, %d expected' % (len(carn), 3 * n))
    for k in range(1, n + 1):
        blocks = []
        for b in range(3):
            line = carn[b * n + k - 1] if b * n + k - 1 < len(carn) else '0'
            v = ints('datcarnphp', line, b * n + k)
            if v is None or v[0] != len(v) - 1:
                err('datcarnphp line %d: count does not match the values' % (b * n + k))
                v = [0]
            blocks.append(v[1:])
        u, m, t = blocks
        if not (len(u) == len(m) == len(t)):
            err('degree %d: the three blocks differ in length' % k)
            continue
        if len(u) > 125:
            err('degree %d: %d universities (125 at most)' % (k, len(u)))
        if len(set(u)) != len(u):
            err('degree %d: a university is named twice' % k)
        for x in u:
            if not 1 <= x <= len(unis):
                err('degree %d: university %d not in "lugar"' % (k, x))
        for x in m:
            if x != 10 and not 50 <= x <= 135:
                err('degree %d: mark %d outside 50..135' % (k, x))
        for x in t:
            if not 0 <= x <= len(titulos):
                err('degree %d: title %d beyond "carrenue"' % (k, x))
        distinct = []
        for x in t:
            if x and x not in distinct:
                distinct.append(x)
        if len(distinct) > 10:
            err('degree %d: %d official titles (more than 10 shows a warning)' % (k, len(distinct)))
        if not u:
            err('degree %d "%s" is taught nowhere' % (k, grados[k - 1].strip()))

    # dobles: one heading per university of "lugar", same order and region
    dob = read(D('dobles'))
    heads = []
    for i, line in enumerate(dob, 1):
        r = as_int(line[:2])
        if r is not None:
            if not 1 <= r <= 99:
                err('dobles line %d: number %d is ignored by the reader' % (i, r))
                continue
            heads.append([r, line[2:37].rstrip(), []])
        else:
            if not heads:
                err('dobles line %d: pair before any university' % i)
                continue
            a, b, note = as_int(line[4:7]), as_int(line[7:10]), line[10:14]
            if a is None or b is None or a not in codes or b not in codes:
                err('dobles line %d: code "%s" or "%s" matches no degree' % (i, line[4:7], line[7:10]))
            if len(note) not in (0, 4) or (note.strip() and not re.fullmatch(r'[ 1]\d,\d', note)):
                err('dobles line %d: mark text "%s"' % (i, note))
            if line[2:4] != '  ':
                err('dobles line %d: columns 3-4 should be blank' % i)
            heads[-1][2].append((a, b))
    if len(heads) != len(unis):
        err('dobles: %d universities, "lugar" has %d' % (len(heads), len(unis)))
    for k, (h, u) in enumerate(zip(heads, unis), 1):
        if (h[0], h[1]) != u:
            err('dobles university %d is "%s" (%d), "lugar" has "%s" (%d)' % (k, h[1], h[0], u[1], u[0]))
        if len(h[2]) > 50:
            err('dobles university %d: %d pairs (50 at most)' % (k, len(h[2])))
        # both degrees of a pair are taught there
        code_to_deg = {rec[9]: j for j, rec in enumerate(recs, 1)}
        for a, b in h[2]:
            for c in (a, b):
                d = code_to_deg.get(c)
                if d and k not in [int(x) for x in carn[d - 1].split(';')[1:]]:
                    err('dobles: %s pairs degree %d, which it does not teach' % (u[1], c))

    # grados.txt: every degree's block found the way the degree page finds it
    gt = read(D('grados.txt'))
    for rec in recs:
        key = '<<%3d' % rec[9]
        start = next((i for i, l in enumerate(gt) if key in l), None)
        if start is None:
            err('grados.txt: no block for code %d' % rec[9])
            continue
        end = next((i for i in range(start + 3, len(gt)) if '<<' in gt[i]), None)
        if end is None:
            err('grados.txt: block %d is not closed by a "<<" line' % rec[9])
            continue
        block = gt[start + 2:end]
        heads_found = [l for l in block if l.strip().lower() in ('qué estudiaré', 'salidas profesionales',
                                                                  'perfil del alumno')]
        if len(heads_found) != 3 or not block[0].strip():
            err('grados.txt: block %d lacks its title or headings' % rec[9])
        for l in block:
            if len(l) > 65:
                err('grados.txt block %d: line of %d characters is cut when printed' % (rec[9], len(l)))

    # master.txt
    read(L('master.txt'))

    check_arts(read(L('artesplas')), read(L('musica')), read(L('danza')), read(L('dramatico')))

    # statistics window
    ins = read(os.path.join(DATA, 'pdf', 'est', 'insercion'))
    if len(ins) > 50 or len(ins) != 42:
        err('insercion: %d lines (42 expected, at most 50)' % len(ins))
    for i, raw in enumerate(ins, 1):
        line = raw.strip()
        if not line:
            err('insercion line %d: empty line ends the table early' % i)
        if len(line) != 60 or line[43] != ' ' or line[50] != ' ' or line[55] != ' ':
            err('insercion line %d: columns 40-43, 45-50, 52-55, 57-60 not in place' % i)
    resins = '\n'.join(read(os.path.join(DATA, 'pdf', 'est', 'resins')))
    for phrase in ("SALIDAS PROFESIONALES - INSERCI\\'d3N LABORAL", 'Explicaciones de la TABLA',
                   "La puntuaci\\'f3n"):
        if phrase not in resins:
            err('resins: "%s" missing' % phrase)

    # weighting documents
    pdfs = [f for f in os.listdir(os.path.join(DATA, 'pdf')) if f.upper().endswith('.PDF')]
    if not pdfs:
        err('pdf: no weighting documents')
    for f in pdfs:
        check_pdf(os.path.join(DATA, 'pdf', f))

    for w in notes:
        print('note:', w)
    for e in errors:
        print('ERROR:', e)
    print('%d degrees, %d groups, %d universities, %d official titles, %d other studies, %d PDFs: %s'
          % (len(grados), len(grupos), len(unis), len(titulos), len(otros), len(pdfs),
             'errors' if errors else 'ok'))
    return 1 if errors else 0


def pair_num(s):
    return as_int(s) if re.fullmatch(r' \d|\d\d', s) else None


def check_arts(plas, mus, dan, dra):
    for name, lines in (('artesplas', plas), ('musica', mus), ('danza', dan), ('dramatico', dra)):
        widths(name, lines, 60)
    # plastic arts
    f1 = next((i for i, l in enumerate(plas) if l[:2] == 'f1'), None)
    if f1 is None:
        err('artesplas: no "f1" line')
        return
    if any(l[:2] == 'f2' for l in plas):
        err('artesplas: has an "f2" line')
    for k in range(17):
        if not plas[f1 + 1 + k][2:].strip():
            err('artesplas: speciality %d has no name' % k)
    schools = plas[f1 + 18:len(plas) - 1]
    if len(schools) % 2 or len(schools) > 150:
        err('artesplas: %d school lines (two per school, 150 at most)' % len(schools))
    regions = set()
    for j in range(0, len(schools), 2):
        s, nxt = schools[j].ljust(44), schools[j + 1].ljust(44)
        r = pair_num(s[:2])
        if r is None or not 1 <= r <= 19:
            err('artesplas school line "%s": region' % s.rstrip())
            continue
        regions.add(r)
        nums = [pair_num(s[c:c + 2]) for c in range(34, 44, 2)]
        if not any(x is not None for x in nums) or any(x is not None and x > 16 for x in nums):
            err('artesplas school "%s": specialities' % s[2:24].strip())
        if pair_num(nxt[:2]) is not None or any(pair_num(nxt[c:c + 2]) is not None for c in range(34, 44, 2)):
            err('artesplas: the line under "%s" reads as a school line' % s[2:24].strip())
    for r in range(1, 20):
        if r not in regions:
            notes.append('artesplas: region %d has no school' % r)
    # music and dance
    for name, lines in (('musica', mus), ('danza', dan)):
        idx = [i for i, l in enumerate(lines) if l[:2] in ('f1', 'f2')]
        if [lines[i][:2] for i in idx] != ['f1', 'f2']:
            err('%s: needs one "f1" line and then one "f2" line' % name)
    f2 = next(i for i, l in enumerate(mus) if l[:2] == 'f2')
    for l in mus[f2 + 1:]:
        p = l.find('http')
        r = pair_num(l[:2])
        if p == -1 and r is None and l.strip() and not l.startswith('Conservatorios'):
            notes.append('musica: line "%s" shows nothing' % l)
        if r is not None and not 1 <= r <= 19:
            err('musica: region %d' % r)
        if 0 <= p < 3:
            err('musica: "http" before column 4 in "%s"' % l)
    # drama
    f2 = next((i for i, l in enumerate(dra) if l[:2] == 'f2'), None)
    if f2 is None:
        err('dramatico: no "f2" line')
        return
    for k in range(8):
        l = dra[f2 + 2 + k]
        if l[:1] == '-' or l.startswith('http') or not l[1:].strip():
            err('dramatico: speciality line %d "%s"' % (k, l))
    for l in dra[f2 + 10:]:
        if l.startswith('-'):
            l = l.ljust(47)
            if not re.fullmatch(r'\d{9}', l[25:34]) or l[34:40].strip():
                err('dramatico school "%s": telephone not in columns 26-34' % l[:25].strip())
            if not l[40].isdigit() or any(c.isdigit() and int(c) > 7 for c in l[40:47]):
                err('dramatico school "%s": specialities' % l[:25].strip())


def check_pdf(path):
    with open(path, 'rb') as f:
        b = f.read()
    if not b.startswith(b'%PDF-') or not b.rstrip().endswith(b'%%EOF'):
        err('%s: not a PDF' % rel(path))
        return
    m = re.search(rb'startxref\s+(\d+)', b)
    if not m or not b[int(m.group(1)):].startswith(b'xref'):
        err('%s: startxref does not point at the cross-reference table' % rel(path))
        return
    xref = int(m.group(1))
    entries = re.findall(rb'(\d{10}) 00000 n ', b[xref:])
    for k, off in enumerate(entries, 1):
        if not b[int(off):].startswith(b'%d 0 obj' % k):
            err('%s: object %d not at its offset' % (rel(path), k))


if __name__ == '__main__':
    sys.exit(main())

