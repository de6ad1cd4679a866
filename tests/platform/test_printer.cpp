// Printed jobs captured as PDF files: pages, orientation and page metrics.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "disco_lleno.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/qt_bridge.h"
#include "platform/reset.h"
#include "platform/richedit.h"
#include "support/fixture_folder.h"
#include "support/pdf_info.h"

using namespace platform;

namespace {

using testsupport::PdfInfo;
using testsupport::ReadPdfInfo;

std::string PdfText(const std::string& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
  p.waitForFinished(10000);
  return p.readAllStandardOutput().trimmed().toStdString();
}

std::string PdfPageText(const std::string& path, int page) {
  QProcess p;
  const QString n = QString::number(page);
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QString::fromStdString(path),
                                        QStringLiteral("-")});
  p.waitForFinished(10000);
  return p.readAllStandardOutput().trimmed().toStdString();
}

// One page of a PDF file as the screen would show it at `dpi`.
QImage PdfPage(const std::string& path, int page, int dpi = 40) {
  QProcess p;
  const QString n = QString::number(page);
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-r"),
                                       QString::number(dpi), QString::fromStdString(path)});
  p.waitForFinished(10000);
  QImage image;
  image.loadFromData(p.readAllStandardOutput(), "PPM");
  return image.convertToFormat(QImage::Format_RGB32);
}

// The two ways a job lands in a file: the PDF printer, and the system's
// printer with "print to file" chosen in its dialog.
struct WayToAFile {
  const char* name;
  bool system;
};
constexpr WayToAFile kWaysToAFile[] = {{"pdf printer", false}, {"system printer to a file", true}};

// The printer in use prints to `path` that way for the scope of a test (with
// a first page, as after a print dialog that chose pages fromPage..toPage);
// then the printer before it, and the shared system printer as it was,
// come back.
class PrinterToFile {
 public:
  PrinterToFile(const WayToAFile& way, const std::string& path, int fromPage = 0, int toPage = 0)
      : system_(way.system) {
    if (!system_) {
      previous_ = SetPrinter(MakePdfPrinter(path, 72, fromPage, toPage));
      return;
    }
    SharedQPrinter()->setOutputFormat(QPrinter::PdfFormat);
    SharedQPrinter()->setOutputFileName(QPath(path));
    if (fromPage > 0) {
      SharedQPrinter()->setPrintRange(QPrinter::PageRange);
      SharedQPrinter()->setFromTo(fromPage, toPage);
    }
    previous_ = SetPrinter(MakeSystemPrinter());
  }
  ~PrinterToFile() {
    SetPrinter(std::move(previous_));
    if (!system_) return;
    SharedQPrinter()->setOutputFileName(QString());
    SharedQPrinter()->setOutputFormat(QPrinter::NativeFormat);
    SharedQPrinter()->setPrintRange(QPrinter::AllPages);
    SharedQPrinter()->setFromTo(0, 0);
    SharedQPrinter()->setColorMode(QPrinter::Color);
  }
  PrinterToFile(const PrinterToFile&) = delete;
  PrinterToFile& operator=(const PrinterToFile&) = delete;
  Printer* operator->() const { return &ThePrinter(); }
  Printer& operator*() const { return ThePrinter(); }

 private:
  bool system_;
  std::unique_ptr<Printer> previous_;
};

// Whether the file at `path` holds exactly `bytes`.
bool Holds(const std::string& path, const std::string& bytes) {
  QFile f(QPath(path));
  return f.open(QIODevice::ReadOnly) && f.readAll().toStdString() == bytes;
}

QStringList FilesIn(const testsupport::FixtureFolder& dir) {
  return QDir(QPath(dir.path())).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The files of the folder the process holds open, as the system names them
// (an unnamed temporary file as "#... (deleted)").
std::vector<std::string> OpenFilesIn(const testsupport::FixtureFolder& dir) {
  std::vector<std::string> open;
  const std::string folder = dir.PathOf("");
  std::error_code error;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
    if (!error && target.rfind(folder, 0) == 0) open.push_back(target);
  }
  return open;
}

