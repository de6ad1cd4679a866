// The program's start-up on a copy of the sample data, with the platform's
// test doubles: one copy only, the fixed creation order behind the splash,
// the end after a missing list, and the start going on after a bad table.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/inicio.h"
#include "carpeta_programa.h"
#include "core/data/tablas.h"
#include "core/ui/animacion.h"
#include "core/ui/bienvenidaU.h"
#include "core/data/mensajes.h"
#include "core/ui/principal.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/imagelist.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "questionnaires/formconsejo.h"
#include "support/clean_state.h"
#include "support/screenshot.h"
#include "university/grados.h"
#include "vocational/superior.h"

namespace {

using Lista = std::vector<std::string>;

// The windows created, in order, from the start-up's record.
Lista Creadas() {
  Lista v;
  for (const std::string& paso : inicio::Registro())
    if (paso.rfind("crear ", 0) == 0) v.push_back(paso.substr(6));
  return v;
}

const Lista kSecciones = {"Form6",   "Estadisticas", "FormEstGra", "Form7", "Form1",     "Form8",
                          "FormCon", "Form2",        "Form5",      "Form3", "Form4",     "FIniPro",
                          "Certifica", "profe",      "FormCat",    "Flomce"};

class InicioTest : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    platform::Application::ResetForTests();
    auto reloj = std::make_unique<platform::FakeClock>();
    reloj->Step = 1000;  // the three one-second pauses pass at once
    previousClock = platform::SetClockService(std::move(reloj));
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 720;
    previousScreen = platform::SetScreenService(std::move(s));
    platform::ForceDirectXVersion(7);
    opciones.datos.exeDir = carpeta.exe();
    opciones.datos.settingsPath = carpeta.settings();
    opciones.carpetaInstancia = carpeta.exe();
    opciones.bucle = false;
  }
  void TearDown() override {
    inicio::DestruirVentanas();
    platform::ForceDirectXVersion(-1);
    platform::SetClockService(std::move(previousClock));
    platform::SetScreenService(std::move(previousScreen));
    // A terminated run leaves Qt's loops stopped: the next test starts them again.
    platform::Application::ResetForTests();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    CleanStateTest::TearDown();
  }
  // The next start runs the program in `copia`, a copy of its own that a
  // table's row may damage, without the world.
  void ArrancarEn(const programa_test::CarpetaPrograma& copia) {
    opciones.datos.exeDir = copia.exe();
    opciones.datos.settingsPath = copia.settings();
    opciones.carpetaInstancia = copia.exe();
    opciones.datos.argumentos = {"N"};
  }
  bool Mensaje(const std::string& parte) {
    return std::any_of(dialogs->Messages.begin(), dialogs->Messages.end(),
                       [&](const platform::MessageRequest& m) { return m.Text.find(parte) != std::string::npos; });
  }

  programa_test::CarpetaPrograma carpeta;
  inicio::Opciones opciones;
  platform::ScopedScriptedDialogs dialogs;
  std::unique_ptr<platform::ClockService> previousClock;
  std::unique_ptr<platform::ScreenService> previousScreen;
};

TEST_F(InicioTest, WithoutTheWorldEveryWindowInItsOrderAndTheMenuIsMain) {
  opciones.datos.argumentos = {"N"};
  EXPECT_EQ(inicio::Ejecutar(opciones), 0);
  Lista esperadas = {"form0"};
  esperadas.insert(esperadas.end(), kSecciones.begin(), kSecciones.end());
  EXPECT_EQ(Creadas(), esperadas);
  EXPECT_EQ(form9, nullptr);
  EXPECT_EQ(platform::Application::MainForm(), form0);
  EXPECT_EQ(inicio::Registro().back(), "fin: sin bucle");
  // The catalogue is loaded for every later window.
  EXPECT_EQ(enlace::AreaCount, 12);
  EXPECT_EQ(enlace::FamiliasCount, 26);
  EXPECT_GT(enlace::GradosCount, 0);
  testsupport::SaveScreenshot(Bienvenida->Handle(), "splash");
}

