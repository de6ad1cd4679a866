/*
 * Runs the pdfinfo tool on a file and picks the page count and the first page size out of its text
 * output with regular expressions.
 */
#include "support/pdf_info.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace testsupport {

PdfInfo ReadPdfInfo(const std::string& path) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
  // Waits at most 60 seconds; if the output is empty, both fields keep their zeros.
  p.waitForFinished(60000);
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  PdfInfo info;
  const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
  if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
  const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(out);
  if (size.hasMatch()) {
    info.width = size.captured(1).toDouble();
    info.height = size.captured(2).toDouble();
  }
  return info;
}

}  // namespace testsupport
