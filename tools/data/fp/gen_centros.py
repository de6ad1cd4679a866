"""Writes the centre lists "lu1".."lu4" and the offers "datluggsphp",
"datluggmphp", "datlugbasphp" (deterministic: fixed seed).

Centre line (60 columns): 1 province character; 2..18 locality (16
characters and a blank); 19..44 centre name; 45 area character (comarca or
Madrid zone, lists "lu4" and "lu2" only); 46..54 telephone (the second column
of the centre grids).
"""
import os
import random

import geo
from catalogo import load_titles
from common import DATA, fit, write_lines
from localidades import LOCALIDADES
from reglas import CENTROS_REALES, PREFIJOS, REGIONAL, SECTOR_FAMILIA, SECTOR_TITULO

# Province codes of each centre list, in file order.  In "lu2" the Madrid
# lines (starting with "8") come right before Cuenca ("D"): the program
# derives zone codes for the lines from the first "8" to the line before the
# first "D".  In "lu4" the Valencian lines come before the first Barcelona line,
# from which comarca codes are derived.
LU_ORDER = {
    1: ["16", "1I", "1J", "1K", "11", "14", "12", "13", "17", "1A", "1D", "1E", "1F",
        "1G", "1H", "15", "18", "19", "1B"],
    2: ["2E", "21", "24", "26", "27", "2K", "2L", "2J", "2I", "22", "25", "23",
        "2G", "28", "2H", "29", "2A", "2B", "2C", "2D"],
    3: ["37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "36", "3J",
        "33", "31", "32"],
    4: ["42", "43", "41", "44", "45", "4A", "46", "47", "48", "49"],
}

IES_GENERAL = [
    "Miguel de Cervantes", "Antonio Machado", "Clara Campoamor", "Severo Ochoa",
    "Ramón y Cajal", "María Moliner", "Gregorio Marañón", "García Lorca",
    "Emilia Pardo Bazán", "Isaac Peral", "Torres Quevedo", "Jorge Juan",
    "Margarita Salas", "Juan de la Cierva", "Pérez Galdós", "Jovellanos",
    "Concepción Arenal", "Francisco de Goya", "Diego Velázquez",
    "Juan Ramón Jiménez", "Gustavo A. Bécquer", "Luis Vives", "Victoria Kent",
    "Rosa Chacel", "Carmen Martín Gaite", "Gloria Fuertes", "Miguel Hernández",
    "Blas de Otero", "Pío Baroja", "Miguel de Unamuno", "Ramiro de Maeztu",
    "Ortega y Gasset", "Valle-Inclán", "Leonardo da Vinci", "Marie Curie",
    "Alan Turing", "Hipatia", "Galileo Galilei", "Politécnico",
    "Virgen del Carmen", "Los Olivos", "El Pinar", "Las Encinas",
    "Profesor Tierno Galván", "Juan de Herrera", "Fernando de los Ríos",
    "Ciudad Jardín", "Santa Teresa", "Francisco Ayala", "Zenobia Camprubí",
    "Ana María Matute", "Mariana Pineda", "Antonio de Nebrija", "Benito Jerónimo Feijoo",
    "Cristóbal Colón", "Alonso de Ercilla", "Arcipreste de Hita", "Juan de Mairena",
]
IES_REGION = {
    "cat": ["Joan Miró", "Pompeu Fabra", "Mercè Rodoreda", "Narcís Monturiol",
            "Antoni Gaudí", "Salvador Espriu", "Jaume Balmes", "Rafael Casanova",
            "Eugeni d'Ors", "Milà i Fontanals", "Joan Oró", "Ramon Llull",
            "Josep Pla", "Montserrat Roig", "Caterina Albert", "Escola del Treball",
            "Lacetània", "Les Salines", "Torre Roja", "La Mercè", "Bonanova",
            "Castellet", "Pere Martell", "Domènec Perramon", "Rubió i Tudurí",
            "Comte de Rius", "Joan Brudieu", "Vall d'Hebron", "Esteve Terradas",
            "Ferran Tallada", "Nicolau Copèrnic", "Maria Aurèlia Capmany"],
    "gal": ["Rosalía de Castro", "Castelao", "Otero Pedrayo", "Álvaro Cunqueiro",
            "Manuel Murguía", "Ramón Piñeiro", "Eduardo Pondal", "Curros Enríquez",
            "Fernando Wirtz", "Anxel Casal", "Someso", "Ánxeles Alvariño",
            "Rafael Dieste", "Lamas de Abade", "Politécnico"],
    "eus": ["Txurdinaga", "Elorrieta-Errekamari", "Usurbil", "Easo", "Armeria Eskola",
            "Egibide", "Tartanga", "Nicolás Larburu", "Mendizabala", "Zornotza",
            "Bidasoa", "Don Bosco", "Uni Eibar-Ermua", "Repélega", "Elhuyar",
            "Koldo Mitxelena", "Lauaxeta", "Orixe", "Lizardi", "Barandiaran", "Iparragirre",
            "Bernat Etxepare", "Txillardegi", "Lekuona"],
    "val": ["Joan Fuster", "Ausiàs March", "Lluís Vives", "Sorolla", "Blasco Ibáñez",
            "Benlliure", "Jaume I", "Vicent Andrés Estellés", "Tirant lo Blanc",
            "Serra Perenxisa", "Cotes Baixes", "Canastell", "Severo Ochoa",
            "Virgen del Remedio", "Francesc Ribalta", "Penyeta Roja"],
    "can": ["Cruz de Piedra", "César Manrique", "Agustín Espinosa", "Tomás Morales",
            "San Cristóbal", "Puerto de la Cruz", "Los Gladiolos", "Villalba Hervás",
            "Felo Monzón", "Zonzamas"],
}
PRIVADOS = [
    "Colegio San José", "Colegio Santa Ana", "Salesianos San Juan Bosco",
    "Escuela Prof. La Salle", "Centro de FP Atenea", "Centro de FP Alba",
    "Centro de FP Nova", "Escuela Prof. San Ignacio", "Centro de FP Vértice",
    "Colegio La Inmaculada", "Centro Formativo Orión", "Escuela Prof. Sta. Teresa",
    "Centro de FP Arco", "Centro de FP Galileo", "Centro Sanitario Hygia",
    "Colegio Nuestra Señora", "Escuela Prof. Javeriana", "Centro de FP Prisma",
]
SANITARIO = "Centro Sanitario Hygia"   # a private health school: health titles only