// The message of a file that cannot be written because the disk (here, the
// file-size limit) refused it.
std::string DiskRefusedMessage(const std::string& file) { return CannotWriteMessage(file, SystemReason(EFBIG)); }

// Ways a job ends before its document is whole.
struct JobFailure {
  const char* name;
  bool aborted;        // drawing raised and the job was aborted
  rlim_t roomOnTheDisk;  // bytes the disk still takes (when not aborted)
};
constexpr JobFailure kJobFailures[] = {
    {"full disk", false, 0},
    {"file-size limit", false, 4096},
    {"aborted mid-job", true, 0},
};

// One job of two pages to the printer's file, failing as `failure` says;
// returns the error it raised. Its picture does not compress, so the
// document is larger than what the file holds back before writing: the disk
// refuses it while the job draws, not only when the file is closed.
std::string FailedJob(Printer& printer, const JobFailure& failure) {
  Bitmap noise;
  noise.SetSize(160, 160);
  unsigned seed = 1;
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 160; ++x) {
      seed = seed * 1103515245u + 12345u;
      noise.Canvas().SetPixel(x, y, static_cast<TColor>(seed >> 8 & 0xFFFFFF));
    }
  }
  std::string error;
  std::optional<testsupport::DiscoLleno> disk;
  if (!failure.aborted) {
    disk.emplace(failure.roomOnTheDisk);
    EXPECT_TRUE(disk->activo());
  }
  try {
    printer.BeginDoc();
    printer.Canvas().StretchDraw(Rect(100, 100, 400, 400), noise);
    printer.Canvas().TextOut(100, 500, "Informe de Marta");
    printer.NewPage();
    printer.Canvas().TextOut(100, 100, "Segunda pagina");
    if (failure.aborted) {
      printer.Abort();
    } else {
      printer.EndDoc();
    }
  } catch (const EPrinter& e) {
    error = e.what();
  }
  EXPECT_FALSE(printer.Printing());
  return error;
}

}  // namespace

// A report printed to a file and then the studies it advises, printed with
// no dialog of their own: the second job must not wipe out the first, and
// the printer says where it went, asking nothing itself. A job whose file
// the user chose (and agreed to replace) in the print dialog writes that
// file. Both ways of printing to a
// file behave alike: the PDF printer, and the system's printer with "print
// to file" chosen in its dialog.
TEST(Printer, ALaterJobOfTheRunNeverReplacesAFileAnEarlierOneWrote) {
  for (const WayToAFile& way : kWaysToAFile) {
    SCOPED_TRACE(way.name);
    ResetRegisteredState();
    ScopedScriptedDialogs dialogs;
    testsupport::FixtureFolder dir;
    const std::string chosen = dir.PathOf("informe.pdf");
    dir.WriteBytes("informe-3.pdf", "anterior");  // a file from before: kept too
    const PrinterToFile printer(way, chosen);
    const struct {
      const char* texto;
      bool dialog;         // the print dialog was confirmed for this job
      const char* itWent;  // the file written instead of the chosen one
    } jobs[] = {
        {"Informe de Marta", true, nullptr},
        {"Estudios aconsejados", false, "informe-2.pdf"},
        {"Informe de Luis", true, nullptr},  // the same name chosen again
        {"Estudios de Luis", false, "informe-4.pdf"},
    };
    for (const auto& job : jobs) {
      SCOPED_TRACE(job.texto);
      if (job.dialog) {
        dialogs->PrintAnswers = {true};
        PrintDialog dialog;
        ASSERT_TRUE(dialog.Execute());
      }
      printer->BeginDoc();
      printer->Canvas().TextOut(100, 100, job.texto);
      printer->EndDoc();
      EXPECT_EQ(printer->FileWrittenInstead(), job.itWent != nullptr ? dir.PathOf(job.itWent) : "");
    }
    EXPECT_EQ(dialogs->Messages.size(), 0u) << "the printer asks nothing";
    // The dialog still proposes the name the user chose.
    if (way.system) {
      EXPECT_EQ(SharedQPrinter()->outputFileName(), QPath(chosen));
    }
    EXPECT_EQ(PdfText(chosen), "Informe de Luis");
    EXPECT_EQ(PdfText(dir.PathOf("informe-2.pdf")), "Estudios aconsejados");
    EXPECT_EQ(PdfText(dir.PathOf("informe-4.pdf")), "Estudios de Luis");
    EXPECT_EQ(ReadAllTextLines(dir.PathOf("informe-3.pdf")), std::vector<std::string>{"anterior"});
    EXPECT_EQ(PrintedToFileMessage(dir.PathOf("informe-2.pdf")),
              "Este listado se ha impreso en el fichero " + dir.PathOf("informe-2.pdf"));
  }
  ResetRegisteredState();
}

