#!/usr/bin/env python3
"""Writes the university-side files of the sample data folder from the readable sources beside this script.

Deterministic: the universities that teach a degree, the cut-off marks and the double-degree pairs are picked
from hashes of the degree code and the university key, so every run writes the same bytes.
Python 3 standard library only. Run from anywhere:  python3 tools/data/univ/gen.py
"""
import hashlib
import os
import re
import sys
import unicodedata

import reales

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
DATA = os.path.join(ROOT, 'data', 'rumbora22_23')
LANG = os.path.join(DATA, 'cas')
PDFDIR = os.path.join(DATA, 'pdf')
ESTDIR = os.path.join(PDFDIR, 'est')
PROFESSIONS = os.path.join(ROOT, 'tools', 'data', 'questionnaires', 'profesiones.tsv')

BRANCHES = ['Artes y Humanidades', 'Ciencias', 'Ciencias Sociales y Jurídicas',
            'Ingeniería y Arquitectura', 'Ciencias de la Salud']

warnings = []


def warn(msg):
    warnings.append(msg)


def frac(*parts):
    """A stable number in [0, 1) for the given parts."""
    h = hashlib.md5(':'.join(str(p) for p in parts).encode('utf-8')).hexdigest()
    return int(h[:8], 16) / 0x100000000


def fold(text):
    text = unicodedata.normalize('NFD', text)
    return ''.join(c for c in text if unicodedata.category(c) != 'Mn').casefold().strip()


def clave(name):
    """Sort key of a degree name in Spanish: accents and case ignored, "ñ" after "n"."""
    out = []
    for ch in name.casefold():
        out.append('n\uffff' if ch == 'ñ' else unicodedata.normalize('NFD', ch)[0])
    return ''.join(out)


def source_lines(name):
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line.startswith('#'):
                continue
            yield line


