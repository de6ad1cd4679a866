#pragma once
// What pdfinfo says of a PDF file the tests printed.
#include <string>

namespace testsupport {

// Its "Pages:" and first "Page size:" lines; zeros where pdfinfo gave none.
struct PdfInfo {
  int pages = 0;
  double width = 0, height = 0;  // points
};

PdfInfo ReadPdfInfo(const std::string& path);

}  // namespace testsupport
