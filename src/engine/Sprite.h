#pragma once
// A picture node: a sprite frame (a part of a texture, with its original size) or a whole
// texture. The content size follows the picture's original size; the anchor starts at the
// centre. Nothing is rasterised: the snapshot draws a box labelled with the frame name.
//
// Where pictures come from:
// - createWithSpriteFrameName: the sprite-frame cache; null when the frame is missing;
// - create(file): the file through the search paths and the texture cache; when the file
//   cannot be loaded, a sprite frame of that name (the asset catalogue of runs without the
//   real pictures); null when neither exists;
// - createWithTexture / createWithSpriteFrame: the given texture or frame; null for null.
#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine {

class Sprite : public Node {
 public:
  // An empty sprite (no picture, size 0 x 0).
  static Sprite* create();
  static Sprite* create(const std::string& fileName);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithSpriteFrameName(const std::string& frameName);

  const char* typeName() const override { return "Sprite"; }
  std::string getSnapshotText() const override { return frameName_; }
  void appendSnapshot(SnapshotWriter& writer) const override;

  // Replaces the picture by the frame of that name; false (nothing changes) when missing.
  bool setSpriteFrame(const std::string& frameName);
  // Replaces the picture by the frame (named after its texture); null is ignored.
  void setSpriteFrame(SpriteFrame* frame);
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  // The name of the shown frame (or the file or texture name); "" for an empty sprite.
  const std::string& getSpriteFrameName() const { return frameName_; }
  // True when the shown frame is `frame`.
  bool isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == frame_.get(); }

  // A whole texture as the picture; null is ignored.
  void setTexture(Texture2D* texture);
  // The file through the texture cache (or the frame of that name); false when neither exists.
  bool setTexture(const std::string& fileName);
  Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  Sprite();

 protected:
  // A picture was set: the sprite takes its size. Nine-slice sprites keep theirs.
  virtual void onPictureChanged(const Size& originalSize);
  bool initWithFrame(SpriteFrame* frame, const std::string& name);
  bool initWithFile(const std::string& fileName);
  bool initWithFrameName(const std::string& frameName);
  // The frame for a file name: the file's texture, or a catalogue frame of that name.
  static SpriteFrame* frameForFile(const std::string& fileName);

 private:
  RefPtr<SpriteFrame> frame_;
  std::string frameName_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
