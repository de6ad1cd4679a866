#pragma once
// The sprite engine of the animated world. Sprites stand in world
// coordinates (doubles; X to the right, Y downwards, a sprite's X and Y its
// top-left corner); the engine's X and Y are added to them on the surface,
// so moving the engine moves the camera. Sprites are drawn in order of their
// layer (Z), lowest first; within one layer a sprite put into it later is
// drawn beneath those already there, and setting the layer a sprite already
// has changes nothing.
#include <memory>
#include <vector>

namespace platform {

struct CollectionPicture;
class Surface;
class SpriteEngine;

class Sprite {
 public:
  Sprite();
  virtual ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  double X = 0;
  double Y = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;

  int Z() const { return z_; }
  // Puts the sprite into layer z, beneath the sprites already there; the
  // layer it is in already changes nothing.
  void SetZ(int z);

  // Flags the sprite; the engine's Dead removes it.
  void Dead() { dead_ = true; }
  bool IsDead() const { return dead_; }

  SpriteEngine& Engine() const { return *engine_; }

  // The move hook, run by the engine's Move with its move count.
  virtual void DoMove(int moveCount);
  // The draw hook, run by the engine's Draw (and by whoever wants the
  // sprite drawn at once).
  virtual void DoDraw();

 private:
  friend class SpriteEngine;
  SpriteEngine* engine_ = nullptr;
  int z_ = 0;
  bool dead_ = false;
};

// A sprite showing one pattern of a picture of a collection. The picture
// must outlive the sprite.
class ImageSprite : public Sprite {
 public:
  const CollectionPicture* Image() const { return image_; }
  // Shows this picture; the sprite takes its pattern size.
  void SetImage(const CollectionPicture& picture);

  // Picture animation: AnimPos advances AnimSpeed patterns per move unit
  // over AnimCount patterns from AnimStart, looping when AnimLooped (else
  // it stops at the last one).
  int AnimCount = 0;
  bool AnimLooped = false;
  double AnimPos = 0;
  double AnimSpeed = 0;
  int AnimStart = 0;
  // The pattern drawn now.
  int Pattern() const;

  // Steps the animation.
  void DoMove(int moveCount) override;
  // Draws the current pattern at the sprite's place on the surface.
  void DoDraw() override;

 protected:
  const void* Drawn() const { return drawn_; }

 private:
  const CollectionPicture* image_ = nullptr;
  const void* drawn_ = nullptr;  // the engine's ready-to-draw patterns
};

// A picture repeated over the whole surface (one map cell, tiled), moving
// with the camera.
class BackgroundSprite : public ImageSprite {
 public:
  bool Tile = true;
  void DoDraw() override;
};

class SpriteEngine {
 public:
  // Draws on `surface` (which must outlive the engine).
  explicit SpriteEngine(Surface& surface);
  ~SpriteEngine();
  SpriteEngine(const SpriteEngine&) = delete;
  SpriteEngine& operator=(const SpriteEngine&) = delete;

  // The offset added to every sprite's place: the camera.
  double X = 0;
  double Y = 0;
  // The surface's size.
  int Width() const;
  int Height() const;

  // Makes a sprite in layer 0 and keeps it until Dead removes it or the
  // engine goes.
  template <class T>
  T* Add() {
    auto sprite = std::make_unique<T>();
    T* raw = sprite.get();
    Insert(std::move(sprite));
    return raw;
  }

  // Runs every sprite's move hook.
  void Move(int moveCount);
  // Removes the sprites flagged dead.
  void Dead();
  // Draws every visible sprite on the surface in layer order.
  void Draw();

  // The sprites in drawing order.
  int Count() const { return static_cast<int>(sprites_.size()); }
  Sprite* Items(int i) const { return sprites_.at(static_cast<std::size_t>(i)).get(); }
  int IndexOf(const Sprite* sprite) const;

  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  friend class Sprite;
  void Insert(std::unique_ptr<Sprite> sprite);
  void Relayer(Sprite* sprite, int z);

  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
