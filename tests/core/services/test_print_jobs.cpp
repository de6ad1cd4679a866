// Real print jobs of the two listings, captured as PDF and read back with
// poppler's tools: pages, orientation, header texts, bold lines and where the
// lines land. A recording printer covers the job's own life (title, pages,
// failures).
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/hardcopy.h"
#include "core/services/impresion.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/richedit.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"

namespace enlace {
namespace {

// Runs a command-line tool and returns everything it wrote to standard output. If the tool cannot
// start or has not finished within 60 seconds, the result is an empty string, so the parsers below
// find no match.
std::string RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000)) return {};
  return p.readAllStandardOutput().toStdString();
}

// Reads the "Pages: N" line of pdfinfo. It returns -1 when the line is missing, for example on
// empty output, so an ASSERT_EQ against a real page count fails instead of passing by accident.
int PdfPageCount(const std::string& pdf) {
  const QString info = QString::fromStdString(RunTool("pdfinfo", {QString::fromStdString(pdf)}));
  const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Width and height of a page in points.
std::pair<double, double> PdfPageSize(const std::string& pdf, int page) {
  // The -f/-l pair limits pdfinfo to this one page, so its output carries a "Page N size: W x H"
  // line. With no match the size is 0 x 0, and both the portrait and the landscape comparisons
  // then fail.
  const QString n = QString::number(page);
  const QString info =
      QString::fromStdString(RunTool("pdfinfo", {"-f", n, "-l", n, QString::fromStdString(pdf)}));
  const auto m = QRegularExpression(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+))").match(info);
  return m.hasMatch() ? std::pair{m.captured(1).toDouble(), m.captured(2).toDouble()} : std::pair{0.0, 0.0};
}

// The -layout option keeps the columns side by side as on the page, and "-" sends the text to
// standard output, where RunTool collects it.
std::string PdfPageText(const std::string& pdf, int page) {
  const QString n = QString::number(page);
  return RunTool("pdftotext", {"-layout", "-f", n, "-l", n, QString::fromStdString(pdf), "-"});
}

// One run of text on a page, with its position in points and its font.
struct PdfRun {
  // This is the 1-based number taken from the last page element seen before this text element.
  int page = 0;
  int top = 0;
  int left = 0;
  int width = 0;
  // This is the font size looked up by the font id of the text element. It is 0 when that id had
  // no fontspec earlier in the XML.
  int size = 0;
  // This is true when any part of the run's body was inside a <b> tag, even if only part of it
  // was.
  bool bold = false;
  std::string text;
};

// pdftohtml's XML output is scanned with a single regex in document order. A page element sets the
// current page, a fontspec maps a font id to a size, and a text element becomes a run. A run takes
// the current page and the size recorded for its font id, so it depends on its page and fontspec
// coming earlier. -i skips images, and -zoom 1 leaves the coordinates unscaled.
std::vector<PdfRun> PdfRuns(const std::string& pdf) {
  const QString xml = QString::fromStdString(
      RunTool("pdftohtml", {"-xml", "-i", "-q", "-stdout", "-zoom", "1", QString::fromStdString(pdf)}));
  std::vector<PdfRun> runs;
  std::map<int, int> sizes;
  int page = 0;
  // The regex has three alternatives: the page number, the font id and size, and a text element's
  // top, left, width, font id and body. The [^>]* skips the other attributes before font, and
  // because the dot does not cross a newline, the body ends at the last </text> on its own line.
  static const QRegularExpression line(
      R"re(<page number="(\d+)"|<font[a-z]* id="(\d+)" size="(-?\d+)"|<text top="(-?\d+)" left="(-?\d+)" width="(-?\d+)"[^>]*font="(\d+)">(.*)</text>)re");
  for (auto it = line.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    // Only the alternative that matched has non-empty captures, so the first non-empty group tells
    // which kind of element this is.
    if (!m.captured(1).isEmpty()) {
      page = m.captured(1).toInt();
    } else if (!m.captured(2).isEmpty()) {
      sizes[m.captured(2).toInt()] = m.captured(3).toInt();
    } else {
      PdfRun run;
      run.page = page;
      run.top = m.captured(4).toInt();
      run.left = m.captured(5).toInt();
      run.width = m.captured(6).toInt();
      // An unknown id is inserted into the map with size 0 rather than being rejected.
      run.size = sizes[m.captured(7).toInt()];
      QString body = m.captured(8);
      run.bold = body.contains("<b>");
      // The tags are stripped only after the bold check has read them, so the text compares equal
      // to the plain line that was printed.
      body.remove(QRegularExpression("<[^>]*>"));
      run.text = body.toStdString();
      runs.push_back(run);
    }
  }
  return runs;
}