def write_lines(path, lines):
    """Windows-1252 text, CR LF after every line."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = ''.join(l + '\r\n' for l in lines).encode('cp1252')
    with open(path, 'wb') as f:
        f.write(data)


def wrap(text, width=60):
    words, lines, cur = text.split(), [], ''
    for w in words:
        if cur and len(cur) + 1 + len(w) > width:
            lines.append(cur)
            cur = w
        else:
            cur = (cur + ' ' + w) if cur else w
    if cur:
        lines.append(cur)
    return lines


# ---------------------------------------------------------------- sources

def load_universities():
    unis = []
    for line in source_lines('universidades.tsv'):
        if not line.strip():
            continue
        key, region, name, web, kind = line.split('\t')
        unis.append({'key': key, 'region': int(region), 'name': name, 'web': web, 'kind': kind})
    return unis


def load_groups():
    groups = []
    for line in source_lines('grupos.tsv'):
        if not line.strip():
            continue
        num, branch, name, profile = line.split('\t')
        groups.append({'num': int(num), 'branch': int(branch), 'name': name, 'profile': profile})
    return groups


def load_subjects():
    subjects = []
    for line in source_lines('materias.tsv'):
        if not line.strip():
            continue
        num, name = line.split('\t')
        if int(num) != len(subjects) + 1:
            sys.exit('materias.tsv: lines must be numbered 1, 2, 3 ...')
        subjects.append(name)
    return subjects


def load_degrees():
    degrees = []
    for line in source_lines('grados.tsv'):
        if not line.strip():
            continue
        f = line.split('|')
        if len(f) != 11:
            sys.exit('grados.tsv: 11 columns expected: ' + line)
        spread = {'frac': {}, 'keys': [], 'not': set()}
        if f[8] == 'reales.py':
            spread['keys'] = reales.UNIVERSIDADES[int(f[0])].split()
        for tok in ([] if f[8] == 'reales.py' else f[8].split()):
            m = re.fullmatch(r'([GTPO])=([0-9.]+)', tok)
            if m:
                spread['frac'][m.group(1)] = float(m.group(2))
            elif tok.endswith('=0'):
                spread['not'].add(tok[:-2])
            else:
                spread['keys'].append(tok)
        variants = []
        for v in filter(None, f[10].split(';')):
            title, _, who = v.partition('@')
            if who.startswith('%'):
                variants.append((title, None, int(who[1:]) / 100.0))
            else:
                variants.append((title, set(who.split(',')), None))
        degrees.append({
            'code': int(f[0]), 'name': f[1], 'branch': int(f[2]), 'group': int(f[3]),
            'areas': [int(x) for x in f[4].split(',')], 'family': int(f[5]),
            'subjects': [int(x) for x in f[6].split(',') if x], 'mark': int(f[7]),
            'spread': spread, 'professions': [p for p in f[9].split(';') if p], 'variants': variants,
        })
    # "carreran" is in alphabetical order; every other file follows it line for line
    return sorted(degrees, key=lambda d: clave(nombre_lista(d)))


def load_pages():
    return load_paginas('paginas.txt')[0]


def load_professions():
    """Profession names by folded name -> line number of "profesio"; empty when the file is not there yet."""
    found = {}
    if not os.path.exists(PROFESSIONS):
        warn('profesiones.tsv not found: every profession is written as 0')
        return found
    with open(PROFESSIONS, encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            cols = line.rstrip('\n').split('\t')
            found.setdefault(fold(cols[3]), int(cols[0]))
    return found


# ---------------------------------------------------------------- catalogue

def universities_of(deg, unis):
    sp = deg['spread']
    chosen = []
    for u in unis:
        k = u['key']
        if k in sp['not']:
            continue
        if k in sp['keys']:
            chosen.append(u)
        elif u['kind'] in sp['frac'] and frac(deg['code'], k) < sp['frac'][u['kind']]:
            chosen.append(u)
    unknown = set(sp['keys']) - {u['key'] for u in unis}
    if unknown:
        sys.exit('degree %d names unknown universities %s' % (deg['code'], sorted(unknown)))
    return chosen


BIG = ('ucm', 'uam', 'uc3m', 'upm', 'ub', 'uab', 'upf', 'upc', 'uv', 'upv', 'us', 'ugr', 'ehu', 'usal')


def mark_at(deg, u):
    """Cut-off mark in tenths; 10 means the university publishes none."""
    if u['kind'] in ('O', 'P'):
        return 10  # distance and private universities admit by their own rules and publish no mark
    r = frac(deg['code'], u['key'], 'm')
    if deg['code'] in reales.RANGOS:
        lo, hi = reales.RANGOS[deg['code']]
        # the large universities fill the upper part of the range, the others its lower part and the small
        # campuses its bottom
        if u['key'] in BIG:
            r = 0.4 + 0.6 * r
        elif u['kind'] == 'C':
            r = 0.3 * r
        else:
            r = 0.6 * r
        return lo + round(r * (hi - lo))
    m = deg['mark'] + round((r - 0.5) * 28)
    if u['key'] in BIG:
        m += 4
    if u['kind'] == 'C':
        m -= 8
    return max(50, min(135, m))


def mark_text(m):
    if m == 10:
        return '  - '
    s = '%3d' % m
    return s[:-1] + ',' + s[-1]


def title_at(deg, u):
    for title, keys, share in deg['variants']:
        if keys is not None and u['key'] in keys:
            return title
        if share is not None and frac(deg['code'], u['key'], 't') < share:
            return title
    # The university grid gives a title 54 characters; a longer one is
    # the degree's name alone, as on its page.
    title = 'Grado en ' + deg['name']
    return title if len(title) <= 54 else deg['name']


# The double-degree list pads a degree's name and cuts it to 45 characters, the
# narrowest place that shows the names of "carreran"; a longer name is listed
# under a shorter one (its pages and official titles keep the whole name).
ANCHO_LISTA = 45
NOMBRE_LISTA = {
    103: 'Conservación y Restauración del Patrimonio',
    413: 'Ingeniería Electrónica y Automática',
}


def nombre_lista(deg):
    name = NOMBRE_LISTA.get(deg['code'], deg['name'])
    if len(name) > ANCHO_LISTA:
        sys.exit('degree %d: "%s" is longer than the %d characters of the lists'
                 % (deg['code'], name, ANCHO_LISTA))
    return name


def build():
    unis = load_universities()
    groups = load_groups()
    subjects = load_subjects()
    degrees = load_degrees()
    pages = load_pages()
    profs = load_professions()
    uni_index = {u['key']: i + 1 for i, u in enumerate(unis)}

    titles, title_index = [], {}
    for d in degrees:
        d['unis'] = universities_of(d, unis)
        d['marks'] = [mark_at(d, u) for u in d['unis']]
        d['titles'] = []
        for u in d['unis']:
            t = title_at(d, u)
            if t not in title_index:
                titles.append(t)
                title_index[t] = len(titles)
            d['titles'].append(title_index[t])
        d['prof_lines'] = []
        for p in d['professions'][:4]:
            n = profs.get(fold(p), 0)
            if n == 0 and profs:
                warn('degree %d: profession "%s" not found in profesiones.tsv' % (d['code'], p))
            d['prof_lines'].append(n)
        if d['code'] not in pages:
            sys.exit('paginas.txt has no page for degree %d' % d['code'])

    # language folder
    write_lines(os.path.join(LANG, 'carreran'), [nombre_lista(d) for d in degrees])
    write_lines(os.path.join(LANG, 'carreranb'), [g['name'] for g in groups])
    write_lines(os.path.join(LANG, 'carrenue'), titles)
    write_lines(os.path.join(LANG, 'materiasp'), subjects)
    write_otros()
    write_master()
    write_arts()

    # data folder
    write_lines(os.path.join(DATA, 'lugar'),
                ['%2d' % u['region'] + u['name'].ljust(35) + u['web'] for u in unis])
    rows = []
    for d in degrees:
        s = (d['subjects'] + [0, 0, 0, 0])[:4]
        p = (d['prof_lines'] + [0, 0, 0, 0])[:4]
        vals = [d['branch'], d['group'], d['areas'][0], d['areas'][1]] + p + [d['family'], d['code']] + s
        rows.append(';'.join(str(v) for v in vals))
    write_lines(os.path.join(DATA, 'datgradosphp'), rows)
    carn = []
    for field in ('unis', 'marks', 'titles'):
        for d in degrees:
            vals = [uni_index[u['key']] for u in d['unis']] if field == 'unis' else d[field]
            carn.append(';'.join(str(v) for v in [len(vals)] + vals))
    write_lines(os.path.join(DATA, 'datcarnphp'), carn)
    write_dobles(unis, degrees)
    write_grados_txt(degrees, groups, pages)
    for folder in PAGINAS:
        write_grados_idioma(folder, degrees)
    write_insercion()
    write_resins()
    write_pdfs(unis, subjects)
    write_est_pdfs()


# ---------------------------------------------------------------- double degrees

PAIRS = [  # (code A, code B, share of the universities that teach both)
    (310, 301, .6), (301, 302, .15), (310, 311, .35), (310, 312, .35), (310, 313, .6), (301, 304, .25),
    (301, 305, .3), (301, 405, .2), (301, 306, .2), (201, 204, .5), (201, 405, .45), (314, 315, .35),
    (315, 324, .15), (318, 319, .35), (319, 320, .2), (205, 414, .2), (207, 210, .15), (503, 510, .3),
    (505, 506, .3), (511, 312, .3), (410, 301, .2), (411, 413, .25), (412, 413, .25), (109, 110, .2),
    (104, 105, .15), (302, 201, .2), (310, 302, .2), (405, 407, .2), (322, 311, .2), (402, 401, .1),
]


def write_dobles(unis, degrees):
    by_code = {d['code']: d for d in degrees}
    lines = []
    for u in unis:
        # every university of "lugar" gets its heading, in the same order: the tables share its numbering
        lines.append('%2d' % u['region'] + u['name'])
        n = 0
        for a, b, share in PAIRS:
            if u['kind'] in ('O', 'C'):
                break  # distance universities and the small campuses offer no double degrees
            da, db = by_code[a], by_code[b]
            if u not in da['unis'] or u not in db['unis']:
                continue
            if frac(a, b, u['key'], 'doble') >= share:
                continue
            ma = da['marks'][da['unis'].index(u)]
            mb = db['marks'][db['unis'].index(u)]
            if ma == 10 or mb == 10:
                note = '    '
            else:
                note = mark_text(min(135, max(ma, mb) + 3 + round(frac(a, b, u['key'], 'n') * 6)))
            if n < 50:
                lines.append('    %03d%03d%s' % (a, b, note))
                n += 1
    write_lines(os.path.join(DATA, 'dobles'), lines)


# ---------------------------------------------------------------- degree pages

DURATION = {501: '6 cursos (360 créditos ECTS)', 502: '5 cursos (300 créditos ECTS)',
            503: '5 cursos (300 créditos ECTS)', 504: '5 cursos (300 créditos ECTS)',
            401: '5 cursos (300 créditos ECTS) y máster habilitante'}


def write_grados_txt(degrees, groups, pages):
    gmap = {g['num']: g for g in groups}
    out = []
    for d in degrees:
        p = pages[d['code']]
        out.append('<<%03d %s' % (d['code'], d['name']))
        out.append('-' * 60)
        out.append('Grado en ' + d['name'] if len('Grado en ' + d['name']) <= 60 else d['name'])
        out += wrap(p['desc'])
        out.append('Duración: ' + DURATION.get(d['code'], '4 cursos (240 créditos ECTS)') + '.')
        out.append('Rama de conocimiento: ' + BRANCHES[d['branch'] - 1] + '.')
        out.append('')
        out.append('Perfil del Alumno')
        out += wrap(gmap[d['group']]['profile'])
        out.append('')
        out.append('Qué estudiaré')
        out += ['* ' + x for x in p['E']]  # items are kept under 58 characters: one printed line each
        out.append('')
        out.append('Salidas Profesionales')
        out += wrap('Estas son algunas profesiones y ámbitos en los que podrás '
                    'trabajar al terminar:')
        out += ['* ' + x for x in p['S']]
        out.append('')
    out.append('<<999 fin')
    write_lines(os.path.join(DATA, 'grados.txt'), out)


# The degree pages of the language folders: "grados.txt" of catVal/, galego/ and euskera/, read by the
# program before the Castilian one. The Catalan and Galician headings are those the degree page colours;
# the Basque ones are plain lines.
PAGINAS = {
    'catVal': {
        'fuente': 'paginas_cat.txt', 'nombres': 'cat', 'grado': 'Grau en {}',
        'duracion': ('Durada: ', '{} cursos ({} crèdits ECTS)', ' i màster habilitant'),
        'rama': 'Branca de coneixement: ',
        'ramas': ['Arts i Humanitats', 'Ciències', 'Ciències Socials i Jurídiques', 'Enginyeria i Arquitectura',
                  'Ciències de la Salut'],
        'titulos': ('Perfil', "Pla d'estudis", 'Sortides professionals'),
        'salidas': 'Aquestes són algunes professions i àmbits en què podràs treballar en acabar:',
    },
    'galego': {
        'fuente': 'paginas_gal.txt', 'nombres': 'gal', 'grado': 'Grao en {}',
        'duracion': ('Duración: ', '{} cursos ({} créditos ECTS)', ' e máster habilitante'),
        'rama': 'Rama de coñecemento: ',
        'ramas': ['Artes e Humanidades', 'Ciencias', 'Ciencias Sociais e Xurídicas', 'Enxeñaría e Arquitectura',
                  'Ciencias da Saúde'],
        'titulos': ('Perfil', 'Asignaturas', 'Saídas profesionais'),
        'salidas': 'Estas son algunhas profesións e ámbitos nos que poderás traballar ao rematar:',
    },
    'euskera': {
        'fuente': 'paginas_eus.txt', 'nombres': 'eus', 'grado': 'Gradua: {}',
        'duracion': ('Iraupena: ', '{} ikasturte ({} ECTS kreditu)', ' eta gaitzeko masterra'),
        'rama': 'Jakintza-adarra: ',
        'ramas': ['Arte eta Humanitateak', 'Zientziak', 'Gizarte eta Lege Zientziak', 'Ingeniaritza eta Arkitektura',
                  'Osasun Zientziak'],
        'titulos': ('Ikaslearen profila', 'Ikasketa-plana', 'Irteera profesionalak'),
        'salidas': 'Hauek dira amaitutakoan lan egin ahal izango duzun lanbide eta esparru batzuk:',
    },
}
CURSOS = {501: (6, 360), 502: (5, 300), 503: (5, 300), 504: (5, 300), 401: (5, 300)}


def load_paginas(name):
    """Pages of one language (the format of paginas.txt) and its group profiles ("%n text")."""
    pages, perfiles, cur = {}, {}, None
    for line in source_lines(name):
        if line.startswith('%'):
            n, _, text = line[1:].partition(' ')
            perfiles[int(n)] = text.strip()
        elif line.startswith('@'):
            cur = pages.setdefault(int(line[1:]), {'desc': '', 'E': [], 'S': []})
        elif line.startswith('E:') or line.startswith('S:'):
            cur[line[0]] = [x.strip() for x in line[2:].split(';') if x.strip()]
        elif line.strip():
            cur['desc'] = (cur['desc'] + ' ' + line.strip()).strip()
    return pages, perfiles


def load_nombres(lang):
    """Translated degree names from the language folders' table of "carreran".

    A language with no table yet keeps the Castilian names, as translate.py does in its "carreran"."""
    table = {}
    path = os.path.join(ROOT, 'tools', 'data', 'lang', lang, 'carreran.tsv')
    if not os.path.exists(path):
        warn('%s not found: the degree names stay in Castilian' % os.path.relpath(path, ROOT))
        return table
    with open(path, encoding='utf-8') as f:
        for row in f:
            row = row.rstrip('\n')
            if '\t' in row and not row.startswith('#'):
                src, dst = row.split('\t')
                table[src] = src if dst == '=' else dst
    return table


def write_grados_idioma(folder, degrees):
    cfg = PAGINAS[folder]
    pages, perfiles = load_paginas(cfg['fuente'])
    nombres = load_nombres(cfg['nombres'])
    perfil, estudios, salidas = cfg['titulos']
    out = []
    for d in degrees:
        p = pages.get(d['code'])
        if p is None or d['group'] not in perfiles:
            sys.exit('%s has no page for degree %d or no profile for its group' % (cfg['fuente'], d['code']))
        name = nombres.get(d['name'], d['name'])
        title = cfg['grado'].format(name)
        cursos, creditos = CURSOS.get(d['code'], (4, 240))
        label, template, master = cfg['duracion']
        out.append('<<%03d %s' % (d['code'], name))
        out.append('-' * 60)
        out.append(title if len(title) <= 60 else name)
        out += wrap(p['desc'])
        out += wrap(label + template.format(cursos, creditos) + (master if d['code'] == 401 else '') + '.')
        out += wrap(cfg['rama'] + cfg['ramas'][d['branch'] - 1] + '.')
        out.append('')
        out.append(perfil)
        out += wrap(perfiles[d['group']])
        out.append('')
        out.append(estudios)
        out += ['* ' + x for x in p['E']]
        out.append('')
        out.append(salidas)
        out += wrap(cfg['salidas'])
        out += ['* ' + x for x in p['S']]
        out.append('')
    out.append('<<999')
    write_lines(os.path.join(DATA, folder, 'grados.txt'), out)


# ---------------------------------------------------------------- other studies, masters

def write_otros():
    rows, blocks, cur = [], [], None
    for line in source_lines('otros.txt'):
        if line.startswith('=='):
            rows.append(line[3:] if len(line) > 3 else '')
            cur = []
            blocks.append(cur)
        elif cur is not None:
            cur.append(line.rstrip())
    write_lines(os.path.join(LANG, 'otros'), rows)
    out = []
    for row, block in zip(rows, blocks):
        if len(block) > 48:
            sys.exit('otros.txt: the text of "%s" has more than 48 lines' % row.strip())
        out.append('=== ' + row.strip())
        out += (block + [''] * 50)[:50]
    write_lines(os.path.join(LANG, 'asignaot'), out)


def write_master():
    out = []
    for line in source_lines('master.txt'):
        out.append(line)
    write_lines(os.path.join(LANG, 'master.txt'), out)


# ---------------------------------------------------------------- artistic studies

def arts_lines(name):
    with open(os.path.join(HERE, 'artes', name), encoding='utf-8') as f:
        return [l.rstrip('\n').rstrip() for l in f if not l.startswith('#')]


def write_arts():
    # plastic arts: introduction, "f1", 17 specialities (name from column 3), two lines per school, closing line
    out = arts_lines('artesplas_intro.txt')
    out.append('f1')
    especialidades = [l for l in arts_lines('artesplas_disciplinas.txt') if l]
    if len(especialidades) != 17:
        sys.exit('artesplas_disciplinas.txt must hold 17 specialities')
    out += ['  ' + s for s in especialidades]  # numbered 0..16 by position; columns 1-2 stay blank
    for line in arts_lines('artesplas_escuelas.tsv'):
        if not line:
            continue
        region, name, tel, sp, place = line.split('\t')
        if len(name) > 22 or len(tel) > 9 or len(sp.split(',')) > 5:
            sys.exit('artesplas_escuelas.tsv: name, telephone or specialities too long: ' + line)
        nums = ''.join('%2d' % int(x) for x in sp.split(','))
        out.append('%2d' % int(region) + name.ljust(22)[:22] + tel.ljust(9)[:9] + ' ' + nums.ljust(10))
        out.append('     ' + place)
    out.append('Fin de la lista de escuelas.')
    write_lines(os.path.join(LANG, 'artesplas'), out)

    write_lines(os.path.join(LANG, 'musica'), arts_lines('musica.txt'))
    write_lines(os.path.join(LANG, 'danza'), arts_lines('danza.txt'))

    # drama: school lines rebuilt in their fixed columns (name 1-25, telephone 26-34, specialities from 41)
    out, after_f2 = [], False
    for line in arts_lines('dramatico.txt'):
        if line.startswith('f2'):
            after_f2 = True
        m = re.fullmatch(r'(-.*?)\s{2,}(\d{9})\s+(\d*)', line) if after_f2 else None
        if m:
            line = m.group(1).ljust(25)[:25] + m.group(2) + ' ' * 6 + m.group(3)
        out.append(line)
    write_lines(os.path.join(LANG, 'dramatico'), out)


# ---------------------------------------------------------------- statistics window

def write_insercion():
    out = []
    for line in source_lines('insercion.tsv'):
        if not line.strip():
            continue
        name, idx, pay, work, univ = line.lstrip('!').split('|')
        if idx == 'Índ.':
            pay, work, univ = 'Sueldo', 'Trab', 'Univ'
        out.append(name.ljust(39)[:39] + idx.rjust(4) + ' ' + pay.rjust(6) + ' ' + work.rjust(4) + ' '
                   + univ.rjust(4))
    write_lines(os.path.join(ESTDIR, 'insercion'), out)


def rtf_escape(text):
    res = []
    for ch in text:
        if ch in '\\{}':
            res.append('\\' + ch)
        elif ord(ch) < 128:
            res.append(ch)
        else:
            res.append("\\'%02x" % ch.encode('cp1252')[0])
    return ''.join(res)


def write_resins():
    out = [r'{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}',
           r'{\colortbl ;\red0\green0\blue128;}',
           r'\viewkind4\uc1\pard\f0\fs22']
    for line in source_lines('resins.txt'):
        if line.startswith('!'):
            out.append(r'\par\b ' + rtf_escape(line[1:]) + r'\b0\par')
        else:
            out.append(rtf_escape(line) + r'\par')
    out.append('}')
    write_lines(os.path.join(ESTDIR, 'resins'), out)


# ---------------------------------------------------------------- weighting documents (PDF)

def pdf_string(text):
    b = text.encode('cp1252')
    return b'(' + b.replace(b'\\', b'\\\\').replace(b'(', b'\\(').replace(b')', b'\\)') + b')'


def make_pdf(lines):
    """A one-page A4 PDF with the given (size, text) lines, Helvetica, WinAnsi encoding."""
    content = [b'BT', b'/F1 11 Tf', b'50 790 Td']
    first = True
    for size, text in lines:
        if not first:
            content.append(b'0 -%d Td' % (size + 4))
        first = False
        content.append(b'/F1 %d Tf' % size)
        content.append(pdf_string(text) + b' Tj')
    content.append(b'ET')
    stream = b'\n'.join(content)
    objs = [
        b'<< /Type /Catalog /Pages 2 0 R >>',
        b'<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
        b'<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> '
        b'/Contents 5 0 R >>',
        b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>',
        b'<< /Length %d >>\nstream\n' % len(stream) + stream + b'\nendstream',
    ]
    out = bytearray(b'%PDF-1.4\n%\xe2\xe3\xcf\xd3\n')
    offsets = []
    for i, o in enumerate(objs, 1):
        offsets.append(len(out))
        out += b'%d 0 obj\n' % i + o + b'\nendobj\n'
    xref = len(out)
    out += b'xref\n0 %d\n0000000000 65535 f \n' % (len(objs) + 1)
    for off in offsets:
        out += b'%010d 00000 n \n' % off
    out += b'trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (len(objs) + 1, xref)
    return bytes(out)


WEIGHTS = {  # subjects weighted 0,2 per branch (lines of materias.tsv); the rest of the branch list weighs 0,1
    1: ([17, 15, 18, 14, 8], [12, 25, 26, 6]),
    2: ([3, 21, 11, 19], [13, 20, 22]),
    3: ([9, 20, 12, 18], [17, 15, 25]),
    4: ([19, 21, 11, 7, 22], [9, 3]),
    5: ([3, 21, 19, 11], [20, 13]),
}


def pdf_name(u):
    base = unicodedata.normalize('NFD', u['name'])
    base = ''.join(c for c in base if unicodedata.category(c) != 'Mn')
    return re.sub(r'[^A-Za-z0-9]+', '_', base).strip('_') + '.pdf'


def write_pdfs(unis, subjects):
    os.makedirs(PDFDIR, exist_ok=True)
    for u in unis:
        if u['kind'] not in ('G', 'T'):
            continue
        lines = [(16, 'Parámetros de ponderación - curso 2022/23'), (13, u['name']), (10, ''),
                 (10, 'Materias de la fase de admisión de la PAU (EBAU) y su peso (0,1 o 0,2)'),
                 (10, 'en la nota de admisión de los grados de cada rama de conocimiento.'), (10, '')]
        for b in range(1, 6):
            hi, lo = WEIGHTS[b]
            lines.append((12, BRANCHES[b - 1]))
            for s in hi:
                w = '0,2' if frac(u['key'], b, s) > 0.15 else '0,1'
                lines.append((10, '    ' + subjects[s - 1] + ': ' + w))
            for s in lo:
                lines.append((10, '    ' + subjects[s - 1] + ': 0,1'))
            lines.append((10, ''))
        lines.append((9, 'Tabla de ejemplo con valores ilustrativos. Consulte siempre la tabla oficial'))
        lines.append((9, 'de la universidad: ' + 'www.' + u['web']))
        with open(os.path.join(PDFDIR, pdf_name(u)), 'wb') as f:
            f.write(make_pdf(lines))


# ---------------------------------------------------------------- statistics documents (PDF)

NOTA_EST = 'Cifras ilustrativas de la muestra del programa, redondeadas; no son datos oficiales.'

EST_PDFS = {  # file of pdf/est/ -> title and lines; the university statistics window opens them
    'PreciosMatricula.pdf': ('Precios públicos de matrícula - curso 2022/23', [
        'Precio medio del crédito de grado en primera matrícula, por rama:',
        '    Artes y Humanidades: 17,00 euros', '    Ciencias: 20,50 euros',
        '    Ciencias Sociales y Jurídicas: 16,80 euros', '    Ingeniería y Arquitectura: 20,40 euros',
        '    Ciencias de la Salud: 21,10 euros', '',
        'Un curso completo tiene 60 créditos ECTS: entre unos 1.000 y 1.300 euros.',
        'Segunda y sucesivas matrículas de una asignatura cuestan más.',
        'Cada comunidad autónoma fija sus precios; algunas bonifican la primera matrícula.']),
    'NotaMedia.pdf': ('Nota media de acceso a los estudios de grado', [
        'Nota media de admisión del estudiantado de nuevo ingreso, por rama:',
        '    Ciencias de la Salud: 10,9', '    Ciencias: 9,6', '    Ingeniería y Arquitectura: 8,9',
        '    Ciencias Sociales y Jurídicas: 8,4', '    Artes y Humanidades: 8,1', '',
        'La nota de admisión suma a la nota de acceso (hasta 10 puntos) las',
        'materias ponderadas de la fase de admisión (hasta 4 puntos más).']),
    'Movilidad.pdf': ('Movilidad del estudiantado universitario', [
        'Estudiantes de grado que estudian fuera de su comunidad autónoma: 13 %',
        'Estudiantes de grado con una estancia en el extranjero (Erasmus+): 4 %',
        'Destinos más frecuentes: Italia, Francia, Alemania, Portugal y Polonia.', '',
        'Comunidades que reciben más estudiantes de otras: Madrid, Cataluña,',
        'Castilla y León y la Comunitat Valenciana.']),
    'Tasa_Rendimiento.pdf': ('Tasa de rendimiento en los estudios de grado', [
        'Créditos superados de cada 100 créditos matriculados, por rama:',
        '    Ciencias de la Salud: 90,6', '    Artes y Humanidades: 86,5',
        '    Ciencias Sociales y Jurídicas: 82,5', '    Ingeniería y Arquitectura: 82,0',
        '    Ciencias: 74,4', '',
        'Universidades presenciales: 84,6. Públicas: 83,6. Privadas: 89,7.']),
    'Becas.pdf': ('Becas y ayudas al estudio - curso 2022/23', [
        'Becas generales del Ministerio para estudios universitarios:',
        '    Beca de matrícula: cubre el precio de los créditos de primera matrícula.',
        '    Cuantía fija ligada a la renta: 1.700 euros.',
        '    Cuantía fija ligada a la residencia: 2.500 euros.',
        '    Cuantía variable según la nota media y la renta.', '',
        'Requisitos: no superar los umbrales de renta y patrimonio y haber',
        'aprobado el porcentaje de créditos que pide cada rama.',
        'Las comunidades autónomas y las universidades tienen ayudas propias.']),
    'ResumenInsercion.pdf': ('Inserción laboral de los titulados universitarios - resumen', [
        'Titulados de grado que trabajan cuatro años después del título: 78 %',
        'de ellos, con un trabajo de nivel universitario: 73 %',
        'Ramas con más empleo: Ciencias de la Salud e Ingeniería y Arquitectura.',
        'Grados con más empleo: Medicina, Ingeniería Informática, Enfermería,',
        'Ingeniería Electrónica Industrial y Automática, Farmacia.']),
    'CompletoInsercion.pdf': ('Inserción laboral de los titulados universitarios - estudio completo', [
        'Tasa de empleo cuatro años después del título, por rama:',
        '    Ciencias de la Salud: 86 %', '    Ingeniería y Arquitectura: 85 %', '    Ciencias: 77 %',
        '    Ciencias Sociales y Jurídicas: 76 %', '    Artes y Humanidades: 66 %', '',
        'Base media de cotización anual, por rama:',
        '    Ingeniería y Arquitectura: 31.600 euros', '    Ciencias de la Salud: 30.800 euros',
        '    Ciencias: 28.900 euros', '    Ciencias Sociales y Jurídicas: 26.700 euros',
        '    Artes y Humanidades: 22.400 euros', '',
        'La tabla de la ventana de estadísticas ordena los grados por un índice',
        'que combina salario, empleo y nivel universitario del trabajo.']),
}


def write_est_pdfs():
    os.makedirs(ESTDIR, exist_ok=True)
    for name, (title, body) in EST_PDFS.items():
        lines = [(16, title), (10, '')] + [(11, l) for l in body] + [(10, ''), (9, NOTA_EST)]
        with open(os.path.join(ESTDIR, name), 'wb') as f:
            f.write(make_pdf(lines))


def set_output(root):
    """Writes into another data folder (the tests compare a fresh run with the committed files)."""
    global DATA, LANG, PDFDIR, ESTDIR
    DATA = root
    LANG = os.path.join(DATA, 'cas')
    PDFDIR = os.path.join(DATA, 'pdf')
    ESTDIR = os.path.join(PDFDIR, 'est')


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == '--out':
        set_output(os.path.abspath(sys.argv[2]))
    build()
    for w in warnings:
        print('warning:', w)
