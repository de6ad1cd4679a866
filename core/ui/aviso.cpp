/*
 * Runs the single Form4 notice dialog used for yes/no questions and for the pupil's name.
 * FormCreate sets its colour, fonts and captions, and the two buttons end the modal loop with Yes
 * or No. FormClose restores the plain two-button layout. Each aviso function sets up the labels
 * and edit field again before calling ShowModal.
 */
#include "core/ui/aviso.h"

#include "core/data/tablas.h"
#include "core/data/textos.h"

// Stays null until the form is created; both aviso functions answer No in that case.
TForm4* Form4 = nullptr;

void TForm4::FormCreate(platform::Component*) {
  SetColor(enlace::Paleta.ColorAviso);
  for (platform::Control* c : {static_cast<platform::Control*>(LabelNombre), static_cast<platform::Control*>(LabelNombre2),
                               static_cast<platform::Control*>(EditNombre), static_cast<platform::Control*>(ShadowSi),
                               static_cast<platform::Control*>(ShadowNo)}) {
    c->Font.Name = "Arial";
  }
  SetCaption(enlace::NombreCentro);
  ShadowSi->SetCaption(enlace::UI[141]);
  ShadowNo->SetCaption(enlace::UI[140]);
}

void TForm4::ShadowSiClick(platform::Component*) { SetModalResult(platform::mrYes); }

void TForm4::ShadowNoClick(platform::Component*) { SetModalResult(platform::mrNo); }

void TForm4::FormClose(platform::Component*, platform::TCloseAction&) {
  // The next caller starts from a plain two-button question.
  EditNombre->Hide();
  LabelNombre2->Hide();
  ShadowNo->Show();
}

namespace aviso {

bool PreguntarSiNo(const std::string& pregunta) {
  if (!Form4) return false;
  Form4->LabelNombre->SetCaption(pregunta);
  Form4->EditNombre->Hide();
  return Form4->ShowModal() == platform::mrYes;
}

bool PedirNombre(enlace::Str45& guardado, const PeticionNombre& como) {
  // A kept name here returns true before the Form4 check, so no dialog and no form are needed.
  if (como.soloSiFalta && !guardado.empty()) return true;
  if (!Form4) return false;
  std::string nombre;
  // A Yes with a blank name loops and asks again, refilling the field each time.
  do {
    Form4->LabelNombre->SetCaption(enlace::UI[339].str());
    Form4->LabelNombre2->Hide();
    Form4->EditNombre->SetText(como.proponeGuardado ? guardado.str() : std::string());
    Form4->EditNombre->Show();
    // The pupil types straight away, even when a button kept the focus
    // from the dialog's last question.
    Form4->EditNombre->SetFocus();
    if (Form4->ShowModal() != platform::mrYes) return false;
    nombre = platform::Trim(Form4->EditNombre->Text());
  } while (nombre.empty());
  // compone receives the trimmed name; without it, the name itself is kept.
  guardado = como.compone ? como.compone(nombre) : nombre;
  return true;
}

}  // namespace aviso
