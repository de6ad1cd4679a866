/*
 * Loads the two certificate files into shared tables. In each file the first nine lines fill
 * either the areas or the legend, and every later line takes the next entry of CertificadosNames
 * or CertificadosDatos, so both tables stay in the same order. TextoLeyenda and
 * RequisitosCertificado then read the stored legend by its code letter.
 */
#include "core/data/certificados.h"

#include "core/data/lectores.h"
#include "core/data/lectura.h"
#include "platform/reset.h"

namespace enlace {

std::array<Str30, kLeyendaCertificados + 1> RequisitosLeyenda;

namespace {

void ResetCertificados() { RequisitosLeyenda = {}; }

// Registers the clearing with the data reset layer during static initialization, so a data reset
// also empties the legend.
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Data, &ResetCertificados);

}  // namespace

void LoadCertificaFile(const std::string& path, AreasCertificados& areas, int width) {
  auto f = AbrirLista(path);
  if (!f) return;
  CertificadosNames[0] = path;
  // Names and data lines go in pairs, so the names have the data's room.
  LecturaAcotada lectura(*f, kMaxCertificados, "mas certificados que la tabla");
  std::string line;
  while (lectura.Leer(line)) {
    if (lectura.Linea() <= kAreasCertificados) {
      const std::string l = PadLine(line, 68);
      // The line is padded to 68 characters first, so both cuts exist even on a short line:
      // offsets 0..7 are columns 1..8 (the letters) and offsets 8..67 are columns 9..68 (the
      // name).
      areas[static_cast<std::size_t>(lectura.Linea())] = {l.substr(0, 8), l.substr(8, 60)};
      continue;
    }
    const int k = lectura.Entrada();
    // A zero entry means the table has no room left, so reading stops and the count keeps the
    // entries already stored.
    if (k == 0) break;
    CertificadosNames[static_cast<std::size_t>(k)] = PadLine(line, width);
  }
  CertificadosCount = lectura.Entradas();
}

void LoadCertificahFile(const std::string& path, int& count) {
  auto f = AbrirLista(path);
  if (!f) return;
  CertificadosDatos[0] = path;
  LecturaAcotada lectura(*f, kMaxCertificados, "mas lineas que la tabla");
  std::string line;
  while (lectura.Leer(line)) {
    if (lectura.Linea() <= kLeyendaCertificados) {
      // The legend lines go to entries 1..9 by their line number and take no table entry.
      RequisitosLeyenda[static_cast<std::size_t>(lectura.Linea())] = line;
      continue;
    }
    const int k = lectura.Entrada();
    if (k == 0) break;
    CertificadosDatos[static_cast<std::size_t>(k)] = line;
  }
  count = lectura.Entradas();
}

AreasCertificados PreparaCertificados(const std::string& carpeta) {
  AreasCertificados areas;
  LoadCertificaFile(carpeta + "certifica", areas, AnchoTitulo);
  int datos = 0;
  LoadCertificahFile(carpeta + "certificah", datos);
  return areas;
}

std::string TextoLeyenda(int i) {
  if (i < 1 || i > kLeyendaCertificados) return {};
  // Copying 28 characters from position 2 drops the code letter in column 1 and gives columns
  // 2..29.
  return platform::Copy(RequisitosLeyenda[static_cast<std::size_t>(i)].str(), 2, kAnchoLeyenda);
}

std::vector<std::string> RequisitosCertificado(std::string_view datos) {
  std::vector<std::string> textos;
  for (std::size_t j = 0; j < 3 && j < datos.size(); ++j) {
    const char letra = datos[j];
    if (letra == ' ') continue;
    // Every entry with the column's letter adds its text, so two entries sharing a letter give two
    // texts. An empty entry is skipped.
    for (int i = 1; i <= kLeyendaCertificados; ++i) {
      const std::string& entrada = RequisitosLeyenda[static_cast<std::size_t>(i)].str();
      if (!entrada.empty() && entrada[0] == letra) textos.push_back(TextoLeyenda(i));
    }
  }
  return textos;
}

}  // namespace enlace
