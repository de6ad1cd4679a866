"""Regions, provinces, comarcas and Madrid zones of the sample data set.

The program keeps a fixed table of 64 province codes (group digit = centre
list "lu1".."lu4", then the province character of column 1 of a centre line).
Each region names the index of its first province in that table; its
provinces are the following entries.  The codes below say which province or area
each entry is.
"""

# The fixed table, index 1..64.
PROVINCE_CODES = [
    "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J",
    "1K", "11", "2E", "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13",
    "17", "1A", "1D", "1E", "1F", "1G", "1H", "45", "4A", "46", "47", "48", "49",
    "2K", "2L", "15", "18", "19", "1B", "2J", "28", "2H", "29", "2A", "2B", "2C",
    "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31", "32",
]

# Codes whose localities are keyed on 35 characters instead of 17.
LONG_KEY = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"}

# Regions 1..19 in the fixed order: (name, [(code, name), ...]).  The codes
# of a region are consecutive entries of PROVINCE_CODES, and together the
# regions cover all 64 entries in order: the 52 provinces and 12 areas the
# centre lists keep apart (big cities, Campo de Gibraltar, Terres de l'Ebre,
# the parts of the Comunidad de Madrid).  A region's provinces share one
# centre list (the group digit of its first code).
REGIONS = [
    ("Andalucía", [("37", "Almería"), ("38", "Cádiz"), ("39", "Córdoba"),
                   ("3A", "Granada"), ("3B", "Huelva"), ("3C", "Jaén"),
                   ("3G", "Málaga"), ("3D", "Sevilla (provincia)"),
                   ("3E", "Sevilla (ciudad)"), ("3F", "Campo de Gibraltar")]),
    ("Aragón", [("16", "Huesca"), ("1I", "Teruel"), ("1J", "Zaragoza (ciudad)"),
                ("1K", "Zaragoza (provincia)")]),
    ("Principado de Asturias", [("11", "Asturias")]),
    ("Illes Balears", [("2E", "Illes Balears")]),
    ("Canarias", [("36", "Las Palmas"), ("3J", "Santa Cruz de Tenerife")]),
    ("Cantabria", [("14", "Cantabria")]),
    ("Castilla-La Mancha", [("21", "Albacete"), ("24", "Ciudad Real"),
                            ("2D", "Cuenca"), ("26", "Guadalajara"),
                            ("27", "Toledo")]),
    ("Castilla y León", [("12", "Ávila"), ("13", "Burgos"), ("17", "León"),
                         ("1A", "Palencia"), ("1D", "Salamanca"),
                         ("1E", "Segovia"), ("1F", "Soria"),
                         ("1G", "Valladolid"), ("1H", "Zamora")]),
    # "4A" is Barcelona city: the windows of the two upper levels fold its
    # centres into "45" (Barcelona), the FP Básica window treats 4A as 45.
    ("Cataluña", [("45", "Barcelona"), ("4A", "Barcelona (ciudad)"),
                  ("46", "Girona"), ("47", "Lleida"), ("48", "Tarragona"),
                  ("49", "Terres de l'Ebre")]),
    ("Extremadura", [("2K", "Badajoz"), ("2L", "Cáceres")]),
    ("Galicia", [("15", "A Coruña"), ("18", "Lugo"), ("19", "Ourense"),
                 ("1B", "Pontevedra")]),
    ("La Rioja", [("2J", "La Rioja")]),
    # Madrid city is "28" and "2H" (its southern districts); the two upper
    # levels fold "H" into "8", FP Básica lists the south on its own.
    ("Comunidad de Madrid", [("28", "Madrid (ciudad)"), ("2H", "Madrid (ciudad, sur)"),
                             ("29", "Madrid - Norte"), ("2A", "Madrid - Este"),
                             ("2B", "Madrid - Sur"), ("2C", "Madrid - Oeste")]),
    ("Región de Murcia", [("33", "Murcia")]),
    ("Comunidad Foral de Navarra", [("2I", "Navarra")]),
    # The Valencian provinces share the Catalan centre list "lu4" (they come
    # before the Barcelona lines, so they carry no comarca code).
    ("Comunitat Valenciana", [("42", "Alicante/Alacant"),
                              ("43", "Castellón/Castelló"),
                              ("41", "Valencia/València (ciudad)"),
                              ("44", "Valencia/València (provincia)")]),
    ("País Vasco", [("22", "Araba/Álava"), ("25", "Gipuzkoa"),
                    ("23", "Bizkaia"), ("2G", "Bilbao")]),
    ("Ceuta", [("31", "Ceuta")]),
    ("Melilla", [("32", "Melilla")]),
]

