/*
 * Carries the application from creation through launch, background and foreground. The core knows
 * no concrete screen: it reaches them through the hooks given to setScreens, and an unset hook is
 * skipped or replaced by a plain default. startHook must run before getInstance is of use, and
 * setScreens before launch, or the first scene is an empty one. The background and foreground
 * handlers work as a pair through enteredBackground.
 */
#include "core/AppLifecycle.h"

#include <utility>

#include "core/CommonFunction.h"
#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/NativeHelper.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/AndroidLog.h"

namespace {

bool enteredBackground = false;
AppLifecycle* theApp = nullptr;
engine::Size designResolution;

// Being a local static, the hooks are constructed on first use, so they are ready however early
// setScreens is called.
AppLifecycleScreens& screens() {
  static AppLifecycleScreens s;
  return s;
}

bool isConnectedRoom(GameBaseLayer* layer) {
  return layer && screens().isConnectedRoom && screens().isConnectedRoom(layer);
}

}  // namespace

// A repeated call keeps the existing instance.
void AppLifecycle::startHook() {
  platform::androidLogWrite(platform::LogPriority::Debug, "main", "start hook: creating the application");
  if (!theApp) theApp = new AppLifecycle();
}

AppLifecycle* AppLifecycle::getInstance() {
  return theApp;
}

// The installed screens and the scales in GlobalConstant are left as they are.
void AppLifecycle::destroyForTesting() {
  delete theApp;
  theApp = nullptr;
  enteredBackground = false;
  designResolution = engine::Size();
}

void AppLifecycle::setScreens(AppLifecycleScreens s) {
  screens() = std::move(s);
}

bool AppLifecycle::isLobby(GameBaseLayer* layer) {
  return layer && screens().isLobby && screens().isLobby(layer);
}

engine::Size AppLifecycle::getDesignResolution() {
  return designResolution;
}

// The height is fixed at 720 and the width follows the frame's shape up to 1280. A 1024x768 frame
// gives 960, while 2400x1080 would give 1600 and is cut to 1280. The negated comparison also turns
// the NaN of a 0x0 frame into 1280.
engine::Size AppLifecycle::computeDesignResolution(float frameWidth, float frameHeight) {
  const float aspect = frameWidth / frameHeight;
  float width = aspect * 720.0f;
  if (!(width < 1280.0f)) width = 1280.0f;
  return engine::Size(width, 720.0f);
}

void AppLifecycle::initGLContextAttrs() {
  engine::GLContextAttrs attrs;  // 8 bits a colour, depth 24, stencil 8
  engine::Application::setGLContextAttrs(attrs);
}

bool AppLifecycle::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  engine::GLView* view = director->getOpenGLView();
  if (!view) {
    view = engine::GLView::create("Quendar");
    director->setOpenGLView(view);
  }
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0f / 60);

  const engine::Size frame = view->getFrameSize();
  const float aspect = frame.width / frame.height;
  designResolution = computeDesignResolution(frame.width, frame.height);
  const float c = designResolution.width;
  // The two branches meet at 1.5, where the width is 1080. A 4:3 frame has width 960, so this
  // scale is about 0.89 and the absolute one 0.75. Absolute scales from 0.99 up are rounded to 1.
  GlobalConstant::CONTENT_SCALE = aspect >= 1.5f ? 1.0f : c / 1080.0f;
  GlobalConstant::ABSOLUTE_CONTENT_SCALE = static_cast<double>(c / 1280.0f) >= 0.99 ? 1.0f : c / 1280.0f;
  view->setDesignResolutionSize(c, 720.0f, engine::ResolutionPolicy::SHOW_ALL);

  engine::FileUtils::getInstance()->setSearchPaths({"720p", "Texture", "Common", "Common/Avatar",
                                                    "Common/BackGround", "Common/Emotions", "fonts",
                                                    "sound"});

  // Created only after the resolution, scales and search paths are set, so the screen can rely on
  // them while it builds itself.
  engine::Scene* first = screens().createFirstScene ? screens().createFirstScene() : engine::Scene::create();

  engine::log("GAME_VERSION : %s", GAME_VERSION);
  engine::log("GAME_API_VERSION : %i", GAME_API_VERSION);
  engine::log("STORE_NAME : %s", STORE_NAME);

  director->runWithScene(first);
  return true;
}

void AppLifecycle::applicationDidEnterBackground() {
  engine::log("AppLifecycle::applicationDidEnterBackground");
  enteredBackground = true;
  CommonFunction::SetEventReceiveState(true);
  GameBaseLayer* current = GlobalConstant::curGameLayer;
  if (current) {
    // A connected room is tested first, so a layer that passes both tests is only disconnected.
    if (isConnectedRoom(current)) {
      NativeHelper::disconnectGame();
    } else if (isLobby(current)) {
      if (screens().closeTaiXiuGame) screens().closeTaiXiuGame(current);
    }
  }
  engine::Director::getInstance()->stopAnimation();
}

void AppLifecycle::applicationWillEnterForeground() {
  engine::log("AppLifecycle::applicationWillEnterForeground");
  engine::Director* director = engine::Director::getInstance();
  director->startAnimation();
  // Without an earlier move to the background there was no disconnect to recover from, so the
  // current scene stays.
  if (enteredBackground) {
    enteredBackground = false;
    GameBaseLayer* current = GlobalConstant::curGameLayer;
    // The room's connection was dropped on the way out, so the player is sent through a new login.
    // User info is cleared before the login scene is created.
    if (isConnectedRoom(current)) {
      if (screens().showLoadingIndicator) screens().showLoadingIndicator(current);
      if (screens().clearUserInfo) screens().clearUserInfo();
      if (screens().createAutoLoginScene) director->replaceScene(screens().createAutoLoginScene());
    }
  }
  GameUtils::checkMissionComplete();
  CommonFunction::SetEventReceiveState(false);
}
