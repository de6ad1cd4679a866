/*
 * Draws what the FP windows share: map pictures, icon and bullet lists, owner-drawn list items,
 * centre-grid cells and the title blink. A centre line keeps its locality in a 17-character field;
 * PartesLineaCentro splits the line there and EscribeLineaCentro puts the name at a tab stop, so
 * DibujaCeldaCentro lines names up in a proportional font. ParpadeaTitulo keeps its tick count in
 * the shared enlace::ParpadeoPaso.
 */
#include "vocational/fp_marco.h"

#include "core/data/cadenas.h"
#include "core/data/tablas.h"
#include "core/ui/principal_imagenes.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/imagelist.h"
#include "platform/text.h"
#include "platform/timer.h"

namespace fp {

namespace {

constexpr int kIconos = 44;  // families, groups, areas and the back arrow
constexpr int kBolas = 6;
constexpr std::size_t kCampoLocalidad = 17;

// Writes a cell's text at (x, y); a centre's name goes to the tab stop after
// the widest locality the field holds, or after its own locality when that
// is wider still.
void EscribeLineaCentro(platform::Canvas& c, int x, int y, const std::string& texto, bool esCentro) {
  const LineaCentro l = PartesLineaCentro(texto, esCentro);
  c.TextOut(x, y, l.lugar);
  if (l.nombre.empty()) return;
  const std::size_t guion = !texto.empty() && texto[0] == '-' ? 1 : 0;
  // The tab stop is the width of sixteen "n" plus a space, after the heading's "-" when there is
  // one; a locality that is wider with its trailing space pushes the name further right.
  const int tope = c.TextWidth(texto.substr(0, guion) + std::string(kCampoLocalidad - 1, 'n') + " ");
  c.TextOut(x + std::max(tope, c.TextWidth(l.lugar + " ")), y, l.nombre);
}

}  // namespace

void Dibujo(platform::Image* imagen, const platform::Bitmap* grafico) {
  // With nothing to show, the image keeps whatever picture it already had.
  if (!imagen || !grafico || grafico->Empty()) return;
  imagen->SetPicture(*grafico);
}

void CargaIconos(platform::ImageList& iconos, platform::ImageList& bolas) {
  principal::CargarLista(iconos, "form0.ImageListIconos", kIconos);
  principal::CargarLista(bolas, "Form1.ImageList1", kBolas);
}

void DibujaConBola(platform::ListBox& lista, platform::ImageList& bolas, int Index, platform::TRect Rect, int bola) {
  auto& c = lista.Canvas();
  c.FillRect(Rect);
  bolas.Draw(c, Rect.Left + 2, Rect.Top, bola);
  c.TextOut(Rect.Left + 20, Rect.Top, lista.Items[Index]);
}

LineaCentro PartesLineaCentro(const std::string& texto, bool esCentro) {
  // The field ends after 17 characters, or 18 when the line opens with "-"; the name starts at the
  // first non-blank past that point.
  const std::size_t fin = (!texto.empty() && texto[0] == '-' ? 1 : 0) + kCampoLocalidad;
  const std::size_t nombre = esCentro ? texto.find_first_not_of(' ', fin) : std::string::npos;
  if (nombre == std::string::npos) return {texto, ""};
  return {enlace::TrimRightSpaces(texto.substr(0, fin)), enlace::TrimRightSpaces(texto.substr(nombre))};
}

void DibujaCeldaCentro(platform::StringGrid& reja, platform::ImageList& bolas, int ACol, int ARow,
                       platform::TRect Rect) {
  if (ACol != 0) return;
  auto& c = reja.Canvas();
  const std::string texto = reja.Cells(0, ARow);
  // A row counts as a centre line only when its second column holds non-blank text.
  const bool esCentro = !enlace::IsBlank(reja.Cells(1, ARow));
  if (!texto.empty() && texto[0] == '-') {
    c.Brush.Color = 0x000080;
    c.FillRect(Rect);
    c.Font.Color = platform::clWhite;
    EscribeLineaCentro(c, Rect.Left + 2, Rect.Top + 2, texto, esCentro);
    return;
  }
  // Separator rows are neither filled nor written here, leaving the grid's own drawing.
  if (platform::Copy(texto, 3, 3) == "---") return;
  c.FillRect(Rect);
  // A row that opens with blanks goes on with the title above it.
  if (!enlace::IsBlank(texto) && texto[0] != ' ') bolas.Draw(c, Rect.Left, Rect.Top + 3, 3);
  EscribeLineaCentro(c, Rect.Left + 20, Rect.Top + 2, texto, esCentro);
}

// Item 1 maps to comarca kComarcasCatalanas + 1; item 5 and anything below 1 give 0.
int ComarcaBarcelona(int k) { return k < 1 || k == 5 ? 0 : k + enlace::kComarcasCatalanas; }

void ParpadeaTitulo(platform::Panel& panel, platform::Timer& timer, const enlace::Lista60& titulos, int titulo) {
  const int paso = ++enlace::ParpadeoPaso;
  // A titulo outside 1..kMaxLista blanks the panel on every tick instead of indexing the table.
  const bool hay = paso % 2 == 1 && titulo >= 1 && titulo <= enlace::kMaxLista;
  panel.SetCaption(hay ? enlace::TrimRightSpaces(titulos[static_cast<std::size_t>(titulo)]) : std::string());
  // Tick 9 is odd and gets past this check, so the blink stops with the title showing.
  if (paso <= 8) return;
  timer.SetEnabled(false);
  enlace::ParpadeoPaso = 0;
}

}  // namespace fp
