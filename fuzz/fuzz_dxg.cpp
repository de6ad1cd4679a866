// The picture collections of the animated world, read from memory: any bytes
// give a collection or EPictureCollection, and every picture of a collection
// can be cut into its patterns.
#include <cstddef>
#include <cstdint>

#include "apoyo.h"
#include "platform/files.h"
#include "platform/picture_collection.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzapoyo::AplicacionGrafica(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const platform::PictureCollection c =
        platform::PictureCollection::LoadFromBytes(fuzzapoyo::Texto(data, size), "fuzz.DXG");
    for (int i = 0; i < c.Count(); ++i) {
      const platform::CollectionPicture& p = c.At(i);
      const int n = p.PatternCount();
      p.Pattern(0);
      p.Pattern(n);
      p.Pattern(-1);
      c.TryFind(p.name);
    }
  } catch (const platform::EPictureCollection&) {
  } catch (const platform::EInOutError&) {
  }
  return 0;
}
