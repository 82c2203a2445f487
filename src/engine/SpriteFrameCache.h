#pragma once
// Sprite frames by name, loaded from sprite-sheet property lists (XML or binary plist,
// formats 2 and 3: a "frames" dictionary of name -> {frame, offset, rotated, sourceSize}
// or {textureRect, spriteOffset, spriteSourceSize, textureRotated}) or from an asset
// catalogue of names and sizes for runs without the real pictures.
//
// A name that is not registered has no frame (null), unless placeholder mode is on: then
// every unknown name gets a frame of the placeholder size on the placeholder texture, so
// that every screen builds (demo runs).
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/Types.h"

namespace engine {

class Texture2D;

class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  // Reads the plist through the search paths; the texture is the file its metadata
  // names ("textureFileName"), or the plist's name with ".png", loaded through the
  // texture cache. False when the plist or the texture cannot be read.
  bool addSpriteFramesWithFile(const std::string& plistFile);
  // The frames of a plist file placed on a given texture. False when unreadable.
  bool addSpriteFramesWithFile(const std::string& plistFile, Texture2D* texture);
  // The frames of plist text (XML) or bytes (binary plist) placed on a given texture.
  bool addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture);

  // Registers one frame (replacing a frame of that name).
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when missing (outside placeholder mode).
  SpriteFrame* getSpriteFrameByName(const std::string& name);
  // True for a registered frame; in placeholder mode every name has a frame.
  bool hasSpriteFrame(const std::string& name) const;
  // The frame's original size without making a sprite; empty when there is no frame.
  std::optional<Size> getOriginalSize(const std::string& name);

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();
  size_t getSpriteFrameCount() const { return frames_.size(); }

  // Registers the frames of a catalogue {"frames": {"card_0.png": [w, h], ...}} on a
  // placeholder texture. False (nothing registered) when the text is not such an object.
  bool loadCatalogue(const std::string& jsonText);
  // Placeholder mode: unknown names get frames of this size. Off by default.
  void setPlaceholderSize(const Size& size);
  void clearPlaceholderSize();
  bool isPlaceholderMode() const { return placeholderSize_.has_value(); }
  // The names that got a placeholder frame since the frames were last removed, in order:
  // the pictures a catalogue is missing.
  const std::set<std::string>& getPlaceholderNames() const { return placeholderNames_; }

 private:
  SpriteFrameCache() = default;
  Texture2D* placeholderTexture();

  std::map<std::string, RefPtr<SpriteFrame>> frames_;
  std::optional<Size> placeholderSize_;
  std::set<std::string> placeholderNames_;
  RefPtr<Texture2D> placeholderTexture_;
};

}  // namespace engine