// Returns the first run whose whole text equals the given string, or nullptr if there is none. The
// pointer points into the vector and stays valid only while that vector is alive and unchanged.
const PdfRun* FindRun(const std::vector<PdfRun>& runs, const std::string& text) {
  for (const auto& r : runs) {
    if (r.text == text) return &r;
  }
  return nullptr;
}

// Body lines that no other text on the page contains by accident.
std::string BodyLine(int i) { return "Centro " + std::to_string(1000 + i) + " Zaragoza"; }

// Each test prints one real job into listado.pdf in its own fixture folder. The header data the
// listings print is set up in SetUp.
class PrintJob : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    // The base runs first so the shared state is reset before this fixture writes the centre name,
    // the label and the bitmaps into it.
    CleanStateTest::SetUp();
    pdf_ = folder_.PathOf("listado.pdf");
    // The replaced printer is kept in old_ so that TearDown can put it back.
    old_ = platform::SetPrinter(platform::MakePdfPrinter(pdf_, 300));
    NombreCentro = "IES Los Almendros";
    UI[175] = "Curso";
    // BmpChica is dereferenced on the next line, so the shared bitmaps have to exist before the
    // picture is loaded into it.
    CreateSharedBitmaps();
    BmpChica->LoadFromFile(std::string(RUMBORA_SAMPLE_DATA_DIR) + "/chica.bmp");
  }
  void TearDown() override {
    // The saved printer is restored before the base resets the shared state. The printer handed
    // back by this call is dropped.
    platform::SetPrinter(std::move(old_));
    CleanStateTest::TearDown();
  }

  void Fill(int n, const std::string& title) {
    PonTituloImp(ImpBuffer, title);
    for (int i = 1; i <= n; ++i) ImpBuffer[static_cast<std::size_t>(i)] = BodyLine(i);
  }
  // Slot 0 holds how many lines are bold and the slots after it hold their numbers. For example,
  // Bold({3}) gives [0]=1 and [1]=3.
  void Bold(std::initializer_list<int> lines) {
    ImpNegritas[0] = static_cast<int>(lines.size());
    int k = 1;
    for (int l : lines) ImpNegritas[static_cast<std::size_t>(k++)] = l;
  }

  testsupport::FixtureFolder folder_;
  std::string pdf_;
  std::unique_ptr<platform::Printer> old_;
};