REGION_FLAVOUR = {9: "cat", 11: "gal", 17: "eus", 16: "val", 5: "can"}

W_GS = {"Administración y Finanzas": 10, "Educación Infantil": 8,
        "Desarrollo de Aplicaciones Web": 7, "Desarrollo de Aplicaciones Multiplataforma": 6,
        "Administración de Sistemas Informáticos en Red": 7, "Integración Social": 6,
        "Gestión de Ventas y Espacios Comerciales": 4, "Marketing y Publicidad": 4,
        "Transporte y Logística": 4, "Laboratorio Clínico y Biomédico": 5,
        "Higiene Bucodental": 4, "Imagen para el Diagnóstico y Medicina Nuclear": 4,
        "Automoción": 5, "Sistemas Electrotécnicos y Automatizados": 5,
        "Mecatrónica Industrial": 5, "Dirección de Cocina": 4,
        "Enseñanza y Animación Sociodeportiva": 6, "Acondicionamiento Físico": 4,
        "Asistencia a la Dirección": 4, "Comercio Internacional": 3,
        "Gestión de Alojamientos Turísticos": 3, "Agencias de Viajes y Gestión de Eventos": 3,
        "Dietética": 3, "Documentación y Administración Sanitarias": 3,
        "Animación Sociocultural y Turística": 3, "Automatización y Robótica Industrial": 3}
W_GM = {"Gestión Administrativa": 10, "Sistemas Microinformáticos y Redes": 9,
        "Cuidados Auxiliares de Enfermería": 9, "Electromecánica de Vehículos Automóviles": 7,
        "Instalaciones Eléctricas y Automáticas": 8, "Actividades Comerciales": 6,
        "Farmacia y Parafarmacia": 5, "Emergencias Sanitarias": 5,
        "Atención a Personas en Situación de Dependencia": 6, "Cocina y Gastronomía": 5,
        "Servicios en Restauración": 3, "Peluquería y Cosmética Capilar": 4,
        "Estética y Belleza": 3, "Carrocería": 3, "Mecanizado": 3, "Soldadura y Calderería": 3,
        "Instalaciones de Telecomunicaciones": 3, "Guía en el Medio Natural y de Tiempo Libre": 3}
