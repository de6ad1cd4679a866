// The program on a data folder with one file damaged: missing, empty, cut in
// half, random bytes, rewritten in UTF-8, with a 100,000-character line, or
// with 100,000 lines. Each case starts the whole program on a copy of the
// sample folder (the other files linked, not copied), opens the degrees window
// with a degree's pages, the masters page and the four artistic studies, the
// university statistics' employment page, the main window's courses panel and
// the FP Grado Medio window with a title and its questionnaire, and checks
// that every message names the damaged file (or one whose lines follow it)
// and that the program either goes on or ends with a message that names the
// damaged file, never silently.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/inicio.h"
#include "core/data/tablas.h"
#include "core/services/liberar.h"
#include "core/ui/navegacion.h"
#include "core/ui/principal.h"
#include "platform/application.h"
#include "platform/codec.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/grid.h"
#include "platform/system.h"
#include "university/grados.h"
#include "university/est_grados.h"
#include "university/grados_filas.h"
#include "vocational/medio.h"

namespace {

namespace fs = std::filesystem;

// The settings file, which lives outside the data folder.
constexpr const char* kAjustes = "ajustes";

// Every file the program reads: at start-up, when its windows are created,
// and on the pages opened here. The sound and the PDF documents are handed to
// the desktop, which plays or shows them; the program never reads them.
const char* const kFicheros[] = {
    kAjustes,         "cas/textos",    "cas/informa_l", "cas/materias_l", "chica.bmp",   "parte",
    "heli.bmp",       "mapa",          "mapac",         "mapam",          "suelo",       "marco",
    "marcoar",        "puntos3",       "segdxg1.DXG",   "vector.DXG",     "rotulon.bmp", "portada",
    "cas/materiasp",  "cas/carreran",  "cas/carrenue",  "cas/carreranb",  "cas/otros",   "cas/itinerar",
    "cas/fp",         "cas/reqfp",     "cas/asignafp",  "cas/asignaot",   "cas/activida", "cas/familias",
    "cas/profesio",   "comunida",      "lugar",         "comuint",        "lu1",         "lu2",
    "lu3",            "lu4",           "cuestiocua",    "cuestioint",     "cuestioESO",  "datcarnphp",
    "datgradosphp",   "datfpsphp",     "datluggsphp",   "dobles",         "grados.txt",  "cas/cursespe",
    "cas/certifica", "cas/certificah", "cas/fracortas",  "cas/fralargas",
    "cas/fp2",        "cas/asignagm",  "datfpmphp",     "datluggmphp",  "comarcas",    "comarcasm",
    "cas/cuestion",   "cas/cuesgm",    "cas/cualidad",  "cas/interes",    "cas/fpba",    "cas/asignaba",
    "datlugbasphp",   "fami_estad.txt", "cas/master.txt", "cas/artesplas", "cas/musica", "cas/danza",
    "cas/dramatico",  "pdf/est/insercion", "pdf/est/resins",
};

// The files whose lines follow those of another file: when that one is
// damaged, they no longer fit it and are named as well (half a "carreran"
// leaves "datcarnphp" with blocks for degrees that are not there).
const std::map<std::string, std::vector<std::string>> kSiguen = {
    {"cas/carreran", {"datcarnphp"}},
    {"lu1", {"datluggsphp", "datluggmphp", "datlugbasphp"}},
    {"lu2", {"datluggsphp", "datluggmphp", "datlugbasphp"}},
    {"lu3", {"datluggsphp", "datluggmphp", "datlugbasphp"}},
    {"lu4", {"datluggsphp", "datluggmphp", "datlugbasphp"}},
};

// True when the text names the file at `ruta`, not a longer name that starts
// the same ("comarcas" is not "comarcasm").
bool Nombra(const std::string& texto, const std::string& ruta) {
  for (std::size_t p = texto.find(ruta); p != std::string::npos; p = texto.find(ruta, p + 1)) {
    const std::size_t fin = p + ruta.size();
    if (fin == texto.size() || !(std::isalnum(static_cast<unsigned char>(texto[fin])) || texto[fin] == '_'))
      return true;
  }
  return false;
}

enum class Dano { Falta, Vacio, Cortado, Azar, Utf8, LineaLarga, CienMilLineas };

const char* NombreDano(Dano d) {
  switch (d) {
    case Dano::Falta: return "falta";
    case Dano::Vacio: return "vacio";
    case Dano::Cortado: return "cortado";
    case Dano::Azar: return "azar";
    case Dano::Utf8: return "utf8";
    case Dano::LineaLarga: return "linea_larga";
    case Dano::CienMilLineas: return "cien_mil_lineas";
  }
  return "";
}

struct Caso {
  std::string fichero;
  Dano dano;
};

// The language texts left short of lines: with blank doors and buttons the
// pupil could not find the way, so the start ends with the message that the
// file is missing.
bool TerminaElArranque(const Caso& c) {
  return c.fichero == "cas/textos" &&
         (c.dano == Dano::Falta || c.dano == Dano::Vacio || c.dano == Dano::Cortado || c.dano == Dano::Azar);
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.fichero << " " << NombreDano(c.dano); }

std::string NombreCaso(const testing::TestParamInfo<Caso>& info) {
  std::string n = info.param.fichero + "_" + NombreDano(info.param.dano);
  std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return n;
}

std::vector<Caso> Casos() {
  std::vector<Caso> v;
  for (const char* f : kFicheros) {
    for (Dano d : {Dano::Falta, Dano::Vacio, Dano::Cortado, Dano::Azar, Dano::Utf8, Dano::LineaLarga,
                   Dano::CienMilLineas}) {
      v.push_back({f, d});
    }
  }
  return v;
}

// The damaged bytes of a file.
std::string Danado(const std::string& bytes, Dano d) {
  switch (d) {
    case Dano::Falta:
    case Dano::Vacio:
      return {};
    case Dano::Cortado:
      return bytes.substr(0, bytes.size() / 2);
    case Dano::Azar: {
      std::mt19937 azar(20222023);
      std::string r(std::max<std::size_t>(bytes.size(), 64), '\0');
      for (char& c : r) c = static_cast<char>(azar() & 0xFF);
      return r;
    }
    case Dano::Utf8:
      return platform::cp1252::ToUtf8(bytes);
    case Dano::LineaLarga: {
      // The first line grows to 100,000 characters; the others stay.
      const std::size_t fin = std::min(bytes.find('\n'), bytes.size());
      std::string primera = bytes.substr(0, fin);
      if (!primera.empty() && primera.back() == '\r') primera.pop_back();
      primera.resize(100000, 'x');
      return primera + "\r\n" + (fin < bytes.size() ? bytes.substr(fin + 1) : std::string());
    }
    case Dano::CienMilLineas: {
      // The file's own lines over and over, up to 100,000 (a picture's
      // "lines" are cut short, or the file would take gigabytes).
      std::vector<std::string> lineas;
      std::size_t p = 0;
      while (p < bytes.size()) {
        const std::size_t q = std::min(bytes.find('\n', p), bytes.size());
        lineas.push_back(bytes.substr(p, std::min<std::size_t>(q - p, 200)));
        p = q + 1;
      }
      if (lineas.empty()) lineas.push_back("1");
      std::string r;
      for (int i = 0; i < 100000; ++i) r += lineas[std::size_t(i) % lineas.size()] + "\n";
      return r;
    }
  }
  return bytes;
}

std::string Leer(const std::string& path) {
  std::vector<unsigned char> b = platform::ReadBlock(path, fs::file_size(path));
  return std::string(b.begin(), b.end());
}

class CarpetaDanada : public testing::TestWithParam<Caso> {
 protected:
  void SetUp() override {
    enlace::ResetAll();
    enlace::ResetLiberacion();
    platform::Application::ResetForTests();
    auto reloj = std::make_unique<platform::FakeClock>();
    reloj->Step = 1000;  // the three one-second pauses pass at once
    previousClock = platform::SetClockService(std::move(reloj));
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 720;
    previousScreen = platform::SetScreenService(std::move(s));

    exe = dir.path().toStdString() + "/";
    data = exe + "rumbora22_23/";
    ajustes = exe + "rumbora.ini";
    const fs::path muestra = RUMBORA_SAMPLE_DATA_DIR;
    fs::create_directories(data);
    for (const auto& e : fs::recursive_directory_iterator(muestra)) {
      const fs::path destino = fs::path(data) / fs::relative(e.path(), muestra);
      if (e.is_directory()) {
        fs::create_directories(destino);
      } else if (fs::relative(e.path(), muestra).generic_string() != GetParam().fichero) {
        fs::create_symlink(e.path(), destino);
      }
    }
  }
  void TearDown() override {
    inicio::DestruirVentanas();
    platform::SetClockService(std::move(previousClock));
    platform::SetScreenService(std::move(previousScreen));
    platform::Application::ResetForTests();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    enlace::ResetLiberacion();
    enlace::ResetAll();
  }