TEST_F(PrintJob, ShortThreeColumnListingPrintsPortraitWithTheFullHeader) {
  Fill(40, "  Ciclos de Grado Medio en Aragon  ");
  Bold({3});
  PrintListing3Col(ImpBuffer, 40, false);

  ASSERT_EQ(PdfPageCount(pdf_), 1);
  const auto [w, h] = PdfPageSize(pdf_, 1);
  EXPECT_LT(w, h) << "portrait";
  const std::string text = PdfPageText(pdf_, 1);
  // "Curso" comes from SetUp, but "2022/23" is never set by the fixture, so it has to come from
  // the printing code itself.
  for (const char* expected : {"IES Los Almendros", "Curso", "2022/23", "Ciclos de Grado Medio en Aragon"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  const auto runs = PdfRuns(pdf_);
  const PdfRun* boldLine = FindRun(runs, BodyLine(3));
  const PdfRun* plainLine = FindRun(runs, BodyLine(4));
  ASSERT_TRUE(boldLine && plainLine);
  EXPECT_TRUE(boldLine->bold);
  EXPECT_FALSE(plainLine->bold);
  // Courier New 10 whatever the fixed flag said.
  EXPECT_EQ(plainLine->size, 10);
  // Bold type does not move a line sideways: it starts at the same x as a plain line.
  EXPECT_EQ(boldLine->left, plainLine->left);
  // Header texts are bold; the course label ends at the frame's right side,
  // right of the centred centre name.
  const PdfRun* centre = FindRun(runs, "IES Los Almendros");
  const PdfRun* course = FindRun(runs, "2022/23");
  ASSERT_TRUE(centre && course);
  EXPECT_TRUE(centre->bold);
  EXPECT_GT(course->left, centre->left);
  // A finished job resets the bold count to 0, so the next listing starts with no bold lines.
  EXPECT_EQ(ImpNegritas[0], 0);
}

TEST_F(PrintJob, SeventyFiveLinesFillThreeColumnsOfTwentyFiveOnOneLandscapePage) {
  Fill(75, "Titulos de la familia");
  Bold({26});
  PrintListing3Col(ImpBuffer, 75, false);

  ASSERT_EQ(PdfPageCount(pdf_), 1);
  const auto [w, h] = PdfPageSize(pdf_, 1);
  EXPECT_GT(w, h) << "landscape";
  const auto runs = PdfRuns(pdf_);
  const PdfRun* l1 = FindRun(runs, BodyLine(1));
  const PdfRun* l25 = FindRun(runs, BodyLine(25));
  const PdfRun* l26 = FindRun(runs, BodyLine(26));
  const PdfRun* l51 = FindRun(runs, BodyLine(51));
  ASSERT_TRUE(l1 && l25 && l26 && l51);
  EXPECT_EQ(l26->top, l1->top);
  EXPECT_EQ(l51->top, l1->top);
  EXPECT_LT(l1->left, l26->left);
  EXPECT_LT(l26->left, l51->left);
  EXPECT_GT(l25->top, l1->top);
  EXPECT_EQ(l1->size, 8);
  EXPECT_TRUE(l26->bold);
  EXPECT_FALSE(l1->bold);
  // One page: the circle stays empty.
  for (const auto& r : runs) EXPECT_NE(r.size, 16) << "page number " << r.text;
}

TEST_F(PrintJob, LongFixedListingNumbersItsPagesInTheCircle) {
  Fill(151, "Centros de todas las comunidades");
  PrintListing3Col(ImpBuffer, 151, true);

  ASSERT_EQ(PdfPageCount(pdf_), 2);
  const auto runs = PdfRuns(pdf_);
  // There are three slots so that pages 1 and 2 can index the vector directly; slot 0 stays empty.
  std::vector<std::string> numbers(3);
  for (const auto& r : runs) {
    // The texts are appended rather than assigned, so a number that is read back as several runs
    // still compares as a whole.
    if (r.size == 16) numbers[static_cast<std::size_t>(r.page)] += r.text;
  }
  EXPECT_EQ(numbers[1], "1");
  EXPECT_EQ(numbers[2], "2");
  const PdfRun* l150 = FindRun(runs, BodyLine(150));
  const PdfRun* l151 = FindRun(runs, BodyLine(151));
  ASSERT_TRUE(l150 && l151);
  EXPECT_EQ(l150->page, 1);
  EXPECT_EQ(l151->page, 2);
  // Every page has its header; the page-2 line goes back to the top left.
  const std::string page2 = PdfPageText(pdf_, 2);
  EXPECT_NE(page2.find("Centros de todas las comunidades"), std::string::npos);
  EXPECT_NE(page2.find("2022/23"), std::string::npos);
  EXPECT_EQ(l151->top, FindRun(runs, BodyLine(1))->top);
  EXPECT_EQ(l151->left, FindRun(runs, BodyLine(1))->left);
  // The page number sits right of the frame, inside the page.
  const auto [w, h] = PdfPageSize(pdf_, 1);
  for (const auto& r : runs) {
    if (r.size == 16) {
      // w is in points, like the left positions from pdftohtml, so the circle's number must start
      // inside the page width.
      EXPECT_LT(r.left, w);
    }
  }
}

TEST_F(PrintJob, OneColumnListingTurnsThePageWithoutAHeader) {
  Fill(52, "Grado en Enfermeria");
  PrintListing(ImpBuffer, 52, false, 12);

  ASSERT_EQ(PdfPageCount(pdf_), 2);
  EXPECT_LT(PdfPageSize(pdf_, 2).first, PdfPageSize(pdf_, 2).second);
  const std::string page2 = PdfPageText(pdf_, 2);
  EXPECT_NE(page2.find(BodyLine(52)), std::string::npos);
  EXPECT_EQ(page2.find(BodyLine(51)), std::string::npos);
  // The one-column listing prints its header on the first page only.
  EXPECT_EQ(page2.find("2022/23"), std::string::npos);
  EXPECT_EQ(page2.find("IES Los Almendros"), std::string::npos);
  const auto runs = PdfRuns(pdf_);
  EXPECT_EQ(FindRun(runs, BodyLine(52))->top, FindRun(runs, BodyLine(1))->top);
  EXPECT_EQ(FindRun(runs, BodyLine(1))->size, 12);
}

TEST_F(PrintJob, LinesPastTheCountAreClearedAndNotPrinted) {
  Fill(80, "Listado");
  ImpBuffer[81] = "resto de un listado anterior";
  ImpBuffer[1500] = "ultima linea vieja";
  PrintListing3Col(ImpBuffer, 80, false);
  // Printing empties both the slot just past the count and a slot far beyond it, and neither
  // leftover reaches the page.
  EXPECT_TRUE(ImpBuffer[81].empty());
  EXPECT_TRUE(ImpBuffer[1500].empty());
  EXPECT_EQ(ImpBuffer[80].str(), BodyLine(80));
  EXPECT_EQ(PdfPageText(pdf_, 1).find("anterior"), std::string::npos);
}

TEST_F(PrintJob, ThreeColumnPageLooksLikeASchoolListing) {
  // A real title report: headings in bold, centres below them.
  ImpBuffer[0] = "Tecnico Superior en Desarrollo de Aplicaciones Web";
  // n counts the lines written and b counts the bold headings. Ten regions with eleven centres
  // each make 120 lines.
  int n = 0;
  int b = 0;
  const char* regions[] = {"ANDALUCIA", "ARAGON", "ASTURIAS", "BALEARES", "CANARIAS", "CANTABRIA",
                           "CASTILLA Y LEON", "CATALUNA", "GALICIA", "MADRID"};
  for (const char* region : regions) {
    ImpBuffer[static_cast<std::size_t>(++n)] = region;
    // The line number of each heading goes into the bold list, starting at slot 1, and slot 0 gets
    // the count later.
    ImpNegritas[static_cast<std::size_t>(++b)] = n;
    for (int c = 1; c <= 11; ++c) {
      ++n;
      ImpBuffer[static_cast<std::size_t>(n)] = "IES Centro numero " + std::to_string(c) + "  Localidad " +
                                               std::to_string(n);
    }
  }
  ImpNegritas[0] = b;
  PrintListing3Col(ImpBuffer, n, false);
  ASSERT_EQ(PdfPageCount(pdf_), 1);
  const std::string png = std::string(RUMBORA_SCREENSHOT_DIR) + "/print_3col";
  RunTool("mkdir", {"-p", RUMBORA_SCREENSHOT_DIR});
  RunTool("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf_),
                       QString::fromStdString(png)});
  EXPECT_TRUE(QFile::exists(QString::fromStdString(png + ".png")));
}

TEST_F(PrintJob, ALineWiderThanItsColumnGoesOnBelowItInTheSameColumn) {
  Fill(80, "Desarrollo de Aplicaciones Web (FP Grado Superior)");
  // 63 and 65 characters: wider than a column of Courier New 8.
  const std::string prueba = " -Prueba de acceso a la universidad para mayores de 25 y de 40.";
  const std::string word(65, 'x');
  ImpBuffer[5] = prueba;
  ImpBuffer[6] = word;
  // Column 2 is left empty beside them, so each row reads back as one run.
  for (int i = 27; i <= 40; ++i) ImpBuffer[static_cast<std::size_t>(i)] = "";
  ImpBuffer[28] = "Desarrollo Web en Entorno Cliente";
  Bold({5});
  PrintListing3Col(ImpBuffer, 80, true);

  ASSERT_EQ(PdfPageCount(pdf_), 1);
  const auto runs = PdfRuns(pdf_);
  const PdfRun* column2 = FindRun(runs, "Desarrollo Web en Entorno Cliente");
  const PdfRun* line4 = FindRun(runs, BodyLine(4));
  const PdfRun* line7 = FindRun(runs, BodyLine(7));
  ASSERT_TRUE(column2 && line4 && line7);
  // The rows between lines 4 and 7, top to bottom, in column 1.
  std::vector<const PdfRun*> rows;
  for (const PdfRun& r : runs)
    if (r.left < column2->left && r.top > line4->top && r.top < line7->top) rows.push_back(&r);
  ASSERT_EQ(rows.size(), 4u) << "two lines of two rows each";
  // Each line goes on in its next row, indented, bold as its line; together
  // the rows give the whole line.
  EXPECT_EQ(rows[0]->text + " " + rows[1]->text.substr(3), prueba);
  EXPECT_EQ(rows[1]->text.substr(0, 3), "   ");
  EXPECT_TRUE(rows[0]->bold && rows[1]->bold);
  EXPECT_FALSE(rows[2]->bold);
  // The word longer than a column is cut at the column's edge.
  EXPECT_EQ(rows[2]->text + rows[3]->text.substr(2), word);
  for (const PdfRun* r : rows) EXPECT_EQ(r->left, line4->left);
  // Nothing of column 1 reaches column 2.
  for (const PdfRun& r : runs) {
    if (r.left < column2->left && r.top > line4->top - 100) {
      EXPECT_LT(r.left + r.width, column2->left) << r.text;
    }
  }
}

TEST_F(PrintJob, ALongTitleEndsBeforeTheCourse) {
  struct Case {
    const char* name;
    std::string title;
    bool threeCol;
    bool fixed;
    int size;               // expected
    bool cut;               // expected: ends in "..."
  };
  const std::string basque = "Hezkuntza-eskaintza: Santa Cruz de Tenerife - Erdi Mailako LH";
  const std::string wide = "WWWWWW WWWWWW WWWWWW WWWWWW WWWWWW WWWWWW WWWWWW WWWWWW WWWWWW";
  const Case cases[] = {
      {"portrait, a smaller size holds it", basque, false, true, 10, false},
      {"portrait, too wide even at 8 points", wide, false, false, 8, true},
      {"landscape holds 65 characters at its size", basque + " abc", true, true, 11, false},
      // Longer than a print line: the header fits the whole title.
      {"landscape, a title report past 65 characters",
       "Aireontzietako Sistema Elektroniko eta Abionikoen Mantentzea (Goi Mailako LH)", true, true, 11, false},
      {"portrait, a listing title past 65 characters",
       "Hezkuntza-eskaintza: Santa Cruz de Tenerife - Erdi eta Goi Mailako LH", false, true, 9, false},
  };
  int job = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A job of its own in a file of its own.
    pdf_ = folder_.PathOf("titulo" + std::to_string(++job) + ".pdf");
    platform::SetPrinter(platform::MakePdfPrinter(pdf_, 300));
    Fill(80, c.title);
    if (c.threeCol)
      PrintListing3Col(ImpBuffer, 80, c.fixed);
    else
      PrintListing(ImpBuffer, 10, c.fixed, 12);
    const auto runs = PdfRuns(pdf_);
    const PdfRun* course = FindRun(runs, "2022/23");
    const PdfRun* shown = nullptr;
    for (const PdfRun& r : runs)
      if (r.text.rfind(c.title.substr(0, 6), 0) == 0) shown = &r;
    ASSERT_TRUE(course && shown);
    // Whatever size was chosen and wherever it was cut, the title has to end before the course
    // label begins.
    EXPECT_LT(shown->left + shown->width, course->left) << shown->text;
    EXPECT_EQ(shown->size, c.size);
    if (c.cut) {
      EXPECT_EQ(shown->text.substr(shown->text.size() - 3), "...");
      // The shown text without "..." followed by a space must be a prefix of the title, which
      // means the cut came at the end of a word.
      EXPECT_EQ(c.title.rfind(shown->text.substr(0, shown->text.size() - 3) + " ", 0), 0u) << "cut after a word";
    } else {
      EXPECT_EQ(shown->text, c.title);
    }
  }
}

