// Every window as the start-up leaves it on the sample data: caption, size
// and placement, and the roll-down pair of the eight windows that have one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/inicio.h"
#include "carpeta_programa.h"
#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/liberar.h"
#include "core/services/rollo.h"
#include "core/ui/asistente.h"
#include "core/ui/navegacion.h"
#include "core/ui/aviso.h"
#include "core/ui/principal.h"
#include "core/ui/respuesta_modal.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/qt_bridge.h"
#include "platform/reset.h"
#include "platform/system.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/profeU.h"
#include "university/MapaEstrellas.h"
#include "university/est_grados.h"
#include "university/formlomce.h"
#include "university/grados.h"
#include "university/pasarelaFP.h"
#include "vocational/catU.h"
#include "vocational/certifiU.h"
#include "vocational/estadistica.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"
#include "support/screenshot.h"

namespace {

// Runs the whole start-up once for the suite, so every test below works on the same global windows
// and carries over whatever the tests before it left shown, hidden or set.
class VentanasCreadasTest : public testing::Test {
 protected:
  // Clears registered and application state first, installs a fake clock (Step 1000) and a fake
  // 1024 x 720 screen, then starts the program with the argument "N" in a program folder of its
  // own.
  static void SetUpTestSuite() {
    platform::ResetRegisteredState();
    platform::Application::ResetForTests();
    auto reloj = std::make_unique<platform::FakeClock>();
    reloj->Step = 1000;
    // SetClockService hands back the service it replaces; it is kept as a raw pointer so that
    // TearDownTestSuite can put it back.
    clock_ = platform::SetClockService(std::move(reloj)).release();
    auto s = std::make_unique<platform::FakeScreen>();
    s->ScreenWidth = 1024;
    s->ScreenHeight = 720;
    // This fake screen size is the client rectangle that CaptionsAndSizes expects of every window.
    screen_ = platform::SetScreenService(std::move(s)).release();
    // Stays alive for the whole suite; the tests read its Messages and set its Answers through it.
    dialogs_ = new platform::ScopedScriptedDialogs();
    carpeta_ = new programa_test::CarpetaPrograma();
    inicio::Opciones o;
    o.datos.exeDir = carpeta_->exe();
    o.datos.settingsPath = carpeta_->settings();
    o.datos.argumentos = {"N"};
    o.carpetaInstancia = carpeta_->exe();
    o.bucle = false;
    // With bucle false, Ejecutar returns once start-up is done, leaving the windows created for
    // the tests to inspect.
    inicio::Ejecutar(o);
  }
  // Undoes the set-up in reverse: the windows are destroyed before the folder and dialogs they
  // were built with, then the clock and screen saved at set-up are installed again.
  static void TearDownTestSuite() {
    inicio::DestruirVentanas();
    delete carpeta_;
    delete dialogs_;
    platform::SetClockService(std::unique_ptr<platform::ClockService>(clock_));
    platform::SetScreenService(std::unique_ptr<platform::ScreenService>(screen_));
    platform::Application::ResetForTests();
    platform::ResetRegisteredState();
  }
  // Owned here from SetUpTestSuite to TearDownTestSuite, hence raw pointers that are deleted by
  // hand or handed back.
  static inline platform::ClockService* clock_ = nullptr;
  static inline platform::ScreenService* screen_ = nullptr;
  static inline platform::ScopedScriptedDialogs* dialogs_ = nullptr;
  static inline programa_test::CarpetaPrograma* carpeta_ = nullptr;
};

TEST_F(VentanasCreadasTest, CaptionsAndSizes) {
  ASSERT_FALSE(enlace::FaltanFicheros);
  // The caption the program gives its section windows: UI text 338, two spaces, then the centre's
  // name.
  const std::string programa = enlace::UI[338] + "  " + enlace::NombreCentro;
  struct Caso {
    platform::Form* ventana;
    std::string caption;
  };
  // Ten windows share the program caption; Estadisticas and FormEstGra keep their own names as
  // captions.
  const Caso casos[] = {{Form1, programa},    {Form8, programa},       {FormCon, programa},
                        {Form2, programa},    {Form3, programa},       {FIniPro, programa},
                        {Certifica, programa}, {profe, programa},      {FormCat, programa},
                        {Form5, programa},    {Estadisticas, "Estadisticas"}, {FormEstGra, "FormEstGra"}};
  for (const Caso& c : casos) {
    ASSERT_NE(c.ventana, nullptr);
    EXPECT_EQ(c.ventana->Caption(), c.caption) << c.ventana->Name;
    EXPECT_EQ(c.ventana->ClientRect(), platform::Rect(0, 0, 1024, 720)) << c.ventana->Name;
    // Start-up creates every window but shows none of them.
    EXPECT_FALSE(c.ventana->Visible()) << c.ventana->Name;
  }
  EXPECT_EQ(Form1->Color(), enlace::Paleta.ColorLista);
  // The centre's name loses its trailing spaces before the school year is appended.
  EXPECT_EQ(Form1->labelCentro->Caption(), enlace::TrimRightSpaces(enlace::NombreCentro) + " - 2022/23");
  // Every hint of the program also goes to the degrees window's hint panel.
  platform::Application::SetHint("Grados por rama");
  EXPECT_EQ(Form1->PanelMapa->Caption(), "Grados por rama");
}

// Every tiled background shows its small picture repeated from the image's
// top-left corner, the last row and column cut, and the gradients one colour
// a row, pixel for pixel; none of them holds a picture of its own size.
TEST_F(VentanasCreadasTest, BackgroundsAreTiledFromTheirSmallPictures) {
  // Builds the expected picture by repeating the tile with x % width and y % height. For example,
  // a 30 x 20 tile in a 100 x 50 image gives column 95 tile column 5, so the last column of tiles
  // is cut off.
  auto tiled = [](const platform::Bitmap& g, int w, int h) {
    const QImage t = g.impl().image;
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) out.setPixel(x, y, t.pixel(x % t.width(), y % t.height()));
    return out;
  };
  // Each byte from c1's to c2's: c1 + ceiling(y * (c2 - c1) / h), modulo 256.
  auto gradient = [](platform::TColor c1, platform::TColor c2, int w, int h) {
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
      int bytes[3];
      for (int k = 0; k < 3; ++k) {
        const int a = (c1 >> (8 * k)) & 0xFF, b = (c2 >> (8 * k)) & 0xFF, n = y * (b - a);
        // Both branches round toward positive infinity. For example, a = 0, b = 200, h = 720, y =
        // 100 gives n = 20000 and (20000 + 719) / 720 = 28. With a = 255 and b = 200, n = -5500
        // gives -(5500 / 720) = -7, so the byte is 248.
        bytes[k] = (a + (n >= 0 ? (n + h - 1) / h : -((-n) / h))) & 0xFF;
      }
      // Byte 0, the low byte of the TColor, becomes red and byte 2 becomes blue.
      for (int x = 0; x < w; ++x) out.setPixel(x, y, qRgb(bytes[0], bytes[1], bytes[2]));
    }
    return out;
  };
  // The courses panel and the statistics' information panel frame
  // themselves when they open.
  form0->LabelCurEspClick(nullptr);
  Estadisticas->labelEstad4Click(nullptr);
  struct Fondo {
    platform::Form* ventana;
    std::vector<const char*> imagenes;
    const platform::Bitmap* grafico;  // nullptr: the white-to-ColorDegradado gradient
  };
  const auto marco = std::vector<const char*>{"TilIzq", "TilDer"};
  const Fondo fondos[] = {
      {Form1, {"degradeini"}, enlace::BmpSuelo},         {Form1, marco, enlace::BmpMarcoIzq},
      {Form8, {"degradeini"}, enlace::BmpSuelo},         {Form8, marco, enlace::BmpMarcoIzq},
      {Form3, {"degradeMapa2"}, enlace::BmpSuelo},       {Form3, marco, enlace::BmpMarcoIzq},
      {FIniPro, {"degradeMapa2"}, enlace::BmpSuelo},     {FIniPro, marco, enlace::BmpMarcoIzq},
      {FormCat, {"degradeMapa2"}, enlace::BmpSuelo},     {FormCat, marco, enlace::BmpMarcoIzq},
      {Certifica, {"degradeMapa2"}, enlace::BmpSuelo},   {Certifica, marco, enlace::BmpMarcoIzq},
      {profe, {"degradeMapa2"}, enlace::BmpSuelo},       {profe, marco, enlace::BmpMarcoIzq},
      {Form2, {"degradeIti"}, enlace::BmpSuelo},         {Form2, marco, enlace::BmpMarcoIzq},
      {FormCon, {"degradecon"}, enlace::BmpSuelo},       {FormCon, {"TilIzqC", "TilDerC"}, enlace::BmpMarcoIzq},
      {Flomce, {"degradeIti"}, enlace::BmpSuelo},        {Estadisticas, {"degradeini"}, enlace::BmpSuelo},
      {form0, {"mosaico"}, enlace::BmpParte},            {form0, {"degradeini"}, enlace::BmpSuelo},
      {form0, marco, enlace::BmpMarcoIzq},               {Form5, {"Fondo"}, enlace::BmpSuelo},
      {Form5, {"TiledBitmap8", "TiledBitmap2", "TiledBitmap1"}, enlace::BmpParte},
      {Form6, {"Imagecorte", "ImagePonderacion"}, nullptr},
  };
  // Each named image is looked up by FindControl and must be an Image; the test stops at the first
  // one missing.
  for (const Fondo& f : fondos) {
    for (const char* nombre : f.imagenes) {
      SCOPED_TRACE(f.ventana->Name + "." + nombre);
      auto* imagen = dynamic_cast<platform::Image*>(f.ventana->FindControl(nombre));
      ASSERT_NE(imagen, nullptr);
      EXPECT_TRUE(imagen->Tiled()) << "holds a picture of its own size";
      // A listed bitmap is tiled over the image's own size. Only the Form6 entry has no bitmap and
      // is compared against the gradient instead.
      const QImage expected = f.grafico ? tiled(*f.grafico, imagen->Width(), imagen->Height())
                                        : gradient(0xFFFFFF, enlace::Paleta.ColorDegradado, imagen->Width(),
                                                   imagen->Height());
      const std::string png =
          testsupport::SaveScreenshot(imagen->Handle(), "fondo_" + f.ventana->Name + "_" + nombre);
      // The saved screenshot is read back in the same format as the expected image, so == compares
      // pixels and not formats.
      const QImage shown = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
      EXPECT_TRUE(shown == expected);
    }
  }
}

