"""Writes the professional certificates ("certifica", "certificah"), the
specialisation courses ("cursespe"), the family statistics
("fami_estad.txt") and the two statistics documents of pdf/est/."""
import os

from common import DATA, HERE, LANG, write_lines
from familias import FAMILIAS, LETRAS

# Areas of the certificates window: family letters (8 columns) and name.
AREAS_CERT = [
    ("3JMF", "Agraria, mar, medio ambiente y minería"),
    ("26", "Administración y comercio"),
    ("54OQD", "Artes, comunicación, textil y vidrio"),
    ("P7I", "Transporte, construcción y madera"),
    ("EK", "Industria alimentaria y química"),
    ("LNC1", "Salud, servicios a las personas y deporte"),
    ("AH89", "Fabricación, instalaciones y energía"),
    ("G", "Informática y comunicaciones"),
    ("B", "Hostelería y turismo"),
]

# Requirement legend: code letter and text (28 characters at most).
LEYENDA = [
    ("A", "Sin requisitos académicos"),
    ("B", "Título de Graduado en ESO"),
    ("C", "Certificado de nivel 2"),
    ("D", "Cert. nivel 1 misma área"),
    ("E", "Título de Bachiller"),
    ("F", "Certificado de nivel 3"),
    ("G", "Cert. nivel 2 misma área"),
    ("H", "Prueba de acceso a GM"),
    ("I", "Prueba de acceso a GS"),
]
REQ_NIVEL = {1: "A", 2: "BDH", 3: "EGI"}

CURSOS_GS = [
    (16, "Ciberseguridad en Entornos TI", 720),
    (16, "Inteligencia Artificial y Big Data", 600),
    (16, "Videojuegos y Realidad Virtual", 600),
    (10, "Fabricación Aditiva", 500),
    (25, "Seguridad de Vehículos Eléctricos", 500),
    (17, "Mantenimiento Industrial Digital", 600),
    (8, "Implementación de Redes 5G", 500),
    (8, "Internet de las Cosas (IoT)", 500),
    (20, "Cultivos Celulares", 600),
    (13, "Audiodescripción y Subtitulación", 500),
]
CURSOS_GM = [
    (14, "Panadería y Bollería Artesanales", 600),
    (25, "Vehículos Híbridos y Eléctricos", 500),
    (25, "Aeronaves Pilotadas a Distancia", 500),
]
WEB_CURSOS = "https://www.todofp.es"

# Share of FP students by family, percent (illustrative).
PORCENTAJES = [5.10, 12.40, 2.30, 0.60, 0.20, 6.90, 0.80, 6.20, 0.70, 3.10, 4.60,
               3.90, 3.70, 0.90, 0.10, 12.20, 2.40, 0.40, 0.60, 1.80, 15.70, 0.90,
               8.60, 0.50, 5.30, 0.10]


def load_certificados():
    fams = []
    with open(os.path.join(HERE, "certificados.txt"), encoding="utf-8") as f:
        for raw in f:
            raw = raw.rstrip("\n")
            if not raw.strip() or raw.startswith("#"):
                continue
            if raw.startswith("F "):
                fams.append((int(raw[2:]), []))
            elif raw.startswith("C "):
                nivel, horas, nombre, tarea = [p.strip() for p in raw[2:].split("|")]
                fams[-1][1].append((int(nivel), int(horas), nombre, tarea))
            else:
                raise ValueError(raw)
    return fams


def certifica():
    names, datos = [], []
    for letras, nombre in AREAS_CERT:
        names.append((letras + " " * 8)[:8] + nombre)
    for letra, texto in LEYENDA:
        assert len(texto) <= 28
        datos.append(letra + texto)
    for fam, certs in load_certificados():
        assert len(certs) <= 15
        letra = LETRAS[fam - 1]
        names.append(letra + "-" + FAMILIAS[fam - 1])
        datos.append("")
        for nivel, horas, nombre, tarea in certs:
            assert len(nombre) <= 58, nombre
            names.append(letra + " " + nombre)
            desc = tarea + "."   # columns 8..67 are printed: 60 characters
            assert len(desc) <= 60, desc
            datos.append("%-3s%03d %s" % (REQ_NIVEL[nivel], horas, desc))
    assert len(names) - 9 <= 255
    return names, datos


def cursespe():
    def group(cursos):
        out = []
        for fam, nombre, horas in cursos:
            out.append("%02d%s" % (fam, nombre))
            out.append("Curso de %d horas de %s"
                       % (horas, FAMILIAS[fam - 1]))
            out.append(WEB_CURSOS)
        return out
    a, b = group(CURSOS_GS), group(CURSOS_GM)
    return [str(len(a) + 2)] + a + b


def fami_estad():
    assert abs(sum(PORCENTAJES) - 100) < 0.01
    return ["%5.2f %s" % (p, FAMILIAS[i]) for i, p in enumerate(PORCENTAJES)]


def pdf(title, lines):
    """A one-page PDF (Helvetica, WinAnsi) with a title and text lines."""
    def esc(s):
        return s.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
    ops = ["BT", "/F1 16 Tf", "60 780 Td", "(%s) Tj" % esc(title), "/F1 11 Tf", "0 -30 Td"]
    for l in lines:
        ops += ["(%s) Tj" % esc(l), "0 -18 Td"]
    ops.append("ET")
    stream = "\n".join(ops).encode("cp1252")
    objs = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
        b"/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream",
    ]
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offs = []
    for i, o in enumerate(objs, 1):
        offs.append(len(out))
        out += b"%d 0 obj\n" % i + o + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objs) + 1)
    for o in offs:
        out += b"%010d 00000 n \n" % o
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objs) + 1, xref)
    return bytes(out)


def pdfs():
    d = os.path.join(DATA, "pdf", "est")
    os.makedirs(d, exist_ok=True)
    seg = pdf("Seguimiento de titulados de Formación Profesional", [
        "Datos ilustrativos de la muestra del programa.",
        "",
        "Titulados que continúan estudiando al año: 38 %",
        "  - en otro ciclo formativo: 21 %",
        "  - en la universidad: 14 %",
        "  - en cursos de especialización: 3 %",
        "Titulados que trabajan al año: 52 %",
        "Titulados que buscan empleo: 10 %",
        "",
        "Familias con más continuidad de estudios: Sanidad, Informática",
        "y Comunicaciones, Servicios Socioculturales y a la Comunidad.",
    ])
    ins = pdf("Inserción laboral de titulados de Formación Profesional", [
        "Datos ilustrativos de la muestra del programa.",
        "",
        "Tasa de empleo a los cuatro años del título:",
        "  - Grado Superior: 77 %",
        "  - Grado Medio: 69 %",
        "  - FP Básica: 51 %",
        "Contratos relacionados con el título: 64 %",
        "",
        "Familias con mayor inserción: Informática y Comunicaciones,",
        "Electricidad y Electrónica, Instalación y Mantenimiento,",
        "Transporte y Mantenimiento de Vehículos.",
    ])
    with open(os.path.join(d, "SeguimientoTitulados_FP.pdf"), "wb") as f:
        f.write(seg)
    with open(os.path.join(d, "InsercionLaboralTitulados_FP.pdf"), "wb") as f:
        f.write(ins)


def main():
    names, datos = certifica()
    write_lines(os.path.join(LANG, "certifica"), names)
    write_lines(os.path.join(LANG, "certificah"), datos)
    write_lines(os.path.join(LANG, "cursespe"), cursespe())
    write_lines(os.path.join(DATA, "fami_estad.txt"), fami_estad())
    pdfs()


if __name__ == "__main__":
    main()
