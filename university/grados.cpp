#include "university/grados.h"

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/ui/salida.h"
#include "core/ui/ventanas.h"
#include "platform/application.h"
#include "university/grados_carga.h"

TForm1* Form1 = nullptr;

void TForm1::FormCreate(platform::Component*) {
  ventanas::ColocarVentana(*this);
  // Centred on the main window rather than on the screen.
  if (enlace::CentrarVentanas) Position = platform::TPosition::poMainFormCenter;
  SetCaption(ventanas::CaptionPrograma());
  SetColor(enlace::Paleta.ColorLista);

  enlace::ModoImprimir = false;
  VistaRamas = true;
  GradoSel = 0;
  enlace::MostrarSegundaColumna = true;
  enlace::VistaCatalogoGS = false;
  LoadIdiomaYTextos();
  if (enlace::FaltanFicheros) {
    platform::Application::Terminate();
    return;
  }
  // A file that cannot be read raises here: the rest of the set-up is skipped.
  grados::CargarTablasDatos();

  labelCentro->SetCaption(enlace::TrimRightSpaces(enlace::NombreCentro) + " - 2022/23");
  platform::Application::OnHint = [this](const std::string& hint) { DisplayHint(hint); };
  platform::Application::HintHidePause = 5000;
  PasoLocalidad = false;
}

void TForm1::LoadIdiomaYTextos() {
  grados::CargarListasIdioma();
  ComboAgru->Items.Clear();
  for (const std::string& item : grados::ItemsAgrupacion()) ComboAgru->Items.Add(item);
  ComboAgru->SetText(grados::TextoAgrupacion());
  if (enlace::FaltanFicheros) {
    platform::Application::Terminate();
    return;
  }
  grados::CompletarListasIdioma();
}

void TForm1::DisplayHint(const std::string& hint) { PanelMapa->SetCaption(hint); }

void TForm1::FormCloseQuery(platform::Component*, bool& CanClose) { salida::SalidaSeccion(CanClose); }

void TForm1::panelRollo(platform::Panel* panel, int n) { rollo_.panelRollo(panel, n); }

void TForm1::TimerSlideTimer(platform::Component*) { rollo_.TimerSlideTimer(); }
