// Printing on paper: the program's jobs go through the print dialog and Qt's
// print support to a print server the test starts for itself, whose printer
// writes its paper to a file the test reads back.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "paper/print_server.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "support/pdf_info.h"

namespace platform {
QPrinter* SharedQPrinter();
}

namespace {

using platform::SharedQPrinter;
using namespace enlace;

// The key of the print server's options on Qt's print engine, as name and
// value pairs.
constexpr auto kServerOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QStringList ServerOptions() { return SharedQPrinter()->printEngine()->property(kServerOptions).toStringList(); }

QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

using testsupport::PdfInfo;
using testsupport::ReadPdfInfo;

std::string PageText(const std::string& pdf, int page) {
  const QString n = QString::number(page);
  return Run(QStringLiteral("pdftotext"),
             {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QString::fromStdString(pdf), QStringLiteral("-")})
      .simplified()
      .toStdString();
}

// Page `page` as the paper shows it, at `dpi`.
QImage PageImage(const std::string& pdf, int page, int dpi) {
  testsupport::FixtureFolder dir;
  const QString n = QString::number(page);
  Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                   QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-singlefile"),
                                   QString::fromStdString(pdf), QString::fromStdString(dir.PathOf("page"))});
  return QImage(QString::fromStdString(dir.PathOf("page.png"))).convertToFormat(QImage::Format_RGB32);
}

// What the user does in the print dialog once it shows, before "Imprimir".
using UserAction = std::function<void(QPrintDialog&)>;

template <typename W>
W& Child(QPrintDialog& dialog, const char* name) {
  W* w = dialog.findChild<W*>(QLatin1String(name));
  if (w == nullptr) throw std::runtime_error(std::string("the print dialog has no ") + name);
  return *w;
}

// Runs the program's print dialog, the user doing `action` and printing;
// returns whether the dialog opened on every page.
bool PrintThroughTheDialog(const UserAction& action) {
  struct User : QObject {
    const UserAction* action;
    bool allPages = false;
    std::string error;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() != QEvent::Show) return false;
      if (auto* box = qobject_cast<QMessageBox*>(o)) {
        error += "the print dialog said: " + box->text().toStdString();
        QMetaObject::invokeMethod(box, [box] { box->buttons().front()->click(); }, Qt::QueuedConnection);
        return false;
      }
      auto* dialog = qobject_cast<QPrintDialog*>(o);
      if (dialog == nullptr) return false;
      QMetaObject::invokeMethod(
          dialog,
          [this, dialog] {
            try {
              allPages = Child<QRadioButton>(*dialog, "printAll").isChecked();
              (*action)(*dialog);
              dialog->accept();
              if (dialog->isVisible()) dialog->reject();  // it said why
            } catch (const std::exception& ex) {
              error = ex.what();
              dialog->reject();
            }
          },
          Qt::QueuedConnection);
      return false;
    }
  } user;
  user.action = &action;
  qApp->installEventFilter(&user);
  platform::PrintDialog dialog;
  dialog.AllowPrintToFile = true;
  const bool printed = dialog.Execute();
  qApp->removeEventFilter(&user);
  EXPECT_EQ(user.error, "");
  EXPECT_TRUE(printed);
  return user.allPages;
}

void ChooseFromTo(QPrintDialog& dialog, int from, int to) {
  Child<QRadioButton>(dialog, "printRange").setChecked(true);
  Child<QSpinBox>(dialog, "from").setValue(from);
  Child<QSpinBox>(dialog, "to").setValue(to);
}

// What the print dialog hands over when the user types `pages` in its
// "Pages:" box: the range as the print server's option, and on the printer.
// (Typed in this build's dialog on the test's server, the dialog refuses
// every range, so the test sets them as the dialog does on a pupil's
// printer.)
void TypedInPages(const char* pages) {
  QPrinter& printer = *SharedQPrinter();
  QStringList options = ServerOptions();
  options << QStringLiteral("page-ranges") << QLatin1String(pages);
  printer.printEngine()->setProperty(kServerOptions, options);
  printer.setPrintRange(QPrinter::PageRange);
  printer.setPageRanges(QPageRanges::fromString(QLatin1String(pages)));
}

