/*
 * Builds a JSON catalogue of picture names and sizes, and puts engine-wide state into a known
 * condition around each widget test. Both SetUp methods take the same path: make a temporary
 * folder, point the settings store at it, reset the store, fix the sound flags and load the
 * catalogue last. The settings store, audio engine, sprite cache and GlobalConstant flags outlive
 * a single test, so anything left changed would reach the next one. TearDown therefore lets go of
 * the screens first and deletes the folder last.
 */
#include "SharedWidgetFixture.h"

#include <json/json.h>

#include <cstdlib>
#include <filesystem>

#include "core/GameUtils.h"
#include "core/GlobalConstant.h"
#include "core/StringUtils.h"
#include "engine/AudioEngine.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "framework/GameBaseLayer.h"
#include "platform/JavaBridge.h"

namespace widgettest {

namespace {

// The size is stored as a two-element array, width first. Putting the same name again replaces the
// earlier size, since the assignment overwrites the member.
void put(Json::Value& frames, const std::string& name, int w, int h) {
  Json::Value size(Json::arrayValue);
  size.append(w);
  size.append(h);
  frames[name] = size;
}

}  // namespace

// The result has the shape {"frames":{"bg_messagebox.png":[400,300], ...}}, which is the text
// loadWidgetCatalogue hands to the sprite cache.
std::string widgetCatalogue() {
  Json::Value frames(Json::objectValue);
  // popups
  put(frames, "bg_messagebox.png", 400, 300);
  put(frames, "popup_content.png", 300, 200);
  put(frames, "popup_horizontal_line.png", 1000, 6);
  put(frames, "popup_button_yes.png", 280, 90);
  put(frames, "popup_button_no.png", 280, 90);
  put(frames, "bg_text.png", 100, 40);
  put(frames, "icon_loading.png", 80, 80);
  // settings menu
  put(frames, "btn_menu.png", 90, 90);
  put(frames, "button_menu_selected.png", 60, 60);
  put(frames, "lobby_banner.png", 1280, 110);
  put(frames, "setting_background.png", 200, 200);
  put(frames, "setting_row.png", 520, 90);
  put(frames, "switch-mask.png", 140, 50);
  put(frames, "switch_background_on.png", 210, 50);
  put(frames, "switch_background_off.png", 210, 50);
  put(frames, "switch_icon.png", 50, 50);
  put(frames, "button_signout.png", 260, 80);
  // SMS dialog and add-money popup
  put(frames, "viettelCard.png", 200, 120);
  put(frames, "vinaCard.png", 200, 120);
  put(frames, "mobiCard.png", 200, 120);
  put(frames, "avatar_select_border.png", 100, 100);
  put(frames, "rotate_light_yellow.png", 300, 300);
  put(frames, "rotate_light_gray.png", 300, 300);
  put(frames, "moneybag_zubo.png", 150, 150);
  put(frames, "moneybag_chip.png", 150, 150);
  // chat panel and profile card
  put(frames, "button_chat_send.png", 120, 96);
  put(frames, "button_chat_enable.png", 100, 96);
  put(frames, "button_chat_disable.png", 100, 96);
  put(frames, "icon_emotion_enable.png", 60, 60);
  put(frames, "icon_emotion_disable.png", 60, 60);
  put(frames, "text_chat_input.png", 100, 40);
  // The bound is exclusive: the names run from emotion_0.png to emotion_53.png.
  for (int i = 0; i < 54; ++i) put(frames, format("emotion_%i.png", i), 80, 80);
  put(frames, "avatar_info_background.png", 260, 300);
  put(frames, "avatar_user_blue.png", 180, 180);
  put(frames, "avatar_id_black_bg.png", 200, 40);
  put(frames, "vip_level_background.png", 220, 50);
  put(frames, "profile_line.png", 500, 4);
  put(frames, "icon_chip.png", 40, 40);
  put(frames, "icon_zubo.png", 40, 40);
  // buttons, chips, avatars
  put(frames, "button_sample.png", 200, 80);
  put(frames, "img_sign.png", 30, 40);
  put(frames, "btn_money.png", 120, 120);
  for (int i = 0; i < 10; ++i) {
    put(frames, format("chip_%i.png", i), 60, 60);
    put(frames, format("zubo_%i.png", i), 60, 60);
  }
  for (int i = 0; i < 20; ++i) put(frames, format("avatar_%i.png", i), 120, 120);
  put(frames, "anymous_avatar.png", 120, 120);
  put(frames, "image_avatar_circle.png", 100, 100);
  put(frames, "imgTimelineShader.png", 120, 120);
  put(frames, "big_circle_avatar.png", 200, 200);
  put(frames, "img_star_icon.png", 40, 40);
  put(frames, "bg_gray_progress.png", 100, 20);
  put(frames, "bg_green_progress.png", 100, 20);
  // result effects
  put(frames, "yellow_star.png", 20, 20);
  put(frames, "gray_tram.png", 60, 60);
  put(frames, "red_tram.png", 60, 60);
  put(frames, "yellow_tram.png", 60, 60);
  put(frames, "light_small.png", 220, 100);
  put(frames, "light_red_small.png", 220, 100);
  put(frames, "lightgray_small.png", 220, 100);
  // The bound is inclusive, so EFFECT_XINLANG gets its pictures too. An effect added to the enum
  // after it would be left out until this bound is moved.
  for (int effect = 0; effect <= EFFECT_XINLANG; ++effect) {
    const std::string fx = GameUtils::getEffectImageName(static_cast<EFFECT_TYPE>(effect));
    const std::string text = GameUtils::getBannerImageName(static_cast<EFFECT_TYPE>(effect));
    // The two names are checked separately because an effect can have one picture without the
    // other; an empty name must not become a key in the catalogue.
    if (!fx.empty()) put(frames, fx, 500, 300);
    if (!text.empty()) put(frames, text, 200, 60);
  }
  Json::Value root(Json::objectValue);
  root["frames"] = frames;
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, root);
}

