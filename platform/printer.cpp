#include "platform/printer.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageRanges>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPageSize>
#include <QPixmap>
#include <QPrintEngine>
#include <QPrinter>
#include <QSaveFile>
#include <set>
#include <unordered_map>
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

// The message of a job's file that cannot be written, with the system's
// reason when there is one.
std::string CannotWriteMessage(const QString& file, const QString& reason) {
  return platform::CannotWriteMessage(FromQPath(file), FromQ(reason));
}

// Passes the writer's bytes on to a file and remembers a write the disk
// took only in part (a full disk, a file-size limit), with the system's
// reason: the writer stops writing after it without a word.
class CheckedOutput : public QIODevice {
 public:
  explicit CheckedOutput(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly); }
  bool Cut() const { return cut_; }
  const QString& Reason() const { return reason_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    // A disk with little room takes part of a write without a word:
    // writing on from where it stopped brings its refusal and the reason.
    qint64 done = 0;
    for (int refused = 0; done < size && refused < 2;) {
      const qint64 n = file_.write(data + done, size - done);
      if (n > 0) {
        done += n;
      } else {
        ++refused;
      }
    }
    if (done < size && !cut_) {
      cut_ = true;
      // A flush of the file's buffer that the disk took in part fails with
      // no reason ("Unknown error"): flushing what it still holds brings the
      // disk's refusal, and the system's reason with it.
      file_.flush();
      reason_ = file_.errorString();
    }
    return done;
  }

 private:
  QFileDevice& file_;
  bool cut_ = false;
  QString reason_;
};

// Keeps nothing of what is written on it.
class NullOutput : public QIODevice {
 public:
  NullOutput() { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 size) override { return size; }
};

// Shades of grey, as the printing engine turns a page grey on a printer in
// grey mode.
QColor Grey(const QColor& color) {
  const int g = qGray(color.rgb());
  return QColor(g, g, g, color.alpha());
}

QImage Grey(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const int g = qGray(line[x]);
      line[x] = qRgba(g, g, g, qAlpha(line[x]));
    }
  }
  return out;
}

QBrush Grey(const QBrush& brush) {
  QBrush out = brush;
  if (const QGradient* gradient = brush.gradient()) {
    QGradient grey = *gradient;
    QGradientStops stops = grey.stops();
    for (auto& stop : stops) stop.second = Grey(stop.second);
    grey.setStops(stops);
    out = QBrush(grey);
    out.setTransform(brush.transform());
  } else if (brush.style() == Qt::TexturePattern) {
    out.setTextureImage(Grey(brush.textureImage()));
  } else if (brush.style() != Qt::NoBrush) {
    out.setColor(Grey(brush.color()));
  }
  return out;
}

QPen Grey(const QPen& pen) {
  QPen out = pen;
  out.setBrush(Grey(pen.brush()));
  return out;
}

QPixmap Grey(const QPixmap& pixmap) {
  if (pixmap.depth() == 1) return pixmap;  // a mask takes the pen's colour
  return QPixmap::fromImage(Grey(pixmap.toImage()));
}

// Paints on `target` what is painted on it, in shades of grey: pens,
// brushes, text and pictures. The PDF writer has no grey mode of its own,
// and a job to a file writes through one.
class GreyEngine : public QPaintEngine {
 public:
  explicit GreyEngine(QPaintDevice& target) : QPaintEngine(AllFeatures), target_(target) {}

