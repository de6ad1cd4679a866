/*
 * Declares the two preview builders: the school laid out from its world pictures, and the main
 * window's backdrop.
 */
#pragma once
#include <QImage>
#include <vector>

#include "pictures.h"

namespace picgen {
QImage WorldPreview(const std::vector<DxgEntry>& stored, const std::vector<DxgEntry>& file);
QImage MainWindowPreview(const std::vector<Named>& bitmaps, const std::vector<ImageList>& lists);
}  // namespace picgen