TEST_F(InicioTest, WithTheWorldItComesFirstAndIsMain) {
  opciones.datos.argumentos = {"S"};
  inicio::Ejecutar(opciones);
  ASSERT_TRUE(enlace::AnimacionActiva);
  Lista esperadas = {"form9", "form0"};
  esperadas.insert(esperadas.end(), kSecciones.begin(), kSecciones.end());
  EXPECT_EQ(Creadas(), esperadas);
  EXPECT_EQ(platform::Application::MainForm(), form9);
  ASSERT_NE(form0, nullptr);
  EXPECT_FALSE(form0->Visible());
  // The world on show ends the splash and starts its frames.
  ASSERT_TRUE(Bienvenida->Visible());
  form9->Show();
  EXPECT_EQ(Bienvenida, nullptr);  // gone with its cover
  EXPECT_EQ(enlace::BmpPortada->Width(), 0);
  EXPECT_TRUE(form9->Visible());
  EXPECT_TRUE(form9->DXDraw->CanDraw());
  EXPECT_TRUE(form9->DXTimer->Enabled());
  EXPECT_FALSE(form0->Visible());
  EXPECT_TRUE(enlace::AnimacionActiva);
}

TEST_F(InicioTest, ProgressNeverGoesBackAndPausesWhereThePlanSays) {
  opciones.datos.argumentos = {"N"};
  inicio::Ejecutar(opciones);
  Lista pasos;
  int ultimo = 5;  // the splash's layout value
  for (const std::string& p : inicio::Registro()) {
    if (p.rfind("progreso ", 0) == 0) {
      const int v = std::stoi(p.substr(9));
      EXPECT_GE(v, ultimo);
      ultimo = v;
      pasos.push_back(p);
    } else if (p == "pausa") {
      pasos.push_back(p);
    }
  }
  EXPECT_EQ(pasos, (Lista{"progreso 10", "pausa", "progreso 20", "progreso 30", "progreso 40", "progreso 50",
                          "progreso 60", "progreso 70", "progreso 80", "pausa", "progreso 90", "progreso 100",
                          "pausa"}));
  ASSERT_NE(Bienvenida, nullptr);
  EXPECT_EQ(Bienvenida->ProgressBar1->Position(), 100);
  EXPECT_NE(platform::Application::MainForm(), Bienvenida);
}

TEST_F(InicioTest, NoTimerRunsBeforeTheLoopSoTheWalkStartsOnTheMainWindow) {
  // Pauses long enough on the real clock for the 200 ms walk to have moved if
  // any timer ran during the start-up.
  platform::SetClockService(nullptr);
  opciones.pausaMs = 250;
  opciones.datos.argumentos = {"N"};
  inicio::Ejecutar(opciones);
  ASSERT_NE(form0, nullptr);
  EXPECT_EQ(form0->anda->Left(), 100);
  EXPECT_TRUE(form0->piloto->Enabled());
  EXPECT_FALSE(form0->TimerTexto->Enabled());
  EXPECT_FALSE(form0->Bocadillo1->Visible());
  // The first pass of the loop takes the first step.
  QCoreApplication::processEvents();
  EXPECT_EQ(form0->anda->Left(), 108);
}

