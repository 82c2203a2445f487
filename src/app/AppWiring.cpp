#include "app/AppWiring.h"

#include "core/AppLifecycle.h"
#include "engine/Scene.h"

namespace app {

void wireApplication() {
  AppLifecycleScreens screens;
  // The first screen is an empty scene until the loading screen is wired here.
  screens.createFirstScene = [] { return engine::Scene::create(); };
  AppLifecycle::setScreens(screens);
}

bool startApplication() {
  wireApplication();
  AppLifecycle::startHook();
  return AppLifecycle::getInstance()->launch();
}

}  // namespace app