  // The path that a message about the damaged file holds.
  std::string Ruta() const {
    return GetParam().fichero == kAjustes ? ajustes : "rumbora22_23/" + GetParam().fichero;
  }

  void Danar() {
    const Caso& c = GetParam();
    std::string original;
    std::string destino;
    if (c.fichero == kAjustes) {
      original = "[General]\r\nidioma=0\r\nanimacion=false\r\ncentro=IES de prueba\r\n";
      destino = ajustes;
    } else {
      original = Leer(RUMBORA_SAMPLE_DATA_DIR "/" + c.fichero);
      destino = data + c.fichero;
    }
    if (c.dano != Dano::Falta) platform::WriteFileBytes(destino, Danado(original, c.dano));
  }

  // Every message so far names the damaged file, or one whose lines follow
  // it (kSiguen); never an intact file that has nothing to do with it.
  void MensajesNombranElFichero(const char* momento) {
    const auto siguen = kSiguen.find(GetParam().fichero);
    for (const platform::MessageRequest& m : dialogs->Messages) {
      bool nombra = Nombra(m.Text, Ruta());
      if (siguen != kSiguen.end()) {
        for (const std::string& f : siguen->second) nombra = nombra || Nombra(m.Text, "rumbora22_23/" + f);
      }
      EXPECT_TRUE(nombra) << momento << ": " << m.Text;
    }
  }
  bool NombraElDanado() {
    return std::any_of(dialogs->Messages.begin(), dialogs->Messages.end(),
                       [&](const platform::MessageRequest& m) { return Nombra(m.Text, Ruta()); });
  }

