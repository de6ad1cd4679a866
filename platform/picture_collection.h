#pragma once
// Picture collections of the animated world: named pictures, each with an
// optional pattern size (a strip of animation frames) and an optional
// transparent colour. The file format is described in
// tools/pictures/DXG-FORMAT.md.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

// A collection file that is not a valid picture collection. `path` is the
// file that holds the fault (a folder's list, for a stored collection), so a
// message to the user can name it.
class EPictureCollection : public std::runtime_error {
 public:
  EPictureCollection(const std::string& message, std::string path)
      : std::runtime_error(message), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A picture name that the collection does not hold; `origin` is the file the
// collection was read from (empty for one built in memory).
class EPictureNotFound : public std::out_of_range {
 public:
  EPictureNotFound(const std::string& name, std::string origin)
      : std::out_of_range("Picture not found: " + name), name_(name), origin_(std::move(origin)) {}
  const std::string& name() const { return name_; }
  const std::string& origin() const { return origin_; }

 private:
  std::string name_;
  std::string origin_;
};

struct CollectionPicture {
  std::string name;
  Bitmap image;              // as stored
  Bitmap drawable;           // the transparent colour made see-through
  int patternWidth = 0;      // the whole picture when it has no pattern size
  int patternHeight = 0;
  std::optional<std::uint32_t> transparent;  // 0xRRGGBB

  int Width() const { return image.Width(); }
  int Height() const { return image.Height(); }
  // Number of patterns, left to right then top to bottom.
  int PatternCount() const;
  // Pattern i (0-based) of `drawable`; an index outside the patterns wraps.
  Bitmap Pattern(int index) const;
  // Draws pattern i with its see-through parts left out.
  void Draw(Canvas& canvas, int x, int y, int index) const;
};

class PictureCollection {
 public:
  // Raises EInOutError when the file cannot be read and EPictureCollection
  // when its contents are not a collection.
  static PictureCollection LoadFromFile(const std::string& path);
  // `origin` names the data in error messages.
  static PictureCollection LoadFromBytes(std::string_view bytes, const std::string& origin);
  // Loads a folder of PNG files listed in its "pictures.tsv" (name, pattern
  // width, pattern height, transparent colour RRGGBB or empty).
  static PictureCollection LoadFromFolder(const std::string& dir);

  // Adds a picture (its drawable image and pattern size are filled in).
  // Raises EPictureCollection for a name already held or a pattern size
  // that does not divide the picture.
  void Add(CollectionPicture picture);

  // The picture with this name, whatever the case of its letters; raises
  // EPictureNotFound when there is none.
  const CollectionPicture& Find(std::string_view name) const;
  const CollectionPicture* TryFind(std::string_view name) const;

  int Count() const { return int(pictures_.size()); }
  const CollectionPicture& At(int index) const { return pictures_.at(std::size_t(index)); }

  // The file the collection was read from: the collection file, or the
  // list of a folder's pictures.
  const std::string& Origin() const { return origin_; }

 private:
  std::vector<CollectionPicture> pictures_;
  std::string origin_;
};

}  // namespace platform
