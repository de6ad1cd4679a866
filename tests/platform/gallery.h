/*
 * Builds a single form holding at least one of each platform control, each sized, coloured and
 * filled the way the program's own windows are. Every event handler appends a short string to log,
 * so a test drives the form and compares the log. The owner-drawn list and grid also push a
 * DrawnItem or DrawnCell on every draw call, and the timer counts its firings in ticks. A single
 * ImageList built by MakeIcons feeds the button glyph, the grid's icon cells and the tree. The two
 * panels parent most controls, so their bounds are relative to a panel, not the form.
 */
#pragma once
// One 1024 x 720 window with every kind of control, laid out like a window of
// the program, for the widget tests and the gallery picture.
#include <string>
#include <vector>

#include "platform/platform.h"

namespace gallery {

using namespace platform;

// Arguments of one OnDrawItem call of ListSel, recorded in call order in drawnItems.
struct DrawnItem {
  int index;
  TRect rect;
  TOwnerDrawState state;
};

// Arguments of one OnDrawCell call of GridNotas, recorded in drawnCells.
struct DrawnCell {
  int col, row;
  TRect rect;
  TGridDrawState state;
};

class GalleryForm : public Form {
 public:
  GalleryForm();

  RxLabel* Titulo;
  Label* LabelEnlace;
  Label* LabelTexto;
  Button* BotAceptar;
  Button* BotCancelar;
  BitBtn* BotVolver;
  Panel* PanelMenu;
  Panel* PanelSel;
  Image* Imagen;
  PaintBox* Grafico;
  Shape* Forma;
  ListBox* ListSel;
  StringGrid* GridNotas;
  TreeView* Tree;
  RichEdit* RichSalidas;
  ComboBox* ComboAgru;
  Edit* EditNombre;
  RadioButton* RadioSi;
  RadioButton* RadioNo;
  ScrollBar* Barra;
  ProgressBar* Progreso;
  Timer* TimerSlide;
  ImageList* Iconos;