// A line 0 written without its whole title is the title: the header never
// prints the whole title of an earlier listing.
TEST_F(PrintJob, TheHeaderTakesTheWholeTitleOnlyOfTheListingInTheBuffer) {
  Fill(10, "Aireontzietako Sistema Elektroniko eta Abionikoen Mantentzea (Goi Mailako LH)");
  // This overwrites the title that Fill set. The header must then show this text and not the long
  // title written before it.
  ImpBuffer[0] = "Ana Garcia Lopez";
  PrintListing(ImpBuffer, 10, true, 10);
  const std::string text = PdfPageText(pdf_, 1);
  EXPECT_NE(text.find("Ana Garcia Lopez"), std::string::npos);
  EXPECT_EQ(text.find("Mantentzea"), std::string::npos);
}

// A report and the studies it advises print one after the other with no
// dialog of their own: the second job goes beside the first, and whichever
// routine printed it tells the pupil which file that is; the first says
// nothing.
TEST_F(PrintJob, AJobThatWentToAnotherFileSaysWhere) {
  // Messages are recorded in the scripted dialogs instead of being shown, so the test can count
  // them.
  platform::ScopedScriptedDialogs dialogs;
  platform::Form form;
  auto* masters = new platform::RichEdit(&form);
  masters->AddLine("Master en Ingenieria Agronomica");
  const struct {
    const char* name;
    std::function<void()> print;
  } routines[] = {
      {"one column",
       [&] {
         Fill(10, "Grados");
         PrintListing(ImpBuffer, 10, false, 10);
       }},
      {"three columns",
       [&] {
         Fill(80, "Grados");
         PrintListing3Col(ImpBuffer, 80, false);
       }},
      {"formatted text", [&] { PrintRichText(*masters, "Master"); }},
  };
  for (const auto& routine : routines) {
    SCOPED_TRACE(routine.name);
    testsupport::FixtureFolder folder;
    // Each routine gets a fresh folder, so its first job writes informe.pdf and its second finds
    // that name already taken.
    platform::SetPrinter(platform::MakePdfPrinter(folder.PathOf("informe.pdf"), 72));
    dialogs->Messages.clear();
    routine.print();
    // The first job takes the chosen file and says nothing.
    EXPECT_TRUE(dialogs->Messages.empty());
    routine.print();
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    // The second job lands in informe-2.pdf, and the message text is compared with what
    // PrintedToFileMessage builds for that path.
    EXPECT_EQ(dialogs->Messages[0].Text, platform::PrintedToFileMessage(folder.PathOf("informe-2.pdf")));
    EXPECT_EQ(dialogs->Messages[0].Icon, platform::TMsgIcon::Information);
    EXPECT_EQ(PdfPageCount(folder.PathOf("informe.pdf")), 1);
    EXPECT_EQ(PdfPageCount(folder.PathOf("informe-2.pdf")), 1);
  }
}