// A job of `pages` pages on the printer in use, each with its number.
void NumberedJob(int pages, const std::string& title = "el Rumbora") {
  platform::Printer& printer = platform::ThePrinter();
  printer.Title = title;
  printer.Orientation = platform::TPrinterOrientation::poPortrait;
  printer.BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.NewPage();
    printer.Canvas().Font.Size = 40;
    printer.Canvas().TextOut(300, 300, "Pagina " + std::to_string(page));
  }
  printer.EndDoc();
}

class Paper : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    ASSERT_EQ(server_.Error(), "");
    // The system's printer, as the program prints.
    previous_ = platform::SetPrinter(nullptr);
  }
  void TearDown() override {
    platform::SetPrinter(std::move(previous_));
    CleanStateTest::TearDown();
  }

  // The paper of the jobs sent so far, once the server ended them.
  PdfInfo Printed() {
    EXPECT_TRUE(server_.WaitForJobs()) << server_.Error();
    return ReadPdfInfo(server_.Paper());
  }

  testsupport::PrintServer& server_ = testsupport::TheTestPrintServer();
  std::unique_ptr<platform::Printer> previous_;
};

// Both ways the dialog offers a range on a printer of the server: the range
// holds for the job right after the dialog; a report's second listing,
// printed without a dialog, and the job after the next dialog print every
// page, and the dialog opens on every page.
TEST_F(Paper, ARangeChosenInTheDialogHoldsForTheJobAfterItAlone) {
  const struct {
    const char* way;
    UserAction choose;
    bool typedInPages;
  } ways[] = {
      {"from 2 to 2", [](QPrintDialog& d) { ChooseFromTo(d, 2, 2); }, false},
      {"pages 2", [](QPrintDialog&) {}, true},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    PrintThroughTheDialog(way.choose);
    if (way.typedInPages) TypedInPages("2");
    QStringList otherOptions = ServerOptions();
    NumberedJob(3);
    PdfInfo paper = Printed();
    EXPECT_EQ(paper.pages, 1);
    EXPECT_EQ(PageText(server_.Paper(), 1), "Pagina 2");

    NumberedJob(3);  // the second listing, without a dialog
    paper = Printed();
    EXPECT_EQ(paper.pages, 3);
    EXPECT_EQ(PageText(server_.Paper(), 1), "Pagina 1");
    EXPECT_EQ(SharedQPrinter()->printRange(), QPrinter::AllPages);
    EXPECT_TRUE(SharedQPrinter()->pageRanges().isEmpty());
    // Every other option the dialog gave the server stays.
    for (qsizetype i = 0; i + 1 < otherOptions.size();) {
      if (otherOptions[i] == QLatin1String("page-ranges")) {
        otherOptions.remove(i, 2);
      } else {
        i += 2;
      }
    }
    EXPECT_EQ(ServerOptions().join(QLatin1Char(' ')).toStdString(),
              otherOptions.join(QLatin1Char(' ')).toStdString());

    EXPECT_TRUE(PrintThroughTheDialog([](QPrintDialog&) {})) << "the next dialog opens on every page";
    NumberedJob(3);
    EXPECT_EQ(Printed().pages, 3);
  }
}

// The words of a page, sorted: the same text whatever order a reader
// takes it in. The page number, a lone figure in its circle, the reader
// does not find on a turned page: words of one character are left out.
std::vector<std::string> PageWords(const std::string& pdf, int page) {
  QStringList words = QString::fromStdString(PageText(pdf, page)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  words.sort();
  std::vector<std::string> out;
  for (const QString& w : words) {
    if (w.size() > 1) out.push_back(w.toStdString());
  }
  return out;
}

// Whether the words `word` on a page run along its long side, as a
// landscape listing's lines do on the sheet, however the sheet is turned.
bool RunsAlongTheLongSide(const std::string& pdf, int page, const QString& word) {
  const QString n = QString::number(page);
  const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), n,
                                                         QStringLiteral("-l"), n, QString::fromStdString(pdf),
                                                         QStringLiteral("-")});
  const auto size = QRegularExpression(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re")).match(html);
  if (!size.hasMatch()) return false;
  const bool wide = size.captured(1).toDouble() > size.captured(2).toDouble();
  int along = 0, across = 0;
  auto boxes = QRegularExpression(
                   QStringLiteral(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">%1<)re").arg(word))
                   .globalMatch(html);
  while (boxes.hasNext()) {
    const auto m = boxes.next();
    const bool boxWide = m.captured(3).toDouble() - m.captured(1).toDouble() >
                         m.captured(4).toDouble() - m.captured(2).toDouble();
    (boxWide == wide ? along : across) += 1;
  }
  return along > 0 && across == 0;
}