  // Handler trace: for example, a click on ListSel's fourth item adds "lista 3", and Enter in
  // EditNombre adds "enter Ana".
  std::vector<std::string> log;
  std::vector<DrawnItem> drawnItems;
  std::vector<DrawnCell> drawnCells;
  // Incremented on each TimerSlide firing.
  int ticks = 0;
};


// A 16 x 16 icon strip: a coloured disc on a magenta background per icon.
inline void MakeIcons(ImageList& list) {
  // The 64 x 16 strip holds four 16 x 16 cells; since the list is 16 x 16, AddMasked splits it
  // into icons 0 to 3, with clFuchsia as the mask colour.
  Bitmap strip;
  strip.SetSize(16 * 4, 16);
  platform::Canvas& c = strip.Canvas();
  c.Brush.Color = clFuchsia;
  c.FillRect(Rect(0, 0, 64, 16));
  const TColor colours[] = {0x0000C0, 0x008000, 0xC00000, 0x00A0FF};
  for (int i = 0; i < 4; ++i) {
    c.Brush.Color = colours[i];
    c.Pen.Color = colours[i];
    // Cell i spans x = 16i to 16i+15; the disc is inset 2 px on each side, so icon 2 draws from x
    // = 34 to 46.
    c.Ellipse(i * 16 + 2, 2, i * 16 + 14, 14);
  }
  list.AddMasked(strip, clFuchsia);
}

inline GalleryForm::GalleryForm() {
  SetCaption("Rumbora  IES Las Rozas");
  SetClientSize(1024, 720);
  SetColor(0xF9ECDF);
  Font.Name = "Arial";
  Font.Size = 10;
  KeyPreview = true;

  // Titulo is parented to the form, as are the labels, buttons, image, paint box and shape.
  Titulo = new RxLabel(this);
  Titulo->SetBounds(20, 12, 400, 30);
  Titulo->Font = platform::Font{"Arial", 18, 0x800000, fsBold};
  Titulo->ShadowColor = clSilver;
  Titulo->ShadowSize = 2;
  Titulo->ShadowPos = TShadowPosition::spRightBottom;
  Titulo->SetCaption("Grados universitarios");

  LabelEnlace = new Label(this);
  LabelEnlace->SetBounds(20, 60, 200, 16);
  LabelEnlace->Font.Color = 0xFF0000;
  LabelEnlace->Font.Style = fsUnderline;
  LabelEnlace->SetCaption("www.educacion.gob.es");
  LabelEnlace->SetCursor(TCursor::crHandPoint);
  LabelEnlace->Hint = "Registro oficial|Abre el registro oficial de titulos";
  LabelEnlace->ShowHint = true;
  LabelEnlace->OnClick = [this](Component*) { log.push_back("enlace"); };
  // Logs the label's mouse coordinates; drive::Move at (5,7) adds "move 5,7".
  LabelEnlace->OnMouseMove = [this](Component*, TShiftState, int x, int y) {
    log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };

  LabelTexto = new Label(this);
  LabelTexto->SetBounds(20, 90, 220, 60);
  LabelTexto->SetAutoSize(false);
  LabelTexto->SetWordWrap(true);
  LabelTexto->SetTransparent(true);
  LabelTexto->SetCaption("Elige una rama para ver sus grados.\r\nSegunda linea.");

  BotAceptar = new Button(this);
  BotAceptar->SetBounds(20, 660, 110, 33);
  BotAceptar->SetCaption("Aceptar");
  BotAceptar->Font.Style = fsBold;
  BotAceptar->SetCursor(TCursor::crHandPoint);
  BotAceptar->SetDefault(true);
  // Each button both logs its click and carries a distinct modal result, so tests can tell which
  // one closed the form.
  BotAceptar->ModalResult = mrYes;
  BotAceptar->OnClick = [this](Component*) { log.push_back("aceptar"); };

  BotCancelar = new Button(this);
  BotCancelar->SetBounds(140, 660, 110, 33);
  BotCancelar->SetCaption("Cancelar");
  BotCancelar->SetCancel(true);
  BotCancelar->ModalResult = mrNo;
  BotCancelar->OnClick = [this](Component*) { log.push_back("cancelar"); };

  Iconos = new ImageList(this, 16, 16);
  // Must run before BotVolver and the grid and tree handlers use Iconos.
  MakeIcons(*Iconos);

  BotVolver = new BitBtn(this);
  BotVolver->SetBounds(260, 660, 120, 33);
  BotVolver->SetCaption("Volver");
  BotVolver->SetCursor(TCursor::crHandPoint);
  // Copies icon 2 into the glyph; GlyphChanged follows so the button picks up the new bitmap.
  Iconos->GetBitmap(2, BotVolver->Glyph());
  BotVolver->GlyphChanged();

  // Starts at its full height of 180, the cap TimerSlide grows it back to.
  PanelMenu = new Panel(this);
  PanelMenu->SetBounds(20, 160, 220, 180);
  PanelMenu->SetColor(0xCEEFFF);
  PanelMenu->SetCaption("");
  PanelMenu->OnMouseMove = [this](Component*, TShiftState, int, int) { log.push_back("panel"); };

  // Both radio buttons share PanelMenu as parent, so they form one group.
  RadioSi = new RadioButton(PanelMenu);
  RadioSi->SetBounds(10, 10, 190, 20);
  RadioSi->SetCaption("Con mundo animado");
  RadioSi->OnClick = [this](Component*) { log.push_back("si"); };
  RadioNo = new RadioButton(PanelMenu);
  RadioNo->SetBounds(10, 34, 190, 20);
  RadioNo->SetCaption("Sin mundo animado");
  RadioNo->OnClick = [this](Component*) { log.push_back("no"); };

  ComboAgru = new ComboBox(PanelMenu);
  ComboAgru->SetBounds(10, 64, 200, 24);
  ComboAgru->Items.Assign({"Por ramas", "Por grupos", "Por actividades"});
  ComboAgru->SetText("Agrupar por...");

  EditNombre = new Edit(PanelMenu);
  EditNombre->SetBounds(10, 96, 200, 24);
  EditNombre->SetText("Ana");
  // Only Enter is logged; setting key to 0 marks the press as handled, and every other key passes
  // through unchanged.
  EditNombre->OnKeyPress = [this](Component*, char& key) {
    if (key == '\r') {
      log.push_back("enter " + EditNombre->Text());
      key = 0;
    }
  };

  Barra = new ScrollBar(PanelMenu, TScrollBarKind::sbHorizontal);
  Barra->SetBounds(10, 130, 200, 17);
  Barra->SetParams(1, 1, 20);
  // Logs the new position, such as "barra 5", on each change.
  Barra->OnChange = [this](Component*) { log.push_back("barra " + std::to_string(Barra->Position())); };

  Progreso = new ProgressBar(PanelMenu);
  Progreso->SetBounds(10, 154, 200, 14);
  Progreso->SetPosition(40);

  PanelSel = new Panel(this);
  PanelSel->SetBounds(467, 60, 537, 300);
  PanelSel->SetColor(0xF9ECDF);
  PanelSel->Font.Color = 0x000080;
  PanelSel->SetBevelOuter(TBevelCut::bvLowered);

  ListSel = new ListBox(PanelSel);
  ListSel->SetBounds(8, 8, 260, 150);
  ListSel->Font = platform::Font{"Arial", 10, clBlack, 0};
  ListSel->SetColor(0xCEEFFF);
  // Owner-draw with 17 px items: at most eight whole rows fit in the 150 px box, so the 15 items
  // scroll.
  ListSel->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListSel->SetItemHeight(17);
  ListSel->Items.BeginUpdate();
  ListSel->Items.Add("-     Requisitos de acceso");
  // Fourteen items follow the heading, numbered 1 to 14, each starting with the same marker byte.
  for (int i = 1; i <= 14; ++i) ListSel->Items.Add("\x95  Materia " + std::to_string(i));
  ListSel->Items.EndUpdate();
  // Records the call first, so drawnItems lists every item drawn even though only the heading gets
  // a different font colour.
  ListSel->OnDrawItem = [this](Component*, int index, TRect r, TOwnerDrawState state) {
    drawnItems.push_back({index, r, state});
    auto& c = ListSel->Canvas();
    // Only the first item begins with "-", so it alone gets this font colour.
    if (ListSel->Items[index].rfind("-", 0) == 0) c.Font.Color = 0x000080;
    c.FillRect(r);
    c.TextOut(r.Left, r.Top, ListSel->Items[index]);
  };
  ListSel->OnClick = [this](Component*) { log.push_back("lista " + std::to_string(ListSel->ItemIndex())); };
  ListSel->OnDblClick = [this](Component*) { log.push_back("lista doble"); };

  // Twelve rows of 18 px need 216 px, more than the 150 px box, so the grid scrolls; row 0 is
  // fixed as a header.
  GridNotas = new StringGrid(PanelSel);
  GridNotas->SetBounds(276, 8, 252, 150);
  GridNotas->Font = platform::Font{"Arial", 10, clBlack, 0};
  GridNotas->SetColor(0xCEEFFF);
  GridNotas->SetColCount(2);
  GridNotas->SetRowCount(12);
  GridNotas->SetFixedCols(0);
  GridNotas->SetFixedRows(1);
  GridNotas->SetDefaultRowHeight(18);
  GridNotas->SetColWidth(0, 170);
  GridNotas->SetColWidth(1, 60);
  GridNotas->SetCell(0, 0, "Universidad");
  GridNotas->SetCell(1, 0, "Nota");
  GridNotas->SetCell(0, 1, "- Comunidad de Madrid");
  for (int r = 2; r < 12; ++r) {
    // Row r holds "<Universidad (r-1)" and a mark of 5 + r mod 5: row 2 gets " 7,5", row 5 gets "
    // 5,5" and row 11 gets " 6,5".
    GridNotas->SetCell(0, r, "<Universidad " + std::to_string(r - 1));
    GridNotas->SetCell(1, r, " " + std::to_string(5 + r % 5) + ",5");
  }
  GridNotas->SetNoSelection(true);
  // Cells starting with "-" are drawn bold; cells starting with "<" get icon 1 with the text
  // shifted 20 px and the "<" dropped. The header and the mark cells, which start with a space,
  // fall through to default drawing.
  GridNotas->OnDrawCell = [this](Component*, int col, int row, TRect r, TGridDrawState state) {
    drawnCells.push_back({col, row, r, state});
    const std::string text = GridNotas->Cells(col, row);
    auto& c = GridNotas->Canvas();
    if (text.rfind("-", 0) == 0) {
      c.Font.Color = 0x000080;
      c.Font.Style = fsBold;
      c.FillRect(r);
      c.TextOut(r.Left + 2, r.Top, text);
    } else if (text.rfind("<", 0) == 0) {
      c.FillRect(r);
      Iconos->Draw(c, r.Left + 2, r.Top, 1);
      c.TextOut(r.Left + 20, r.Top, text.substr(1));
    }
    // Other cells keep the default drawing.
  };
  GridNotas->OnDblClick = [this](Component*) { log.push_back("grid doble " + std::to_string(GridNotas->Row())); };

  Tree = new TreeView(PanelSel);
  Tree->SetBounds(8, 166, 260, 126);
  Tree->Font = platform::Font{"Arial", 9, clBlack, 0};
  Tree->SetColor(0xCEEFFF);
  Tree->Images = Iconos;
  Tree->HotTrack = true;
  // Top nodes use icon 3 and leaves icon 0; FullExpand shows all five nodes at once.
  TreeNode* ciencias = Tree->Add(nullptr, "Ciencias (2)");
  ciencias->ImageIndex = 3;
  Tree->Add(ciencias, "Biologia")->ImageIndex = 0;
  Tree->Add(ciencias, "Fisica")->ImageIndex = 0;
  TreeNode* salud = Tree->Add(nullptr, "Ciencias de la Salud (1)");
  salud->ImageIndex = 3;
  Tree->Add(salud, "Medicina")->ImageIndex = 0;
  Tree->FullExpand();
  // A node whose Level() is not 1 and that has children takes one colour; others take a hot or a
  // normal colour. A selected node overrides both with white.
  Tree->OnCustomDrawItem = [this](Component*, TreeNode* node, TCustomDrawState state, bool&) {
    auto& c = Tree->Canvas();
    if (node->Level() != 1 && node->HasChildren()) c.Font.Color = 0xFF0000;
    else c.Font.Color = (state & cdsHot) ? 0x0000FF : 0x800000;
    if (state & cdsSelected) c.Font.Color = clWhite;
  };
  Tree->OnClick = [this](Component*) {
    // Logs "arbol -" when nothing is selected.
    log.push_back("arbol " + (Tree->Selected() ? Tree->Selected()->Text() : std::string("-")));
  };

  RichSalidas = new RichEdit(PanelSel);
  RichSalidas->SetBounds(276, 166, 252, 126);
  RichSalidas->SetReadOnly(true);
  RichSalidas->Font = platform::Font{"Arial", 10, clBlack, 0};
  RichSalidas->Clear();
  // Attributes set before each AddLine apply to that line, so the order of these calls fixes each
  // line's colour and style.
  RichSalidas->SelAttributes().SetColor(0x000080);
  RichSalidas->SelAttributes().SetStyle(fsBold);
  RichSalidas->AddLine("Biologia");
  RichSalidas->SelAttributes().SetColor(0x008000);
  RichSalidas->AddLine("Salidas profesionales");
  RichSalidas->SelAttributes().SetColor(clBlack);
  RichSalidas->SelAttributes().SetStyle(0);
  // Bullets cover only the two lines added before numbering is switched back off.
  RichSalidas->ParagraphNumbering = TNumberingStyle::nsBullet;
  RichSalidas->AddLine("Investigacion en laboratorios");
  RichSalidas->AddLine("Docencia y profesiones sanitarias");
  RichSalidas->ParagraphNumbering = TNumberingStyle::nsNone;
  RichSalidas->AddLine("Para trabajar en la industria.");

  Imagen = new Image(this);
  Imagen->SetBounds(260, 160, 190, 180);
  {
    auto& c = Imagen->Canvas();
    c.Brush.Color = 0xFBA900;
    c.FillRect(Rect(0, 0, 190, 180));
    c.Brush.Color = clWhite;
    c.Pen.Color = 0x000080;
    c.Pen.Width = 2;
    c.Ellipse(40, 30, 150, 140);
  }

  Grafico = new PaintBox(this);
  Grafico->SetBounds(467, 380, 537, 250);
  Grafico->Font = platform::Font{"Arial", 10, clBlack, fsBold};
  Grafico->OnPaint = [this](Component*) {
    auto& c = Grafico->Canvas();
    c.Font = Grafico->Font;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = 0xCEEFFF;
    c.FillRect(Rect(0, 0, 537, 250));
    // Three bar rows at y = 20, 55 and 90. Each name is right-aligned to x = 150; a bar runs from
    // 160 to 160 + value, a 15 px line joins it to a 60 px box, and the box shows value / 10, so
    // 120 becomes "12 %".
    const char* names[] = {"Ciencias", "Salud", "Ingenieria"};
    const int values[] = {120, 200, 160};
    for (int i = 0; i < 3; ++i) {
      const int y = 20 + i * 35;
      c.Brush.Style = TBrushStyle::bsClear;
      c.Font.Color = clBlack;
      c.TextOut(150 - c.TextWidth(names[i]), y + 2, names[i]);
      c.Brush.Style = TBrushStyle::bsSolid;
      c.Brush.Color = 0x008000;
      c.Pen.Color = clBlack;
      c.Rectangle(160, y, 160 + values[i], y + 20);
      c.MoveTo(160 + values[i], y + 10);
      c.LineTo(175 + values[i], y + 10);
      c.Brush.Color = 0x00FFFF;
      c.Rectangle(175 + values[i], y, 235 + values[i], y + 20);
      c.Font.Color = 0x0000FF;
      c.Brush.Style = TBrushStyle::bsClear;
      c.TextOut(178 + values[i], y + 2, std::to_string(values[i] / 10) + " %");
    }
    // dtWordBreak wraps the sentence inside the 480 x 100 rectangle; dtNoPrefix draws any
    // ampersand literally.
    TRect text = Rect(20, 140, 500, 240);
    c.Font = platform::Font{"Times New Roman", 11, 0x800000, fsItalic};
    c.DrawText(text,
               "Las cifras son ilustrativas: el texto largo se parte en varias lineas dentro de su "
               "rectangulo, como en las explicaciones de las estadisticas.",
               dtWordBreak | dtNoPrefix);
    c.Font = platform::Font{"Courier New", 10, clBlack, 0};
    // Drawn at y = 215, inside the DrawText rectangle, below the wrapped text.
    c.TextOut(20, 215, "Courier New 10: 1234567890");
  };

  Forma = new Shape(this);
  Forma->SetBounds(20, 360, 220, 80);
  Forma->SetShape(TShapeType::stRoundRect);
  Forma->Brush.Color = 0xE1FFFF;
  Forma->Pen.Color = 0x606060;
  Forma->Pen.Width = 2;

  // Disabled at start, so it fires only when a test enables it.
  TimerSlide = new Timer(this);
  TimerSlide->SetEnabled(false);
  TimerSlide->SetInterval(10);
  TimerSlide->SetPrecise(true);
  TimerSlide->OnTimer = [this](Component*) {
    ++ticks;
    // Grows the panel by 10 px per tick, capped at 180, and disables the timer on reaching it:
    // starting from 120, the sixth tick stops it.
    PanelMenu->SetHeight(std::min(180, PanelMenu->Height() + 10));
    if (PanelMenu->Height() >= 180) TimerSlide->SetEnabled(false);
  };
}

}  // namespace gallery
