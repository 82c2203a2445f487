/*
 * Stores an RGBA colour as the node's colour plus its opacity, and joins the two again when the
 * fill is written to a snapshot.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/Snapshot.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
  Size win = Director::getInstance()->getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  LayerColor* layer = new LayerColor();
  if (!layer->initWithColor(color, width, height)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  setContentSize(Size(width, height));
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  return true;
}

Color4B LayerColor::getFillColor() const {
  const Color3B& c = getColor();
  // Alpha includes the cascading parents: a layer of opacity 128 under one of opacity 128 is
  // filled with alpha 64.
  return Color4B(c.r, c.g, c.b, getDisplayedOpacity());
}

void LayerColor::appendSnapshot(SnapshotWriter& writer) const {
  writer.fillRect(this, getFillColor());
}

}  // namespace engine
