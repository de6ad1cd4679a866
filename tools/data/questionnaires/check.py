#!/usr/bin/env python3
"""Re-reads the generated questionnaire files the way the program reads them and
checks widths, counts and cross references. Exit status 1 on any fault."""
import itertools
import os
import sys
import unicodedata
from common import DATA, LANG, read_lines, read_tsv

faults = []


def fault(msg):
    faults.append(msg)


def pad(line, extra=22):
    return line + ' ' * extra


def load(path):
    if not os.path.exists(path):
        fault(f'missing file {path}')
        return []
    with open(path, 'rb') as f:
        raw = f.read()
    if b'\n' in raw.replace(b'\r\n', b''):
        fault(f'{path}: a line does not end in CR LF')
    return read_lines(path)


def number(field):
    """Decimal digits after optional leading blanks, up to the first other character."""
    s = field.lstrip(' ')
    digits = ''
    for ch in s:
        if not ch.isdigit():
            break
        digits += ch
    return int(digits) if digits else 0


# ---------------------------------------------------------------- professions questionnaire
def check_profesiones():
    act = load(os.path.join(LANG, 'activida'))
    if not 1 <= len(act) <= 30:
        fault(f'activida: {len(act)} lines, capacity 30')
    codes = []
    for i, l in enumerate(act, 1):
        # ReadNames60 keeps 60 characters; the name is taken from column 6 of that.
        l60 = l[:60]
        code, name = l60[:4], l60[5:].rstrip()
        if len(l) > 60:
            fault(f'activida {i}: longer than 60 characters')
        if code.strip() != code or len(code) != 4 or l60[4] != ' ' or not name:
            fault(f'activida {i}: bad layout')
        codes.append(code)
    if len(set(codes)) != len(codes):
        fault('activida: repeated code')
    cset = set(codes)

    short = load(os.path.join(LANG, 'fracortas'))
    if not 1 <= len(short) <= 120:
        fault(f'fracortas: {len(short)} lines, capacity 120')
    sp = []
    for i, l in enumerate(short, 1):
        p = pad(l)
        c1, c2, text = p[0:4], p[5:9], p[10:70].rstrip()
        if len(l) > 70:
            fault(f'fracortas {i}: text beyond column 70')
        if c1 not in cset:
            fault(f'fracortas {i}: code 1 "{c1}" is no activity')
        if c2 != '    ' and c2 not in cset:
            fault(f'fracortas {i}: code 2 "{c2}" is no activity')
        if not text:
            fault(f'fracortas {i}: empty text')
        sp.append((c1, c2))

    prof = load(os.path.join(LANG, 'profesio'))
    if not 170 <= len(prof) <= 250:
        fault(f'profesio: {len(prof)} lines (wanted 170..250)')
    pr = []
    used = set()
    for i, l in enumerate(prof, 1):
        p = pad(l)
        c1, c2, name = p[0:4], p[5:9], p[10:50].rstrip()
        f1, f2 = number(p[50:53]), number(p[53:56])
        if len(l) > 56:
            fault(f'profesio {i}: longer than 56 characters')
        if c1 not in cset or c2 not in cset:
            fault(f'profesio {i}: activity codes "{c1}" "{c2}" unknown')
        if not name or p[10] == ' ':
            fault(f'profesio {i}: name missing or indented')
        for f in (f1, f2):
            if f:
                if f > len(sp):
                    fault(f'profesio {i}: phrase {f} beyond fracortas')
                    continue
                used.add(f)
                q1, q2 = sp[f - 1]
                if not ({q1, q2} & {c1, c2}):
                    fault(f'profesio {i} ({name}): phrase {f} shares no activity with it')
        if f1 == 0:
            fault(f'profesio {i}: no first phrase')
        pr.append((c1, c2, f1, f2, name))
    names = [x[4].lower() for x in pr]
    for n in set(names):
        if names.count(n) > 1:
            fault(f'profesio: name "{n}" twice')
    for k in range(1, len(sp) + 1):
        if k not in used:
            fault(f'fracortas {k}: no profession leads to it')
    for c in codes:
        if not any(c in (x[0], x[1]) for x in pr):
            fault(f'activida {c}: no profession has it')
    return cset, sp, pr