// Pages chosen in the print dialog: of a three-page listing printed with
// pages 2 to 2, the file holds the second page alone, as it is in the whole
// listing (the three-column listing's circle still shows 2, the one-column
// listing's second page has no header).
TEST_F(PrintJob, OnlyTheChosenPagesOfAListingArePrinted) {
  platform::ScopedScriptedDialogs dialogs;
  platform::Form form;
  form.SetClientSize(400, 300);
  auto* masters = new platform::RichEdit(&form);
  masters->SetBounds(0, 0, 400, 300);
  // 220 lines make the formatted text run to three pages, matching the 150 one-column lines and
  // the 400 three-column lines.
  for (int i = 1; i <= 220; ++i) masters->AddLine("Master universitario numero " + std::to_string(i));
  const struct {
    const char* name;
    std::function<void()> print;
  } routines[] = {
      {"one column",
       [&] {
         Fill(150, "Grados");
         PrintListing(ImpBuffer, 150, false, 12);
       }},
      {"three columns",
       [&] {
         Fill(400, "Grados");
         PrintListing3Col(ImpBuffer, 400, true);
       }},
      {"formatted text", [&] { PrintRichText(*masters, "Master"); }},
  };
  for (const auto& routine : routines) {
    SCOPED_TRACE(routine.name);
    testsupport::FixtureFolder folder;
    const std::string whole = folder.PathOf("entero.pdf"), chosen = folder.PathOf("pagina2.pdf");
    platform::SetPrinter(platform::MakePdfPrinter(whole, 300));
    routine.print();
    // The same routine is printed again, this time only pages 2 to 2, into a second file.
    platform::SetPrinter(platform::MakePdfPrinter(chosen, 300, 2, 2));
    routine.print();
    ASSERT_EQ(PdfPageCount(whole), 3);
    ASSERT_EQ(PdfPageCount(chosen), 1);
    // The same text where it was, the three-column page's number among it.
    EXPECT_EQ(PdfPageText(chosen, 1), PdfPageText(whole, 2));
  }
}