// A disk that takes nothing more: the job says so, naming the file, and
// leaves no empty file; the next job writes the name again.
TEST(Printer, APdfTheDiskRefusesRaisesAndLeavesNoFile) {
  for (const WayToAFile& way : kWaysToAFile) {
    SCOPED_TRACE(way.name);
    ResetRegisteredState();
    ScopedScriptedDialogs dialogs;
    testsupport::FixtureFolder dir;
    const std::string chosen = dir.PathOf("informe.pdf");
    const PrinterToFile printer(way, chosen);
    std::string error;
    {
      testsupport::DiscoLleno lleno;
      ASSERT_TRUE(lleno.activo());
      try {
        printer->BeginDoc();
        printer->Canvas().TextOut(100, 100, "Informe de Marta");
        printer->EndDoc();
      } catch (const EPrinter& e) {
        error = e.what();
      }
    }
    EXPECT_EQ(error, DiskRefusedMessage(chosen));
    EXPECT_FALSE(printer->Printing());
    EXPECT_FALSE(QFile::exists(QPath(chosen)));
    EXPECT_EQ(QDir(QPath(dir.path())).entryList(QDir::Files), QStringList());
    // The disk takes it again: the same name is written.
    printer->BeginDoc();
    printer->Canvas().TextOut(100, 100, "Informe de Marta");
    printer->EndDoc();
    EXPECT_EQ(PdfText(chosen), "Informe de Marta");
    EXPECT_EQ(printer->FileWrittenInstead(), "");
  }
  ResetRegisteredState();
}

// A job that does not end whole never touches the file of that name from
// before (the pupil agreed only to a whole replacement), leaves nothing else
// in the folder nor holds anything of it open, and frees the name: the next
// job, with no dialog of its own, writes that name again and says nothing.
TEST(Printer, AFailedJobLeavesTheEarlierFileAsItWasAndFreesItsName) {
  for (const WayToAFile& way : kWaysToAFile) {
    for (const JobFailure& failure : kJobFailures) {
      SCOPED_TRACE(std::string(way.name) + ", " + failure.name);
      ResetRegisteredState();
      ScopedScriptedDialogs dialogs;
      testsupport::FixtureFolder dir;
      const std::string chosen = dir.PathOf("informe.pdf");
      const std::string earlier = "%PDF-1.4 informe de antes\n%%EOF\n";
      dir.WriteBytes("informe.pdf", earlier);
      const PrinterToFile printer(way, chosen);

      const std::string error = FailedJob(*printer, failure);
      EXPECT_EQ(error, failure.aborted ? "" : DiskRefusedMessage(chosen));
      EXPECT_TRUE(Holds(chosen, earlier)) << "the earlier file was touched";
      EXPECT_EQ(FilesIn(dir), QStringList{QStringLiteral("informe.pdf")});
      EXPECT_EQ(OpenFilesIn(dir), std::vector<std::string>{}) << "the job's temporary file is still open";

      printer->BeginDoc();
      printer->Canvas().TextOut(100, 100, "Informe de Marta");
      printer->EndDoc();
      EXPECT_EQ(PdfText(chosen), "Informe de Marta");
      EXPECT_EQ(FilesIn(dir), QStringList{QStringLiteral("informe.pdf")});
      EXPECT_EQ(printer->FileWrittenInstead(), "");
    }
  }
  ResetRegisteredState();
}