# Education pages of the regions (without "http://").
REGION_WEB = [
    "www.juntadeandalucia.es/educacion",
    "educa.aragon.es",
    "www.educastur.es",
    "www.caib.es/educacio",
    "www.gobiernodecanarias.org/educacion",
    "www.educantabria.es",
    "www.educa.jccm.es",
    "www.educa.jcyl.es",
    "educacio.gencat.cat",
    "www.educarex.es",
    "www.edu.xunta.gal",
    "www.larioja.org/educacion",
    "www.comunidad.madrid/servicios/educacion",
    "www.carm.es/educacion",
    "www.educacion.navarra.es",
    "ceice.gva.es",
    "www.euskadi.eus/educacion",
    "www.educacionyfp.gob.es/ceuta",
    "www.educacionyfp.gob.es/melilla",
]

# Comarcas of Catalonia 1..41 with their province character (5 Barcelona,
# 6 Girona, 7 Lleida, 8 Tarragona, 9 Terres de l'Ebre). Alphabetical, except
# that Barcelonès is 37: the maps open the Barcelona list from comarca 37, so
# it trades places with Terra Alta.
COMARCAS = [
    ("Alt Camp", "8"), ("Alt Empordà", "6"), ("Alt Penedès", "5"),
    ("Alt Urgell", "7"), ("Alta Ribagorça", "7"), ("Anoia", "5"),
    ("Bages", "5"), ("Baix Camp", "8"), ("Baix Ebre", "9"),
    ("Baix Empordà", "6"), ("Baix Llobregat", "5"), ("Baix Penedès", "8"),
    ("Terra Alta", "9"), ("Berguedà", "5"), ("Cerdanya", "6"),
    ("Conca de Barberà", "8"), ("Garraf", "5"), ("Garrigues", "7"),
    ("Garrotxa", "6"), ("Gironès", "6"), ("Maresme", "5"), ("Montsià", "9"),
    ("Noguera", "7"), ("Osona", "5"), ("Pallars Jussà", "7"),
    ("Pallars Sobirà", "7"), ("Pla d'Urgell", "7"), ("Pla de l'Estany", "6"),
    ("Priorat", "8"), ("Ribera d'Ebre", "9"), ("Ripollès", "6"),
    ("Segarra", "7"), ("Segrià", "7"), ("Selva", "6"), ("Solsonès", "7"),
    ("Tarragonès", "8"), ("Barcelonès", "5"), ("Urgell", "7"),
    ("Vall d'Aran", "7"), ("Vallès Occidental", "5"), ("Vallès Oriental", "5"),
]
BARCELONES = 37

# The Barcelona list (lines 42.. of "comarcas"): the Barcelonès towns, a
# heading entry (5th, inert in the program) and the ten city districts.
# (name, area character or None for the heading); codes are "5" + char.
BARCELONA_LIST = [
    ("Badalona", "a"), ("L'Hospitalet de Llobregat", "b"),
    ("Santa Coloma de Gramenet", "c"), ("Sant Adrià de Besòs", "d"),
    ("--- Barcelona (distritos) ---", None),
    ("Barcelona - Ciutat Vella", "e"), ("Barcelona - Eixample", "f"),
    ("Barcelona - Sants-Montjuïc", "g"), ("Barcelona - Les Corts", "h"),
    ("Barcelona - Sarrià-St. Gervasi", "i"), ("Barcelona - Gràcia", "j"),
    ("Barcelona - Horta-Guinardó", "k"), ("Barcelona - Nou Barris", "l"),
    ("Barcelona - Sant Andreu", "m"), ("Barcelona - Sant Martí", "n"),
]

