#pragma once
// A numbered set of small pictures of one size (icons, animation frames).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/component.h"

namespace platform {

class ImageList : public Component {
 public:
  ImageList(Control* owner, int width = 16, int height = 16);
  ~ImageList() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Changing the size empties the list.
  void SetSize(int width, int height);
  int Count() const;

  // Adds the picture, cut into as many images as fit side by side; pixels
  // of the mask colour (default: the bottom-left pixel's) are transparent.
  // Returns the index of the first image added.
  int AddMasked(const Bitmap& bitmap, TColor maskColor = clDefault);
  int Add(const Bitmap& bitmap) { return AddMasked(bitmap); }
  // AddMasked of a picture file. Only the file's header is read here; the
  // picture is decoded when one of its images is first drawn or copied, once
  // per run: lists of the same size that load it share its images. Raises
  // EInOutError (platform/files.h) when the file is missing or is not a
  // picture; one whose header reads but whose pixels do not gives images
  // that draw nothing, and is reported (SetBrokenPictureReport).
  int AddMaskedFile(const std::string& path, TColor maskColor = clDefault);
  void Delete(int index);
  void Clear();

  // Draws image `index` with its transparent pixels left out; an index out
  // of range draws nothing.
  void Draw(Canvas& canvas, int x, int y, int index, bool enabled = true) const;
  // Copies image `index` into the bitmap (transparent pixels in the mask
  // colour, so the bitmap can be drawn transparent); the copy shares the
  // list's pixels until it is drawn on.
  void GetBitmap(int index, Bitmap& bitmap) const;

  struct Impl;

  // What to do with a picture file whose header read but whose pixels do
  // not: called with its path once per run, when one of its images is
  // first drawn or copied. The call is posted to the event loop, so it never
  // runs inside a paint and may show a message. Empty: nothing is said.
  using BrokenPictureReport = std::function<void(const std::string& path)>;
  static void SetBrokenPictureReport(BrokenPictureReport report);

 private:
  std::unique_ptr<Impl> impl_;
  int width_;
  int height_;
};

}  // namespace platform