// The shared system printer keeps nothing of a failed job: the next job,
// to a folder with room, writes its whole document.
TEST(Printer, AfterAFailedJobTheSystemPrinterWritesTheNextOneWhole) {
  for (const JobFailure& failure : kJobFailures) {
    SCOPED_TRACE(failure.name);
    ResetRegisteredState();
    ScopedScriptedDialogs dialogs;
    testsupport::FixtureFolder full, roomy;
    const PrinterToFile printer(kWaysToAFile[1], full.PathOf("a.pdf"));
    FailedJob(*printer, failure);

    SharedQPrinter()->setOutputFileName(QPath(roomy.PathOf("b.pdf")));
    std::string error;
    try {
      printer->BeginDoc();
      printer->Canvas().TextOut(100, 100, "Listado de grados");
      printer->EndDoc();
    } catch (const EPrinter& e) {
      error = e.what();
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(PdfText(roomy.PathOf("b.pdf")), "Listado de grados");
    EXPECT_EQ(ReadPdfInfo(roomy.PathOf("b.pdf")).pages, 1);
  }
  ResetRegisteredState();
}

TEST(Printer, TwoPageJobLandsAsTwoPagePdf) {
  testsupport::FixtureFolder dir;
  const std::string path = dir.PathOf("job.pdf");
  auto printer = MakePdfPrinter(path, 300);
  printer->Title = "el Rumbora";
  printer->BeginDoc();
  EXPECT_TRUE(printer->Printing());
  EXPECT_EQ(printer->PixelsPerInchX(), 300);
  EXPECT_NEAR(printer->PageWidth(), 300 * 8.27, 300);  // A4 less the margins
  Canvas& c = printer->Canvas();
  c.Font = Font{"Arial", 12, clBlack, fsBold};
  c.Brush.Color = clWhite;
  c.Rectangle(150, 30, 2190, 240);  // a framed header, as the listings have
  Bitmap logo;
  logo.SetSize(10, 10);
  logo.Canvas().Brush.Color = 0x0000C0;
  logo.Canvas().Ellipse(0, 0, 10, 10);
  c.StretchDraw(Rect(180, 39, 285, 204), logo);
  c.TextOut(450, 60, "IES Las Rozas");
  c.Font.Size = 10;
  c.Font.Style = 0;
  c.Font.Name = "Courier New";
  for (int i = 0; i < 10; ++i) c.TextOut(150, 330 + i * 60, "Linea " + std::to_string(i + 1) + " del listado");
  printer->NewPage();
  EXPECT_EQ(printer->PageNumber(), 2);
  c.TextOut(300, 300, "Segunda pagina");
  printer->EndDoc();
  EXPECT_FALSE(printer->Printing());

  const PdfInfo info = ReadPdfInfo(path);
  EXPECT_EQ(info.pages, 2);
  EXPECT_LT(info.width, info.height);
  // A copy beside the screenshots, for a person to look at.
  QDir().mkpath(QStringLiteral(RUMBORA_SCREENSHOT_DIR));
  const QString copy = QStringLiteral(RUMBORA_SCREENSHOT_DIR "/platform_print.pdf");
  QFile::remove(copy);
  QFile::copy(QString::fromStdString(path), copy);
}

TEST(Printer, LandscapeJobsAreWiderThanHigh) {
  testsupport::FixtureFolder dir;
  const std::string path = dir.PathOf("land.pdf");
  SetPrinter(MakePdfPrinter(path, 150));
  Printer& p = ThePrinter();
  p.Orientation = TPrinterOrientation::poLandscape;
  p.BeginDoc();
  EXPECT_GT(p.PageWidth(), p.PageHeight());
  p.Canvas().Ellipse(10, 10, 200, 200);
  p.EndDoc();
  SetPrinter(nullptr);
  const PdfInfo info = ReadPdfInfo(path);
  EXPECT_EQ(info.pages, 1);
  EXPECT_GT(info.width, info.height);
}

// A file whose folder went away after the print dialog (a report's second
// listing prints with no dialog of its own) cannot be written: the error
// names the file and the system's reason, in the run's language, and is not
// the one of a printer that refuses a job.
TEST(Printer, AFileThatCannotBeWrittenIsNamedWithTheReason) {
  for (const WayToAFile& way : kWaysToAFile) {
    SCOPED_TRACE(way.name);
    ResetRegisteredState();
    SetFileTexts({"Non se pode escribir o ficheiro"});
    PrintTexts texts;
    texts.cannotPrint = "Non se pode imprimir na impresora escollida";
    SetPrintTexts(texts);
    testsupport::FixtureFolder dir;
    const std::string folder = dir.PathOf("informes");
    const std::string chosen = folder + "/informe.pdf";
    ASSERT_TRUE(QDir().mkpath(QPath(folder)));
    const PrinterToFile printer(way, chosen);
    ASSERT_TRUE(QDir(QPath(folder)).removeRecursively());
    std::string error;
    try {
      printer->BeginDoc();
    } catch (const EPrinter& e) {
      error = e.what();
    }
    const std::string start = "Non se pode escribir o ficheiro " + chosen + " (";
    EXPECT_EQ(error.substr(0, start.size()), start);
    EXPECT_GT(error.size(), start.size() + 1) << "no reason";
    EXPECT_EQ(error.back(), ')');
    EXPECT_FALSE(printer->Printing());
  }
  ResetRegisteredState();
}

// A job captured as PDF never asks the system for its printers: nothing of
// the printing service (its plugin, its client's connections and threads)
// is left in the process when the test ends, so a leak check at exit sees
// only the program.
TEST(Printer, PdfJobsLeaveNothingOfThePrintingServiceBehind) {
  auto printingServiceLoaded = [] {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("printsupport/lib");
  };
  if (printingServiceLoaded()) GTEST_SKIP() << "an earlier test in this process asked for the system's printers";
  testsupport::FixtureFolder dir;
  {
    auto printer = MakePdfPrinter(dir.PathOf("job.pdf"));
    printer->BeginDoc();
    printer->Canvas().TextOut(100, 100, "Listado");
    printer->EndDoc();
  }
  EXPECT_FALSE(printingServiceLoaded());
  EXPECT_EQ(ReadPdfInfo(dir.PathOf("job.pdf")).pages, 1);
}

namespace {

// A job of `pages` pages, each with its number and a box as wide as its
// text, as the listings measure their lines on the page.
void NumberedJob(Printer& printer, int pages) {
  printer.BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.NewPage();
    Canvas& c = printer.Canvas();
    c.Font = Font{"Arial", 14, clBlack, 0};
    const std::string text = "Pagina " + std::to_string(page) + " del listado";
    c.TextOut(100, 100, text);
    c.Rectangle(100, 200, 100 + c.TextWidth(text), 260);
  }
  printer.EndDoc();
}

}  // namespace

