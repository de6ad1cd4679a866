#include "core/services/impresion.h"

#include <vector>

#include "core/data/textos.h"
#include "core/services/hardcopy.h"
#include "platform/bitmap.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace enlace {

using namespace hardcopy;

namespace {

// Margins of the listing being printed, in inches (left, top, right).
struct Margins {
  double left = 0.5;
  double top = 0.1;
  double right = 7.3;
};
Margins margins;

platform::Canvas& PrinterCanvas() { return platform::ThePrinter().Canvas(); }

void SetFont(int size, bool bold) {
  platform::Font& font = PrinterCanvas().Font;
  font.Size = size;
  font.Style = bold ? platform::fsBold : 0;
}

// Frame, logo, course label and centre name: what both headers share.
void HeaderFrame(double height) {
  const double L = margins.left, T = margins.top, R = margins.right;
  platform::Canvas& canvas = PrinterCanvas();
  canvas.Font.Style = platform::fsBold;
  HcRectangle(L, T, R, T + height);
  // The logo is loaded at start-up; a listing printed without it keeps its frame.
  if (BmpChica != nullptr && !BmpChica->Empty()) {
    HcBitmap(canvas, HcRect(L + 0.1, T + 0.03, L + 0.45, T + 0.58), *BmpChica);
  }
  canvas.Brush.Color = platform::clWhite;
  canvas.Brush.Style = platform::TBrushStyle::bsSolid;
  SetFont(10, true);
  HcMoveTo(R - 0.05, T + 0.1);
  HcTextRight(UI[175].str());
  HcMoveTo(R - 0.05, T + 0.4);
  HcTextRight(kCourse);
}

void ClearTail(ListaImp& buffer, int n) {
  for (int i = n + 1; i <= kImpBufferLast; ++i) buffer[static_cast<std::size_t>(i)].Clear();
}

// Prints lines 1..n of the buffer as the plan places them, each page with the
// header `header` prints for it, in one job; anything that goes wrong once
// the job has started aborts it, so no job is left open. The buffer's tail
// past n is cleared first and the bold lines are forgotten at the end.
template <typename Header>
void PrintPlanned(ListaImp& buffer, int n, const ListingPlan& plan, bool trimLines, Header&& header) {
  ClearTail(buffer, n);
  const std::vector<bool> bold = BoldMask(ImpNegritas, n);
  margins = Margins{plan.left, plan.top, plan.right};

  platform::Printer& printer = platform::ThePrinter();
  printer.Title = kPrintJobTitle;
  printer.Orientation =
      plan.landscape ? platform::TPrinterOrientation::poLandscape : platform::TPrinterOrientation::poPortrait;
  printer.BeginDoc();
  try {
    platform::Canvas& canvas = printer.Canvas();
    canvas.Font.Name = plan.font;
    canvas.Font.Color = platform::clBlack;
    HcPageSetup(plan.gridColumns, plan.gridRows, 1);
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
      const PlannedPage& page = plan.pages[p];
      if (p > 0) printer.NewPage();
      header(page);
      for (const PlacedLine& line : page.lines) {
        const std::string& text = buffer[static_cast<std::size_t>(line.line)].str();
        SetFont(plan.fontSize, bold[static_cast<std::size_t>(line.line)]);
        HcMoveToCell(line.gridColumn, line.gridRow);
        HcText(trimLines ? platform::TrimRight(text) : text);
      }
    }
    printer.EndDoc();
  } catch (...) {
    printer.Abort();
    throw;
  }
  ImpNegritas[0] = 0;
}

}  // namespace

void PrintHeaderA(const std::string& centre, const std::string& title, double height) {
  const double L = margins.left, T = margins.top, R = margins.right;
  HeaderFrame(height);
  SetFont(12, true);
  HcMoveTo((L + R) / 2, T + 0.1);
  HcTextCentred(centre);
  HcMoveTo(L + 0.5, T + 0.4);
  HcText(platform::Trim(title));
}

void PrintHeaderB(const std::string& centre, const std::string& title, int page, double height) {
  const double L = margins.left, T = margins.top, R = margins.right;
  HeaderFrame(height);
  HcEllipse(R + 0.2, T, R + height + 0.2, T + height);
  SetFont(16, true);
  if (page != 0) {
    HcMoveTo(R + 0.5, T + 0.2);
    HcText(std::to_string(page));
  }
  SetFont(12, true);
  HcMoveTo((L + R) / 2, T + 0.1);
  HcTextCentred(centre);
  SetFont(11, true);
  HcMoveTo(L + 0.5, T + 0.4);
  HcText(title);
}

void PrintListing(ListaImp& buffer, int n, bool fixed, int size) {
  n = ClampLineCount(n);
  const ListingPlan plan = PlanListing(n, fixed, size);
  PrintPlanned(buffer, n, plan, false, [&](const PlannedPage& page) {
    if (page.header) PrintHeaderA(NombreCentro, buffer[0].str(), plan.headerHeight);
  });
}

void PrintListing3Col(ListaImp& buffer, int n, bool fixed) {
  n = ClampLineCount(n);
  if (n < kMinLines3Col) {
    PrintListing(buffer, n, true, 10);
    return;
  }
  const ListingPlan plan = PlanListing3Col(n, fixed);
  PrintPlanned(buffer, n, plan, true, [&](const PlannedPage& page) {
    PrintHeaderB(NombreCentro, buffer[0].str(), page.pageNumber, plan.headerHeight);
  });
}

}  // namespace enlace
