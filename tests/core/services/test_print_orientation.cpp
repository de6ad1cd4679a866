// A job sets the orientation of its own pages: the masters page, which prints
// itself as rich text, comes out portrait after a three-column listing.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "core/data/tablas.h"
#include "core/data/textos.h"
#include "core/services/impresion.h"
#include "platform/bitmap.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/richedit.h"
#include "support/clean_state.h"
#include "support/fixture_folder.h"
#include "support/pdf_info.h"

namespace enlace {
namespace {

// The width and height in points of the first page of a PDF file.
std::pair<double, double> PageSize(const std::string& pdf) {
  const testsupport::PdfInfo info = testsupport::ReadPdfInfo(pdf);
  return {info.width, info.height};
}

class PrintOrientation : public testsupport::CleanStateTest {};

TEST_F(PrintOrientation, TheMastersPageIsPortraitAfterAThreeColumnListing) {
  testsupport::FixtureFolder dir;
  platform::ScopedScriptedDialogs dialogs;
  const std::string pdf = dir.PathOf("impreso.pdf");
  auto old = platform::SetPrinter(platform::MakePdfPrinter(pdf, 150));
  NombreCentro = "IES Los Almendros";
  CreateSharedBitmaps();
  platform::PrintDialog impri;  // confirmed before each job, as the windows do
  dialogs->PrintAnswers = {true, true};

  ImpBuffer[0] = "Grados en Arag\xF3n";
  for (int i = 1; i <= 80; ++i) ImpBuffer[static_cast<std::size_t>(i)] = "Grado " + std::to_string(i);
  ASSERT_TRUE(impri.Execute());
  PrintListing3Col(ImpBuffer, 80, false);
  const auto [lw, lh] = PageSize(pdf);
  ASSERT_GT(lw, lh) << "the listing is landscape";

  platform::Form form;
  form.SetClientSize(400, 300);
  auto* edit = new platform::RichEdit(&form);
  edit->SetBounds(0, 0, 400, 300);
  edit->Font = platform::Font{"Arial", 10, platform::clBlack, 0};
  for (int i = 1; i <= 40; ++i) edit->AddLine("M\xE1ster universitario en Ingenier\xED" "a " + std::to_string(i));
  ASSERT_TRUE(impri.Execute());
  edit->Print("Master");
  platform::SetPrinter(std::move(old));
  const auto [mw, mh] = PageSize(pdf);
  EXPECT_GT(mh, mw) << "the masters page is portrait";

  // A copy beside the screenshots, for a person to look at.
  QDir().mkpath(QStringLiteral(RUMBORA_SCREENSHOT_DIR));
  const QString copy = QStringLiteral(RUMBORA_SCREENSHOT_DIR "/master_after_3col.pdf");
  QFile::remove(copy);
  QFile::copy(QString::fromStdString(pdf), copy);
}

}  // namespace
}  // namespace enlace