  bool begin(QPaintDevice*) override { return out_.begin(&target_); }
  bool end() override { return out_.end(); }
  Type type() const override { return Pdf; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen) out_.setPen(Grey(state.pen()));
    if (dirty & DirtyBrush) out_.setBrush(Grey(state.brush()));
    if (dirty & DirtyBrushOrigin) out_.setBrushOrigin(state.brushOrigin());
    if (dirty & DirtyBackground) out_.setBackground(Grey(state.backgroundBrush()));
    if (dirty & DirtyBackgroundMode) out_.setBackgroundMode(state.backgroundMode());
    if (dirty & DirtyFont) out_.setFont(state.font());
    // The transform first: a clip is given in the coordinates it sets.
    if (dirty & DirtyTransform) out_.setTransform(state.transform());
    if (dirty & DirtyClipRegion) out_.setClipRegion(state.clipRegion(), state.clipOperation());
    if (dirty & DirtyClipPath) out_.setClipPath(state.clipPath(), state.clipOperation());
    if (dirty & DirtyClipEnabled) out_.setClipping(state.isClipEnabled());
    if (dirty & DirtyHints) {
      out_.setRenderHints(out_.renderHints(), false);
      out_.setRenderHints(state.renderHints(), true);
    }
    if (dirty & DirtyCompositionMode) out_.setCompositionMode(state.compositionMode());
    if (dirty & DirtyOpacity) out_.setOpacity(state.opacity());
  }

  void drawRects(const QRectF* rects, int count) override { out_.drawRects(rects, count); }
  void drawLines(const QLineF* lines, int count) override { out_.drawLines(lines, count); }
  void drawEllipse(const QRectF& rect) override { out_.drawEllipse(rect); }
  void drawPath(const QPainterPath& path) override { out_.drawPath(path); }
  void drawPoints(const QPointF* points, int count) override { out_.drawPoints(points, count); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    switch (mode) {
      case PolylineMode: out_.drawPolyline(points, count); break;
      case ConvexMode: out_.drawConvexPolygon(points, count); break;
      case WindingMode: out_.drawPolygon(points, count, Qt::WindingFill); break;
      case OddEvenMode: out_.drawPolygon(points, count, Qt::OddEvenFill); break;
    }
  }
  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
    out_.drawPixmap(r, GreyOf(pixmap), source);
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override {
    out_.drawTiledPixmap(r, GreyOf(pixmap), offset);
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override {
    out_.drawImage(r, GreyOf(image), source, flags);
  }
  // The glyphs as they were shaped, in the pen's grey.
  void drawTextItem(const QPointF& p, const QTextItem& text) override { out_.drawTextItem(p, text); }

 private:
  // One grey copy of each picture for the whole job: the PDF writer stores
  // a picture once and refers to it on later pages by its key, so a logo on
  // every page is stored once, as in colour. A picture's key changes with
  // its pixels and is never given to another.
  template <typename Picture>
  static const Picture& GreyCopy(std::unordered_map<qint64, Picture>& copies, const Picture& picture) {
    auto [copy, added] = copies.try_emplace(picture.cacheKey());
    if (added) copy->second = Grey(picture);
    return copy->second;
  }
  const QPixmap& GreyOf(const QPixmap& pixmap) { return GreyCopy(pixmaps_, pixmap); }
  const QImage& GreyOf(const QImage& image) { return GreyCopy(images_, image); }

  QPaintDevice& target_;
  QPainter out_;
  std::unordered_map<qint64, QPixmap> pixmaps_;
  std::unordered_map<qint64, QImage> images_;
};

// A page drawn in grey on `target`, with its metrics.
class GreyPage : public QPaintDevice {
 public:
  explicit GreyPage(QPaintDevice& target) : target_(target), engine_(target) {}
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return target_.width();
      case PdmHeight: return target_.height();
      case PdmWidthMM: return target_.widthMM();
      case PdmHeightMM: return target_.heightMM();
      case PdmNumColors: return target_.colorCount();
      case PdmDepth: return target_.depth();
      case PdmDpiX: return target_.logicalDpiX();
      case PdmDpiY: return target_.logicalDpiY();
      case PdmPhysicalDpiX: return target_.physicalDpiX();
      case PdmPhysicalDpiY: return target_.physicalDpiY();
      case PdmDevicePixelRatio: return qRound(target_.devicePixelRatio());
      case PdmDevicePixelRatioScaled: return qRound(target_.devicePixelRatio() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(m);
  }

 private:
  QPaintDevice& target_;
  mutable GreyEngine engine_;
};

// The pages of one job. Those the print dialog chose reach the device; the
// others are drawn on a writer with the device's page that keeps nothing,
// so a listing lays out every page and numbers them as in the whole
// listing. The device's painter begins at the first page that reaches it
// and stays open until the job ends, so a job whose pages after the range
// fail is still given up whole.
class JobPages {
 public:
  // `drawOn` paints on `pages` (itself, or a grey page on it). An empty
  // `chosen` prints every page.
  JobPages(QPaintDevice& drawOn, QPagedPaintDevice& pages, const QPageLayout& layout, int dotsPerInch,
           QPageRanges chosen)
      : drawOn_(drawOn), pages_(pages), chosen_(std::move(chosen)), layout_(layout), dpi_(dotsPerInch) {}
  ~JobPages() { End(); }
  JobPages(const JobPages&) = delete;
  JobPages& operator=(const JobPages&) = delete;

