#include "core/services/impresion.h"

#include <vector>

#include "core/data/textos.h"
#include "core/services/hardcopy.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/richedit.h"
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

// A job that went to another file than the one chosen for it (a report's
// second listing, printed with no dialog of its own) says where it went.
void SayWhereItWent(const platform::Printer& printer) {
  const std::string file = printer.FileWrittenInstead();
  if (file.empty()) return;
  platform::MessageBox(platform::PrintedToFileMessage(file), "", platform::TMsgButtons::mbOk,
                       platform::TMsgIcon::Information);
}

void ClearTail(ListaImp& buffer, int n) {
  for (int i = n + 1; i <= kImpBufferLast; ++i) buffer[static_cast<std::size_t>(i)].Clear();
}

// Prints lines 1..n of the buffer in one job, where the plan that `plan`
// makes places them (it runs once the job has begun and the listing's font is
// set, so it can measure on the printer), each page under the header `header`
// prints for it; `text` gives the text of a placed row. Anything that goes
// wrong once the job has started aborts it, so no job is left open. The
// buffer's tail past n is cleared first and the bold lines are forgotten at
// the end.
template <typename Plan, typename Text, typename Header>
void PrintPlanned(ListaImp& buffer, int n, bool landscape, const char* font, Plan&& plan, Text&& text,
                  Header&& header) {
  ClearTail(buffer, n);
  const std::vector<bool> bold = BoldMask(ImpNegritas, n);

  platform::Printer& printer = platform::ThePrinter();
  printer.Title = kPrintJobTitle;
  printer.Orientation =
      landscape ? platform::TPrinterOrientation::poLandscape : platform::TPrinterOrientation::poPortrait;
  printer.BeginDoc();
  try {
    platform::Canvas& canvas = printer.Canvas();
    canvas.Font.Name = font;
    canvas.Font.Color = platform::clBlack;
    const ListingPlan planned = plan(bold);
    margins = Margins{planned.left, planned.top, planned.right};
    HcPageSetup(planned.gridColumns, planned.gridRows, 1);
    for (std::size_t p = 0; p < planned.pages.size(); ++p) {
      const PlannedPage& page = planned.pages[p];
      if (p > 0) printer.NewPage();
      header(page, planned);
      for (const PlacedLine& line : page.lines) {
        SetFont(planned.fontSize, bold[static_cast<std::size_t>(line.line)]);
        HcMoveToCell(line.gridColumn, line.gridRow);
        HcText(text(line));
      }
    }
    printer.EndDoc();
  } catch (...) {
    printer.Abort();
    throw;
  }
  ImpNegritas[0] = 0;
  SayWhereItWent(printer);
}

// The header's title, left-aligned after the logo at `size` points, or smaller
// or cut short so that it ends before the course box.
void HeaderTitle(const std::string& title, int size) {
  const double L = margins.left, T = margins.top, R = margins.right;
  constexpr int kMinSize = 8;
  constexpr double kGap = 0.1;  // inches between the title and the course
  platform::Canvas& canvas = PrinterCanvas();
  SetFont(10, true);
  const int room = HcToPixels(R - 0.05 - kGap, 0).X - HcToPixels(L + 0.5, 0).X - canvas.TextWidth(kCourse);
  const FittedTitle fitted = FitHeaderTitle(title, size, kMinSize, room, [&](const std::string& text, int points) {
    SetFont(points, true);
    return canvas.TextWidth(text);
  });
  SetFont(fitted.size, true);
  HcMoveTo(L + 0.5, T + 0.4);
  HcText(fitted.text);
}

}  // namespace

void PrintHeaderA(const std::string& centre, const std::string& title, double height) {
  const double L = margins.left, T = margins.top, R = margins.right;
  HeaderFrame(height);
  SetFont(12, true);
  HcMoveTo((L + R) / 2, T + 0.1);
  HcTextCentred(centre);
  HeaderTitle(platform::Trim(title), 12);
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
  HeaderTitle(platform::TrimRight(title), 11);
}

void PrintListing(ListaImp& buffer, int n, bool fixed, int size) {
  n = ClampLineCount(n);
  PrintPlanned(
      buffer, n, false, fixed ? kFixedFont : kPropFont,
      [&](const std::vector<bool>&) { return PlanListing(n, fixed, size); },
      [&](const PlacedLine& line) { return buffer[static_cast<std::size_t>(line.line)].str(); },
      [&](const PlannedPage& page, const ListingPlan& plan) {
        if (page.header) PrintHeaderA(NombreCentro, TituloImp(buffer), plan.headerHeight);
      });
}

void PrintListing3Col(ListaImp& buffer, int n, bool fixed) {
  n = ClampLineCount(n);
  if (n < kMinLines3Col) {
    PrintListing(buffer, n, true, 10);
    return;
  }
  // Each line as the rows it prints on: a line wider than its column goes on
  // below it, so no column runs into the next.
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(n) + 1);
  auto planRows = [&](const std::vector<bool>& bold) {
    platform::Printer& printer = platform::ThePrinter();
    platform::Canvas& canvas = printer.Canvas();
    const double room = static_cast<double>(ColumnWidth3Col(fixed)) * printer.PageWidth() / GridColumns3Col(fixed);
    std::vector<int> counts(static_cast<std::size_t>(n) + 1, 1);
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      SetFont(8, bold[k]);
      rows[k] = WrapListingLine(buffer[k].str(), [&](std::string_view text) {
        return canvas.TextWidth(std::string(text)) <= room;
      });
      counts[k] = static_cast<int>(rows[k].size());
    }
    return PlanListing3Col(counts, fixed);
  };
  PrintPlanned(
      buffer, n, true, fixed ? kFixedFont : kPropFont, planRows,
      [&](const PlacedLine& line) {
        const auto& pieces = rows[static_cast<std::size_t>(line.line)];
        const auto piece = static_cast<std::size_t>(line.piece);
        return piece < pieces.size() ? pieces[piece] : std::string();
      },
      [&](const PlannedPage& page, const ListingPlan& planned) {
        PrintHeaderB(NombreCentro, TituloImp(buffer), page.pageNumber, planned.headerHeight);
      });
}

void PrintRichText(platform::RichEdit& text, const std::string& title) {
  text.Print(title);
  SayWhereItWent(platform::ThePrinter());
}

}  // namespace enlace
