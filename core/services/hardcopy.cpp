/*
 * Turns page positions into printer pixels and draws on the printer canvas, all through the one
 * shared page state HcPage. HcPageSetup must run first in each job: it reads the printer's size
 * and resolution and fixes the grid and unit scale that HcToPixels and HcMoveToCell divide by.
 * Moves store the current position in pixels, the text calls draw at it, and the shapes convert
 * both corners through HcRect.
 */
#include "core/services/hardcopy.h"

#include <cmath>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "platform/reset.h"

namespace hardcopy {

PageState HcPage;

void ResetHardCopy() { HcPage = PageState{}; }

namespace {
const bool kResetRegistrado = platform::RegisterReset(platform::ResetLayer::Services, &ResetHardCopy);
}  // namespace

namespace {

platform::Canvas& PrinterCanvas() { return platform::ThePrinter().Canvas(); }

int RoundToInt(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void HcPageSetup(int gridColumns, int gridRows, int unitsPerInch) {
  platform::Printer& printer = platform::ThePrinter();
  HcPage.width = printer.PageWidth();
  HcPage.height = printer.PageHeight();
  HcPage.pixelsPerInchX = printer.PixelsPerInchX();
  HcPage.pixelsPerInchY = printer.PixelsPerInchY();
  // A zero would divide below; one cell or one unit is the least a page has.
  HcPage.gridColumns = gridColumns > 0 ? gridColumns : 1;
  HcPage.gridRows = gridRows > 0 ? gridRows : 1;
  HcPage.unitsPerInch = unitsPerInch > 0 ? unitsPerInch : 1;
  HcPage.position = {0, 0};
}

platform::TPoint HcToPixels(double x, double y) {
  const double units = HcPage.unitsPerInch;
  // At 600 pixels per inch with unitsPerInch 1, (0.5, 0.1) gives (300, 60); lround takes halves
  // away from zero.
  return {RoundToInt(x * (HcPage.pixelsPerInchX / units)), RoundToInt(y * (HcPage.pixelsPerInchY / units))};
}

void HcMoveTo(double x, double y) {
  HcPage.position = HcToPixels(x, y);
  PrinterCanvas().MoveTo(HcPage.position.X, HcPage.position.Y);
}

void HcMoveToCell(int column, int row) {
  // Width 4800 over 50 columns puts column 5 at x 480. Unlike HcMoveTo, the canvas pen stays put;
  // only the position the text calls read changes.
  HcPage.position = {RoundToInt(static_cast<double>(column) * HcPage.width / HcPage.gridColumns),
                     RoundToInt(static_cast<double>(row) * HcPage.height / HcPage.gridRows)};
}

platform::TRect HcRect(double x1, double y1, double x2, double y2) {
  const platform::TPoint a = HcToPixels(x1, y1);
  const platform::TPoint b = HcToPixels(x2, y2);
  return {a.X, a.Y, b.X, b.Y};
}

void HcRectangle(double x1, double y1, double x2, double y2) { PrinterCanvas().Rectangle(HcRect(x1, y1, x2, y2)); }

void HcEllipse(double x1, double y1, double x2, double y2) { PrinterCanvas().Ellipse(HcRect(x1, y1, x2, y2)); }

void HcText(const std::string& text) { PrinterCanvas().TextOut(HcPage.position.X, HcPage.position.Y, text); }

void HcTextCentred(const std::string& text) {
  platform::Canvas& canvas = PrinterCanvas();
  // TextWidth measures with the canvas's current font, so the font must be set first; the halving
  // is integer division.
  canvas.TextOut(HcPage.position.X - canvas.TextWidth(text) / 2, HcPage.position.Y, text);
}

void HcTextRight(const std::string& text) {
  platform::Canvas& canvas = PrinterCanvas();
  canvas.TextOut(HcPage.position.X - canvas.TextWidth(text), HcPage.position.Y, text);
}

void HcBitmap(platform::Canvas& canvas, const platform::TRect& r, const platform::Bitmap& bitmap) {
  canvas.StretchDraw(r, bitmap);
}

}  // namespace hardcopy
