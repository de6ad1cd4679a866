#include "core/ui/bienvenidaU.h"

#include "core/data/tablas.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/files.h"

TBienvenida* Bienvenida = nullptr;

void TBienvenida::FormCreate(platform::Component*) {
  const std::string portada = enlace::DataDir + enlace::FicheroPortada;
  if (enlace::BmpPortada && platform::FileExists(portada)) {
    try {
      enlace::BmpPortada->LoadFromFile(portada);
      Image2->SetPicture(*enlace::BmpPortada);
    } catch (const platform::EInOutError&) {
      // An unreadable cover leaves the picture empty, like a missing one.
    }
  }
  SetColor(enlace::Paleta.ColorFondo);
  for (platform::RxLabel* l : {label1, label2}) {
    l->Font.Name = "Arial";
    l->Font.Color = enlace::Paleta.ColorRotulo;
  }
  label1->SetCaption("2022/23");
  label2->SetCaption(enlace::NombreCentro);
  // Centred across the window whatever the length of the texts.
  for (platform::RxLabel* l : {label1, label2}) l->SetLeft((644 - l->Width()) / 2);
}

namespace bienvenida {

void Crear() {
  platform::Form* principal = platform::Application::MainForm();
  Bienvenida = nullptr;
  try {
    Bienvenida = new TBienvenida();
  } catch (...) {
    platform::Application::ShowCurrentException();
    return;
  }
  // The splash never becomes the main window.
  if (platform::Application::MainForm() == Bienvenida) platform::Application::SetMainForm(principal);
  if (Bienvenida->OnCreate) platform::Application::Guard([] { Bienvenida->OnCreate(Bienvenida); });
}

void Cerrar() {
  if (!Bienvenida) return;
  Bienvenida->Hide();
  // Nothing shows the splash again: its window and its cover go now rather
  // than stay in memory for the whole run.
  Destruir();
  if (enlace::BmpPortada) *enlace::BmpPortada = platform::Bitmap();
}

void Destruir() {
  delete Bienvenida;
  Bienvenida = nullptr;
}

}  // namespace bienvenida
