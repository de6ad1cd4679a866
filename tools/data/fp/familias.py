"""Professional families 1..26 and the family groups of the FP windows."""

FAMILIAS = [
    "Actividades Físicas y Deportivas", "Administración y Gestión", "Agraria",
    "Artes Gráficas", "Artes y Artesanías", "Comercio y Marketing",
    "Edificación y Obra Civil", "Electricidad y Electrónica", "Energía y Agua",
    "Fabricación Mecánica", "Hostelería y Turismo", "Imagen Personal",
    "Imagen y Sonido", "Industrias Alimentarias", "Industrias Extractivas",
    "Informática y Comunicaciones", "Instalación y Mantenimiento",
    "Madera, Mueble y Corcho", "Marítimo-Pesquera", "Química", "Sanidad",
    "Seguridad y Medio Ambiente",
    "Servicios Socioculturales y a la Comunidad", "Textil, Confección y Piel",
    "Transporte y Mantenimiento de Vehículos", "Vidrio y Cerámica",
]

LETRAS = "123456789ABCDEFGHIJKLMNOPQ"   # family f -> LETRAS[f-1]

# Questionnaire areas (1..12) of each family's titles.
AREAS_FAMILIA = {
    1: (11, 4), 2: (8, 7), 3: (12, 1), 4: (5, 9), 5: (5, 6), 6: (8, 9),
    7: (2,), 8: (2, 3), 9: (2, 12), 10: (2,), 11: (8, 10), 12: (5, 4),
    13: (9, 5), 14: (1, 12), 15: (2, 12), 16: (3, 2), 17: (2,), 18: (5, 2),
    19: (12, 2), 20: (1, 2), 21: (4, 1), 22: (12, 7), 23: (10,), 24: (5,),
    25: (2,), 26: (5, 2),
}

# Groups of the Grado Superior and Grado Medio windows ("familias" 30..38).
# Groups 1 and 6 name three families each: the windows add further
# families after them (the sports teachings, the art-and-design families).
GRUPOS_GS_GM = [
    ("Deporte, naturaleza y medio ambiente", (1, 3, 22)),
    ("Administración y comercio", (2, 6)),
    ("Electricidad, energía e instalaciones", (8, 9, 17)),
    ("Informática, imagen y sonido y artes gráficas", (16, 13, 4)),
    ("Fabricación, vehículos y madera", (10, 25, 18)),
    ("Artes, artesanía, textil y cerámica", (5, 24, 26)),
    ("Hostelería, alimentación y pesca", (11, 14, 19)),
    ("Sanidad, servicios a la comunidad e imagen", (21, 23, 12)),
    ("Química, minería y construcción", (20, 15, 7)),
]

# Groups of the FP Básica window ("familias" 40..48): family numbers are the
# positions of the family headers of "fpba", which follow the family order.
# A group whose first family is 0 opens the search by place.
GRUPOS_BAS = [
    ("Agraria, pesca y deporte", (3, 19, 1)),
    ("Administración y comercio", (2, 6)),
    ("Imagen personal y servicios", (12, 23)),
    ("Electricidad, informática e instalaciones", (8, 16, 17)),
    ("Transporte y mantenimiento de vehículos", (25,)),
    ("Hostelería y alimentación", (11, 14)),
    ("Fabricación, madera y construcción", (10, 18, 7)),
    ("Artes gráficas, textil y vidrio", (4, 24, 26)),
    ("Buscar centros por lugar", ()),
]
