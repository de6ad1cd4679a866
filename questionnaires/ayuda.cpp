/*
 * Turns a topic of UI text numbers into up to eight lines and plays them out on a panel: Muestra
 * resets the labels, loads the lines and starts the timer, and each Tick advances the shared
 * enlace::PasoAyuda count through Avanza to write the next line and show the matching frame of the
 * girl, stopping the timer at the end.
 */
#include "questionnaires/ayuda.h"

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
    // Numbers outside enlace's UI text range leave the line empty.
    if (n < enlace::kPrimerTextoUI || n > enlace::kUltimoTextoUI) continue;
    l[i] = enlace::UI[static_cast<std::size_t>(n)].str().substr(0, kAncho);
  }
  return l;
}

Paso Avanza(int& pasoAyuda) {
  ++pasoAyuda;
  if (pasoAyuda >= 1 && pasoAyuda <= kLineas) return {pasoAyuda, pasoAyuda - 1, false};
  pasoAyuda = 0;
  return {0, -1, true};
}

Secuencia::Secuencia(platform::Panel* panel, std::array<platform::Label*, kLineas> etiquetas, platform::Image* chica,
                     platform::Timer* timer, std::function<platform::ImageList*()> fotogramas)
    : panel_(panel), etiquetas_(etiquetas), chica_(chica), timer_(timer), fotogramas_(std::move(fotogramas)) {}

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

void Secuencia::Tick() {
  const Paso paso = Avanza(enlace::PasoAyuda);
  if (paso.fin) {
    timer_->SetEnabled(false);
    return;
  }
  etiquetas_[static_cast<std::size_t>(paso.linea - 1)]->SetCaption(lineas_[static_cast<std::size_t>(paso.linea - 1)]);
  platform::ImageList* lista = fotogramas_ ? fotogramas_() : nullptr;
  // Without a list or with too few frames the line still appears and the picture stays as it was.
  if (!lista || paso.fotograma >= lista->Count()) return;
  platform::Bitmap propio;
  // The frame goes into enlace::BmpAyuda when there is one, otherwise into a bitmap kept only for
  // this call.
  platform::Bitmap& bmp = enlace::BmpAyuda ? *enlace::BmpAyuda : propio;
  lista->GetBitmap(paso.fotograma, bmp);
  chica_->SetPicture(bmp);
}

}  // namespace ayuda