def candidates(collected, pr):
    out = []
    for passno in range(4):
        for p in pr:
            key = p[0] if passno < 2 else p[1]
            for c in collected:
                if key == c:
                    f = p[2] if passno % 2 == 0 else p[3]
                    if f and f not in out:
                        out.append(f)
    return out


def check_fralargas(cset, pr):
    path = os.path.join(LANG, 'fralargas')
    if not os.path.exists(path):
        return
    lines = load(path)
    if not 1 <= len(lines) <= 15:
        fault(f'fralargas: {len(lines)} lines (icons exist for 15)')
    lp = []
    covered = set()
    for i, l in enumerate(lines, 1):
        p = pad(l)
        text, field = p[:115].rstrip(), p[115:134]
        if len(l) > 134:
            fault(f'fralargas {i}: longer than 134')
        cs = []
        for k in (0, 5, 10, 15):
            c = field[k:k + 4]
            if c == '    ':
                continue
            if c not in cset:
                fault(f'fralargas {i}: code "{c}" is no activity')
            cs.append(c)
        if not cs:
            fault(f'fralargas {i}: no code')
        covered.update(cs)
        lp.append(cs)
    for c1, c2, f1, f2, name in pr:
        if c1 not in covered and c2 not in covered:
            fault(f'fralargas: no long phrase leads to the profession {name}')
    worst = (0, None)
    for r in (1, 2, 3):
        for combo in itertools.combinations(range(len(lp)), r):
            col = []
            for i in combo:
                for c in lp[i]:
                    if c not in col:
                        col.append(c)
            n = len(candidates(col, pr))
            if n == 0:
                fault(f'fralargas {combo}: no candidate phrase')
            if n > worst[0]:
                worst = (n, combo)
    if worst[0] > 44:
        fault(f'fralargas: {worst[0]} candidates for long phrases {[i + 1 for i in worst[1]]} (at most 44)')
    print(f'  most candidate phrases for 1..3 long phrases: {worst[0]}')


# ---------------------------------------------------------------- FP Grado Medio interests
def check_cuesgm():
    lines = load(os.path.join(LANG, 'cuesgm'))
    if len(lines) < 12:
        fault('cuesgm: fewer than 12 lines')
        return
    for i, l in enumerate(lines, 1):
        if len(l) > 75:
            fault(f'cuesgm {i}: longer than 75 (read at width 75)')
    heads, items = lines[:11], lines[11:]
    for i, h in enumerate(heads, 1):
        if not h.strip() or h[:1].isdigit():
            fault(f'cuesgm heading {i}: empty or starts with a digit')
    reach = {h: 0 for h in range(10)}
    for n, l in enumerate(items, 1):
        p = l + ' ' * 75
        if not (p[0].isdigit() and p[1].isdigit()):
            fault(f'cuesgm item {n}: columns 1-2 must be digits')
            continue
        h1, h2 = int(p[0]), int(p[1])
        reach[h1] += 1
        if h2:
            reach[h2] += 1
        if h2 and h1 == h2:
            fault(f'cuesgm item {n}: same heading twice')
        if not p[2:72].strip() or p[2] == ' ' or len(l.rstrip()) > 72:
            fault(f'cuesgm item {n}: text must run in columns 3..72')
    for h, k in reach.items():
        if k < 2:
            fault(f'cuesgm: heading {h or 10} lists {k} item(s)')
    print(f'  cuesgm: {len(items)} items')
    check_cuesgm_titles(len(items))


def fold(s):
    s = unicodedata.normalize('NFD', s.lower())
    return ''.join(c for c in s if unicodedata.category(c) != 'Mn').strip()