// Qt's own texts, the platform's notices, the printing's and files' messages
// and the message boxes' buttons follow the language of the run. Qt has no Galician or Basque catalogue:
// those runs get the Spanish one, and the buttons have the program's words
// in every language.
TEST_F(InicioTest, QtsOwnTextsFollowTheLanguageOfTheRun) {
  struct Caso {
    const char* idioma;  // the command line's second argument
    const char* cancelar;
    const char* sinVisor;
    const char* noAbre;
    std::vector<std::string> botones;  // yes, no, ok (Windows-1252)
    const char* sinImpresora;
    const char* impresoEn;  // followed by the file
    const char* noEscribe;  // followed by the file
    const char* noImprime;
    const char* noAbreFichero;  // followed by the file
  };
  const Caso casos[] = {
      {"0", "Cancelar", "Para abrir los PDF necesitas un lector de PDF.", "No se puede abrir", {"S\xED", "No", "Aceptar"},
       "No hay ninguna impresora instalada.", "Este listado se ha impreso en el fichero ",
       "No se puede escribir el fichero ", "No se puede imprimir en la impresora elegida",
       "No se puede abrir el fichero "},
      {"1", "Cancel\u00b7la", "Per obrir els PDF necessites un lector de PDF.", "No es pot obrir", {"S\xED", "No", "D'acord"},
       "No hi ha cap impressora instal\xB7lada.", "Aquest llistat s'ha impr\xE8s al fitxer ",
       "No es pot escriure el fitxer ", "No es pot imprimir a la impressora triada", "No es pot obrir el fitxer "},
      {"2", "Cancelar", "Para abrir os PDF precisas un lector de PDF.", "Non se pode abrir", {"Si", "Non", "Aceptar"},
       "Non hai ningunha impresora instalada.", "Esta listaxe imprimiuse no ficheiro ",
       "Non se pode escribir o ficheiro ", "Non se pode imprimir na impresora escollida",
       "Non se pode abrir o ficheiro "},
      {"3", "Cancelar", "PDFak irekitzeko PDF irakurgailu bat behar duzu.", "Ezin da ireki", {"Bai", "Ez", "Ados"},
       "Ez dago inprimagailurik instalatuta.", "Zerrenda hau fitxategi honetan inprimatu da: ",
       "Ezin da fitxategi hau idatzi: ", "Ezin da aukeratutako inprimagailuan inprimatu",
       "Ezin da fitxategi hau ireki: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    TearDown();
    SetUp();
    opciones.datos.argumentos = {"N", c.idioma};
    inicio::Ejecutar(opciones);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancelar);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&S\u00ed");
    EXPECT_EQ(platform::OpenFailureMessage("file:///datos/pdf/Becas.pdf"),
              std::string(c.sinVisor) + "\n/datos/pdf/Becas.pdf");
    EXPECT_EQ(platform::OpenFailureMessage("https://www.sepe.es/certificados"),
              std::string(c.noAbre) + " https://www.sepe.es/certificados");
    EXPECT_EQ(platform::RefusedMessage("ftp://example.org/x"), std::string(c.noAbre) + " ftp://example.org/x");
    const platform::MessageButtonTexts& b = platform::MessageButtonTextsInUse();
    EXPECT_EQ((std::vector<std::string>{b.yes, b.no, b.ok}), c.botones);
    EXPECT_EQ(platform::NoPrinterMessage(), c.sinImpresora);
    EXPECT_EQ(platform::PrintedToFileMessage("/tmp/informe-2.pdf"), std::string(c.impresoEn) + "/tmp/informe-2.pdf");
    EXPECT_EQ(platform::CannotWriteMessage("/tmp/Informe.TXT", "Disco lleno"),
              std::string(c.noEscribe) + "/tmp/Informe.TXT (Disco lleno)");
    EXPECT_EQ(platform::CannotPrintMessage(), c.noImprime);
    EXPECT_EQ(platform::CannotOpenMessage("/datos/rotulon.bmp", 0), std::string(c.noAbreFichero) + "/datos/rotulon.bmp");
  }
}

TEST_F(InicioTest, ASecondCopyOnlySaysSoAndCreatesNoWindow) {
  platform::SingleInstance primera(inicio::kNombreInstancia, carpeta.exe());
  ASSERT_TRUE(primera.TryAcquire());
  EXPECT_EQ(inicio::Ejecutar(opciones), 0);
  ASSERT_EQ(dialogs->Messages.size(), 1u);
  EXPECT_EQ(dialogs->Messages[0].Text,
            "\xA1\xA1 El Rumbora ya est\xE1 funcionando !!\r Mira en la barra de tareas...");
  EXPECT_EQ(dialogs->Messages[0].Buttons, platform::TMsgButtons::mbOk);
  EXPECT_TRUE(Creadas().empty());
  EXPECT_EQ(Bienvenida, nullptr);
  EXPECT_EQ(platform::Application::MainForm(), nullptr);
  // The first copy is not disturbed.
  EXPECT_TRUE(primera.Acquired());
}