ZONE_CHARS = "123456789ABCDEFGHIJKLMNOPQRS"  # zone z -> "8" + ZONE_CHARS[z-1]

# Madrid zones 1..28: 1..9 the districts of Madrid city, 10..28 the rest of
# the region; two or three names each (at most 25 characters).
MADRID_ZONES = [
    ["Centro", "Arganzuela", "Retiro"],
    ["Salamanca", "Chamartín", "Tetuán"],
    ["Chamberí", "Moncloa-Aravaca"],
    ["Fuencarral-El Pardo", "Hortaleza"],
    ["Ciudad Lineal", "San Blas-Canillejas", "Barajas"],
    ["Moratalaz", "Vicálvaro"],
    ["Puente de Vallecas", "Villa de Vallecas"],
    ["Usera", "Villaverde"],
    ["Latina", "Carabanchel"],
    ["Alcobendas", "S. Sebastián de los Reyes", "Algete"],
    ["Colmenar Viejo", "Tres Cantos", "Soto del Real"],
    ["Alcalá de Henares", "Meco", "Camarma de Esteruelas"],
    ["Torrejón de Ardoz", "Coslada", "San Fernando de Henares"],
    ["Rivas-Vaciamadrid", "Arganda del Rey", "Morata de Tajuña"],
    ["Getafe", "Pinto", "Valdemoro"],
    ["Leganés", "Fuenlabrada", "Humanes de Madrid"],
    ["Móstoles", "Alcorcón", "Arroyomolinos"],
    ["Parla", "Griñón", "Torrejón de la Calzada"],
    ["Aranjuez", "Ciempozuelos", "Chinchón"],
    ["Navalcarnero", "Villaviciosa de Odón", "El Álamo"],
    ["Pozuelo de Alarcón", "Majadahonda", "Boadilla del Monte"],
    ["Las Rozas de Madrid", "Torrelodones", "Villanueva de la Cañada"],
    ["Collado Villalba", "Galapagar", "Guadarrama"],
    ["S. Lorenzo de El Escorial", "El Escorial", "Valdemorillo"],
    ["Villa del Prado", "Cadalso de los Vidrios", "Navas del Rey"],
    ["Buitrago del Lozoya", "Lozoyuela", "Rascafría"],
    ["Torrelaguna", "El Molar", "Talamanca de Jarama"],
    ["Villarejo de Salvanés", "Colmenar de Oreja", "Fuentidueña de Tajo"],
]
MADRID_CITY_ZONES = 9


def region_first_index():
    """Index (1-based) in PROVINCE_CODES of each region's first province."""
    out = []
    for name, provs in REGIONS:
        first = PROVINCE_CODES.index(provs[0][0]) + 1
        for k, (code, _) in enumerate(provs):
            assert PROVINCE_CODES[first - 1 + k] == code, (name, code)
        out.append(first)
    return out


def comarca_code(c):
    """Two-character area code of comarca c (1..41)."""
    prov = COMARCAS[c - 1][1]
    k = [i for i in range(1, 42) if COMARCAS[i - 1][1] == prov].index(c)
    return prov + "ABCDEFGHIJKLMNOP"[k]


# Centre-list character of each Madrid zone's centres: the city is "8" (its
# southern zones 7..9 are "H", read as "8" by the windows that use zones),
# then Norte "9", Este "A", Sur "B", Oeste "C".
ZONE_AREA = {z: "8" for z in range(1, 10)}
ZONE_AREA.update({z: "9" for z in (10, 11, 26, 27)})
ZONE_AREA.update({z: "A" for z in (12, 13, 14, 28)})
ZONE_AREA.update({z: "B" for z in (15, 16, 17, 18, 19)})
ZONE_AREA.update({z: "C" for z in (20, 21, 22, 23, 24, 25)})


def zone_code(z):
    return ZONE_AREA[z] + ZONE_CHARS[z - 1]