  // Page 1; false when the device's painter cannot begin.
  bool Begin() { return Turn(1); }
  // The next page; false when the device's painter cannot begin.
  bool Next() { return Turn(page_ + 1); }
  QPainter& Painter() { return *current_; }
  bool Reached() const { return reached_; }
  // Ends the painters; true when a page reached the device.
  bool End() {
    if (onDevice_.isActive()) onDevice_.end();
    if (skipped_ && skipped_->painter.isActive()) skipped_->painter.end();
    return reached_;
  }

 private:
  bool Chosen(int page) const { return chosen_.isEmpty() || chosen_.contains(page); }
  bool Turn(int page) {
    page_ = page;
    if (Chosen(page)) {
      if (onDevice_.isActive()) {
        pages_.newPage();
      } else if (!onDevice_.begin(&drawOn_)) {
        return false;
      }
      reached_ = true;
      current_ = &onDevice_;
    } else {
      if (skipped_) {
        skipped_->writer.newPage();
      } else {
        skipped_ = std::make_unique<Skipped>();
        skipped_->writer.setPageLayout(layout_);
        skipped_->writer.setResolution(dpi_);
        skipped_->painter.begin(&skipped_->writer);
      }
      current_ = &skipped_->painter;
    }
    return true;
  }

  // Where the pages left out are drawn, made for the first of them. The
  // painter goes before what it paints on.
  struct Skipped {
    NullOutput nothing;
    QPdfWriter writer{&nothing};
    QPainter painter;
  };

  QPaintDevice& drawOn_;
  QPagedPaintDevice& pages_;
  QPageRanges chosen_;
  QPageLayout layout_;
  int dpi_;
  QPainter onDevice_;
  std::unique_ptr<Skipped> skipped_;
  QPainter* current_ = &onDevice_;
  int page_ = 0;
  bool reached_ = false;
};

// One job written as a PDF file, through a temporary file in its folder
// that takes the file's place only once the whole document reached the
// disk: a job that fails or is given up leaves the file of that name as it
// was. Each job has a writer of its own, so nothing of a failed job stays
// for the next one. A job in grey draws its pages grey on the writer.
class PdfFileJob {
 public:
  // Raises EPrinter, naming the file and the system's reason, when the file
  // cannot be written (its folder is gone or takes nothing).
  PdfFileJob(const QString& file, const QPageLayout& layout, int dotsPerInch, const QString& title, bool grey)
      : file_(file), out_(file_) {
    if (!file_.open(QIODevice::WriteOnly)) throw EPrinter(CannotWriteMessage(file, file_.errorString()));
    writer_ = std::make_unique<QPdfWriter>(&out_);
    writer_->setPageLayout(layout);
    writer_->setResolution(dotsPerInch);
    writer_->setTitle(title);
    if (grey) grey_ = std::make_unique<GreyPage>(*writer_);
  }

  QPdfWriter& Writer() { return *writer_; }
  // What the job's pages are drawn on.
  QPaintDevice& Page() { return grey_ ? static_cast<QPaintDevice&>(*grey_) : *writer_; }
  QString File() const { return file_.fileName(); }

  // Puts the document in place of the file, once its painter has ended.
  // Raises EPrinter, naming the file and the system's reason, when the disk
  // did not take it whole.
  void Commit() {
    if (out_.Cut()) throw EPrinter(CannotWriteMessage(File(), out_.Reason()));
    // A flush cut short is tried again while the disk takes more: its
    // refusal brings the system's reason.
    for (qint64 left = file_.bytesToWrite(); !file_.flush();) {
      if (file_.bytesToWrite() == 0 || file_.bytesToWrite() >= left) Fail();
      left = file_.bytesToWrite();
    }
    if (!file_.commit()) Fail();
  }

 private:
  [[noreturn]] void Fail() { throw EPrinter(CannotWriteMessage(File(), file_.errorString())); }

  // The writer goes before what it writes on.
  QSaveFile file_;
  CheckedOutput out_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<GreyPage> grey_;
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

// The key under which the print dialog hands the print server its options,
// as name and value pairs.
constexpr auto kServerOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
const QLatin1String kServerRange("page-ranges");

// Whether the print dialog left the job's range of pages to the print
// server, among the job's options for it.
bool ServerPicksPages(QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat) return false;
  const QStringList options = printer.printEngine()->property(kServerOptions).toStringList();
  for (qsizetype i = 0; i < options.size(); i += 2) {
    if (options[i] == kServerRange) return true;
  }
  return false;
}

