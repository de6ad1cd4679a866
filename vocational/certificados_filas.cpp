#include "vocational/certificados_filas.h"

#include <algorithm>

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/text.h"
#include "vocational/fp_centros.h"

namespace certificados {

using namespace enlace;

namespace {

const std::string& Linea(int k) { return CertificadosNames[static_cast<std::size_t>(k)].str(); }

// The clamp keeps a count above the table's room from indexing past it, and a negative count gives
// no lines.
int Lineas() { return std::clamp(CertificadosCount, 0, kMaxCertificados); }

bool EsCabecera(const std::string& l) { return l.size() >= 2 && l[1] == '-'; }

std::string Texto(const std::string& l) { return TrimRightSpaces(platform::Copy(l, 2, 60)); }

}  // namespace

std::vector<Fila> Familias(const std::string& letras) {
  std::vector<Fila> filas;
  for (int k = 1; k <= Lineas(); ++k) {
    const std::string& l = Linea(k);
    // A header with a blank letter belongs to no area, and only the first 8 characters of letras
    // are searched.
    if (!EsCabecera(l) || l[0] == ' ') continue;
    // A letter listed twice still gives the family once.
    if (letras.substr(0, 8).find(l[0]) != std::string::npos) filas.push_back({Texto(l), k});
  }
  return filas;
}

std::vector<Fila> CertificadosFamilia(int cabecera) {
  std::vector<Fila> filas;
  if (cabecera < 1 || cabecera > Lineas() || Linea(cabecera).empty()) return filas;
  const char letra = Linea(cabecera)[0];
  for (int k = 1; k <= Lineas(); ++k) {
    const std::string& l = Linea(k);
    if (!l.empty() && l[0] == letra && !EsCabecera(l)) filas.push_back({Texto(l), k});
  }
  return filas;
}

Detalle DetalleCertificado(int linea) {
  Detalle d;
  if (linea < 1 || linea > Lineas()) return d;
  const std::string& datos = CertificadosDatos[static_cast<std::size_t>(linea)].str();
  d.titulo = platform::Copy(Linea(linea), 2, 60);
  d.requisitos = RequisitosCertificado(datos);
  d.horas = platform::Columns(datos, 4, 6);
  d.descripcion = platform::Columns(datos, 8, 97);
  return d;
}

std::string RequisitoImpreso(char letra) {
  if (letra == ' ') return {};
  std::string texto;
  for (int i = 1; i <= kLeyendaCertificados; ++i) {
    const std::string& e = RequisitosLeyenda[static_cast<std::size_t>(i)].str();
    // Later matches overwrite earlier ones, so the last legend entry with the letter wins.
    if (!e.empty() && e[0] == letra) texto = platform::Copy(e, 2, 25);
  }
  return texto;
}

void ListadoFamilia(int cabecera, const std::vector<Fila>& certificados) {
  // ListaCount restarts at 0, so each listing replaces the previous one instead of appending to
  // it.
  ListaCount = 0;
  fp::BufferImp b(ImpBuffer, ListaCount, DataDir + LangSuffix + "certifica");
  std::vector<int> negritas;
  PonTituloImp(ImpBuffer, UI[580].str());
  b.Anade(UI[583] + ":");
  b.Anade(cabecera >= 1 && cabecera <= Lineas() ? Texto(Linea(cabecera)) : std::string());
  // b.count() right after a line is added is that line's number, kept so ImpNegritas can mark the
  // family name and each certificate title bold.
  negritas.push_back(b.count());
  b.Anade("");
  for (const Fila& f : certificados) {
    const std::string& datos = CertificadosDatos[static_cast<std::size_t>(std::clamp(f.linea, 0, kMaxCertificados))].str();
    // When the buffer is full, the title is not added and the listing stops.
    if (!b.Anade(Texto(Linea(f.linea)))) break;
    negritas.push_back(b.count());
    b.Anade(platform::Columns(datos, 8, 67));
    b.Anade(UI[581].str());
    for (std::size_t j = 0; j < 3 && j < datos.size(); ++j) {
      const std::string r = RequisitoImpreso(datos[j]);
      if (!r.empty()) b.Anade(std::string(7, ' ') + r);
    }
    b.Anade(UI[582] + ": " + platform::Columns(datos, 4, 6));
    if (!b.Anade("")) break;
  }
  const int n = std::min(static_cast<int>(negritas.size()), kMaxNegritas);
  ImpNegritas[0] = n;
  for (int i = 1; i <= n; ++i) ImpNegritas[static_cast<std::size_t>(i)] = negritas[static_cast<std::size_t>(i - 1)];
}

int InicioTitular(int ancho) {
  // With ancho 200, (200-1-30)/4 is 42, so the start is 30+4*42 = 198. A bar narrower than 31
  // pixels gives 30, the end place itself.
  return kIzquierdaTitular + kPasoTitular * std::max(0, (ancho - 1 - kIzquierdaTitular) / kPasoTitular);
}

PasoTitulares MueveTitulares(const Titulares& t) {
  PasoTitulares p;
  p.parar = true;
  for (std::size_t i = 0; i < t.left.size(); ++i) {
    p.left[i] = t.left[i];
    if (t.visible[i] && p.left[i] > kIzquierdaTitular)
      p.left[i] = std::max(kIzquierdaTitular, p.left[i] - kPasoTitular);
    // A heading whose bar is off screen keeps its place, and while it stands right of 30 the slide
    // goes on.
    p.parar = p.parar && p.left[i] <= kIzquierdaTitular;
  }
  return p;
}

std::string DireccionEmpleo(const std::string& ajuste) {
  const std::string a = platform::Trim(ajuste);
  if (a.rfind("http://", 0) == 0 || a.rfind("https://", 0) == 0) return a;
  return "https://" + a;
}

}  // namespace certificados
