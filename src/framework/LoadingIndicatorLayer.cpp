/*
 * Covers the screen with a dimmed layer and a turning picture, and holds back touches for as long
 * as it is in the scene. init() builds everything, and a false result from it means that the layer
 * cannot be used.
 */
#include "framework/LoadingIndicatorLayer.h"

#include "core/GlobalConstant.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

LoadingIndicatorLayer* LoadingIndicatorLayer::create() {
  return createNode<LoadingIndicatorLayer>();
}

bool LoadingIndicatorLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const engine::Size win = director->getWinSize();

  // The dim takes the whole window size, while the spinner is centred in the visible part, which
  // may start at an offset: origin.y 60 and height 600 put it at y 360.
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), win.width, win.height);
  if (!dim) return false;
  dim->setPosition(0, 0);
  addChild(dim, -1);

  spinner_ = engine::Sprite::createWithSpriteFrameName("icon_loading.png");
  if (!spinner_) return false;
  spinner_->setScale(GlobalConstant::ABSOLUTE_CONTENT_SCALE);
  spinner_->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  spinner_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360.f)));
  addChild(spinner_);

  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) {
    engine::log("LoadingIndicatorLayer::onTouchBegan");
    // Claiming the touch, together with swallowing, keeps it from listeners of lower priority,
    // such as those of nodes drawn below this layer.
    return true;
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}
