// The layout of FormCat: the top band and the tiled background, the help
// line, the family list on the left and the five lists of the family on the
// right, under which the page panel rolls down.
#include "vocational/catU.h"

#include "core/compartido/disposicion.h"

using namespace platform;

namespace {

using disposicion::Nuevo;

// Where the five lists stand: a heading of 20 pixels over a list of 92.
constexpr int kListasLeft = 376;
constexpr int kListasWidth = 618;
constexpr int kPrimeraTop = 84;
constexpr int kBloque = 114;
constexpr int kRotuloAlto = 20;
constexpr int kListaAlto = 90;

}  // namespace

TFormCat::TFormCat() : TVentanaSeccion(navegacion::Destino::Catalogo, Cierre::Volver, Fondo::Fondo) {
  Name = "FormCat";
  SetBorderIcons(biSystemMenu | biMinimize);

  degradeMapa2 = Nuevo<Image>(this, "degradeMapa2", 0, 0, 1024, 720);
  TilArr = Nuevo<Image>(this, "TilArr", 0, 0, 1024, 50);
  TilIzq = Nuevo<Image>(this, "TilIzq", 0, 0, 16, 720);
  TilDer = Nuevo<Image>(this, "TilDer", 1024 - 16, 0, 16, 720);

  LabelAyu0 = Nuevo<Label>(this, "LabelAyu0", 300, 56, 10, 22);
  LabelAyu0->SetTransparent(true);

  // ------------------------------------------------------ families
  // Wide enough for the longest family name of the four languages.
  LabelFami = Nuevo<Label>(this, "LabelFami", 26, kPrimeraTop, 340, kRotuloAlto);
  LabelFami->SetAutoSize(false);
  ListFam = Nuevo<ListBox>(this, "ListFam", 26, kPrimeraTop + kRotuloAlto + 2, 340, 18 * 30 + 4);
  ListFam->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListFam->SetItemHeight(30);
  ListFam->SetCursor(TCursor::crHandPoint);

  // ------------------------------------------------ the five lists
  static constexpr const char* kLabels[catalogo::kListas] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
  static constexpr const char* kListasNombre[catalogo::kListas] = {"ListCat1", "ListCat2", "ListCat3", "ListCat4",
                                                                    "ListCat5"};
  for (int l = 0; l < catalogo::kListas; ++l) {
    const int top = kPrimeraTop + l * kBloque;
    Labels[l] = Nuevo<Label>(this, kLabels[l], kListasLeft, top, kListasWidth, kRotuloAlto);
    Labels[l]->SetAutoSize(false);
    Listas[l] = Nuevo<ListBox>(this, kListasNombre[l], kListasLeft, top + kRotuloAlto + 2, kListasWidth, kListaAlto);
    Listas[l]->SetCursor(TCursor::crHandPoint);
  }

  BotRetroceder = Nuevo<Button>(this, "BotRetroceder", 26, 662, 165, 36);
  BotImprimir = Nuevo<Button>(this, "BotImprimir", 201, 662, 165, 36);
  BotImprimir->Hide();

  // ------------------------------------------------------ page panel
  // High enough for a page, low enough to roll down under the Grado Medio
  // list and up over the Basica one inside the window.
  panelsel = Nuevo<Panel>(this, "panelsel", kListasLeft, 0, kListasWidth, 280);
  panelsel->SetBevelOuter(TBevelCut::bvRaised);
  panelsel->SetCaption("");
  panelsel->Hide();
  ListSel = Nuevo<RichEdit>(panelsel, "ListSel", 6, 6, kListasWidth - 12, 280 - 52);
  ListSel->SetReadOnly(true);
  botcerrar = Nuevo<Button>(panelsel, "botcerrar", kListasWidth - 126, 280 - 40, 120, 32);
  botcerrar->SetCursor(TCursor::crHandPoint);
  PrepararRollo(panelsel);

  // ------------------------------------------------------ non-visual
  TimerAyu = disposicion::NuevoTimer(this, "TimerAyu", 50);
  ImageListIconos = new ImageList(this, 30, 30);
  ImageListIconos->Name = "ImageListIconos";
  impri = std::make_unique<PrintDialog>();
  impri->AllowPrintToFile = true;
  impri->WarnIfNoPrinter = true;

  // ------------------------------------------------------- events
  OnCreate = Bind(this, &TFormCat::FormCreate);
  OnActivate = Bind(this, &TFormCat::FormActivate);
  ListFam->OnDrawItem = Bind(this, &TFormCat::ListFamDrawItem);
  ListFam->OnClick = Bind(this, &TFormCat::ListFamClick);
  ListCat1->OnClick = Bind(this, &TFormCat::ListCat1Click);
  ListCat2->OnClick = Bind(this, &TFormCat::ListCat2Click);
  ListCat3->OnClick = Bind(this, &TFormCat::ListCat3Click);
  ListCat4->OnClick = Bind(this, &TFormCat::ListCat4Click);
  ListCat5->OnClick = Bind(this, &TFormCat::ListCat5Click);
  botcerrar->OnClick = Bind(this, &TFormCat::botcerrarClick);
  degradeMapa2->OnClick = Bind(this, &TFormCat::degradeMapa2Click);
  TimerAyu->OnTimer = Bind(this, &TFormCat::TimerAyuTimer);
  BotImprimir->OnMouseUp = Bind(this, &TFormCat::BotImprimirMouseUp);
  BotRetroceder->OnMouseUp = Bind(this, &TFormCat::BotRetrocederMouseUp);
}