// A three-column listing is landscape on paper too: every page of it, its
// lines along the sheet's long side, each page with the words it has in the
// same listing printed to a file.
TEST_F(Paper, ALandscapeListingPrintsEveryPageAcross) {
  testsupport::FixtureFolder dir;
  NombreCentro = "IES Los Almendros";
  UI[175] = "Curso";
  CreateSharedBitmaps();
  PonTituloImp(ImpBuffer, "Grados en Arag\xF3n");
  const int lines = 400;
  auto fill = [] {
    for (int i = 1; i <= lines; ++i) ImpBuffer[static_cast<std::size_t>(i)] = "Grado " + std::to_string(1000 + i);
  };
  fill();
  PrintListing3Col(ImpBuffer, lines, false);
  ASSERT_TRUE(server_.WaitForJobs()) << server_.Error();
  const std::string paper = dir.PathOf("papel.pdf");
  ASSERT_TRUE(QFile::copy(QString::fromStdString(server_.Paper()), QString::fromStdString(paper)));

  const std::string file = dir.PathOf("fichero.pdf");
  auto system = platform::SetPrinter(platform::MakePdfPrinter(file, 72));
  fill();
  PrintListing3Col(ImpBuffer, lines, false);
  platform::SetPrinter(std::move(system));

  const int pages = ReadPdfInfo(file).pages;
  ASSERT_GT(pages, 1);
  ASSERT_EQ(ReadPdfInfo(paper).pages, pages);
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(RunsAlongTheLongSide(paper, page, QStringLiteral("Grado")));
    EXPECT_EQ(PageWords(paper, page), PageWords(file, page));
  }
}

// A printer set to grey prints grey on paper; set to colour, in colour.
TEST_F(Paper, APrinterSetToGreyPrintsGrey) {
  for (const bool grey : {true, false}) {
    SCOPED_TRACE(grey ? "grey" : "colour");
    SharedQPrinter()->setColorMode(grey ? QPrinter::GrayScale : QPrinter::Color);
    platform::Printer& printer = platform::ThePrinter();
    printer.Title = "el Rumbora";
    printer.BeginDoc();
    platform::Canvas& canvas = printer.Canvas();
    canvas.Brush.Color = platform::clRed;
    canvas.Pen.Color = platform::clBlue;
    canvas.Rectangle(300, 300, 1500, 1500);
    canvas.Font.Color = platform::clGreen;
    canvas.Font.Size = 40;
    canvas.TextOut(300, 1800, "Artes");
    printer.EndDoc();
    ASSERT_TRUE(server_.WaitForJobs()) << server_.Error();
    const QImage page = PageImage(server_.Paper(), 1, 30);
    ASSERT_FALSE(page.isNull());
    int coloured = 0, dark = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QRgb p = page.pixel(x, y);
        if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 8) ++coloured;
        if (qGray(p) < 200) ++dark;
      }
    }
    EXPECT_GT(dark, 100) << "the box is on the paper";
    if (grey) {
      EXPECT_EQ(coloured, 0);
    } else {
      EXPECT_GT(coloured, 100);
    }
  }
  SharedQPrinter()->setColorMode(QPrinter::Color);
}

// The print server names each job after its title, as the pupil sees it in
// the queue: the listings' own, and a title with accents.
TEST_F(Paper, TheServerNamesTheJobAfterItsTitle) {
  NumberedJob(1);
  NumberedJob(1, "Artes pl\xE1sticas y dise\xF1o");  // the program's texts are Windows-1252
  ASSERT_TRUE(server_.WaitForJobs()) << server_.Error();
  const std::vector<std::string> titles = server_.CompletedJobTitles();
  ASSERT_GE(titles.size(), 2u);
  EXPECT_EQ(titles[titles.size() - 2], "el Rumbora");
  EXPECT_EQ(titles.back(), "Artes pl\xC3\xA1sticas y dise\xC3\xB1o");
}

}  // namespace
