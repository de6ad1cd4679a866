#include "platform/printer.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <set>
#include <utility>

#include "platform/files.h"
#include "platform/qt_bridge.h"
#include "platform/reset.h"

namespace platform {

namespace {

// The files print jobs have written in this run: a job's file counts once
// it is in place, so a job that fails or is aborted frees its name.
std::set<QString>& WrittenFiles() {
  static std::set<QString> files;
  return files;
}
void ForgetWrittenFiles() { WrittenFiles().clear(); }
const bool kResetRegistered = RegisterReset(ResetLayer::Platform, &ForgetWrittenFiles);

// The file a job printed to `chosen` writes. A file the user confirmed in
// the print dialog for this very job is written as chosen (the dialog asked
// before replacing it). A report often comes in two jobs (the report, then
// the studies it advises) after one dialog: a later job never replaces what
// an earlier one of the run wrote, and goes to "<name>-2.pdf",
// "<name>-3.pdf"... taking no name a file already has.
QString JobFile(const QString& chosen, bool confirmed) {
  const QFileInfo info(chosen);
  const QString path = info.absoluteFilePath();
  const auto& written = WrittenFiles();
  if (confirmed || !written.count(path)) return path;
  const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  for (int n = 2;; ++n) {
    const QString next = base + QLatin1Char('-') + QString::number(n) + suffix;
    if (!written.count(next) && !QFileInfo::exists(next)) return next;
  }
}

// The printing engine keeps no reason when the disk took only part of a
// document: both printers name the file alone.
std::string CannotWriteMessage(const QString& file) {
  return platform::CannotWriteMessage(FromQPath(file));
}

// Passes the writer's bytes on to a file and remembers a write the disk
// took only in part (a file-size limit): that is no error of the file, and
// the writer stops writing after it without a word.
class CheckedOutput : public QIODevice {
 public:
  explicit CheckedOutput(QIODevice& file) : file_(file) { open(QIODevice::WriteOnly); }
  bool Cut() const { return cut_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    const qint64 written = file_.write(data, size);
    if (written != size) cut_ = true;
    return written;
  }

 private:
  QIODevice& file_;
  bool cut_ = false;
};

// One job written as a PDF file, through a temporary file in its folder
// that takes the file's place only once the whole document reached the
// disk: a job that fails or is given up leaves the file of that name as it
// was. Each job has a writer of its own, so nothing of a failed job stays
// for the next one.
class PdfFileJob {
 public:
  // Raises EPrinter when the file cannot be written.
  PdfFileJob(const QString& file, const QPageLayout& layout, int dotsPerInch, const QString& title)
      : file_(file), out_(file_) {
    if (!file_.open(QIODevice::WriteOnly)) throw EPrinter(CannotPrintMessage());
    writer_ = std::make_unique<QPdfWriter>(&out_);
    writer_->setPageLayout(layout);
    writer_->setResolution(dotsPerInch);
    writer_->setTitle(title);
  }

  QPdfWriter& Writer() { return *writer_; }
  QString File() const { return file_.fileName(); }

  // Puts the document in place of the file, once its painter has ended;
  // false when the disk did not take it whole.
  bool Commit() { return !out_.Cut() && file_.flush() && file_.commit(); }

 private:
  // The writer goes before what it writes on.
  QSaveFile file_;
  CheckedOutput out_;
  std::unique_ptr<QPdfWriter> writer_;
};

// What both printers keep about printing to a file: the file the user
// confirmed for the next job, and where the last job went.
class PrinterToFile : public Printer {
 public:
  void ConfirmFileForNextJob(const std::string& file) override {
    confirmed_ = file.empty() ? QString() : QFileInfo(QPath(file)).absoluteFilePath();
  }
  std::string FileWrittenInstead() const override {
    return instead_.isEmpty() ? std::string() : FromQPath(instead_);
  }

 protected:
  // As a job begins: the file it writes when printing to `chosen` (empty
  // when it prints on paper). The confirmation holds for this job only.
  QString StartJob(const QString& chosen) {
    const QString confirmed = std::exchange(confirmed_, QString());
    instead_.clear();
    if (chosen.isEmpty()) return {};
    return JobFile(chosen, QFileInfo(chosen).absoluteFilePath() == confirmed);
  }
  // The job's file is in place.
  void Written(const QString& file, const QString& chosen) {
    WrittenFiles().insert(file);
    if (file != QFileInfo(chosen).absoluteFilePath()) instead_ = file;
  }

 private:
  QString confirmed_;
  QString instead_;
};

}  // namespace

QPrinter* SharedQPrinter() {
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);  // lives for the whole run
  return printer;
}

namespace {

// A job on a QPrinter: the painter stays open from BeginDoc to EndDoc. A
// job the print dialog sent to a file is written by a job of its own on the
// printer's page, never by the printer itself: the printer keeps the first
// failure of its file for every later job of the run.
class QtPrinter : public PrinterToFile {
 public:
  explicit QtPrinter(QPrinter* printer) : printer_(printer) {}
  ~QtPrinter() override {
    if (painter_.isActive()) painter_.end();
  }