// A disk with a little room left takes the first part of the document and
// refuses the rest: the message gives the system's reason, as when it takes
// nothing, not "Unknown error". The pages are text alone, so the writer's
// bytes reach the file through its buffer, and the document (about 38 kB)
// outgrows it (16 kB) while the job draws: the disk cuts that buffer's
// first flush.
TEST(Printer, APdfTheDiskTakesInPartNamesTheSystemsReason) {
  for (const WayToAFile& way : kWaysToAFile) {
    for (const rlim_t room : {rlim_t{1000}, rlim_t{8192}}) {
      SCOPED_TRACE(std::string(way.name) + ", " + std::to_string(room) + " bytes of room");
      ResetRegisteredState();
      testsupport::FixtureFolder dir;
      const std::string chosen = dir.PathOf("informe.pdf");
      const PrinterToFile printer(way, chosen);
      std::string error;
      {
        testsupport::DiscoLleno casiLleno(room);
        ASSERT_TRUE(casiLleno.activo());
        try {
          NumberedJob(*printer, 40);
        } catch (const EPrinter& e) {
          error = e.what();
        }
      }
      EXPECT_EQ(error, DiskRefusedMessage(chosen));
      EXPECT_FALSE(printer->Printing());
      EXPECT_EQ(FilesIn(dir), QStringList{});
    }
  }
  ResetRegisteredState();
}

