#pragma once
// The small stay-on-top region map of the degrees window, on which the
// regions that teach the selected degree pulse. Hovering names a region; a
// click scrolls the degrees window's universities list to the region, or in
// double-degree mode lists the region's double degrees with the degree.
#include <memory>
#include <vector>

#include "core/ui/navegacion.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/graphics.h"
#include "platform/timer.h"

namespace fp {
class MapaFP;
}

class TForm7 : public platform::Form {
 public:
  TForm7();
  ~TForm7() override;

  platform::Image* MapaEstrellas = nullptr;
  platform::Panel* PanelMapa = nullptr;
  platform::Timer* TimerEstrellas = nullptr;
  // Hover, hint, clicks and pulsing dots of the picture.
  std::unique_ptr<fp::MapaFP> Mapa;

  void FormCreate(platform::Component* Sender);
  // Placed afresh on every show, beside the degrees window where it stands now.
  void FormShow(platform::Component* Sender);
  void TimerEstrellasTimer(platform::Component* Sender);
  void MapaEstrellasClick(int region);

 private:
  // Opened over the degrees window, which stays visible under it.
  navegacion::Alta alta_{navegacion::Destino::MapaEstrellas, this};
};

extern TForm7* Form7;

namespace grados {

// Where the star map of a given size goes, keeping off the screen
// rectangles it must leave free (the buttons of the degrees window's result
// panel, its universities grid, the right half of its degree browser), with
// room for its frame: its usual place, at the top of the screen with half its
// width past x = 1024, pulled back inside the screen when that would leave
// part of it off the edge; when that covers one of those rectangles, the
// bottom right corner of the screen, then the bottom left one; when every
// place covers one, the bottom right corner.
platform::TPoint PosicionMapaEstrellas(int ancho, int alto, platform::TRect pantalla,
                                       const std::vector<platform::TRect>& libres = {});

}  // namespace grados