  void BeginDoc() override {
    if (painter_.isActive()) throw EPrinter("El trabajo de impresion ya esta en marcha");
    ApplyOrientation();
    printer_->setDocName(Q(Title));
    const QString chosen = printer_->outputFileName();
    const QString file = StartJob(chosen);
    if (!file.isEmpty()) {
      // The chosen name stays on the printer for the next print dialog.
      file_ = std::make_unique<PdfFileJob>(file, printer_->pageLayout(), printer_->resolution(), Q(Title));
      chosenFile_ = chosen;
    }
    if (!painter_.begin(&Device())) {
      EndOfJob();
      throw EPrinter(CannotPrintMessage());
    }
    canvas_.Font = platform::Font{};
    canvas_.Brush = platform::Brush{};
    canvas_.Pen = platform::Pen{};
    canvas_.impl().AttachPainter(&painter_, file_ ? file_->Writer().resolution() : printer_->resolution());
    page_ = 1;
  }

  void NewPage() override {
    if (!painter_.isActive()) return;
    Device().newPage();
    ++page_;
  }

  void EndDoc() override {
    if (!painter_.isActive()) return;
    painter_.end();
    canvas_.impl().Detach();
    if (!file_) return;
    const QString file = file_->File();
    const QString chosen = chosenFile_;
    const bool written = file_->Commit();
    EndOfJob();
    if (!written) throw EPrinter(CannotWriteMessage(file));
    Written(file, chosen);
  }

  void Abort() override {
    if (!painter_.isActive()) return;
    if (!file_) printer_->abort();
    painter_.end();
    canvas_.impl().Detach();
    EndOfJob();
  }

  std::string ChosenFile() const override { return FromQPath(printer_->outputFileName()); }
  bool Printing() const override { return painter_.isActive(); }
  int PageNumber() const override { return page_; }

  int PageWidth() const override {
    ApplyOrientation();
    return Device().width();
  }
  int PageHeight() const override {
    ApplyOrientation();
    return Device().height();
  }
  int PixelsPerInchX() const override { return Device().logicalDpiX(); }
  int PixelsPerInchY() const override { return Device().logicalDpiY(); }

  platform::Canvas& Canvas() override { return canvas_; }

 private:
  // What the job draws on: its file, or the printer.
  QPagedPaintDevice& Device() const {
    if (file_) return file_->Writer();
    return *printer_;
  }
  void ApplyOrientation() const {
    if (painter_.isActive()) return;
    printer_->setPageOrientation(Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
  }
  // A file not committed goes with its temporary file.
  void EndOfJob() {
    file_.reset();
    chosenFile_.clear();
  }

  QPrinter* printer_;
  std::unique_ptr<PdfFileJob> file_;  // the job printing to a file
  QString chosenFile_;                // the file chosen for it
  QPainter painter_;
  platform::Canvas canvas_;
  int page_ = 0;
};

// A job written as a PDF file. Qt's PDF writer draws the same pages as a
// printer in PDF mode (A4, 10 mm margins) without loading the system's
// print support, which would leave the printing service's client and its
// threads in the process for the rest of the run.
class PdfPrinter : public PrinterToFile {
 public:
  PdfPrinter(std::string path, int dotsPerInch) : path_(std::move(path)), dpi_(dotsPerInch) {
    // Between jobs a writer that writes nothing gives the page metrics.
    pageSetup_.setPageSize(QPageSize(QPageSize::A4));
    pageSetup_.setResolution(dpi_);
  }
  ~PdfPrinter() override {
    if (painter_.isActive()) painter_.end();
  }

  void BeginDoc() override {
    if (painter_.isActive()) throw EPrinter("El trabajo de impresion ya esta en marcha");
    ApplyOrientation();
    file_ = std::make_unique<PdfFileJob>(StartJob(QPath(path_)), pageSetup_.pageLayout(), dpi_, Q(Title));
    if (!painter_.begin(&file_->Writer())) {
      file_.reset();
      throw EPrinter(CannotPrintMessage());
    }
    canvas_.Font = platform::Font{};
    canvas_.Brush = platform::Brush{};
    canvas_.Pen = platform::Pen{};
    canvas_.impl().AttachPainter(&painter_, dpi_);
    page_ = 1;
  }

  void NewPage() override {
    if (!painter_.isActive()) return;
    file_->Writer().newPage();
    ++page_;
  }

  void EndDoc() override {
    if (!painter_.isActive()) return;
    painter_.end();
    canvas_.impl().Detach();
    const QString file = file_->File();
    const bool written = file_->Commit();
    file_.reset();
    if (!written) throw EPrinter(CannotWriteMessage(file));
    Written(file, QPath(path_));
  }

  // An interrupted job leaves any earlier file as it was.
  void Abort() override {
    if (!painter_.isActive()) return;
    painter_.end();
    canvas_.impl().Detach();
    file_.reset();
  }

  std::string ChosenFile() const override { return path_; }
  bool Printing() const override { return painter_.isActive(); }
  int PageNumber() const override { return page_; }
  int PageWidth() const override {
    ApplyOrientation();
    return Device().width();
  }
  int PageHeight() const override {
    ApplyOrientation();
    return Device().height();
  }
  int PixelsPerInchX() const override { return Device().logicalDpiX(); }
  int PixelsPerInchY() const override { return Device().logicalDpiY(); }
  platform::Canvas& Canvas() override { return canvas_; }

 private:
  const QPdfWriter& Device() const { return file_ ? file_->Writer() : pageSetup_; }
  void ApplyOrientation() const {
    if (painter_.isActive()) return;
    pageSetup_.setPageOrientation(Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
  }

  std::string path_;
  int dpi_;
  mutable QPdfWriter pageSetup_{QString()};   // never begun: writes nothing
  std::unique_ptr<PdfFileJob> file_;         // the job under way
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
