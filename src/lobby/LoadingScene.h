#pragma once
// The first screen: loads the picture atlases and the sounds, reads the player's switches,
// fetches the bootstrap data and hands over to the log-in screen with automatic log-in.
#include <string>

#include "framework/GameBaseLayer.h"

namespace engine {
class ProgressTimer;
class Scene;
}  // namespace engine

class LoadingScene : public GameBaseLayer {
 public:
  static engine::Scene* createScene();
  static LoadingScene* create();
  const char* typeName() const override { return "LoadingScene"; }

  bool init() override;
  void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response) override;
  void onSuccessGetBootStrapInfo(std::string data) override;
  void buttonRetryClicked();
  void finishLoading();

  engine::ProgressTimer* getProgressBar() const { return progressBar; }

 protected:
  void onEnterTransitionDidFinish() override;

 private:
  void createGUI();

  engine::ProgressTimer* progressBar = nullptr;
};