// The print server prints every page of the next job; the other options the
// dialog chose stay.
void ForgetServerRange(QPrinter& printer) {
  const QStringList options = printer.printEngine()->property(kServerOptions).toStringList();
  QStringList kept;
  for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
    if (options[i] != kServerRange) kept << options[i] << options[i + 1];
  }
  printer.printEngine()->setProperty(kServerOptions, kept);
}

// The pages the print dialog chose for the job after it: none (every page)
// unless it chose a range. A range the print server picks itself is left
// to it.
QPageRanges ChosenPages(QPrinter& printer) {
  if (printer.printRange() != QPrinter::PageRange || ServerPicksPages(printer)) return {};
  return printer.pageRanges();
}

// A job on a QPrinter: a painter stays open from BeginDoc to EndDoc. A job
// the print dialog sent to a file is written by a job of its own on the
// printer's page, never by the printer itself: the printer keeps the first
// failure of its file for every later job of the run. Only the pages chosen
// in the print dialog reach the paper or the file, and a job to a file in
// grey is drawn grey.
class QtPrinter : public PrinterToFile {
 public:
  explicit QtPrinter(QPrinter* printer) : printer_(printer) {}
  ~QtPrinter() override { EndOfJob(); }

  void BeginDoc() override {
    if (pages_) throw EPrinter("El trabajo de impresion ya esta en marcha");
    ApplyOrientation();
    printer_->setDocName(Q(Title));
    const QString chosen = printer_->outputFileName();
    const QString file = StartJob(chosen);
    if (!file.isEmpty()) {
      // The chosen name stays on the printer for the next print dialog.
      file_ = std::make_unique<PdfFileJob>(file, printer_->pageLayout(), printer_->resolution(), Q(Title),
                                           printer_->colorMode() == QPrinter::GrayScale);
      chosenFile_ = chosen;
    }
    QPaintDevice& drawOn = file_ ? file_->Page() : *printer_;
    QPageRanges chosenPages = ChosenPages(*printer_);
    // The range was chosen for this job: one that follows without a dialog
    // of its own (a report's second listing) prints every page, and the
    // next dialog opens on every page. The server reads its range when the
    // job is sent, at its end.
    serverRange_ = ServerPicksPages(*printer_);
    if (!chosenPages.isEmpty() || serverRange_) {
      printer_->setPrintRange(QPrinter::AllPages);
      printer_->setPageRanges(QPageRanges());
    }
    pages_ = std::make_unique<JobPages>(drawOn, Device(), Device().pageLayout(), Resolution(),
                                        std::move(chosenPages));
    if (!pages_->Begin()) {
      EndOfJob();
      throw EPrinter(CannotPrintMessage());
    }
    canvas_.Font = platform::Font{};
    canvas_.Brush = platform::Brush{};
    canvas_.Pen = platform::Pen{};
    canvas_.impl().AttachPainter(&pages_->Painter(), Resolution());
    page_ = 1;
  }

  void NewPage() override {
    if (!pages_) return;
    if (!pages_->Next()) {
      Abort();
      throw EPrinter(CannotPrintMessage());
    }
    canvas_.impl().AttachPainter(&pages_->Painter(), Resolution());
    ++page_;
  }

  void EndDoc() override {
    if (!pages_) return;
    const bool reached = pages_->End();
    canvas_.impl().Detach();
    if (!reached) {
      // No page chosen: nothing reached the paper, and the file stays as it
      // was. The pupil is told, not left to take an earlier print for this one.
      EndOfJob();
      throw EPrinter(NoChosenPageMessage(page_));
    }
    if (!file_) {
      EndOfJob();
      return;
    }
    const QString chosen = chosenFile_;
    // The job ends whatever its commit says: a file not put in place goes
    // with its temporary file.
    const std::unique_ptr<PdfFileJob> job = std::move(file_);
    EndOfJob();
    job->Commit();
    Written(job->File(), chosen);
  }

  void Abort() override {
    if (!pages_) return;
    if (!file_ && pages_->Reached()) printer_->abort();
    pages_->End();
    canvas_.impl().Detach();
    EndOfJob();
  }

