#include "platform/printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "platform/qt_bridge.h"

namespace platform {

QPrinter* SharedQPrinter() {
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);  // lives for the whole run
  return printer;
}

namespace {

// A job on a QPrinter: the painter stays open from BeginDoc to EndDoc.
class QtPrinter : public Printer {
 public:
  explicit QtPrinter(QPrinter* printer, std::unique_ptr<QPrinter> owned = nullptr)
      : printer_(printer), owned_(std::move(owned)) {}
  ~QtPrinter() override {
    if (painter_.isActive()) painter_.end();
  }

  void BeginDoc() override {
    if (painter_.isActive()) throw EPrinter("El trabajo de impresion ya esta en marcha");
    ApplyOrientation();
    printer_->setDocName(Q(Title));
    if (!painter_.begin(printer_)) throw EPrinter("No se puede imprimir en la impresora elegida");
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
  }

  void Abort() override {
    if (!painter_.isActive()) return;
    printer_->abort();
    painter_.end();
    canvas_.impl().Detach();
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

  QPrinter* printer_;
  std::unique_ptr<QPrinter> owned_;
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
  auto qp = std::make_unique<QPrinter>(QPrinter::HighResolution);
  qp->setOutputFormat(QPrinter::PdfFormat);
  qp->setOutputFileName(Q(path));
  qp->setPageSize(QPageSize(QPageSize::A4));
  qp->setResolution(dotsPerInch);
  QPrinter* raw = qp.get();
  return std::make_unique<QtPrinter>(raw, std::move(qp));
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
