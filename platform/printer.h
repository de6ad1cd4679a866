#pragma once
// The printer: one job at a time, pages drawn on its canvas in printer
// pixels. The program prints on the printer the print dialog chose; tests put
// a PDF printer in its place and read the pages back.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/canvas.h"

namespace platform {

// A printer that cannot start or finish a job ("printing error").
class EPrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TPrinterOrientation { poPortrait, poLandscape };

class Printer {
 public:
  virtual ~Printer() = default;

  // Read when the job begins.
  std::string Title;
  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;

  // Raises EPrinter when the job cannot start.
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
  virtual bool Printing() const = 0;
  // 1 on the first page of the job.
  virtual int PageNumber() const = 0;

  // The printable area in printer pixels, for the current orientation.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual int PixelsPerInchX() const = 0;
  virtual int PixelsPerInchY() const = 0;

  // Valid between BeginDoc and EndDoc.
  virtual platform::Canvas& Canvas() = 0;

  // Printing to a file (see below). The file the next job prints to, as
  // chosen (the system's bytes); empty when it prints on paper.
  virtual std::string ChosenFile() const { return {}; }
  // The user confirmed in the print dialog that the next job writes `file`
  // (the dialog asked before replacing it): that job writes it as chosen.
  // It holds for that job only.
  virtual void ConfirmFileForNextJob(const std::string& file) { (void)file; }
  // After EndDoc: the file the job wrote when that is not the file chosen
  // for it, else empty. The printer shows nothing: whoever started the job
  // tells the user.
  virtual std::string FileWrittenInstead() const { return {}; }
};

// The printer in use (the system's printer unless one was put in its place).
Printer& ThePrinter();
// Puts a printer in place of the current one and returns the old one
// (nullptr restores the system's printer).
std::unique_ptr<Printer> SetPrinter(std::unique_ptr<Printer> printer);

// Printing to a file (the print dialog's "print to file", or a PDF printer):
// a job whose file the user confirmed in the print dialog writes that file.
// A later job that did not pass through the dialog never replaces a file an
// earlier job of the run wrote: it writes "<name>-2.pdf", then
// "<name>-3.pdf" and so on, skipping names a file already has, and
// FileWrittenInstead names the file it wrote. A job writes a temporary file beside
// its file and puts it in that file's place only once the disk took the
// whole document: one the disk did not take whole, or whose file cannot be
// written at all, raises EPrinter naming the file and the system's reason,
// and a job that fails or is aborted leaves the file of that name as it
// was. A job to a file on a printer set to grey in the print dialog
// prints its pages grey.
//
// Pages: when the print dialog chose a range of pages, only those pages of
// the job after it reach the paper or the file; the job draws every page, so
// the pages keep their numbers and layout. A job none of whose pages is in
// the range prints nothing: its EndDoc raises EPrinter saying so (and the
// file of that name stays as it was). A job that follows without a dialog
// of its own prints every page.

// The error of a job the chosen printer does not take, in the run's
// language (set with the printing's texts, platform/dialogs.h).
std::string CannotPrintMessage();
// The error of a job of `pages` pages none of which was chosen, in the
// run's language.
std::string NoChosenPageMessage(int pages);

// The system's printer, as the print dialog set it up.
std::unique_ptr<Printer> MakeSystemPrinter();
// A printer that writes each job as a PDF file at `path` (A4, the given
// resolution, the same page as the system's printer in PDF mode). It never
// asks the system for its printers. Used by tests. With a first page, it
// prints pages fromPage..toPage of its first job, as after a print dialog
// that chose them.
std::unique_ptr<Printer> MakePdfPrinter(const std::string& path, int dotsPerInch = 300, int fromPage = 0,
                                        int toPage = 0);

}  // namespace platform