def check_cuesgm_titles(count):
    """The titles each item points to (source column 5) are titles of "fp2", and every title has an item."""
    fp2 = os.path.join(LANG, 'fp2')
    if not os.path.exists(fp2):
        print('  cuesgm: no "fp2" yet, titles not cross-checked')
        return
    titles = [l.rstrip() for l in read_lines(fp2) if l.strip() and not l.startswith('-')]
    known = {fold(t) for t in titles}
    named = set()
    for row in read_tsv('cuesgm.tsv'):
        if row[0] != 'I':
            continue
        for t in row[5].split(';'):
            f = fold(t)
            # a long official name stands cut in "fp2", with "…" where it is cut
            hit = [k for k in known if f == k or (len(k) >= 40 and f.startswith(k.rstrip('\u2026')))]
            named.update(hit)
            if not hit:
                fault(f'cuesgm item {row[1]}: title "{t}" is not in "fp2"')
    for t in titles:
        if fold(t) not in named:
            fault(f'cuesgm: no item leads to the title "{t}"')


# ---------------------------------------------------------------- areas, questionnaires, profiles
def read_profiles(name, lines_wanted, limit):
    lines = load(os.path.join(DATA, name))
    if len(lines) != lines_wanted:
        fault(f'{name}: {len(lines)} lines, {lines_wanted} wanted')
    out = []
    for k, l in enumerate(lines, 1):
        try:
            vals = [int(v) for v in l.split(';')]
        except ValueError:
            fault(f'{name} {k}: a value is not an integer')
            out.append([])
            continue
        n, items = vals[0], vals[1:]
        if n != len(items) or not 1 <= n <= 50:
            fault(f'{name} {k}: count {n} with {len(items)} items (1..50)')
        for v in items:
            if not 1 <= v <= min(limit, 255):
                fault(f'{name} {k}: item {v} outside 1..{limit}')
        if len(set(items)) != len(items):
            fault(f'{name} {k}: repeated item')
        out.append(items)
    return out


def check_areas():
    it = load(os.path.join(LANG, 'itinerar'))
    if len(it) < 52:
        fault(f'itinerar: {len(it)} lines; advice texts 1..23 need lines 30..52')
    for n, l in enumerate(it, 1):
        if len(l) > 54:
            fault(f'itinerar {n}: longer than 54 (the pathways window reads it at width 54)')
        if n <= 27 and not l.strip():
            fault(f'itinerar {n}: empty')
    names = [l[:45].rstrip() for l in it[:13]]
    heads = [l[:20] for l in it[:13]]
    if len(set(heads)) != len(heads):
        fault('itinerar: categories 1..13 must differ in their first 20 characters')
    mods = [l[:35] for l in it[20:27]]
    for k, m in enumerate(mods, 1):
        if len(it[19 + k]) > 35:
            fault(f'itinerar {20 + k}: modality longer than 35')
    # the recommended-modality line: 6 blanks and the text, cut to 60
    def rec(c):
        m = {1: (7, 6), 2: (2,), 3: (6,), 4: (7,), 5: (4,), 6: (4,), 7: (4,), 8: (3,), 9: (3,),
             10: (4, 3), 11: (5,), 12: (5,), 13: (5,)}[c]
        return ' o '.join(mods[i - 1].rstrip() for i in m) if len(m) == 2 else mods[m[0] - 1]
    for c in range(1, 14):
        if 6 + len(rec(c).rstrip()) > 60:
            fault(f'itinerar: the modality advice for category {c} runs beyond 60 characters')

    q = load(os.path.join(LANG, 'cuestion'))
    if len(q) < 40 or len(q) <= 35:
        fault(f'cuestion: {len(q)} questions (at least 40, more than the 35 of the first part)')
    weights, types = set(), set()
    for n, l in enumerate(q, 1):
        if len(l) > 50:
            fault(f'cuestion {n}: longer than 50 (read at width 50)')
        w, t, text = l[:1], l[1:2], l[2:50]
        if w not in '234589' or not w or t not in '23456' or not t:
            fault(f'cuestion {n}: weight class "{w}" or answer type "{t}" not allowed')
            continue
        weights.add(w)
        types.add(t)
        if t in '56' and w not in '89':
            fault(f'cuestion {n}: a five-option question needs weight class 8 or 9 (option 5 scores 0 otherwise)')
        if t in '34' and w in '89':
            fault(f'cuestion {n}: a four-option question cannot reach the maximum of class {w}')
        if not text.strip() or text[0] == ' ':
            fault(f'cuestion {n}: text must start at column 3')
    if weights != set('234589'):
        fault(f'cuestion: weight classes used {sorted(weights)}, all of 2 3 4 5 8 9 wanted')
    if types != set('23456'):
        fault(f'cuestion: answer types used {sorted(types)}, all of 2..6 wanted')
    eso = read_profiles('cuestioESO', 20, len(q))
    for c, items in enumerate(eso, 1):
        if 14 <= c <= 19 and any(v > 35 for v in items):
            fault(f'cuestioESO {c}: first-part category holds questions beyond 35')
        if c <= 13 and not any(v > 35 for v in items):
            fault(f'cuestioESO {c}: category has no question of the second part')
    used = {v for items in eso for v in items}
    for n in range(1, len(q) + 1):
        if n not in used:
            fault(f'cuestion {n}: counts for no category')

    for lst, prof, special in (('cualidad', 'cuestiocua', True), ('interes', 'cuestioint', False)):
        items = load(os.path.join(LANG, lst))
        for n, l in enumerate(items, 1):
            if len(l) > 60 or not l.strip():
                fault(f'{lst} {n}: empty or longer than 60')
        if special and len(items) < 80:
            fault(f'{lst}: {len(items)} items; the weighted items go up to 80')
        ps = read_profiles(prof, 12, len(items))
        used = {v for p in ps for v in p}
        for n in range(1, len(items) + 1):
            if n not in used:
                fault(f'{lst} {n}: counts for no area')
    print(f'  cuestion: {len(q)} questions; itinerar: {len(it)} lines')


