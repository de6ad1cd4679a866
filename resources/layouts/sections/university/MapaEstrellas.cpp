// The layout of Form7: the map picture, its hover label and the pulse timer.
#include "university/MapaEstrellas.h"

#include "core/compartido/fp_mapa.h"
#include "core/data/tablas.h"
#include "platform/bitmap.h"

using namespace platform;

TForm7::TForm7() {
  Name = "Form7";
  SetCaption(" ");
  // A fixed dialog border with stay-on-top keeps the 281 x 206 window above the others.
  SetBorderStyle(TBorderStyle::bsDialog);
  SetFormStyle(TFormStyle::fsStayOnTop);
  SetClientSize(281, 206);

  MapaEstrellas = new Image(this);
  MapaEstrellas->Name = "MapaEstrellas";
  // With the offset (-15,-8) and AutoSize, the picture starts up and left of the client origin.
  MapaEstrellas->SetBounds(-15, -8, 281, 196);
  MapaEstrellas->SetAutoSize(true);
  MapaEstrellas->SetCursor(TCursor::crHandPoint);

  // The hint is parented to the image's parent, so it shares the picture's container instead of
  // sitting inside the image.
  PanelMapa = new Panel(MapaEstrellas->Parent());
  PanelMapa->Name = "PanelMapa";
  PanelMapa->SetColor(clYellow);
  PanelMapa->Font = platform::Font{"Times New Roman", 8, clWindowText, fsBold};
  PanelMapa->ParentFont = false;
  PanelMapa->SetBounds(0, 0, 115, 17);
  PanelMapa->Hide();

  TimerEstrellas = new Timer(this);
  TimerEstrellas->Name = "TimerEstrellas";
  TimerEstrellas->SetInterval(200);
  // The pulse timer is created disabled with an interval of 200.
  TimerEstrellas->SetEnabled(false);

  // The map is built only after the image and hint exist, since it takes both, along with
  // enlace::BmpMapa.
  Mapa = std::make_unique<fp::MapaFP>(fp::TipoMapa::Regiones, MapaEstrellas, PanelMapa, &enlace::BmpMapa);
  // A map click passes its region number on to MapaEstrellasClick.
  Mapa->OnClic = [this](int region) { MapaEstrellasClick(region); };
  TimerEstrellas->OnTimer = Bind(this, &TForm7::TimerEstrellasTimer);
  OnCreate = Bind(this, &TForm7::FormCreate);
  OnShow = Bind(this, &TForm7::FormShow);
}
