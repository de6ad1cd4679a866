#pragma once
// The image lists of the main menu window, which other windows draw from too:
// the walking figure (also the help girl), the figure going through a door,
// and the 30 x 30 icons of families, groups, areas and phrases. Their
// pictures are kept next to the program, one PNG per index, in
// imagelists/<window>.<list>/NN.png.
#include <string>

namespace platform {
class ImageList;
}

namespace principal {

inline constexpr int kFotogramasAnda = 8;   // form0.ImageList1, 56 x 168
inline constexpr int kFotogramasDePuerta = 5;  // form0.ImageListPuerta, 56 x 168
inline constexpr int kIconos = 44;          // form0.ImageListIconos, 30 x 30
// The bullet of the degrees window's 16 x 16 icons (Form1.ImageList1), drawn
// beside each course description.
inline constexpr int kIconoVineta = 3;

// The walking figure's frames (form0.ImageList1), which the help girls walk
// through; nullptr while the main menu window is not there.
platform::ImageList* FotogramasAnda();

// The image lists' folder beside the running program, ending in "/".
std::string CarpetaListas();

// Adds pictures 0..count-1 of the list folder `nombre` (such as
// "form0.ImageList1") to the list, their transparent parts left out. The
// first picture missing is reported as a missing file and ends the loading;
// returns whether all were added.
bool CargarLista(platform::ImageList& lista, const std::string& nombre, int count);
// The same from another folder of image lists.
bool CargarLista(platform::ImageList& lista, const std::string& carpeta, const std::string& nombre, int count);

}  // namespace principal