  // The degrees window: the first degree of the first branch, its
  // universities, its page and its requirements, the masters page, the four
  // artistic studies and the statistics' employment page; then the courses
  // panel.
  void AbrirPaginas() {
    using platform::Application;
    Form1->Show();
    Form1->BotMenuGrados->Click();
    Application::Guard([] {
      Form1->Listramas->SetItemIndex(0);
      Form1->ListramasClick(Form1->Listramas);
    });
    platform::StringGrid* g = Form1->listgrados;
    for (int r = 0; r < std::min(g->RowCount(), 6); ++r) {
      Application::Guard([&] {
        const platform::TRect c = g->CellRect(0, r);
        g->OnMouseUp(g, platform::TMouseButton::mbLeft, 0, c.Left + 30, c.Top + 4);
      });
      if (Form1->GradoSel > 0) break;
    }
    Form1->BotSal->Click();
    Form1->BotReq->Click();
    Form1->BotUni->Click();
    Form1->BotMaster->Click();
    for (platform::Button* b : {Form1->BotArtesPlas, Form1->BotMusica, Form1->BotDanza, Form1->BotDramatico})
      b->Click();
    Form1->ButEstadisticas->Click();
    if (FormEstGra) {
      FormEstGra->ButtonTrabajo->Click();
      FormEstGra->ButtonRetroEsta->Click();
    }
    Form1->Hide();
    Application::Guard([] { form0->LabelCurEspClick(form0); });
    AbrirMedio();
  }

  // The FP Grado Medio window: the first title of the first family, its
  // pages and its report (the print dialog cancelled); then the interests
  // questionnaire from its headings to the titles found.
  static void AbrirMedio() {
    using platform::Application;
    if (!Form3) return;
    Application::Guard([] {
      enlace::DesdeCuestionarioGM = false;
      navegacion::Abrir(navegacion::Destino::Medio, {}, nullptr);
      Form3->botTit2->Click();
      for (int fila : {0, 1}) {
        if (Form3->ListPreFam->Items.Count() <= fila) return;
        const platform::TRect r = Form3->ListPreFam->ItemRect(fila);
        Form3->ListPreFam->OnMouseDown(Form3->ListPreFam, platform::TMouseButton::mbLeft, 0, r.Left + 30, r.Top + 4);
      }
      if (Form3->ListTit->Items.Count() == 0) return;
      Form3->ListTit->SetItemIndex(0);
      Form3->ListTitClick(Form3->ListTit);
      Form3->BotRequisitos->Click();
      Form3->BotPuesto->Click();
      Form3->botAsig->Click();
      Form3->BotImprimir->Click();
    });
    Application::Guard([] {
      Form3->Hide();
      enlace::DesdeCuestionarioGM = true;
      navegacion::Abrir(navegacion::Destino::Medio, {}, nullptr);
      Form3->ListGM->SetSelected(0, true);
      Form3->BitFleGMde->Click();
      if (Form3->ListGM2->Items.Count() > 0) Form3->ListGM2->SetSelected(0, true);
      Form3->BitFleGMde->Click();
      Form3->BotSalirCues->Click();
    });
    Form3->Hide();
  }

  QTemporaryDir dir;
  std::string exe, data, ajustes;
  platform::ScopedScriptedDialogs dialogs;
  std::unique_ptr<platform::ClockService> previousClock;
  std::unique_ptr<platform::ScreenService> previousScreen;
};

TEST_P(CarpetaDanada, GoesOnOrEndsWithAMessageThatNamesTheFile) {
  Danar();
  inicio::Opciones o;
  o.datos.exeDir = exe;
  o.datos.settingsPath = ajustes;
  o.datos.argumentos = {"N"};
  o.carpetaInstancia = exe;
  o.bucle = false;
  inicio::Ejecutar(o);

  const std::string fin = inicio::Registro().empty() ? "" : inicio::Registro().back();
  MensajesNombranElFichero("start");
  if (TerminaElArranque(GetParam())) {
    EXPECT_EQ(fin, "fin: faltan ficheros");
  }
  if (fin == "fin: faltan ficheros") {
    EXPECT_TRUE(NombraElDanado()) << "the start ended without a message that names the file";
    return;
  }
  ASSERT_EQ(fin, "fin: sin bucle");
  ASSERT_NE(Form1, nullptr);
  AbrirPaginas();
  MensajesNombranElFichero("pages");
}

INSTANTIATE_TEST_SUITE_P(Danos, CarpetaDanada, testing::ValuesIn(Casos()), NombreCaso);

}  // namespace