W_BAS = {"Servicios Administrativos": 6, "Informática de Oficina": 4,
         "Electricidad y Electrónica": 5, "Mantenimiento de Vehículos": 4,
         "Cocina y Restauración": 4, "Peluquería y Estética": 4,
         "Fabricación y Montaje": 3, "Servicios Comerciales": 3,
         "Informática y Comunicaciones": 3}


def region_of(code):
    for r, (_, provs) in enumerate(geo.REGIONS, 1):
        if code in [c for c, _ in provs]:
            return r
    raise KeyError(code)


def area_char(code, area):
    if isinstance(area, str) and area.startswith("B"):
        return geo.BARCELONA_LIST[int(area[1:]) - 1][1]
    if code in ("45", "4A", "46", "47", "48", "49"):
        c = geo.comarca_code(area)
        assert c[0] == ("5" if code in ("45", "4A") else code[1]), (code, area)
        return c[1]
    if code in ("28", "2H", "29", "2A", "2B", "2C"):
        z = geo.zone_code(area)
        assert z[0] == ("8" if code in ("28", "2H") else code[1]), (code, area)
        return z[1]
    return " "


def permitido(l, loc, region):
    """A title is taught only where its sector exists (the coast, the mountains, a
    mining district) and a regional title only in its own region."""
    places = SECTOR_FAMILIA.get(l["family"]) or SECTOR_TITULO.get(l["text"])
    if places is not None and loc not in places:
        return False
    return REGIONAL.get(l["text"], region) == region


def libre(patron, loc):
    """A real centre's name is used only in its own town."""
    return CENTROS_REALES.get(patron, loc) == loc


class Pools:
    def __init__(self, lines, weights):
        self.fp, self.apd, self.dep = [], [], []
        for t, l in enumerate(lines, 1):
            if l["kind"] != "title":
                continue
            w = weights.get(l["text"], 1.2)
            {"": self.fp, "|": self.apd, "!": self.dep}[l["marker"]].append((t, w, l))

    @staticmethod
    def pick(rng, pool, k, ok=lambda l: True):
        items = [(t, w) for t, w, l in pool if ok(l)]
        k = min(k, len(items))
        chosen = []
        while len(chosen) < k:
            tot = sum(w for _, w in items)
            x = rng.uniform(0, tot)
            for i, (t, w) in enumerate(items):
                x -= w
                if x <= 0:
                    chosen.append(t)
                    del items[i]
                    break
            else:
                chosen.append(items.pop()[0])
        return sorted(chosen)