  std::string ChosenFile() const override { return FromQPath(printer_->outputFileName()); }
  bool Printing() const override { return pages_ != nullptr; }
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
  // What the job's pages go to: its file, or the printer.
  QPagedPaintDevice& Device() const {
    if (file_) return file_->Writer();
    return *printer_;
  }
  int Resolution() const { return file_ ? file_->Writer().resolution() : printer_->resolution(); }
  void ApplyOrientation() const {
    if (pages_) return;
    printer_->setPageOrientation(Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
  }
  // A file not committed goes with its temporary file. A range left to the
  // server goes once the job was sent or given up.
  void EndOfJob() {
    pages_.reset();
    file_.reset();
    chosenFile_.clear();
    if (std::exchange(serverRange_, false)) ForgetServerRange(*printer_);
  }

  QPrinter* printer_;
  std::unique_ptr<PdfFileJob> file_;  // the job printing to a file
  QString chosenFile_;                // the file chosen for it
  std::unique_ptr<JobPages> pages_;   // the job under way
  bool serverRange_ = false;          // its range is the print server's
  platform::Canvas canvas_;
  int page_ = 0;
};

// A job written as a PDF file. Qt's PDF writer draws the same pages as a
// printer in PDF mode (A4, 10 mm margins) without loading the system's
// print support, which would leave the printing service's client and its
// threads in the process for the rest of the run. Like a print dialog, it
// may have chosen a range of pages for its first job.
class PdfPrinter : public PrinterToFile {
 public:
  PdfPrinter(std::string path, int dotsPerInch, QPageRanges chosen)
      : path_(std::move(path)), dpi_(dotsPerInch), chosen_(std::move(chosen)) {
    // Between jobs a writer that writes nothing gives the page metrics.
    pageSetup_.setPageSize(QPageSize(QPageSize::A4));
    pageSetup_.setResolution(dpi_);
  }
  ~PdfPrinter() override { EndOfJob(); }

  void BeginDoc() override {
    if (pages_) throw EPrinter("El trabajo de impresion ya esta en marcha");
    ApplyOrientation();
    file_ = std::make_unique<PdfFileJob>(StartJob(QPath(path_)), pageSetup_.pageLayout(), dpi_, Q(Title), false);
    // Like a dialog's, the range holds for the first job only.
    pages_ = std::make_unique<JobPages>(file_->Page(), file_->Writer(), pageSetup_.pageLayout(), dpi_,
                                        std::exchange(chosen_, QPageRanges()));
    if (!pages_->Begin()) {
      EndOfJob();
      throw EPrinter(CannotPrintMessage());
    }
    canvas_.Font = platform::Font{};
    canvas_.Brush = platform::Brush{};
    canvas_.Pen = platform::Pen{};
    canvas_.impl().AttachPainter(&pages_->Painter(), dpi_);
    page_ = 1;
  }

  void NewPage() override {
    if (!pages_) return;
    if (!pages_->Next()) {
      Abort();
      throw EPrinter(CannotPrintMessage());
    }
    canvas_.impl().AttachPainter(&pages_->Painter(), dpi_);
    ++page_;
  }

  void EndDoc() override {
    if (!pages_) return;
    const bool reached = pages_->End();
    canvas_.impl().Detach();
    if (!reached) {
      EndOfJob();
      throw EPrinter(NoChosenPageMessage(page_));
    }
    const std::unique_ptr<PdfFileJob> job = std::move(file_);
    EndOfJob();
    job->Commit();
    Written(job->File(), QPath(path_));
  }

  // An interrupted job leaves any earlier file as it was.
  void Abort() override {
    if (!pages_) return;
    pages_->End();
    canvas_.impl().Detach();
    EndOfJob();
  }

  std::string ChosenFile() const override { return path_; }
  bool Printing() const override { return pages_ != nullptr; }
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
    if (pages_) return;
    pageSetup_.setPageOrientation(Orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
  }
  void EndOfJob() {
    pages_.reset();
    file_.reset();
  }

  std::string path_;
  int dpi_;
  QPageRanges chosen_;
  mutable QPdfWriter pageSetup_{QString()};   // never begun: writes nothing
  std::unique_ptr<PdfFileJob> file_;         // the job under way
  std::unique_ptr<JobPages> pages_;          // its pages
  platform::Canvas canvas_;
  int page_ = 0;
};

std::unique_ptr<Printer>& Current() {
  static std::unique_ptr<Printer> current;
  return current;
}

}  // namespace

std::unique_ptr<Printer> MakeSystemPrinter() { return std::make_unique<QtPrinter>(SharedQPrinter()); }

std::unique_ptr<Printer> MakePdfPrinter(const std::string& path, int dotsPerInch, int fromPage, int toPage) {
  QPageRanges chosen;
  if (fromPage > 0) chosen.addRange(fromPage, std::max(fromPage, toPage));
  return std::make_unique<PdfPrinter>(path, dotsPerInch, std::move(chosen));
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