TEST_F(InicioTest, AMissingLanguageListEndsAfterItsGroupWithoutAnEntryScreen) {
  opciones.datos.argumentos = {"N"};
  carpeta.Quitar("cas/carreran");
  EXPECT_EQ(inicio::Ejecutar(opciones), 1);
  EXPECT_TRUE(Mensaje("Faltan ficheros (" + carpeta.data() + "cas/carreran). Vuelva a instalar el programa"));
  const Lista creadas = Creadas();
  ASSERT_FALSE(creadas.empty());
  EXPECT_EQ(creadas.back(), "Form8");
  EXPECT_EQ(inicio::Registro().back(), "fin: faltan ficheros");
  ASSERT_NE(form0, nullptr);
  EXPECT_FALSE(form0->Visible());
  EXPECT_EQ(FormCon, nullptr);
}

TEST_F(InicioTest, AMissingFileEndsTheStartAtTheCheckAfterItsGroup) {
  struct Caso {
    const char* fichero;
    const char* ultima;  // the last window created
  };
  // The main menu window's title picture ends the start after the first group;
  // "dobles", read by the degrees window, after the second.
  const Caso casos[] = {{"rotulon.bmp", "Form7"}, {"dobles", "Form8"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    TearDown();
    SetUp();
    programa_test::CarpetaPrograma copia;
    ArrancarEn(copia);
    copia.Quitar(c.fichero);
    EXPECT_EQ(inicio::Ejecutar(opciones), 1);
    ASSERT_FALSE(Creadas().empty());
    EXPECT_EQ(Creadas().back(), c.ultima);
    EXPECT_EQ(inicio::Registro().back(), "fin: faltan ficheros");
    ASSERT_NE(form0, nullptr);
    EXPECT_FALSE(form0->Visible());
  }
}

// The main window's sign there but damaged is said not to open, in the
// run's language and with no reason taken from an earlier call; the window
// goes on without it.
TEST_F(InicioTest, ADamagedSignIsSaidNotToOpenAndTheStartGoesOn) {
  const std::string rotulon = carpeta.data() + "rotulon.bmp";
  std::string entero;
  {
    std::ifstream in(rotulon, std::ios::binary);
    entero.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(entero.size(), 1000u);
  std::string azar(entero.size(), '\0');
  std::mt19937 generador(2023);
  for (char& b : azar) b = static_cast<char>(generador());
  const struct {
    const char* dano;
    std::string bytes;
  } casos[] = {{"cut in half", entero.substr(0, entero.size() / 2)}, {"random bytes", azar}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dano);
    TearDown();
    SetUp();
    std::ofstream(rotulon, std::ios::binary | std::ios::trunc) << c.bytes;
    opciones.datos.argumentos = {"N", "2"};
    const std::size_t antes = dialogs->Messages.size();
    EXPECT_EQ(inicio::Ejecutar(opciones), 0);
    std::vector<std::string> sobreElRotulo;
    for (std::size_t i = antes; i < dialogs->Messages.size(); ++i)
      if (dialogs->Messages[i].Text.find("rotulon") != std::string::npos) sobreElRotulo.push_back(dialogs->Messages[i].Text);
    EXPECT_EQ(sobreElRotulo, std::vector<std::string>{"Non se pode abrir o ficheiro " + rotulon});
    EXPECT_FALSE(enlace::FaltanFicheros);
    EXPECT_EQ(Creadas().back(), "Flomce");
  }
}

TEST_F(InicioTest, AMissingSemicolonTableShowsTheErrorAndTheStartGoesOn) {
  opciones.datos.argumentos = {"N"};
  carpeta.Quitar("datcarnphp");
  inicio::Ejecutar(opciones);
  EXPECT_TRUE(std::any_of(dialogs->Messages.begin(), dialogs->Messages.end(), [](const platform::MessageRequest& m) {
    return m.Icon == platform::TMsgIcon::Error && m.Text.find("datcarnphp") != std::string::npos;
  }));
  EXPECT_FALSE(enlace::FaltanFicheros);
  EXPECT_EQ(Creadas().back(), "Flomce");
  EXPECT_EQ(inicio::Registro().back(), "fin: sin bucle");
  // The rest of the degrees window's load was skipped.
  EXPECT_EQ(enlace::DoblesCount, 0);
}

// A degree or centre list with lines its tables do not have is named with
// the line where it parts from them, never the undamaged tables whose lines
// follow its lines ("datcarnphp" holds three blocks of a line per degree, the
// offer files a line per centre of the four lists).
TEST_F(InicioTest, ADamagedListIsNamedNotTheTablesKeyedByItsLines) {
  const auto lineas = [](const std::string& path) {
    std::vector<std::string> v;
    std::ifstream in(path, std::ios::binary);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  };
  // Its own lines over and over, past the 1100 entries of any list.
  const auto repetida = [&lineas](const std::string& path) {
    const std::vector<std::string> v = lineas(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 2000; ++i) out << v[std::size_t(i) % v.size()] << "\n";
  };
  const auto cortada = [&lineas](const std::string& path) {
    const std::vector<std::string> v = lineas(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < 100; ++i) out << v[i] << "\n";
  };
  const struct {
    const char* lista;
    const char* dano;
    std::function<void(const std::string&)> danar;
    int linea;
  } casos[] = {
      {"cas/carreran", "cut after line 100", cortada, 101},
      {"cas/carreran", "repeated past its table", repetida, 1101},
      {"lu1", "repeated past its table", repetida, 1101},
      {"lu2", "repeated past its table", repetida, 1101},
      {"lu3", "repeated past its table", repetida, 1101},
      {"lu4", "repeated past its table", repetida, 1101},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.lista) + ", " + c.dano);
    TearDown();
    SetUp();
    programa_test::CarpetaPrograma copia;
    ArrancarEn(copia);
    const std::string lista = copia.data() + c.lista;
    c.danar(lista);
    const std::size_t antes = dialogs->Messages.size();
    EXPECT_EQ(inicio::Ejecutar(opciones), 0);
    EXPECT_EQ(inicio::Registro().back(), "fin: sin bucle");
    std::set<std::string> datos;
    for (std::size_t i = antes; i < dialogs->Messages.size(); ++i)
      if (dialogs->Messages[i].Text.rfind("Datos err", 0) == 0) datos.insert(dialogs->Messages[i].Text);
    EXPECT_EQ(datos, std::set<std::string>{enlace::MensajeErrorDatos(lista, c.linea)});
  }
}