// A printer that records what the listings ask of it, and can fail.
class RecordingPrinter : public platform::Printer {
 public:
  bool failBegin = false;
  // The value is compared with page_ + 1, and page_ is never negative, so 0 never fails. With 2,
  // the turn from page 1 to page 2 throws.
  int failOnNewPage = 0;  // fail when turning to this page
  int begun = 0, ended = 0, aborted = 0;
  std::string title;
  platform::TPrinterOrientation orientation{};

  // The failure throws before any counter or flag changes, so a job that failed to start leaves
  // begun at 0 and Printing() false.
  void BeginDoc() override {
    if (failBegin) throw platform::EPrinter("no printer");
    ++begun;
    printing_ = true;
    page_ = 1;
    // Title and Orientation are copied here, so the test sees what the listing set before starting
    // the job.
    title = Title;
    orientation = Orientation;
  }
  void NewPage() override {
    if (failOnNewPage == page_ + 1) throw platform::EPrinter("paper jam");
    ++page_;
  }
  void EndDoc() override {
    ++ended;
    printing_ = false;
  }
  void Abort() override {
    ++aborted;
    printing_ = false;
  }
  bool Printing() const override { return printing_; }
  int PageNumber() const override { return page_; }
  // The size swaps with the stored orientation: 2400 by 3300 in portrait, 3300 by 2400 in
  // landscape, which is 8 by 11 inches at 300 pixels per inch.
  int PageWidth() const override { return orientation == platform::TPrinterOrientation::poLandscape ? 3300 : 2400; }
  int PageHeight() const override { return orientation == platform::TPrinterOrientation::poLandscape ? 2400 : 3300; }
  int PixelsPerInchX() const override { return 300; }
  int PixelsPerInchY() const override { return 300; }
  platform::Canvas& Canvas() override { return canvas_; }

