#pragma once
// The application object: sets up the view, the design resolution and the asset search
// paths at launch, runs the loading scene, and holds and releases the game events around
// the background.
#include <functional>

#include "engine/Application.h"
#include "engine/Types.h"

namespace engine {
class Scene;
}
class GameBaseLayer;

// What the lifecycle needs from the screens above the core. The app wires the real screens
// at start-up; tests install stand-ins.
struct AppLifecycleScreens {
  // The first scene (the loading scene).
  std::function<engine::Scene*()> createFirstScene;
  // The log-in screen that logs in again with the saved log-in.
  std::function<engine::Scene*()> createAutoLoginScene;
  // A Tá Lả, Tiến Lên, Sâm or Bầu Cua room: dropped from the game server in the background.
  std::function<bool(GameBaseLayer*)> isConnectedRoom;
  // The lobby or the Bầu Cua lobby: it hosts the Tài Xỉu overlay, which closes in the
  // background.
  std::function<bool(GameBaseLayer*)> isLobby;
  std::function<void(GameBaseLayer*)> closeTaiXiuGame;
  std::function<void(GameBaseLayer*)> showLoadingIndicator;
  // Drops the per-log-in state.
  std::function<void()> clearUserInfo;
};

class AppLifecycle : private engine::Application {
 public:
  static constexpr const char* GAME_VERSION = "2.0";
  static constexpr int GAME_API_VERSION = 27;
  static constexpr const char* STORE_NAME = "PlayStore";

  // The start hook: logs one line under the tag "main" and creates the one application object.
  static void startHook();
  static AppLifecycle* getInstance();
  static void setScreens(AppLifecycleScreens screens);
  // Whether the layer is one of the lobbies (the screens' isLobby; false when none is set).
  static bool isLobby(GameBaseLayer* layer);
  // The design resolution the launch computed.
  static engine::Size getDesignResolution();
  // The launch arithmetic: (min(w / h * 720, 1280), 720), in 32-bit floats.
  static engine::Size computeDesignResolution(float frameWidth, float frameHeight);

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Runs the launch as the platform would (context attributes, then the launch).
  bool launch() { return run(); }
  static void destroyForTesting();

 private:
  AppLifecycle() = default;
};