void loadWidgetCatalogue() {
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  cache->clearPlaceholderSize();
  ASSERT_TRUE(cache->loadCatalogue(widgetCatalogue()));
}

// Walks the engine's record in order and keeps the PlayEffect entries only. A sound played twice
// is listed twice, so tests can count repeats.
std::vector<std::string> playedSounds() {
  std::vector<std::string> files;
  for (const auto& record : engine::AudioEngine::getInstance()->getRecord()) {
    if (record.kind == engine::AudioRecord::Kind::PlayEffect) files.push_back(record.file);
  }
  return files;
}

std::string snapshotPath(const std::string& fileName) {
  const char* dir = std::getenv("GC_SNAPSHOT_DIR");
  // The null check must come before dir[0] is read. A variable that is set but empty is treated
  // like an unset one and gives the "snapshots" folder.
  std::filesystem::path folder =
      dir && dir[0] ? std::filesystem::path(dir) : std::filesystem::current_path() / "snapshots";
  // A folder that already exists is accepted, so repeated calls are fine; a folder that cannot be
  // made throws.
  std::filesystem::create_directories(folder);
  return (folder / fileName).string();
}

// mkdtemp writes the folder's real name over the six X characters, which is why it gets the
// string's own writable buffer: widgets-XXXXXX might become widgets-a1B2c3. On failure it returns
// null, and the caller receives an empty string.
std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "widgets-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

void SharedWidgetTest::SetUp() {
  GameBaseLayer::resetLoginStateForTesting();
  // The bridge is a member of the fixture and is registered by address, so TearDown has to
  // withdraw it before the fixture is destroyed.
  platform::setJavaBridge(&bridge);
  settingsFolder = makeTempFolder();
  // The folder is set before the reset, so the store is already pointed at the temporary folder
  // when it starts afresh.
  engine::SettingsStore::setDataFolder(settingsFolder);
  engine::SettingsStore::resetForTesting();
  engine::AudioEngine::resetForTesting();
  GlobalConstant::isSoundOn = true;
  GlobalConstant::isMusicOn = false;
  GlobalConstant::isVibrationOn = true;
  // The harness member is constructed before SetUp runs, so this load comes after the harness has
  // cleared the sprite frames.
  loadWidgetCatalogue();
}

// The director is reset and the autorelease pool drained first, so that nodes being destroyed
// still find the bridge and the settings in place.
void SharedWidgetTest::TearDown() {
  harness.director()->reset();
  engine::AutoreleasePool::drain();
  GameBaseLayer::resetLoginStateForTesting();
  platform::setJavaBridge(nullptr);
  engine::SettingsStore::resetForTesting();
  engine::SettingsStore::setDataFolder("");
  // An empty name means makeTempFolder failed in SetUp, and there is nothing to delete.
  if (!settingsFolder.empty()) std::filesystem::remove_all(settingsFolder);
}

// The base SetUp runs first so that the settings folder, flags and catalogue chosen here override
// whatever it prepared.
void WidgetScreenTest::SetUp() {
  frameworktest::FrameworkTest::SetUp();
  settingsFolder = makeTempFolder();
  engine::SettingsStore::setDataFolder(settingsFolder);
  engine::SettingsStore::resetForTesting();
  GlobalConstant::isSoundOn = true;
  GlobalConstant::isMusicOn = false;
  GlobalConstant::isVibrationOn = true;
  loadWidgetCatalogue();
}

// The base fixture is torn down while the temporary settings folder is still in use; only then is
// the store reset and the folder removed.
void WidgetScreenTest::TearDown() {
  frameworktest::FrameworkTest::TearDown();
  engine::SettingsStore::resetForTesting();
  engine::SettingsStore::setDataFolder("");
  if (!settingsFolder.empty()) std::filesystem::remove_all(settingsFolder);
}

// The step after runScene lets the scene become the running one before a test adds widgets. The
// scene holds the layer, so the returned pointer is borrowed and must not be used once the scene
// has gone.
engine::Layer* SharedWidgetTest::runHost() {
  engine::Scene* scene = engine::Scene::create();
  engine::Layer* layer = engine::Layer::create();
  scene->addChild(layer);
  harness.runScene(scene);
  harness.step();
  return layer;
}

}  // namespace widgettest