 private:
  bool printing_ = false;
  int page_ = 0;
  platform::Canvas canvas_;
};

class RecordedJob : public testsupport::CleanStateTest {
 protected:
  void SetUp() override {
    CleanStateTest::SetUp();
    auto p = std::make_unique<RecordingPrinter>();
    printer_ = p.get();
    old_ = platform::SetPrinter(std::move(p));
    for (int i = 1; i <= 300; ++i) ImpBuffer[static_cast<std::size_t>(i)] = BodyLine(i);
  }
  void TearDown() override {
    platform::SetPrinter(std::move(old_));
    CleanStateTest::TearDown();
  }
  RecordingPrinter* printer_ = nullptr;
  std::unique_ptr<platform::Printer> old_;
};

TEST_F(RecordedJob, EachListingIsOneWholeJobUnderTheProgramsTitle) {
  ImpNegritas[0] = 1;
  ImpNegritas[1] = 2;
  PrintListing3Col(ImpBuffer, 300, false);
  EXPECT_EQ(printer_->begun, 1);
  EXPECT_EQ(printer_->ended, 1);
  EXPECT_EQ(printer_->title, "el Rumbora");
  EXPECT_EQ(printer_->orientation, platform::TPrinterOrientation::poLandscape);
  // In landscape, 300 lines make 6 columns of 50, which is three columns on each of two pages, so
  // the job ends on page 2.
  EXPECT_EQ(printer_->PageNumber(), 2);  // 6 columns of 50
  EXPECT_FALSE(printer_->Printing());
  EXPECT_EQ(ImpNegritas[0], 0);
  // The page state is set up from the printer for this job.
  EXPECT_EQ(hardcopy::HcPage.width, 3300);
  // The grid size is read back after the job, so it shows the page state that the listing set up
  // from this printer.
  EXPECT_EQ(hardcopy::HcPage.gridColumns, 130);
  EXPECT_EQ(hardcopy::HcPage.gridRows, 58);

  PrintListing(ImpBuffer, 51, true, 12);
  EXPECT_EQ(printer_->begun, 2);
  EXPECT_EQ(printer_->orientation, platform::TPrinterOrientation::poPortrait);
  EXPECT_EQ(printer_->PageNumber(), 1) << "51 lines at 12 points leave no empty page";
}

