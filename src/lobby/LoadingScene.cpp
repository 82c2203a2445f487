/*
 * Shows the splash with a progress bar while it loads the resources and settings, then asks for
 * the bootstrap data. The bar moves to 20 percent once the local loading is done and to 100 when
 * the data arrives, and the end of that last movement opens the log-in screen. A failed request
 * stops this chain and offers a retry, which sends the same request again.
 */
#include "lobby/LoadingScene.h"

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsInstant.h"
#include "engine/ActionsProgress.h"
#include "engine/AudioEngine.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "framework/lobbykit/LobbyUi.h"
#include "lobby/LoginScene.h"

namespace {

// Effects preloaded on entry, so that their first playback need not wait for loading.
const char* const kEffects[] = {
    "sfx_back.mp3",   "sfx_bonus.mp3",         "sfx_exit_room.mp3",      "sfx_levelup.mp3",
    "sfx_lose.mp3",   "sfx_playing_card.mp3",  "sfx_popup_close.mp3",    "sfx_popup_open.mp3",
    "sfx_select.mp3", "sfx_showdown_card.mp3", "sfx_shuffling_card.mp3", "sfx_throw_card.mp3",
    "sfx_win.mp3",    "sfx_anbai.mp3",         "sfx_habai.mp3",          "sfx_guibai.mp3",
    "sfx_mom.mp3"};

}  // namespace

engine::Scene* LoadingScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (LoadingScene* layer = create()) scene->addChild(layer);
  return scene;
}

LoadingScene* LoadingScene::create() {
  return createNode<LoadingScene>();
}

bool LoadingScene::init() {
  if (!GameBaseLayer::init()) return false;
  createGUI();
  return true;
}

// Runs from init, before the atlases are loaded on entry, so the splash and bar pictures must be
// available without them.
void LoadingScene::createGUI() {
  engine::Size size = lobbykit::visibleSize();
  engine::Vec2 origin = lobbykit::visibleOrigin();
  engine::Sprite* splash = lobbykit::sprite("LoadingImage.png");
  splash->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
  addChild(splash);
  engine::Sprite* barBackground = lobbykit::sprite("loadingbar_bg.png");
  barBackground->setPosition(origin.x + size.width / 2, origin.y + 0.1f * size.height);
  addChild(barBackground);
  progressBar = engine::ProgressTimer::create(lobbykit::sprite("loadingbar.png"));
  progressBar->setType(engine::ProgressTimer::Type::BAR);
  // A midpoint at x 0 with a change rate of 1 in x and 0 in y makes the bar grow from left to
  // right at full height.
  progressBar->setMidpoint(engine::Vec2(0, 0));
  progressBar->setBarChangeRate(engine::Vec2(1, 0));
  // Anchor and position are both zero, so the bar's lower left corner sits on that of its
  // background, whose child it is.
  progressBar->setAnchorPoint(engine::Vec2(0, 0));
  progressBar->setPosition(0, 0);
  progressBar->setPercentage(0);
  barBackground->addChild(progressBar);
}

// Loading waits until the transition has ended, when the splash is already part of the scene. The
// request goes out last, after the atlases, sounds and switches are in place.
void LoadingScene::onEnterTransitionDidFinish() {
  GameBaseLayer::onEnterTransitionDidFinish();
  for (const char* atlas : {"asserts-0", "asserts-1", "asserts-2"}) GameUtils::loadEncryptedFrameFile(atlas);
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  for (const char* effect : kEffects) audio->preloadEffect(effect);
  progressBar->runAction(engine::ProgressTo::create(0.2f, 20));
  engine::SettingsStore* settings = engine::SettingsStore::getInstance();
  // The second argument applies when the player has never saved the switch: sound and vibration
  // start on, music off.
  GlobalConstant::isSoundOn = settings->getBoolForKey("soundOn", true);
  GlobalConstant::isMusicOn = settings->getBoolForKey("musicOn", false);
  GlobalConstant::isVibrationOn = settings->getBoolForKey("vibration", true);
  // Must follow the reading of the switches, since it depends on the music one. The true makes the
  // track loop.
  if (GlobalConstant::isMusicOn) audio->playBackgroundMusic("sound_bg.mp3", true);
  sendGetBootStrapInfoRequest(false);
}

void LoadingScene::onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response) {
  // Only a response that exists and failed is handled here. A successful one, and also a null one,
  // goes to the base class.
  if (response && !response->isSucceed()) {
    closeLoadingIndicator(false);
    // The code only selects the log text; the player gets the same retry popup in both cases.
    if (response->getResponseCode() == -1) {
      engine::log("request timeout + turn off wi-fi + wrong server ip address, server turn off");
    } else {
      engine::log("unknown error");
    }
    showPopUpMessage("Lỗi kết nối", "Hãy kiểm tra lại kết nối mạng và thử lại lần nữa.", this,
                     engine::CallFunc::create([this] { buttonRetryClicked(); }), "Thử lại", nullptr, nullptr);
    return;
  }
  GameBaseLayer::onHttpRequestCompleted(client, response);
}

void LoadingScene::onSuccessGetBootStrapInfo(std::string data) {
  GameBaseLayer::onSuccessGetBootStrapInfo(std::move(data));
  // ProgressTo starts from the percentage the bar has at that moment, so from 20 it covers the
  // remaining 80 points in one second. The sequence calls finishLoading only after the bar is
  // full.
  progressBar->runAction(engine::Sequence::create(engine::ProgressTo::create(1.f, 100),
                                                  engine::CallFunc::create([this] { finishLoading(); })));
}

// Sends the request alone; the atlases, sounds and switches loaded on entry are not loaded again.
void LoadingScene::buttonRetryClicked() {
  sendGetBootStrapInfoRequest(false);
}

void LoadingScene::finishLoading() {
  replaceRunningScene(LoginScene::createScene(true), 0.2f);
}