// A picture of an image list cut off inside its pixels reads its header at
// the start and fails when first drawn: it is named like a missing file and
// said not to read, once, after the drawing, and the run goes on.
TEST_F(InicioTest, APictureThatDoesNotReadIsNamedOnceAndTheRunGoesOn) {
  opciones.datos.argumentos = {"N"};
  EXPECT_EQ(inicio::Ejecutar(opciones), 0);
  QImage tira(32, 16, QImage::Format_RGB32);
  tira.fill(Qt::blue);
  const std::string entera = carpeta.exe() + "entera.png", rota = carpeta.exe() + "rota.png";
  ASSERT_TRUE(tira.save(QString::fromStdString(entera), "PNG"));
  QFile fuente(QString::fromStdString(entera)), cortada(QString::fromStdString(rota));
  ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
  const QByteArray bytes = fuente.readAll();
  ASSERT_TRUE(cortada.open(QIODevice::WriteOnly));
  cortada.write(bytes.left(bytes.indexOf("IDAT") + 12));
  cortada.close();

  platform::ImageList lista(nullptr, 16, 16);
  lista.AddMaskedFile(entera, platform::clBlack);
  lista.AddMaskedFile(rota, platform::clBlack);
  const std::size_t antes = dialogs->Messages.size();
  platform::Bitmap lienzo;
  lienzo.SetSize(16, 16);
  for (int i = 0; i < lista.Count(); ++i) lista.Draw(lienzo.Canvas(), 0, 0, i);
  EXPECT_EQ(dialogs->Messages.size(), antes) << "nothing opens while drawing";
  QCoreApplication::processEvents();
  lista.GetBitmap(3, lienzo);
  QCoreApplication::processEvents();
  ASSERT_EQ(dialogs->Messages.size(), antes + 1);
  EXPECT_EQ(dialogs->Messages.back().Text,
            "Faltan ficheros (" + rota + "). Vuelva a instalar el programa\nNo se puede abrir el fichero " + rota);
  EXPECT_FALSE(enlace::FaltanFicheros);
  EXPECT_FALSE(platform::Application::Terminated());
}

