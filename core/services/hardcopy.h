#pragma once
// Page helpers for printing: positions in inches from the top-left corner of
// the printable area (or in cells of a text grid laid over it), turned into
// printer pixels of the printer in use. Every print job sets the page up again.
#include <string>

#include "platform/types.h"

namespace platform {
class Bitmap;
class Canvas;
}  // namespace platform

namespace hardcopy {

// One page state for the whole program.
struct PageState {
  int width = 0;   // printable area, printer pixels
  int height = 0;
  int pixelsPerInchX = 0;
  int pixelsPerInchY = 0;
  int unitsPerInch = 1;  // 1: page positions are in inches
  int gridColumns = 1;
  int gridRows = 1;
  platform::TPoint position;  // current position, printer pixels
};
extern PageState HcPage;

// The page state before any job (tests start clean).
void ResetHardCopy();

// Reads the printable size and resolution of the printer in use, sets the
// text grid and the scale; the current position goes back to (0, 0).
void HcPageSetup(int gridColumns, int gridRows, int unitsPerInch);

platform::TPoint HcToPixels(double x, double y);
// Current position := (x, y) in page units; the pen moves there.
void HcMoveTo(double x, double y);
// Current position := the top-left corner of grid cell (column, row).
void HcMoveToCell(int column, int row);
platform::TRect HcRect(double x1, double y1, double x2, double y2);
// With the printer canvas's current pen and brush.
void HcRectangle(double x1, double y1, double x2, double y2);
void HcEllipse(double x1, double y1, double x2, double y2);

// Text with its top-left corner at the current position; centred on it; or
// ending at it.
void HcText(const std::string& text);
void HcTextCentred(const std::string& text);
void HcTextRight(const std::string& text);

// The bitmap stretched into r (pixels). The pixels go to the printer as they
// are, whatever its colour handling.
void HcBitmap(platform::Canvas& canvas, const platform::TRect& r, const platform::Bitmap& bitmap);

}  // namespace hardcopy