// Each of the eight windows is rolled open, driven tick by tick to the end, and then rolled shut.
TEST_F(VentanasCreadasTest, EveryRollDownPanelRollsToItsDesignHeight) {
  struct Par {
    platform::Form* ventana;
    platform::Panel* panel;
    platform::Timer* timer;
    std::function<void(int)> rollo;
  };
  const Par pares[] = {
      {Form1, Form1->PanelSel, Form1->TimerSlide, [](int n) { Form1->panelRollo(Form1->PanelSel, n); }},
      {FIniPro, FIniPro->panelsel, FIniPro->TimerSlide, [](int n) { FIniPro->panelRollo(FIniPro->panelsel, n); }},
      {FormCat, FormCat->panelsel, FormCat->TimerSlide, [](int n) { FormCat->panelRollo(FormCat->panelsel, n); }},
      {Form8, Form8->PanelSel, Form8->TimerSlide, [](int n) { Form8->panelRollo(Form8->PanelSel, n); }},
      {FormCon, FormCon->PanelListCon, FormCon->TimerSlide,
       [](int n) { FormCon->panelRollo(FormCon->PanelListCon, n); }},
      {Flomce, Flomce->PanelEx, Flomce->TimerSlide, [](int n) { Flomce->panelRollo(Flomce->PanelEx, n); }},
      {Form2, Form2->PanelCuestio, Form2->TimerSlide, [](int n) { Form2->panelRollo(Form2->PanelCuestio, n); }},
      {Form3, Form3->PanelSelec, Form3->TimerSlide, [](int n) { Form3->panelRollo(Form3->PanelSelec, n); }},
  };
  for (const Par& p : pares) {
    // The design height is read before rolling, since the rolling changes it.
    const int diseno = p.panel->Height();
    p.rollo(1);
    EXPECT_TRUE(p.timer->Enabled()) << p.ventana->Name;
    EXPECT_EQ(p.timer->Interval(), 30);
    int ticks = 0;
    // The limit of 200 ticks stops a timer that never switches itself off, so the test does not
    // hang.
    while (p.timer->Enabled() && ticks < 200) {
      p.timer->Tick();
      ++ticks;
    }
    EXPECT_TRUE(p.panel->Visible()) << p.ventana->Name;
    // The roll stops at the design height rounded up to a multiple of ten. For example, 173 gives
    // (173 + 9) / 10 * 10 = 180.
    EXPECT_EQ(p.panel->Height(), (diseno + 9) / 10 * 10) << p.ventana->Name;
    p.rollo(0);
    EXPECT_FALSE(p.panel->Visible()) << p.ventana->Name;
  }
}