// A world picture or collection there but damaged ends the program after
// the world's message, which names the file and, in the run's language, why
// it does not read; the start's end then fails. Each row damages one file of
// a copy of the world's pictures and of the data folder (a collection file
// that is no file at all turns the world off at the start instead).
TEST_F(InicioTest, ADamagedWorldFileIsNamedWithItsReasonAndTheStartFails) {
  namespace fs = std::filesystem;
  const std::string mundo = carpeta.exe() + "world/";
  fs::copy(CarpetaMundo(), mundo, fs::copy_options::recursive);
  const std::string dxg = carpeta.data() + "segdxg1.DXG";
  const auto carpetaEnSuSitio = [](const std::string& p) {
    fs::remove(p);
    fs::create_directory(p);
  };
  const auto cortado = [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); };
  const auto azar = [](const std::string& p) {
    std::mt19937 generador(60);
    std::string bytes(fs::file_size(p), '\0');
    for (char& b : bytes) b = static_cast<char>(generador());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  };
  const std::string carpetaMotivo = " (" + platform::SystemReason(EISDIR) + ")";
  const struct {
    std::string fichero;
    const char* dano;
    std::function<void(const std::string&)> danar;
    std::string motivo;  // after the file's name
  } casos[] = {
      {mundo + "puertab.png", "a folder", carpetaEnSuSitio, carpetaMotivo},
      {mundo + "puertab.png", "random bytes", azar, ""},
      {mundo + "pictures.tsv", "a folder", carpetaEnSuSitio, carpetaMotivo},
      {dxg, "cut in half", cortado, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fichero + ", " + c.dano);
    const std::string copia = carpeta.exe() + "copia";
    fs::copy(c.fichero, copia, fs::copy_options::overwrite_existing);
    c.danar(c.fichero);
    SetCarpetaMundo(mundo);
    opciones.datos.argumentos = {"S", "2"};
    const std::size_t antes = dialogs->Messages.size();

    EXPECT_EQ(inicio::Ejecutar(opciones), 1);
    EXPECT_EQ(inicio::Registro().back(), "fin: sin animacion");
    EXPECT_TRUE(platform::Application::Terminated());
    std::vector<std::string> delMundo;
    for (std::size_t i = antes; i < dialogs->Messages.size(); ++i)
      if (dialogs->Messages[i].Text.rfind(MensajeSinAnimacion(), 0) == 0) delMundo.push_back(dialogs->Messages[i].Text);
    EXPECT_EQ(delMundo, std::vector<std::string>{MensajeSinAnimacion() + "\nNon se pode abrir o ficheiro " +
                                                  platform::PathText(c.fichero) + c.motivo});

    fs::remove_all(c.fichero);
    fs::rename(copia, c.fichero);
    TearDown();
    SetUp();
  }
}

TEST_F(InicioTest, AMissingStartUpFileEndsBeforeAnyWindow) {
  carpeta.Quitar("puntos3");
  inicio::Ejecutar(opciones);
  EXPECT_TRUE(Mensaje("Faltan ficheros"));
  EXPECT_TRUE(Creadas().empty());
  EXPECT_EQ(Bienvenida, nullptr);
}

}  // namespace
