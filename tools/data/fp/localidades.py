"""Localities with FP centres, per province code, and how many centres each
gets.  A locality name is at most 17 characters (the locality key of the
centre lists).  Catalan localities name their comarca (1..41); Barcelonès
towns and Barcelona city districts name their entry of the Barcelona list
("B1".."B15"); Madrid localities name their zone (1..28).
"""

# code: [(locality, centres, area)]
LOCALIDADES = {
    # Andalucía
    "37": [("Almería", 6, 0), ("El Ejido", 3, 0), ("Roquetas de Mar", 2, 0), ("Huércal-Overa", 1, 0), ("Vera", 1, 0)],
    "38": [("Cádiz", 4, 0), ("Jerez de la Fr.", 5, 0), ("San Fernando", 2, 0), ("El Puerto S. M.", 2, 0), ("Ubrique", 1, 0)],
    "39": [("Córdoba", 7, 0), ("Lucena", 2, 0), ("Montilla", 1, 0), ("Pozoblanco", 1, 0), ("Puente Genil", 1, 0)],
    "3A": [("Granada", 8, 0), ("Motril", 2, 0), ("Baza", 1, 0), ("Guadix", 1, 0), ("Loja", 1, 0)],
    "3B": [("Huelva", 5, 0), ("Lepe", 1, 0), ("Moguer", 1, 0), ("Valverde del C.", 1, 0)],
    "3C": [("Jaén", 5, 0), ("Linares", 2, 0), ("Úbeda", 2, 0), ("Andújar", 1, 0), ("Alcalá la Real", 1, 0)],
    "3G": [("Málaga", 10, 0), ("Marbella", 3, 0), ("Antequera", 2, 0), ("Vélez-Málaga", 2, 0), ("Ronda", 1, 0), ("Fuengirola", 1, 0)],
    "3D": [("Dos Hermanas", 3, 0), ("Alcalá de Guad.", 2, 0), ("Écija", 1, 0), ("Utrera", 1, 0), ("Osuna", 1, 0), ("Carmona", 1, 0), ("Lebrija", 1, 0)],
    "3E": [("Sevilla-Centro", 3, 0), ("Sevilla-Triana", 2, 0), ("Sevilla-Nervión", 2, 0), ("Sevilla-Macarena", 2, 0), ("Sevilla-Sur", 2, 0), ("Sevilla-Este", 2, 0)],
    "3F": [("Algeciras", 3, 0), ("La Línea", 2, 0), ("San Roque", 1, 0), ("Los Barrios", 1, 0)],
    # Aragón
    "16": [("Huesca", 4, 0), ("Monzón", 1, 0), ("Jaca", 1, 0), ("Barbastro", 1, 0)],
    "1I": [("Teruel", 3, 0), ("Alcañiz", 2, 0), ("Andorra", 1, 0)],
    "1J": [("Zaragoza", 12, 0)],
    "1K": [("Calatayud", 2, 0), ("Ejea de los Cab.", 1, 0), ("Tarazona", 1, 0), ("Caspe", 1, 0), ("Utebo", 1, 0)],
    # Asturias, Cantabria
    "11": [("Oviedo", 5, 0), ("Gijón", 6, 0), ("Avilés", 3, 0), ("Mieres", 2, 0), ("Langreo", 1, 0), ("Cangas del Narc.", 1, 0)],
    "14": [("Santander", 6, 0), ("Torrelavega", 3, 0), ("Castro-Urdiales", 1, 0), ("Reinosa", 1, 0), ("Laredo", 1, 0)],
    # Illes Balears
    "2E": [("Palma", 8, 0), ("Manacor", 2, 0), ("Inca", 2, 0), ("Eivissa", 2, 0), ("Maó", 1, 0), ("Ciutadella", 1, 0)],
    # Canarias
    "36": [("Las Palmas G.C.", 8, 0), ("Telde", 2, 0), ("Arrecife", 2, 0), ("Pto. del Rosario", 1, 0), ("Santa Lucía", 1, 0)],
    "3J": [("S.C. de Tenerife", 6, 0), ("La Laguna", 3, 0), ("La Orotava", 2, 0), ("Arona", 1, 0), ("S.C. de La Palma", 1, 0)],
    # Castilla-La Mancha
    "21": [("Albacete", 6, 0), ("Hellín", 1, 0), ("Almansa", 1, 0), ("Villarrobledo", 1, 0)],
    "24": [("Ciudad Real", 4, 0), ("Puertollano", 2, 0), ("Tomelloso", 1, 0), ("Valdepeñas", 1, 0), ("Alcázar de S. J.", 1, 0)],
    "2D": [("Cuenca", 4, 0), ("Tarancón", 1, 0), ("San Clemente", 1, 0)],
    "26": [("Guadalajara", 4, 0), ("Azuqueca de Hen.", 1, 0), ("Sigüenza", 1, 0)],
    "27": [("Toledo", 5, 0), ("Talavera Reina", 3, 0), ("Illescas", 1, 0), ("Seseña", 1, 0)],
    # Castilla y León
    "12": [("Ávila", 4, 0), ("Arévalo", 1, 0)],
    "13": [("Burgos", 6, 0), ("Aranda de Duero", 2, 0), ("Miranda de Ebro", 2, 0)],
    "17": [("León", 6, 0), ("Ponferrada", 3, 0), ("S. Andrés del R.", 1, 0), ("Astorga", 1, 0)],
    "1A": [("Palencia", 4, 0), ("Aguilar de C.", 1, 0)],
    "1D": [("Salamanca", 6, 0), ("Béjar", 1, 0), ("Ciudad Rodrigo", 1, 0)],
    "1E": [("Segovia", 3, 0), ("Cuéllar", 1, 0)],
    "1F": [("Soria", 3, 0), ("Almazán", 1, 0)],
    "1G": [("Valladolid", 9, 0), ("Medina del Campo", 1, 0), ("Laguna de Duero", 1, 0)],
    "1H": [("Zamora", 4, 0), ("Benavente", 1, 0), ("Toro", 1, 0)],
    # Cataluña: Barcelona province ("45") and city ("4A", districts)
    "45": [("Badalona", 2, "B1"), ("L'Hospitalet", 3, "B2"), ("Sta. Coloma G.", 1, "B3"),
           ("Sant Adrià de B.", 1, "B4"),
           ("Sabadell", 3, 40), ("Terrassa", 3, 40), ("Rubí", 1, 40), ("Granollers", 2, 41),
           ("Mollet del V.", 1, 41), ("Mataró", 3, 21), ("Manresa", 2, 7), ("Vic", 2, 24),
           ("Igualada", 1, 6), ("Vilafranca Pen.", 1, 3), ("Vilanova i la G.", 2, 17),
           ("Cornellà de Ll.", 2, 11), ("Sant Boi de Ll.", 1, 11), ("Berga", 1, 14)],
    "4A": [("Barcelona", 2, "B6"), ("Barcelona", 3, "B7"), ("Barcelona", 2, "B8"), ("Barcelona", 1, "B9"),
           ("Barcelona", 2, "B10"), ("Barcelona", 1, "B11"), ("Barcelona", 2, "B12"),
           ("Barcelona", 2, "B13"), ("Barcelona", 1, "B14"), ("Barcelona", 3, "B15")],
    "46": [("Girona", 5, 20), ("Figueres", 2, 2), ("Blanes", 1, 34), ("Olot", 1, 19), ("Palafrugell", 1, 10),
           ("Ripoll", 1, 31), ("Puigcerdà", 1, 15), ("Banyoles", 1, 28), ("Sant Feliu de G.", 1, 10)],
    "47": [("Lleida", 5, 33), ("Tàrrega", 1, 38), ("Balaguer", 1, 23), ("La Seu d'Urgell", 1, 4),
           ("Tremp", 1, 25), ("Mollerussa", 1, 27), ("Cervera", 1, 32), ("Solsona", 1, 35),
           ("Les Borges Bl.", 1, 18), ("Vielha", 1, 39), ("Sort", 1, 26), ("El Pont de Suert", 1, 5)],
    "48": [("Tarragona", 4, 36), ("Reus", 3, 8), ("Valls", 1, 1),
           ("El Vendrell", 1, 12), ("Montblanc", 1, 16), ("Falset", 1, 29)],
    "49": [("Tortosa", 2, 9), ("Amposta", 1, 22), ("Móra d'Ebre", 1, 30), ("Gandesa", 1, 13)],
    # Extremadura
    "2K": [("Badajoz", 6, 0), ("Mérida", 4, 0), ("Don Benito", 2, 0), ("Zafra", 1, 0), ("Almendralejo", 1, 0)],
    "2L": [("Cáceres", 5, 0), ("Plasencia", 3, 0), ("Navalmoral", 1, 0), ("Trujillo", 1, 0)],
    # Galicia
    "15": [("A Coruña", 7, 0), ("Santiago", 5, 0), ("Ferrol", 3, 0), ("Carballo", 1, 0), ("Ribeira", 1, 0)],
    "18": [("Lugo", 5, 0), ("Monforte", 1, 0), ("Viveiro", 1, 0), ("Vilalba", 1, 0)],
    "19": [("Ourense", 5, 0), ("O Barco", 1, 0), ("Verín", 1, 0), ("O Carballiño", 1, 0)],
    "1B": [("Vigo", 8, 0), ("Pontevedra", 4, 0), ("Vilagarcía", 2, 0), ("Lalín", 1, 0), ("Redondela", 1, 0)],
    # La Rioja
    "2J": [("Logroño", 6, 0), ("Calahorra", 2, 0), ("Haro", 1, 0), ("Arnedo", 1, 0)],
    # Comunidad de Madrid: the city ("28", southern districts "2H") and the
    # four parts of the region ("29" Norte, "2A" Este, "2B" Sur, "2C" Oeste).
    "28": [("Madrid-Centro", 3, 1), ("Mad.-Arganzuela", 2, 1), ("Madrid-Salamanca", 2, 2), ("Madrid-Chamartín", 2, 2),
           ("Madrid-Tetuán", 2, 2), ("Madrid-Chamberí", 2, 3), ("Madrid-Moncloa", 2, 3),
           ("Mad.-Fuencarral", 2, 4), ("Madrid-Hortaleza", 2, 4), ("Madrid-C. Lineal", 2, 5),
           ("Madrid-San Blas", 2, 5), ("Madrid-Moratalaz", 1, 6), ("Madrid-Vicálvaro", 1, 6)],
    "2H": [("Madrid-Vallecas", 2, 7), ("Mad.-V. Vallecas", 1, 7), ("Madrid-Usera", 1, 8),
           ("Mad.-Villaverde", 2, 8), ("Madrid-Latina", 2, 9), ("Mad.-Carabanchel", 3, 9)],
    "29": [("Alcobendas", 2, 10), ("S. Sebastián R.", 1, 10), ("Colmenar Viejo", 1, 11), ("Tres Cantos", 1, 11),
           ("Buitrago", 1, 26), ("Torrelaguna", 1, 27)],
    "2A": [("Alcalá de Hen.", 3, 12), ("Torrejón de Ard.", 2, 13), ("Coslada", 1, 13),
           ("Rivas-Vaciamad.", 1, 14), ("Arganda del Rey", 1, 14), ("Villarejo de S.", 1, 28)],
    "2B": [("Getafe", 3, 15), ("Pinto", 1, 15), ("Valdemoro", 1, 15), ("Leganés", 2, 16), ("Fuenlabrada", 3, 16),
           ("Móstoles", 3, 17), ("Alcorcón", 2, 17), ("Parla", 2, 18), ("Aranjuez", 2, 19)],
    "2C": [("Navalcarnero", 1, 20), ("Pozuelo", 1, 21), ("Majadahonda", 1, 21), ("Las Rozas", 1, 22),
           ("Torrelodones", 1, 22), ("Collado Villalba", 2, 23), ("S. Lorenzo de E.", 1, 24),
           ("Villa del Prado", 1, 25)],
    # Región de Murcia, Navarra
    "33": [("Murcia", 8, 0), ("Cartagena", 4, 0), ("Lorca", 2, 0), ("Molina de Segura", 2, 0), ("Yecla", 1, 0), ("Caravaca", 1, 0)],
    "2I": [("Pamplona", 7, 0), ("Tudela", 2, 0), ("Estella", 1, 0), ("Tafalla", 1, 0)],
    # Comunitat Valenciana (centre list "lu4", before the Catalan lines)
    "42": [("Alicante", 7, 0), ("Elche", 4, 0), ("Benidorm", 2, 0), ("Alcoy", 2, 0), ("Orihuela", 2, 0), ("Elda", 1, 0), ("Dénia", 1, 0)],
    "43": [("Castellón", 5, 0), ("Vila-real", 2, 0), ("Vinaròs", 1, 0), ("Burriana", 1, 0)],
    "41": [("Valencia", 12, 0)],
    "44": [("Gandia", 2, 0), ("Torrent", 2, 0), ("Sagunto", 1, 0), ("Xàtiva", 1, 0), ("Paterna", 2, 0), ("Alzira", 1, 0), ("Ontinyent", 1, 0)],
    # País Vasco
    "22": [("Vitoria-Gasteiz", 6, 0), ("Llodio", 1, 0), ("Amurrio", 1, 0)],
    "25": [("Donostia", 5, 0), ("Irun", 2, 0), ("Eibar", 2, 0), ("Arrasate", 1, 0), ("Tolosa", 1, 0), ("Beasain", 1, 0)],
    "2G": [("Bilbao", 8, 0)],
    "23": [("Barakaldo", 3, 0), ("Getxo", 1, 0), ("Durango", 2, 0), ("Basauri", 1, 0), ("Gernika", 1, 0)],
    # Ceuta, Melilla
    "31": [("Ceuta", 4, 0)],
    "32": [("Melilla", 4, 0)],
}