// Pages chosen in the print dialog: only those reach the file, as they
// would be in the whole job. A range past the job's end (a listing shorter
// than the pupil thought) prints nothing, says so with the job's number of
// pages, and keeps the earlier file as it was.
TEST(Printer, OnlyThePagesChosenInTheDialogReachTheFile) {
  const struct {
    int from, to;
    std::vector<int> pages;  // of the whole job, in the file
  } cases[] = {
      {2, 2, {2}},
      {1, 2, {1, 2}},
      {2, 9, {2, 3}},
      {4, 5, {}},
  };
  for (const WayToAFile& way : kWaysToAFile) {
    ResetRegisteredState();
    testsupport::FixtureFolder dir;
    const std::string whole = dir.PathOf("entero.pdf");
    {
      const PrinterToFile printer(way, whole);
      NumberedJob(*printer, 3);
    }
    for (const auto& range : cases) {
      SCOPED_TRACE(std::string(way.name) + ", pages " + std::to_string(range.from) + " to " +
                   std::to_string(range.to));
      ResetRegisteredState();
      const std::string chosen = dir.PathOf("informe.pdf");
      dir.WriteBytes("informe.pdf", "anterior");
      const PrinterToFile printer(way, chosen, range.from, range.to);
      const QStringList before = FilesIn(dir);
      std::string error;
      try {
        NumberedJob(*printer, 3);
      } catch (const EPrinter& e) {
        error = e.what();
      }
      EXPECT_FALSE(printer->Printing());
      if (range.pages.empty()) {
        EXPECT_EQ(error, "Ninguna de las p\xE1ginas elegidas est\xE1 en el listado, que tiene 3 p\xE1ginas");
        EXPECT_TRUE(Holds(chosen, "anterior"));
        EXPECT_EQ(FilesIn(dir), before);
        EXPECT_EQ(printer->FileWrittenInstead(), "");
        EXPECT_EQ(OpenFilesIn(dir), std::vector<std::string>{});
      } else {
        EXPECT_EQ(error, "");
        ASSERT_EQ(ReadPdfInfo(chosen).pages, static_cast<int>(range.pages.size()));
        for (std::size_t i = 0; i < range.pages.size(); ++i) {
          const int page = static_cast<int>(i) + 1;
          EXPECT_EQ(PdfPageText(chosen, page), "Pagina " + std::to_string(range.pages[i]) + " del listado");
          EXPECT_EQ(PdfPage(chosen, page), PdfPage(whole, range.pages[i])) << "page " << page;
        }
      }
      // The range was the dialog's for that job: the job that follows it
      // without a dialog (a report's second listing) prints every page.
      NumberedJob(*printer, 3);
      const std::string instead = printer->FileWrittenInstead();
      EXPECT_EQ(ReadPdfInfo(instead.empty() ? chosen : instead).pages, 3);
    }
  }
  ResetRegisteredState();
}

