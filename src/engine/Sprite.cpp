/*
 * Turns a file name, a frame name, a texture or a ready frame into a sprite frame plus a name, and
 * passes both to initWithFrame, which stores them and reports the original size to
 * onPictureChanged. Name lookups run before that step, so a failed one leaves the sprite as it
 * was. Factories hand the sprite to autorelease only once it has its picture, and callers get a
 * pointer they do not own.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/Snapshot.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite::Sprite() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite* Sprite::create() {
  return createNode<Sprite>();
}

Sprite* Sprite::create(const std::string& fileName) {
  Sprite* sprite = new Sprite();
  if (!sprite->initWithFile(fileName)) {
    // Not autoreleased yet, so the sprite is deleted directly; after autorelease this would free
    // it twice.
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  if (!texture) return nullptr;
  Sprite* sprite = new Sprite();
  sprite->initWithFrame(SpriteFrame::createWithTexture(texture), texture->getName());
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return nullptr;
  Sprite* sprite = new Sprite();
  // A frame does not know its own name, so the sprite is named after the texture, or "" without
  // one.
  sprite->initWithFrame(frame, frame->getTexture() ? frame->getTexture()->getName() : std::string());
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  Sprite* sprite = new Sprite();
  if (!sprite->initWithFrameName(frameName)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

// The texture is tried first, the frame cache second. While the cache has a placeholder size, that
// second step succeeds for every non-empty name.
SpriteFrame* Sprite::frameForFile(const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  if (Texture2D* texture = TextureCache::getInstance()->addImage(fileName)) {
    return SpriteFrame::createWithTexture(texture);
  }
  return SpriteFrameCache::getInstance()->getSpriteFrameByName(fileName);
}

bool Sprite::initWithFile(const std::string& fileName) {
  SpriteFrame* frame = frameForFile(fileName);
  if (!frame) {
    log("Sprite: no picture \"%s\"", fileName.c_str());
    return false;
  }
  return initWithFrame(frame, fileName);
}

bool Sprite::initWithFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    log("Sprite: no sprite frame \"%s\"", frameName.c_str());
    return false;
  }
  return initWithFrame(frame, frameName);
}

bool Sprite::initWithFrame(SpriteFrame* frame, const std::string& name) {
  frame_ = frame;
  frameName_ = name;
  // Runs last because it is virtual: an override already sees the new frame and name. A null frame
  // reports a default Size.
  onPictureChanged(frame ? frame->getOriginalSize() : Size());
  return true;
}

void Sprite::onPictureChanged(const Size& originalSize) {
  setContentSize(originalSize);
}

void Sprite::appendSnapshot(SnapshotWriter& writer) const {
  if (frame_) writer.picture(this, frameName_);
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    log("Sprite: no sprite frame \"%s\"", frameName.c_str());
    return false;
  }
  return initWithFrame(frame, frameName);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  initWithFrame(frame, frame->getTexture() ? frame->getTexture()->getName() : std::string());
}

void Sprite::setTexture(Texture2D* texture) {
  if (!texture) return;
  initWithFrame(SpriteFrame::createWithTexture(texture), texture->getName());
}

bool Sprite::setTexture(const std::string& fileName) {
  SpriteFrame* frame = frameForFile(fileName);
  if (!frame) return false;
  return initWithFrame(frame, fileName);
}

}  // namespace engine
