#include "platform/printer.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <set>
#include <utility>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt_bridge.h"
#include "platform/reset.h"

namespace platform {

namespace {

// The files print jobs have written in this run.
std::set<QString>& WrittenFiles() {
  static std::set<QString> files;
  return files;
}
// Set when the print dialog was confirmed, until the next job begins.
bool& ChosenInDialog() {
  static bool chosen = false;
  return chosen;
}
void ForgetWrittenFiles() {
  WrittenFiles().clear();
  ChosenInDialog() = false;
}
const bool kResetRegistered = RegisterReset(ResetLayer::Platform, &ForgetWrittenFiles);

// The file a job printed to `chosen` writes. A file the user chose in the
// print dialog for this very job is written as chosen (the dialog asked
// before replacing it). A report often comes in two jobs (the report, then
// the studies it advises) after one dialog: a later job never replaces what
// an earlier one of the run wrote, and goes to "<name>-2.pdf",
// "<name>-3.pdf"... taking no name a file already has.
QString JobFile(const QString& chosen, bool chosenForThisJob) {
  const QFileInfo info(chosen);
  const QString path = info.absoluteFilePath();
  const auto& written = WrittenFiles();
  if (chosenForThisJob || !written.count(path)) return path;
  const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  for (int n = 2;; ++n) {
    const QString next = base + QLatin1Char('-') + QString::number(n) + suffix;
    if (!written.count(next) && !QFileInfo::exists(next)) return next;
  }
}

// Whether the print dialog chose the file of the job that begins now.
bool TakeDialogChoice() { return std::exchange(ChosenInDialog(), false); }

// A job that went to another file than the one chosen says where it went.
void SayWhereItWent(const QString& file, const QString& chosen) {
  if (file == QFileInfo(chosen).absoluteFilePath()) return;
  Dialogs().Message(MessageRequest{PrintedToFileMessage(FromQPath(file)), "", TMsgButtons::mbOk,
                                   TMsgIcon::Information});
}

// The printing engine keeps no reason when the disk took only part of a
// document: both printers name the file alone.
std::string CannotWriteMessage(const QString& file) {
  return platform::CannotWriteMessage(FromQPath(file));
}

// Whether a PDF file was written whole: the printing engine ends a job
// without a word when the disk refused what it wrote, and a document ends
// with its end-of-file marker.
bool WholePdf(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly) || f.size() < 6) return false;
  f.seek(std::max<qint64>(0, f.size() - 32));
  return f.readAll().trimmed().endsWith("%%EOF");
}

}  // namespace

void PrintDialogConfirmed() { ChosenInDialog() = true; }

QPrinter* SharedQPrinter() {
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);  // lives for the whole run
  return printer;
}

namespace {

// A job on a QPrinter: the painter stays open from BeginDoc to EndDoc.
class QtPrinter : public Printer {
 public:
  explicit QtPrinter(QPrinter* printer) : printer_(printer) {}
  ~QtPrinter() override {
    if (painter_.isActive()) painter_.end();
  }

  void BeginDoc() override {
    if (painter_.isActive()) throw EPrinter("El trabajo de impresion ya esta en marcha");
    ApplyOrientation();
    printer_->setDocName(Q(Title));
    // Printing to a file: this job's own file, the chosen name kept for the
    // next print dialog.
    const bool chosenForThisJob = TakeDialogChoice();
    chosenFile_ = printer_->outputFileName();
    if (!chosenFile_.isEmpty()) printer_->setOutputFileName(JobFile(chosenFile_, chosenForThisJob));
    if (!painter_.begin(printer_)) {
      RestoreChosenFile();
      throw EPrinter(CannotPrintMessage());
    }
    if (!chosenFile_.isEmpty()) WrittenFiles().insert(printer_->outputFileName());
    canvas_.Font = platform::Font{};
    canvas_.Brush = platform::Brush{};
    canvas_.Pen = platform::Pen{};
    canvas_.impl().AttachPainter(&painter_, printer_->resolution());
    page_ = 1;
  }

  void NewPage() override {
    if (!painter_.isActive()) return;
    printer_->newPage();
    ++page_;
  }

  void EndDoc() override {
    if (!painter_.isActive()) return;
    painter_.end();
    canvas_.impl().Detach();
    const QString file = printer_->outputFileName();
    const QString chosen = chosenFile_;
    RestoreChosenFile();
    if (chosen.isEmpty()) return;
    if (!WholePdf(file)) {
      QFile::remove(file);
      WrittenFiles().erase(file);
      throw EPrinter(CannotWriteMessage(file));
    }
    SayWhereItWent(file, chosen);
  }

  void Abort() override {
    if (!painter_.isActive()) return;
    printer_->abort();
    painter_.end();
    canvas_.impl().Detach();
    RestoreChosenFile();
  }

  bool Printing() const override { return painter_.isActive(); }
  int PageNumber() const override { return page_; }