// A job given up on a page after the chosen ones leaves the earlier file as
// it was and holds nothing open.
TEST(Printer, AJobAbortedAfterTheChosenPagesLeavesTheEarlierFile) {
  for (const WayToAFile& way : kWaysToAFile) {
    SCOPED_TRACE(way.name);
    ResetRegisteredState();
    testsupport::FixtureFolder dir;
    const std::string chosen = dir.PathOf("informe.pdf");
    dir.WriteBytes("informe.pdf", "anterior");
    const PrinterToFile printer(way, chosen, 1, 1);
    printer->BeginDoc();
    printer->Canvas().TextOut(100, 100, "Primera pagina");
    printer->NewPage();
    printer->NewPage();
    printer->Canvas().TextOut(100, 100, "Tercera pagina");
    printer->Abort();
    EXPECT_FALSE(printer->Printing());
    EXPECT_TRUE(Holds(chosen, "anterior"));
    EXPECT_EQ(FilesIn(dir), QStringList{QStringLiteral("informe.pdf")});
    EXPECT_EQ(OpenFilesIn(dir), std::vector<std::string>{});
  }
  ResetRegisteredState();
}

// "Grey" chosen in the print dialog for a job to a file: a red area, red
// text, the logo, a pixmap and a gradient come out grey, the text still
// text, and everything where the colour job has it (clipped text, an area
// clipped under a scale, the formatted text's scaled pages); in colour they
// keep their colours. The page is the same either way.
TEST(Printer, AGreyJobToAFileIsGreyAndAColourJobKeepsItsColours) {
  ResetRegisteredState();
  testsupport::FixtureFolder dir;
  Bitmap logo;
  logo.LoadFromFile(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/chica.bmp");
  ASSERT_FALSE(logo.Empty());
  Form form;
  form.SetClientSize(400, 300);
  auto* masters = new RichEdit(&form);
  masters->SetBounds(0, 0, 400, 300);
  masters->SelAttributes().SetColor(clRed);
  masters->SelAttributes().SetSize(14);
  for (int i = 1; i <= 3; ++i) masters->AddLine("Master en Ingenieria numero " + std::to_string(i));
  const struct {
    const char* name;
    std::function<void(Printer&)> print;
    std::string text;
  } jobs[] = {
      {"drawn on the canvas",
       [&](Printer& printer) {
         printer.BeginDoc();
         Canvas& c = printer.Canvas();
         c.Brush.Color = clRed;
         c.FillRect(Rect(200, 200, 2000, 1200));
         c.Pen.Color = clBlue;
         c.Pen.Width = 20;
         c.Brush.Color = clLime;
         c.Ellipse(200, 1400, 1400, 2200);
         c.Brush.Style = TBrushStyle::bsClear;
         c.Font = Font{"Arial", 24, clRed, fsBold};
         c.TextOut(200, 2400, "Informe de Marta");
         c.TextRect(Rect(200, 2800, 1200, 3100), 200, 2800, "Recortado por su caja");
         c.StretchDraw(Rect(2200, 200, 3200, 1800), logo);
         // What Qt draws itself on a page: a picture as a pixmap, a gradient,
         // and an area clipped under a scale.
         WithPainter(c, [](QPainter& p) {
           QImage red(40, 40, QImage::Format_RGB32);
           red.fill(Qt::red);
           p.drawPixmap(QRect(2200, 4000, 1000, 500), QPixmap::fromImage(red));
           QLinearGradient gradient(200, 4000, 2000, 4000);
           gradient.setColorAt(0, Qt::red);
           gradient.setColorAt(1, Qt::blue);
           p.fillRect(QRect(200, 4000, 1800, 400), gradient);
           p.scale(2, 2);
           p.setClipRect(QRect(1100, 2300, 500, 300));
           p.fillRect(QRect(1000, 2200, 800, 600), QColor(128, 0, 0));
         });
         printer.EndDoc();
       },
       "Informe de Marta\nRecortado por su caja"},
      {"formatted text", [&](Printer& printer) { masters->Print("Master"); (void)printer; },
       "Master en Ingenieria numero 1\nMaster en Ingenieria numero 2\nMaster en Ingenieria numero 3"},
  };
  // Pixels with colour, strong red ones, and those of `grey` that are not
  // the grey of the same pixel of `colour`.
  struct Count {
    int coloured = 0, red = 0, moved = 0;
  };
  auto count = [](const QImage& page, const QImage& colour) {
    Count n;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QRgb p = page.pixel(x, y);
        if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) ++n.coloured;
        if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) ++n.red;
        if (std::abs(qGray(p) - qGray(colour.pixel(x, y))) > 24) ++n.moved;
      }
    }
    return n;
  };
  for (const auto& job : jobs) {
    SCOPED_TRACE(job.name);
    const std::string colour = dir.PathOf(std::string(job.name) + " en color.pdf");
    const std::string grey = dir.PathOf(std::string(job.name) + " en gris.pdf");
    for (const bool inGrey : {false, true}) {
      const PrinterToFile printer(kWaysToAFile[1], inGrey ? grey : colour);
      SharedQPrinter()->setColorMode(inGrey ? QPrinter::GrayScale : QPrinter::Color);
      job.print(*printer);
    }
    const QImage greyPage = PdfPage(grey, 1), colourPage = PdfPage(colour, 1);
    ASSERT_FALSE(greyPage.isNull());
    ASSERT_EQ(greyPage.size(), colourPage.size());
    const Count inGrey = count(greyPage, colourPage), inColour = count(colourPage, colourPage);
    EXPECT_EQ(inGrey.coloured, 0) << "pixels with colour in the grey job";
    EXPECT_GT(inColour.red, 20) << "the colour job lost its red";
    EXPECT_LT(inGrey.moved, greyPage.width() * greyPage.height() / 1000) << "the grey job draws elsewhere";
    EXPECT_EQ(PdfText(grey), job.text);
    const PdfInfo g = ReadPdfInfo(grey), c = ReadPdfInfo(colour);
    EXPECT_EQ(g.width, c.width);
    EXPECT_EQ(g.height, c.height);
  }
  ResetRegisteredState();
}