TEST_F(VentanasCreadasTest, TheDegreesWindowAsksBeforeEndingAndTheEmptySectionsGoBack) {
  // No to the notice dialog leaves the degrees, FP Grado Superior,
  // questionnaire, pathways and FP Grado Medio windows open as they were.
  for (TVentanaSeccion* f : std::initializer_list<TVentanaSeccion*>{Form1, Form8, FormCon, Form2, Form3}) {
    SCOPED_TRACE(f->Name);
    f->Show();
    {
      // Answers the Form4 notice with No when it appears during Close; Respondida shows that the
      // notice was asked.
      testsupport::RespuestaModal no(Form4, [] { Form4->ShadowNo->Click(); });
      f->Close();
      EXPECT_TRUE(no.Respondida());
    }
    EXPECT_TRUE(f->Visible());
    f->Hide();
  }
  // The sections still without their views ask nothing: they go back to the
  // entry screen they were opened from.
  enlace::AnimacionActiva = false;
  enlace::DesdeAsistente = false;
  // The message count is taken here so the loop can be shown to add no message.
  const std::size_t mensajes = (*dialogs_)->Messages.size();
  for (TVentanaSeccion* f :
       std::initializer_list<TVentanaSeccion*>{FIniPro, Certifica, FormCat}) {
    ASSERT_NE(f, nullptr);
    SCOPED_TRACE(f->Name);
    // form0 is hidden first, so finding it visible afterwards proves the close showed it again.
    form0->Hide();
    f->Show();
    // The FP Basica and certificates windows step back first, then go back
    // the same way.
    EXPECT_EQ(f->ReglaCierre(),
              f == FIniPro || f == Certifica ? TVentanaSeccion::Cierre::Propio : TVentanaSeccion::Cierre::Volver);
    f->Close();
    EXPECT_FALSE(f->Visible());
    EXPECT_TRUE(form0->Visible());
  }
  // None of the three closes raised a message, and none of them ended the program.
  EXPECT_EQ((*dialogs_)->Messages.size(), mensajes);
  EXPECT_FALSE(platform::Application::Terminated());
  form0->Hide();
}

