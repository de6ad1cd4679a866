// The rich-text reader: any bytes give paragraphs, never a fault.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "platform/rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzzapoyo::Texto(data, size);
  if (!platform::LooksLikeRtf(bytes)) return 0;
  std::size_t total = 0;
  for (const platform::RichParagraph& p : platform::ParseRtf(bytes)) total += p.PlainText().size();
  (void)total;
  return 0;
}
