#include "vocational/certifiU.h"

#include "core/data/tablas.h"
#include "core/data/textos.h"

TCertifica* Certifica = nullptr;

void TCertifica::FormCreate(platform::Component*) {
  Colocar();
  // The catalogue window, created later, reads the tables as this leaves them.
  Areas = enlace::PreparaCertificados(enlace::DataDir + enlace::LangSuffix);
}
