#pragma once
// The two printed listings every window uses: a window fills a print buffer
// (its title with PonTituloImp, lines 1..n the body), lists its bold lines in
// ImpNegritas, runs its print dialog and calls one of these. Each call prints
// one whole job on the printer in use, under the framed header with the logo,
// the centre's name, the course and the title. A job that went to another
// file than the one chosen for it says where it went (PrintedToFileMessage).
#include <string>

#include "core/data/tablas.h"
#include "core/services/impresion_plan.h"

namespace platform {
class RichEdit;
}

namespace enlace {

// Lines 1..n in one portrait column, "Courier New" when fixed, else "Arial",
// at `size` points (10 or 12); the header on the first page only.
// A printer that cannot start the job raises platform::EPrinter.
void PrintListing(ListaImp& buffer, int n, bool fixed, int size);

// Lines 1..n landscape in three columns at 8 points, the header on every
// page with its number when there are several; fewer than 75 lines print
// through PrintListing in "Courier New" 10.
void PrintListing3Col(ListaImp& buffer, int n, bool fixed);

// The formatted text as one job on the printer in use, saying where it went
// as the listings do.
void PrintRichText(platform::RichEdit& text, const std::string& title);

// The page headers of the two listings, at the margins of the listing being
// printed; `height` in inches. A page number of 0 leaves the circle empty.
void PrintHeaderA(const std::string& centre, const std::string& title, double height);
void PrintHeaderB(const std::string& centre, const std::string& title, int page, double height);

}  // namespace enlace