TEST_F(VentanasCreadasTest, ClosingAnyWindowLeavesOneOnScreenOrEndsTheProgram) {
  using navegacion::Destino;
  // The seventeen windows checked; ASSERT_NE stops the test before any null window is
  // dereferenced.
  const std::vector<platform::Form*> todas = {form0, Form6, Estadisticas, FormEstGra, Form7, Form1, Form8, FormCon,
                                              Form2, Form5, Form3, Form4, FIniPro, Certifica, profe, FormCat, Flomce};
  for (platform::Form* f : todas) ASSERT_NE(f, nullptr);
  struct Caso {
    platform::Form* ventana;
    std::function<void()> abrir;  // as the program opens it, from the main menu window
  };
  // Makes an opener that navigates to the section from form0, as the main menu does.
  const auto seccion = [](Destino d) { return [d] { navegacion::Abrir(d, {}, form0); }; };
  const Caso casos[] = {
      {form0, [] {}},
      {Form5, seccion(Destino::Asistente)},
      {Form1, seccion(Destino::Grados)},
      {Form8, seccion(Destino::Superior)},
      {FormCon, seccion(Destino::Cuestionarios)},
      {Form2, seccion(Destino::Itinerarios)},
      {Form3, seccion(Destino::Medio)},
      {FIniPro, seccion(Destino::Basica)},
      {Certifica, seccion(Destino::Certificados)},
      {profe, seccion(Destino::Profesiones)},
      {FormCat, seccion(Destino::Catalogo)},
      {Form6, [] { navegacion::Abrir(Destino::Grados, {}, form0); Form1->Hide(); Form6->Show(); }},
      {FormEstGra, [] { navegacion::Abrir(Destino::Grados, {}, form0); Form1->ButEstadisticas->Click(); }},
      {Form7, [] { navegacion::Abrir(Destino::Grados, {}, form0); Form7->Show(); }},
      {Estadisticas,
       [] {
         // Statistics open on top of the FP Grado Superior window, not from the main menu.
         navegacion::Abrir(Destino::Superior, {}, form0);
         navegacion::AbrirEncima(Destino::EstadisticasFP, {}, *Form8);
       }},
      {Flomce,
       [] {
         navegacion::Abrir(Destino::Itinerarios, {}, form0);
         // The education-system window is reached through the pathways window.
         navegacion::Abrir(Destino::SistemaEducativo, {}, Form2);
       }},
      {Form4, [] { Form4->Show(); }},
  };
  enlace::AnimacionActiva = false;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ventana->Name);
    // Every window is hidden at the start of each case, so only what this case opens can count as
    // left on screen.
    for (platform::Form* f : todas) f->Hide();
    // The assistant window is opened the way it is reached from the assistant; every other case
    // clears the flag.
    enlace::DesdeAsistente = c.ventana == Form5;
    form0->Show();
    c.abrir();
    ASSERT_TRUE(c.ventana->Visible());
    // Every question is answered No.
    (*dialogs_)->Answers = {platform::mrNo};
    testsupport::RespuestaModal no(Form4, [] { Form4->ShadowNo->Click(); });
    c.ventana->Close();
    // A close passes if it left any of the seventeen windows visible, or if it ended the program.
    const bool alguna = std::any_of(todas.begin(), todas.end(), [](platform::Form* f) { return f->Visible(); });
    EXPECT_TRUE(alguna || platform::Application::Terminated());
  }
  // Leaves every window hidden and the flag cleared for the tests that run after this one.
  for (platform::Form* f : todas) f->Hide();
  enlace::DesdeAsistente = false;
}

}  // namespace