# ---------------------------------------------------------------- information texts
INFORMA_SECTIONS = [5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 34,
                    41, 42, 43, 44, 45, 46] + list(range(50, 60)) + list(range(70, 81))
MATERIAS_SECTIONS = [1, 2, 3, 30, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24]


def sections(lines):
    """Section lines by code, as the readers take them: the first two characters."""
    out = {}
    for l in lines:
        code = l[:2]
        out.setdefault(code, []).append(l[2:60])
    return out


def code(n):
    return f'{n:>2}'


def check_informa():
    inf = load(os.path.join(LANG, 'informa_l'))
    mat = load(os.path.join(LANG, 'materias_l'))
    for name, lines in (('informa_l', inf), ('materias_l', mat)):
        if len(lines) > 600:
            fault(f'{name}: {len(lines)} lines, capacity 600')
        for n, l in enumerate(lines, 1):
            if len(l) > 60:
                fault(f'{name} {n}: longer than 60 (read at width 60)')
            if not (l[:2].strip().isdigit() and (l[0] == ' ' or l[0].isdigit())):
                fault(f'{name} {n}: no 2-character section code')
    if len(inf) < 54:
        fault('informa_l: the fixed lines 1..54 are missing')
    for n, l in enumerate(inf[:54], 1):
        if l[:3] != '00 ' or not l[3:].strip():
            fault(f'informa_l {n}: fixed line must read "00 " and a text')
    if any(l[:2] == '00' for l in inf[54:]):
        fault('informa_l: code 00 used beyond the fixed lines')
    si, sm = sections(inf[54:]), sections(mat)
    for c in INFORMA_SECTIONS:
        if not si.get(code(c)):
            fault(f'informa_l: section {c} missing')
    for c in range(70, 81):
        if len(si.get(code(c), [])) != 1:
            fault(f'informa_l: calendar code {c} should have one line')
    for c in range(50, 60):
        if len(si.get(code(c), [])) > 7:
            fault(f'informa_l: step text {c} longer than 7 lines')
    for c in MATERIAS_SECTIONS:
        if not sm.get(code(c)):
            fault(f'materias_l: section {c} missing')
    print(f'  informa_l: {len(inf)} lines, materias_l: {len(mat)} lines')


def run():
    """Runs every check; returns the list of faults found."""
    faults.clear()
    cset, sp, pr = check_profesiones()
    check_fralargas(cset, pr)
    check_cuesgm()
    check_areas()
    check_informa()
    return list(faults)


def main():
    run()
    for f in faults:
        print('FAULT:', f)
    print(f'{len(faults)} fault(s)')
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