  int PageWidth() const override {
    ApplyOrientation();
    return printer_->width();
  }
  int PageHeight() const override {
    ApplyOrientation();
    return printer_->height();
  }
  int PixelsPerInchX() const override { return printer_->logicalDpiX(); }
  int PixelsPerInchY() const override { return printer_->logicalDpiY(); }

  platform::Canvas& Canvas() override { return canvas_; }

 private:
  void ApplyOrientation() const {
    if (painter_.isActive()) return;
    printer_->setPageOrientation(Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
  }
  void RestoreChosenFile() {
    if (!chosenFile_.isEmpty()) printer_->setOutputFileName(chosenFile_);
    chosenFile_.clear();
  }

  QPrinter* printer_;
  QString chosenFile_;
  QPainter painter_;
  platform::Canvas canvas_;
  int page_ = 0;
};

// A job written as a PDF file. Qt's PDF writer draws the same pages as a
// printer in PDF mode (A4, 10 mm margins) without loading the system's
// print support, which would leave the printing service's client and its
// threads in the process for the rest of the run.
class PdfPrinter : public Printer {
 public:
  PdfPrinter(std::string path, int dotsPerInch) : path_(std::move(path)), dpi_(dotsPerInch) {
    EndOfJob();
  }
  ~PdfPrinter() override {
    if (painter_.isActive()) painter_.end();
  }

  void BeginDoc() override {
    if (painter_.isActive()) throw EPrinter("El trabajo de impresion ya esta en marcha");
    file_ = JobFile(QPath(path_), TakeDialogChoice());
    // Each job writes its own file, through a temporary one that takes its
    // place only once the whole document reached the disk.
    out_ = std::make_unique<QSaveFile>(file_);
    if (!out_->open(QIODevice::WriteOnly)) {
      EndOfJob();
      throw EPrinter(CannotPrintMessage());
    }
    writer_ = std::make_unique<QPdfWriter>(out_.get());
    SetUpWriter();
    writer_->setTitle(Q(Title));
    if (!painter_.begin(writer_.get())) {
      EndOfJob();
      throw EPrinter(CannotPrintMessage());
    }
    WrittenFiles().insert(file_);
    canvas_.Font = platform::Font{};
    canvas_.Brush = platform::Brush{};
    canvas_.Pen = platform::Pen{};
    canvas_.impl().AttachPainter(&painter_, writer_->resolution());
    page_ = 1;
  }

  void NewPage() override {
    if (!painter_.isActive()) return;
    writer_->newPage();
    ++page_;
  }

  void EndDoc() override {
    if (!painter_.isActive()) return;
    painter_.end();
    canvas_.impl().Detach();
    const bool written = out_->flush() && out_->commit();
    EndOfJob();
    if (!written) {
      WrittenFiles().erase(file_);
      throw EPrinter(CannotWriteMessage(file_));
    }
    SayWhereItWent(file_, QPath(path_));
  }

  // An interrupted job leaves any earlier file as it was.
  void Abort() override {
    if (!painter_.isActive()) return;
    painter_.end();
    canvas_.impl().Detach();
    EndOfJob();
    WrittenFiles().erase(file_);
  }

  bool Printing() const override { return painter_.isActive(); }
  int PageNumber() const override { return page_; }
  int PageWidth() const override {
    ApplyOrientation();
    return writer_->width();
  }
  int PageHeight() const override {
    ApplyOrientation();
    return writer_->height();
  }
  int PixelsPerInchX() const override { return writer_->logicalDpiX(); }
  int PixelsPerInchY() const override { return writer_->logicalDpiY(); }
  platform::Canvas& Canvas() override { return canvas_; }

 private:
  // Between jobs a writer that writes nothing gives the page metrics; the
  // job's file, unless committed, goes with its temporary file.
  void EndOfJob() {
    writer_ = std::make_unique<QPdfWriter>(QPath(path_));
    SetUpWriter();
    out_.reset();
  }
  void SetUpWriter() {
    writer_->setPageSize(QPageSize(QPageSize::A4));
    writer_->setResolution(dpi_);
    ApplyOrientation();
  }
  void ApplyOrientation() const {
    if (painter_.isActive()) return;
    writer_->setPageOrientation(Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
  }

  std::string path_;
  int dpi_;
  QString file_;                     // the file of the job under way
  std::unique_ptr<QSaveFile> out_;   // outlives the writer that writes on it
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  platform::Canvas canvas_;
  int page_ = 0;
};

std::unique_ptr<Printer>& Current() {
  static std::unique_ptr<Printer> current;
  return current;
}

}  // namespace

std::unique_ptr<Printer> MakeSystemPrinter() { return std::make_unique<QtPrinter>(SharedQPrinter()); }

std::unique_ptr<Printer> MakePdfPrinter(const std::string& path, int dotsPerInch) {
  return std::make_unique<PdfPrinter>(path, dotsPerInch);
}

Printer& ThePrinter() {
  auto& current = Current();
  if (!current) current = MakeSystemPrinter();
  return *current;
}

std::unique_ptr<Printer> SetPrinter(std::unique_ptr<Printer> printer) {
  auto old = std::move(Current());
  Current() = std::move(printer);
  return old;
}

}  // namespace platform
