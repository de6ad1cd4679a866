"""Writes the FP title catalogue: language files "familias", "fp", "reqfp",
"asignafp", "fp2", "asignagm", "fpba", "asignaba" and data files "datfpsphp",
"datfpmphp"."""
import os

from catalogo import interest_items, load_titles, profession_number
from common import DATA, LANG, write_lines
from familias import AREAS_FAMILIA, FAMILIAS, GRUPOS_BAS, GRUPOS_GS_GM, LETRAS

# Requirement lines of Grado Superior titles ("reqfp", 55 characters).
REQFP = [
    "Acceso directo:",                                          # 1
    " -Título de Bachiller.",                                   # 2
    " -Título de Técnico (Grado Medio) de FP.",                 # 3
    " -Título de Técnico Superior o Técnico Especialista.",     # 4
    " -Título universitario o equivalente.",                    # 5
    "Acceso mediante prueba:",                                  # 6
    " -Prueba de acceso a ciclos de Grado Superior.",           # 7
    " -Tener 19 años cumplidos en el año de la prueba.",        # 8
    " -Prueba de acceso a la universidad para mayores de 25.",  # 9
    "Acceso a Artes Plásticas y Diseño:",                       # 10
    " -Título de Bachiller y prueba específica de acceso.",    # 11
    " -Sin Bachiller: prueba de madurez y prueba específica.",  # 12
    "Acceso a Enseñanzas Deportivas:",                          # 13
    " -Título de Bachiller o equivalente.",                     # 14
    " -Título de Técnico Deportivo de la misma modalidad.",     # 15
    " -Méritos deportivos o prueba específica de acceso.",      # 16
    "Otras vías:",                                              # 17
    " -Oferta parcial para personas adultas.",                  # 18
    " -Acreditación de competencias profesionales.",            # 19
    "Bachillerato recomendado:",                                # 20
    " -Ciencias y Tecnología.",                                 # 21
    " -Humanidades y Ciencias Sociales.",                       # 22
    " -Artes.",                                                 # 23
    " -General.",                                               # 24
]
REQ_FP_BASE = [1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 18, 19]
REQ_APD = [10, 11, 12, 20, 23]
REQ_DEP = [13, 14, 15, 16]
# Recommended Bachillerato by questionnaire area of the title's family.
BACH_AREA = {1: 21, 2: 21, 3: 21, 4: 21, 5: 23, 6: 22, 7: 22, 8: 22, 9: 22,
             10: 22, 11: 24, 12: 21}

COMMON_GS = ["Formación y Orientación Laboral", "Empresa e Iniciativa Emprendedora",
             "Proyecto", "Formación en Centros de Trabajo"]
COMMON_GM = ["Formación y Orientación Laboral", "Empresa e Iniciativa Emprendedora",
             "Formación en Centros de Trabajo"]
COMMON_BAS = ["Comunicación y Sociedad I", "Comunicación y Sociedad II",
              "Ciencias Aplicadas I", "Ciencias Aplicadas II",
              "Formación en Centros de Trabajo"]
COMMON_APD = ["Formación y Orientación Laboral", "Proyecto Integrado",
              "Fase de Formación Práctica en Empresas"]
COMMON_DEP = ["Formación Práctica"]
HEADING = "- Módulos profesionales"


def cut(s, w=60):
    if len(s) > w:
        raise ValueError("longer than %d: %s" % (w, s))
    return s


def areas_of(l):
    if l["marker"] == "|":
        a = (5, 9)
    elif l["marker"] == "!":
        a = (11, 4)
    else:
        a = AREAS_FAMILIA[l["family"]]
    return (list(a) + [0, 0, 0, 0])[:4]


def family_of(l):
    """Family shown by the statistics and catalogue windows."""
    if l["marker"] == "|":
        return 5
    if l["marker"] == "!":
        return 1
    return l["family"]


def block(heading, items):
    if len(items) > 25:
        raise ValueError("block of %s has %d items" % (heading, len(items)))
    return [heading] + items + [""] * (25 - len(items))


