/*
 * Ties a screen's life to the event bus and to scene changes. init creates two custom listeners
 * that pass game events and messages to the layer's handlers, and the destructor takes them off
 * again. Entering and leaving a scene switches the hold on events, so that they wait while one
 * screen gives way to the next. The scene helpers decide whether this layer is the one shown and
 * replace the running scene.
 */
#include "framework/GameBaseLayer.h"

#include "core/AppLifecycle.h"
#include "core/CommonFunction.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "framework/RoomRegistry.h"
#include "framework/ScreenFactory.h"

GameBaseLayer::~GameBaseLayer() {
  engine::log("GameBaseLayer::~GameBaseLayer");
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // The call-backs captured a bare `this`, so each listener must leave the dispatcher before the
  // object is gone; release then pays back the retain made at creation.
  if (_gameEventListener) {
    dispatcher->removeEventListener(_gameEventListener);
    _gameEventListener->release();
  }
  if (gameMessageListener) {
    dispatcher->removeEventListener(gameMessageListener);
    gameMessageListener->release();
  }
  if (registerPlayerNameLayer) registerPlayerNameLayer->release();
}

bool GameBaseLayer::init() {
  if (!engine::Layer::init()) return false;
  // init is meant to run once per layer: these assignments do not release listeners held from an
  // earlier run. The Tài Xỉu pointers are cleared before createTaiXiuGame, which receives the
  // layer and may set them.
  _gameEventListener = nullptr;
  gameMessageListener = nullptr;
  taiXiuIcon = nullptr;
  taiXiuLayer = nullptr;
  if (screenFactory().createTaiXiuGame && hostsTaiXiuGame()) screenFactory().createTaiXiuGame(this);
  createGlobalCustomListener();
  return true;
}

bool GameBaseLayer::hostsTaiXiuGame() {
  // A registered room's entry decides even when it says no; the lobby test is reached only without
  // an entry.
  if (const RoomEntry* room = roomRegistry().findByLayer(this)) return room->showsTaiXiuIcon;
  return AppLifecycle::isLobby(this);
}

void GameBaseLayer::createGlobalCustomListener() {
  engine::log("GameBaseLayer::createGlobalCustomListener");
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // The listeners hold no reference to the layer: the destructor removes them.
  _gameEventListener = engine::EventListenerCustom::create(
      CommonFunction::GLOBAL_GAME_EVENT, [this](engine::EventCustom* event) {
        // The cast is unchecked, so whoever raises this event must attach a GameEventData; an
        // event with no data is dropped.
        const auto* data = static_cast<const GameEventData*>(event->getUserData());
        if (data) dispatchGameEvent(data->eventId, data->text);
      });
  _gameEventListener->retain();
  dispatcher->addEventListenerWithFixedPriority(_gameEventListener, 1);
  gameMessageListener =
      engine::EventListenerCustom::create(GLOBAL_GAME_MESSAGE, [this](engine::EventCustom* event) {
        const auto* data = static_cast<const GameMessageData*>(event->getUserData());
        if (data) onGameMessageEvent(data->type, data->text, data->flag);
      });
  gameMessageListener->retain();
  dispatcher->addEventListenerWithFixedPriority(gameMessageListener, 1);
}

void GameBaseLayer::logStep(const char* step) const {
  engine::log("%s::%s", typeName(), step);
}

void GameBaseLayer::onEnter() {
  engine::Layer::onEnter();
  logStep("onEnter");
}

void GameBaseLayer::onExit() {
  engine::Layer::onExit();
  logStep("onExit");
}

void GameBaseLayer::onEnterTransitionDidFinish() {
  engine::Layer::onEnterTransitionDidFinish();
  logStep("onEnterTransitionDidFinish");
  // False ends the hold that a leaving screen began with true in onExitTransitionDidStart.
  CommonFunction::SetEventReceiveState(false);
}

void GameBaseLayer::onExitTransitionDidStart() {
  engine::Layer::onExitTransitionDidStart();
  logStep("onExitTransitionDidStart");
  // Only a screen leaving with its scene holds the events. A popup-type layer removed from a
  // running screen must not: nothing would release them before the next scene change.
  if (dynamic_cast<engine::Scene*>(getParent())) CommonFunction::SetEventReceiveState(true);
}

bool GameBaseLayer::isScreenOfRunningScene() const {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  // During a transition the running scene is the wrapper, which is not this layer's parent, so the
  // scene it shows is compared instead.
  if (auto* transition = dynamic_cast<engine::TransitionScene*>(running))
    running = transition->getShownScene();
  return running && getParent() == running;
}

void GameBaseLayer::replaceRunningScene(engine::Scene* scene, float fadeSeconds) {
  if (!scene) return;
  engine::Director* director = engine::Director::getInstance();
  if (fadeSeconds > 0.f) {
    director->replaceScene(engine::TransitionFade::create(fadeSeconds, scene));
  } else {
    director->replaceScene(scene);
  }
}

void GameBaseLayer::openLoginScreen(bool autoLogin, float fadeSeconds) {
  if (!screenFactory().createLoginScene) return;
  engine::Scene* login = screenFactory().createLoginScene(autoLogin);
  if (!login) return;
  engine::Director* director = engine::Director::getInstance();
  // Covered screens (a pushed cash-out confirmation, say) go too: nothing of the old log-in
  // stays alive under the log-in screen.
  for (size_t covered = director->getSceneStackSize(); covered > 1; --covered) director->popScene();
  replaceRunningScene(login, fadeSeconds);
}