// A grey job turns each picture grey once: the PDF stores the logo of a
// four-page job once and refers to it on every page, as the colour job does.
TEST(Printer, AGreyJobStoresEachPictureOnce) {
  ResetRegisteredState();
  testsupport::FixtureFolder dir;
  Bitmap logo;
  logo.LoadFromFile(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/chica.bmp");
  ASSERT_FALSE(logo.Empty());
  // The image objects of a PDF file (Qt writes their dictionaries plain).
  auto pictures = [](const std::string& path) {
    QFile f(QPath(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().count("/Subtype /Image") : -1;
  };
  qsizetype stored[2] = {};
  for (const bool inGrey : {false, true}) {
    SCOPED_TRACE(inGrey ? "grey" : "colour");
    const std::string path = dir.PathOf(inGrey ? "gris.pdf" : "color.pdf");
    const PrinterToFile printer(kWaysToAFile[1], path);
    SharedQPrinter()->setColorMode(inGrey ? QPrinter::GrayScale : QPrinter::Color);
    printer->BeginDoc();
    for (int page = 1; page <= 4; ++page) {
      if (page > 1) printer->NewPage();
      printer->Canvas().StretchDraw(Rect(200, 200, 700, 900), logo);
      printer->Canvas().TextOut(900, 400, "Pagina " + std::to_string(page));
    }
    printer->EndDoc();
    ASSERT_EQ(ReadPdfInfo(path).pages, 4);
    stored[inGrey] = pictures(path);
  }
  EXPECT_EQ(stored[0], 1) << "in colour";
  EXPECT_EQ(stored[1], 1) << "in grey";
  ResetRegisteredState();
}

