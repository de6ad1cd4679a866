/*
 * Turns a topic's UI text numbers into display lines and reveals them one per timer tick while the
 * girl's picture steps through frames. Avanza is the bare step counter over the shared
 * enlace::PasoAyuda and decides which line and frame each tick is due. Secuencia::Muestra clears
 * the labels, takes the topic's lines and starts the timer. Each Tick then advances that shared
 * counter, writes the line due into its label and copies the frame due into the girl's picture,
 * stopping the timer at the end.
 */
#include "core/compartido/ayuda.h"

#include <algorithm>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/imagelist.h"
#include "platform/timer.h"

namespace ayuda {

Lineas LineasTema(const Tema& tema) {
  Lineas l;
  for (int i = 0; i < kLineas; ++i) {
    const int n = tema[i];
    // A number outside the UI text range leaves its line empty.
    if (n < enlace::kPrimerTextoUI || n > enlace::kUltimoTextoUI) continue;
    // Each text is cut to kAncho (35) characters.
    l[i] = enlace::UI[static_cast<std::size_t>(n)].str().substr(0, kAncho);
  }
  return l;
}

Paso Avanza(int& pasoAyuda, const Ritmo& ritmo) {
  ++pasoAyuda;
  // A count below 1 or at fin ends the sequence and resets it to 0, so the next call starts again
  // at tick 1; with the default pace, tick 9 ends it.
  if (pasoAyuda < 1 || pasoAyuda >= ritmo.fin) {
    pasoAyuda = 0;
    return {0, -1, true};
  }
  Paso p;
  if (pasoAyuda <= ritmo.lineas) p.linea = pasoAyuda;
  if (pasoAyuda <= ritmo.fotogramas) p.fotograma = pasoAyuda - 1;
  return p;
}

Secuencia::Secuencia(platform::Panel* panel, std::vector<platform::Label*> etiquetas, platform::Image* chica,
                     platform::Timer* timer, std::function<platform::ImageList*()> fotogramas, Ritmo ritmo)
    : panel_(panel),
      etiquetas_(std::move(etiquetas)),
      chica_(chica),
      timer_(timer),
      fotogramas_(std::move(fotogramas)),
      ritmo_(ritmo) {
  // Capping `lineas` at the label count keeps Tick's label index in range; with 6 labels, ticks 7
  // and 8 show no line.
  if (etiquetas_.size() > static_cast<std::size_t>(kLineas)) etiquetas_.resize(kLineas);
  ritmo_.lineas = std::min(ritmo_.lineas, static_cast<int>(etiquetas_.size()));
}

void Secuencia::Muestra(const Tema* tema) {
  for (platform::Label* e : etiquetas_) {
    e->SetCaption("");
    e->Font.Color = platform::clBlack;
    e->Font.Size = enlace::AjusteFuente + 11;
    e->ParentFont = false;
  }
  if (tema) lineas_ = LineasTema(*tema);
  timer_->SetEnabled(true);
  panel_->Show();
}

Paso Secuencia::Tick() {
  const Paso paso = Avanza(enlace::PasoAyuda, ritmo_);
  if (paso.fin) {
    timer_->SetEnabled(false);
    return paso;
  }
  // Line n goes to label n - 1.
  if (paso.linea >= 1)
    etiquetas_[static_cast<std::size_t>(paso.linea - 1)]->SetCaption(lineas_[static_cast<std::size_t>(paso.linea - 1)]);
  platform::ImageList* lista = fotogramas_ ? fotogramas_() : nullptr;
  // Without a frame list, or with a frame past its count, the picture stays as it was, but the
  // step is still returned.
  if (!lista || paso.fotograma < 0 || paso.fotograma >= lista->Count()) return paso;
  platform::Bitmap propio;
  // The frame is copied into the shared BmpAyuda when it exists, otherwise into a local bitmap.
  platform::Bitmap& bmp = enlace::BmpAyuda ? *enlace::BmpAyuda : propio;
  lista->GetBitmap(paso.fotograma, bmp);
  chica_->SetPicture(bmp);
  return paso;
}

}  // namespace ayuda
