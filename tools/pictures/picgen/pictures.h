#pragma once
// Every picture the generator makes, by group.
#include <QImage>
#include <QString>
#include <vector>

#include "dxg_writer.h"

namespace picgen {

struct Named {
  QString name;
  QImage image;
};

// Pictures stored with the world window, in the sizes its walk and hit
// tests rely on (transparent colour aqua, the speech bubble white).
std::vector<DxgEntry> WorldStoredPictures();
// The pictures of "segdxg1.DXG": the pupil's 80 poses, click rings,
// magnifier, exit door, hovered door and mini-map dot.
std::vector<DxgEntry> WorldFilePictures();

// Bitmaps of the data folder ("portada", "parte", "suelo", "marco",
// "marcoar", "chica.bmp", "heli.bmp", "rotulon.bmp").
std::vector<Named> DataBitmaps();

// Image lists: list name -> pictures by index.
struct ImageList {
  QString name;
  std::vector<QImage> images;
};
std::vector<ImageList> ImageLists();

}  // namespace picgen