def build():
    rng = random.Random(2223)
    gs = Pools(load_titles("titulos_gs.txt"), W_GS)
    gm = Pools(load_titles("titulos_gm.txt"), W_GM)
    bas = Pools(load_titles("titulos_bas.txt"), W_BAS)
    lists = {}
    for g, codes in LU_ORDER.items():
        centres = []
        for code in codes:
            region = region_of(code)
            region_name = geo.REGIONS[region - 1][0]
            flavour = REGION_FLAVOUR.get(region)
            ies_word = "Institut" if region == 9 else "IES"
            used = set()
            locs = LOCALIDADES[code]
            total = sum(n for _, n, _ in locs)
            for li, (loc, n, area) in enumerate(locs):
                local = [x for x in IES_REGION.get(flavour, []) if libre(x, loc)]
                general = [x for x in IES_GENERAL if libre(x, loc)]
                names_ies = local + general
                ok = lambda l, loc=loc, region_name=region_name: permitido(l, loc, region_name)
                for k in range(n):
                    capital = li == 0 and k == 0
                    # Kinds: the capital's first centre is a CIFP in bigger
                    # provinces; art schools and sports schools where there
                    # are enough centres; the rest public or private.
                    if capital and total >= 5 and region != 9:
                        kind = "cifp"
                    elif li == 0 and k == 1 and total >= 5:
                        kind = "arte"
                    elif li == 0 and k == 2 and total >= 8:
                        kind = "dep"
                    else:
                        kind = rng.choices(["ies", "priv", "cifp"], [66, 26, 8])[0]
                    if kind == "cifp" and region == 9:
                        kind = "ies"
                    for _ in range(200):
                        if kind == "ies":
                            pool = local if local and rng.random() < 0.75 else general
                            name = ies_word + " " + rng.choice(pool)
                        elif kind == "cifp":
                            name = "CIFP " + rng.choice(names_ies + [loc])
                        elif kind == "priv":
                            name = rng.choice(PRIVADOS)
                        elif kind == "arte":
                            name = ("Escola d'Art " if region == 9 else "Escuela de Arte ") + loc
                        else:
                            name = ("Escola Esportiva " if region == 9 else "Escuela Deportiva ") + loc
                        patron = name.split(" ", 1)[1] if kind in ("ies", "cifp") else name
                        if len(name) <= 25 and (loc, patron) not in used:
                            break
                        if kind in ("arte", "dep"):
                            name = ("Escuela de Arte" if kind == "arte" else "Escuela de Entrenadores")
                            break
                    used.add((loc, name.split(" ", 1)[1] if kind in ("ies", "cifp") else name))
                    if kind == "ies":
                        o = (gs.pick(rng, gs.fp, rng.randint(1, 4), ok), gm.pick(rng, gm.fp, rng.randint(1, 4), ok),
                             bas.pick(rng, bas.fp, rng.choice([0, 0, 1, 1, 2]), ok))
                    elif kind == "cifp":
                        o = (gs.pick(rng, gs.fp, rng.randint(5, 12), ok), gm.pick(rng, gm.fp, rng.randint(3, 8), ok),
                             bas.pick(rng, bas.fp, rng.randint(1, 2), ok))
                    elif kind == "priv" and name == SANITARIO:
                        health = lambda l: l["family"] == 21
                        o = (gs.pick(rng, gs.fp, rng.randint(1, 4), health),
                             gm.pick(rng, gm.fp, rng.randint(1, 2), health), [])
                    elif kind == "priv":
                        o = (gs.pick(rng, gs.fp, rng.randint(1, 5), ok), gm.pick(rng, gm.fp, rng.randint(0, 3), ok), [])
                    elif kind == "arte":
                        o = (gs.pick(rng, gs.apd, rng.randint(2, 6), ok), gm.pick(rng, gm.apd, rng.randint(1, 3), ok), [])
                    else:
                        o = (gs.pick(rng, gs.dep, rng.randint(1, 3), ok), gm.pick(rng, gm.dep, rng.randint(1, 4), ok), [])
                    prefix = PREFIJOS[code][0]
                    phone = prefix + "".join(str(rng.randint(0, 9)) for _ in range(9 - len(prefix)))
                    line = (code[1] + fit(loc, 17) + fit(name, 26) + area_char(code, area) + phone)
                    centres.append(dict(line=line, code=code, kind=kind, gs=o[0], gm=o[1], bas=o[2],
                                        loc=loc, region=region_name, name=name))
        lists[g] = centres
    # Every title is taught somewhere: give each missing one to a centre of
    # the right kind where its sector exists, in turn.
    for level, pool_of in (("gs", gs), ("gm", gm), ("bas", bas)):
        offered = {t for cs in lists.values() for c in cs for t in c[level]}
        for pool, kinds in ((pool_of.fp, ("cifp", "ies")), (pool_of.apd, ("arte",)), (pool_of.dep, ("dep",))):
            for t, _, l in pool:
                if t in offered:
                    continue
                hosts = [c for cs in lists.values() for c in cs
                         if c["kind"] in kinds and permitido(l, c["loc"], c["region"])]
                if not hosts:
                    raise ValueError("no centre can teach " + l["text"])
                c = rng.choice(hosts)
                c[level] = sorted(c[level] + [t])
                offered.add(t)
    return lists


def offer_line(titles):
    return ";".join(str(v) for v in [len(titles)] + titles)


def main():
    lists = build()
    for g in range(1, 5):
        write_lines(os.path.join(DATA, "lu%d" % g), [c["line"] for c in lists[g]])
    for level, fname in (("gs", "datluggsphp"), ("gm", "datluggmphp"), ("bas", "datlugbasphp")):
        write_lines(os.path.join(DATA, fname),
                    [offer_line(c[level]) for g in range(1, 5) for c in lists[g]])


if __name__ == "__main__":
    main()
