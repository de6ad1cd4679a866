"""Where each FP title can be taught, and the telephone prefix of each
province: facts about Spain that the centre generator follows and that
test_geografia.py and test_telefonos.py check the centre lists against.

Localities are spelt as in localidades.py (the 17-character locality key)."""

# Maritime titles are taught only in ports and coastal towns.
COSTA = {
    "Almería", "El Ejido", "Roquetas de Mar", "Cádiz", "San Fernando", "El Puerto S. M.",
    "Motril", "Huelva", "Lepe", "Málaga", "Marbella", "Vélez-Málaga", "Fuengirola",
    "Algeciras", "La Línea", "Los Barrios", "San Roque", "Gijón", "Avilés", "Santander",
    "Castro-Urdiales", "Laredo", "Palma", "Manacor", "Eivissa", "Maó", "Ciutadella",
    "Las Palmas G.C.", "Telde", "Arrecife", "Pto. del Rosario", "S.C. de Tenerife", "Arona",
    "S.C. de La Palma", "Badalona", "Sant Adrià de B.", "Barcelona", "Mataró",
    "Vilanova i la G.", "Blanes", "Palafrugell", "Sant Feliu de G.", "Tarragona",
    "El Vendrell", "Amposta", "A Coruña", "Ferrol", "Ribeira", "Viveiro", "Vigo",
    "Pontevedra", "Vilagarcía", "Redondela", "Cartagena", "Alicante", "Benidorm", "Dénia",
    "Castellón", "Vinaròs", "Burriana", "Valencia", "Gandia", "Sagunto", "Donostia", "Irun",
    "Getxo", "Bilbao", "Barakaldo", "Ceuta", "Melilla",
}

# Mountain and snow titles are taught only near the mountains and ski slopes.
MONTANA = {
    "Jaca", "Huesca", "Granada", "Vielha", "Sort", "La Seu d'Urgell", "Tremp", "Puigcerdà",
    "Ripoll", "Olot", "León", "Ponferrada", "Reinosa", "Cangas del Narc.", "Aguilar de C.",
    "Collado Villalba", "S. Lorenzo de E.", "Buitrago", "Segovia", "Ávila", "Teruel",
    "Soria", "Pamplona", "Berga",
}

# Mining and quarrying titles: mining valleys and quarrying districts.
MINERIA = {
    "Mieres", "Langreo", "Oviedo", "Ponferrada", "León", "Linares", "Huércal-Overa",
    "Cartagena", "Ourense", "O Barco", "Redondela", "Lalín",
}

# Towns with fallas or hogueras, whose monuments the Artista Fallero builds.
FALLAS = {
    "Valencia", "Gandia", "Torrent", "Alzira", "Xàtiva", "Sagunto", "Paterna", "Burriana",
    "Alicante", "Dénia",
}

# Families whose sector exists only in some places: family -> places.
SECTOR_FAMILIA = {19: COSTA, 15: MINERIA}

# Titles of other families (and of the sports teachings) tied to a place.
SECTOR_TITULO = {
    "Mantenimiento de Embarcaciones Deportivas y de Recreo": COSTA,
    "Técnico Deportivo Superior en Vela con Aparejo Fijo": COSTA,
    "Técnico Deportivo Superior en Esquí Alpino": MONTANA,
    "Técnico Deportivo en Esquí Alpino": MONTANA,
    "Técnico Deportivo en Media Montaña": MONTANA,
    "Artista Fallero y Construcción de Escenografías": FALLAS,
}

# Titles of one region's own tradition: title -> region name (geo.REGIONS).
REGIONAL = {
    "Artista Fallero y Construcción de Escenografías": "Comunitat Valenciana",
}

# Telephone prefixes of each province code (geo.PROVINCE_CODES); the
# generator uses the first one.
PREFIJOS = {
    "37": ("950",), "38": ("956",), "39": ("957",), "3A": ("958",), "3B": ("959",),
    "3C": ("953",), "3G": ("952", "951"), "3D": ("955", "954"), "3E": ("954", "955"),
    "3F": ("956",), "16": ("974",), "1I": ("978",), "1J": ("976",), "1K": ("976",),
    "11": ("985", "984"), "2E": ("971",), "36": ("928",), "3J": ("922",), "14": ("942",),
    "21": ("967",), "24": ("926",), "2D": ("969",), "26": ("949",), "27": ("925",),
    "12": ("920",), "13": ("947",), "17": ("987",), "1A": ("979",), "1D": ("923",),
    "1E": ("921",), "1F": ("975",), "1G": ("983",), "1H": ("980",), "45": ("93",),
    "4A": ("93",), "46": ("972",), "47": ("973",), "48": ("977",), "49": ("977",),
    "2K": ("924",), "2L": ("927",), "15": ("981",), "18": ("982",), "19": ("988",),
    "1B": ("986",), "2J": ("941",), "28": ("91",), "2H": ("91",), "29": ("91",),
    "2A": ("91",), "2B": ("91",), "2C": ("91",), "33": ("968",), "2I": ("948",),
    "42": ("965", "966"), "43": ("964",), "41": ("963", "960", "961", "962"),
    "44": ("962", "961", "960", "963"), "22": ("945",), "25": ("943",),
    "23": ("946", "944"), "2G": ("944", "946"), "31": ("956",), "32": ("952",),
}

# Names of real centres that stand in one town: a centre of that name may
# stand only there (the other centre names are patrons shared by schools
# all over Spain, or invented).
CENTROS_REALES = {
    "Escola del Treball": "Barcelona", "Lacetània": "Manresa", "Pere Martell": "Tarragona",
    "Comte de Rius": "Tarragona", "Joan Brudieu": "La Seu d'Urgell", "Vall d'Hebron": "Barcelona",
    "Esteve Terradas": "Cornellà de Ll.", "Ferran Tallada": "Barcelona",
    "Rubió i Tudurí": "Barcelona", "Domènec Perramon": "Arenys de Mar", "Torre Roja": "Viladecans",
    "Les Salines": "El Prat de Ll.", "Castellet": "Sant Vicenç", "Bonanova": "Barcelona",
    "Someso": "A Coruña", "Fernando Wirtz": "A Coruña", "Anxel Casal": "A Coruña",
    "Rafael Dieste": "A Coruña", "Lamas de Abade": "Santiago", "Ánxeles Alvariño": "Ribeira",
    "Txurdinaga": "Bilbao", "Elorrieta-Errekamari": "Bilbao", "Usurbil": "Usurbil",
    "Easo": "Donostia", "Armeria Eskola": "Eibar", "Egibide": "Vitoria-Gasteiz",
    "Tartanga": "Erandio", "Nicolás Larburu": "Barakaldo", "Mendizabala": "Vitoria-Gasteiz",
    "Zornotza": "Amorebieta", "Bidasoa": "Irun", "Uni Eibar-Ermua": "Eibar",
    "Repélega": "Portugalete", "Serra Perenxisa": "Torrent", "Cotes Baixes": "Alcoy",
    "Canastell": "San Vicente", "Penyeta Roja": "Castellón", "Francesc Ribalta": "Castellón",
    "Virgen del Remedio": "Alicante", "Cruz de Piedra": "Las Palmas G.C.",
    "Felo Monzón": "Las Palmas G.C.", "Zonzamas": "Arrecife", "Villalba Hervás": "La Orotava",
    "Los Gladiolos": "S.C. de Tenerife", "Puerto de la Cruz": "Puerto de la Cruz",
    "César Manrique": "S.C. de Tenerife", "Agustín Espinosa": "Arrecife",
}
