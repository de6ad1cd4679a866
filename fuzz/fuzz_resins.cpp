// "resins", the rich text beside the employment table: its paragraphs and the
// headings marked in them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "apoyo.h"
#include "platform/rtf.h"
#include "university/est_grados_datos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzzapoyo::Texto(data, size);
  std::string texto;
  if (platform::LooksLikeRtf(bytes)) {
    for (const platform::RichParagraph& p : platform::ParseRtf(bytes)) texto += p.PlainText() + "\n";
  } else {
    texto = bytes;
  }
  for (const char* t : {"SALIDAS PROFESIONALES - INSERCI\xD3N LABORAL", "Explicaciones de la TABLA", "La puntuaci\xF3n", "a"})
    estgra::Marcas(texto, t);
  return 0;
}