TEST_F(RecordedJob, APrinterThatCannotStartRaisesAndKeepsTheBoldLines) {
  printer_->failBegin = true;
  ImpNegritas[0] = 1;
  ImpNegritas[1] = 5;
  EXPECT_THROW(PrintListing(ImpBuffer, 10, false, 10), platform::EPrinter);
  // BeginDoc threw before anything was printed, and the bold list is still as the test set it.
  EXPECT_EQ(ImpNegritas[0], 1);
}

TEST_F(RecordedJob, AFailureMidJobAbortsItSoNothingStaysOpen) {
  printer_->failOnNewPage = 2;
  // 200 fixed lines need a second page, so turning the page throws. The job is then aborted, not
  // ended.
  EXPECT_THROW(PrintListing3Col(ImpBuffer, 200, true), platform::EPrinter);
  EXPECT_EQ(printer_->aborted, 1);
  EXPECT_EQ(printer_->ended, 0);
  EXPECT_FALSE(printer_->Printing());
}

TEST(HardCopy, PageUnitsAndCellsBecomePrinterPixels) {
  auto old = platform::SetPrinter(std::make_unique<RecordingPrinter>());
  // This sets up a 50 by 58 grid with a unit of one inch. Without BeginDoc the printer reports
  // 2400 by 3300, so 0.5 and 0.1 inches become 150 and 30 pixels.
  hardcopy::HcPageSetup(50, 58, 1);
  EXPECT_EQ(hardcopy::HcToPixels(0.5, 0.1), (platform::TPoint{150, 30}));
  EXPECT_EQ(hardcopy::HcRect(0.6, 0.13, 0.95, 0.68), (platform::Rect(180, 39, 285, 204)));
  hardcopy::HcMoveToCell(5, 6);
  // Cell 5 across is 5*2400/50 = 240. Cell 6 down is 6*3300/58 = 341.38, which becomes 341.
  EXPECT_EQ(hardcopy::HcPage.position, (platform::TPoint{240, 341}));  // 5*2400/50, round(6*3300/58)
  hardcopy::HcPageSetup(50, 58, 2);  // half inches
  EXPECT_EQ(hardcopy::HcToPixels(1, 1), (platform::TPoint{150, 150}));
  // The printer that was in place before this test is put back.
  platform::SetPrinter(std::move(old));
}

}  // namespace
}  // namespace enlace