def jobs_lines(l, prefix):
    jobs = [cut(prefix + j) for j in l["jobs"][:5]]
    return jobs + [""] * (5 - len(jobs))


def gs_block(l):
    if l["kind"] == "header":
        return block(l["text"], [])
    common = COMMON_APD if l["marker"] == "|" else COMMON_DEP if l["marker"] == "!" else COMMON_GS
    mods = [cut(m) for m in l["modules"] + common]
    # Jobs 1..5, a blank line, the heading (the page bullets what follows it).
    return block(l["text"], jobs_lines(l, " -") + ["", HEADING] + mods)


def gm_block(l):
    if l["kind"] == "header":
        return block(l["text"], [])
    common = COMMON_APD if l["marker"] == "|" else COMMON_DEP if l["marker"] == "!" else COMMON_GM
    mods = [cut(m) for m in l["modules"] + common]
    return block(l["text"], jobs_lines(l, " -") + [HEADING] + mods)


def bas_block(l):
    if l["kind"] == "header":
        return block(l["text"], [])
    mods = [cut("-" + m) for m in l["modules"] + COMMON_BAS]
    return block(l["text"], jobs_lines(l, "-") + [" Módulos profesionales:"] + mods)


def professions(l, n):
    nums = [profession_number(p) for p in l.get("professions", [])]
    nums = [p for p in nums if p][:n]
    return nums + [0] * (n - len(nums))


def datfps_line(l):
    if l["kind"] == "header":
        return ";".join(["0"] * 24)
    areas = areas_of(l)
    if l["marker"] == "|":
        reqs = REQ_APD
    elif l["marker"] == "!":
        reqs = REQ_DEP
    else:
        reqs = REQ_FP_BASE + [BACH_AREA[areas[0]]]
    reqs = (reqs + [0] * 13)[:13]
    vals = areas + reqs + professions(l, 6) + [family_of(l)]
    assert len(vals) == 24
    return ";".join(str(v) for v in vals)


def datfpm_line(l):
    if l["kind"] == "header":
        return ";".join(["0"] * 7)
    # Fields 5..7: the items of the Grado Medio interests questionnaire
    # that name this title.
    items = (interest_items(l["name"]) + [0, 0, 0])[:3]
    vals = professions(l, 3) + [family_of(l)] + items
    return ";".join(str(v) for v in vals)


def familias_lines():
    lines = [LETRAS[i] + name for i, name in enumerate(FAMILIAS)]
    lines += ["", "", ""]                       # 27..29
    for name, fams in GRUPOS_GS_GM:             # 30..38
        f = (list(fams) + [0, 0, 0])[:3]
        lines.append("%02d%02d%02d%s" % (f[0], f[1], f[2], name))
    lines.append("")                            # 39
    for name, fams in GRUPOS_BAS:               # 40..48
        f = (list(fams) + [0, 0, 0])[:3]
        lines.append("%02d%02d%02d%s" % (f[0], f[1], f[2], name))
    return lines


def main():
    gs = load_titles("titulos_gs.txt")
    gm = load_titles("titulos_gm.txt")
    bas = load_titles("titulos_bas.txt")

    write_lines(os.path.join(LANG, "familias"), familias_lines())
    write_lines(os.path.join(LANG, "reqfp"), [cut(r, 55) for r in REQFP])

    write_lines(os.path.join(LANG, "fp"), [l["text"] for l in gs])
    write_lines(os.path.join(LANG, "asignafp"), [x for l in gs for x in gs_block(l)])
    write_lines(os.path.join(DATA, "datfpsphp"), [datfps_line(l) for l in gs])

    write_lines(os.path.join(LANG, "fp2"), [l["text"] for l in gm])
    write_lines(os.path.join(LANG, "asignagm"), [x for l in gm for x in gm_block(l)])
    write_lines(os.path.join(DATA, "datfpmphp"), [datfpm_line(l) for l in gm])

    write_lines(os.path.join(LANG, "fpba"), [l["text"] for l in bas])
    write_lines(os.path.join(LANG, "asignaba"), [x for l in bas for x in bas_block(l)])


if __name__ == "__main__":
    main()
