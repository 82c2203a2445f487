#pragma once
// Static helpers the screens share: money and name formats, the REST link, compressed
// payloads, scrambled atlases, picture names, sound and hand-result effects, the hit
// tests and tints of sprite buttons, small drawing helpers, and card-list functions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Effects.h"
#include "core/GameTypes.h"
#include "engine/Log.h"
#include "engine/Types.h"

namespace engine {
class FiniteTimeAction;
class DrawNode;
class Node;
class Sprite;
namespace ui {
class Scale9Sprite;
}
class Texture2D;
}  // namespace engine

// Tag of a child that keeps its own colour when its parent button is tinted.
constexpr int TAG_NO_TINT = 27017;

// A compressed payload that cannot be read: not Base64, not a complete zlib stream, or
// larger than the inflate cap. Callers treat it exactly like JSON that does not parse.
class PayloadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameUtils {
 public:
  // ---- text and numbers
  static bool isNullOrEmptyString(const char* text);
  // a when a == b, else a value in [a, b) from the client's random source.
  static int getRandomNumber(int a, int b);
  // Digits only, value modulo 2^32 as a signed 32-bit number; otherwise 0.
  static int32_t convertStringToLong(const std::string& text);
  static std::string convertMoneyToString(uint64_t amount);      // 1234567 -> "1,234,567"
  static std::string getShortDisplayMoney(uint64_t amount);      // 12345 -> "12.35 K"
  static std::string getNiceShortDisplayMoney(uint64_t amount);  // 12345 -> "12 K"
  static std::string getShortDisplayString(const std::string& text);
  static std::string getShort13DisplayString(const std::string& text);
  static std::string getShort20DisplayString(const std::string& text);

  // ---- REST link: "http://" + host + ":9000" + path + query
  static std::string getApiLink(const std::string& path, const std::map<std::string, std::string>* query);
  static void setApiHost(const std::string& host);  // the build's value until set
  static const std::string& getApiHost();

  // ---- compressed payloads (Base64 text of a zlib stream)
  // The inflated text; throws PayloadError when the payload is unreadable.
  static std::string decompressZlibBase64(const char* text);
  // The same for callers that branch instead of catching: false, and out untouched, when the
  // payload is unreadable.
  static bool unpackPayload(const char* text, std::string& out);
  // Inflates a zlib stream in 32768-byte steps; throws PayloadError.
  static std::string decompress_string(const uint8_t* data, size_t length);
  // Inflate gives up once the output passes this many bytes (default 16 MiB).
  static constexpr size_t kDefaultMaxDecompressedSize = 16u * 1024u * 1024u;
  static void setMaxDecompressedSize(size_t bytes);
  static size_t getMaxDecompressedSize();

  // ---- pictures
  // Texture-cache name of a picture downloaded from a link: last "/" part, cut at "?".
  static std::string getImageNameFromUrl(const char* url);
  // Logo-text picture of a game type, "" when it has none.
  static const char* getGameLogoTextName(GAME_TYPE type);
  // The game logo: "img_game_logo.png" for -1; otherwise the logo background with the
  // type's logo text on it (the background alone for a type without one). Null when the
  // picture is missing.
  static engine::Sprite* createGameLogo(GAME_TYPE type);

  // ---- scrambled atlases
  // The two pieces of the asset XOR key (12 and 7 characters), set by the build; they
  // must match the atlases shipped with the app and are never written to the log.
  static const char* const ENCRYPT_KEY_1;
  static const char* const ENCRYPT_KEY_2;
  // XORs byte j with byte (j mod key length) of ENCRYPT_KEY_1 + ENCRYPT_KEY_2, in place;
  // the same call scrambles and unscrambles.
  static void unscrambleAssetBytes(uint8_t* data, size_t length);
  // Loads the scrambled atlas name + ".png" through the search paths, caches its texture
  // under the bare name and loads the frames of name + ".plist" onto it. Null when the
  // file is missing, empty or does not decode.
  static engine::Texture2D* loadEncryptedFrameFile(const char* name);

  // ---- sounds and hand-result effects
  static const char* getSoundEffectFileName(SOUND_EFFECT effect);  // "" outside 0..24
  // Plays the effect once while sound is on.
  static void playSoundEffect(SOUND_EFFECT effect);
  static const char* getEffectImageName(EFFECT_TYPE effect);  // large "fx_" picture or ""
  static const char* getBannerImageName(EFFECT_TYPE effect);  // small "text_" picture or ""
  static bool isWinEffect(EFFECT_TYPE effect);
  static bool isPlayEffect(EFFECT_TYPE effect);
  static bool isCompensation(EFFECT_TYPE effect);

  // ---- nodes
  // Whether point (in the node's parent space) lies in the node's bounding box grown
  // around its centre by the scales; false for a null or invisible node.
  static bool isTouchOnMe(const engine::Vec2& point, const engine::Node* node, float scaleX, float scaleY);
  // The first node of the list that the point hits, or null.
  static engine::Node* getTouchNode(const std::vector<engine::Node*>& nodes, const engine::Vec2& point);
  // Tints the node and its direct children, except colour layers, progress timers and
  // nodes tagged TAG_NO_TINT; grandchildren keep their colour.
  static void applyColorEffect(engine::Node* node, const engine::Color3B& color);
  // The left-nested sequence ((first, second), third), ... of the actions up to the
  // first null: gSequenceAction(a, b, c, nullptr).
  template <typename... Rest>
  static engine::FiniteTimeAction* gSequenceAction(engine::FiniteTimeAction* first, Rest... rest) {
    return gSequenceActionList({first, static_cast<engine::FiniteTimeAction*>(rest)...});
  }
  static engine::FiniteTimeAction* gSequenceActionList(const std::vector<engine::FiniteTimeAction*>& actions);
  // The outline of a rectangle from (0, 0) to size with corners rounded by radius:
  // segments points per corner, counter-clockwise from the bottom left, and the first
  // point again at the end (4 x segments + 1 points).
  static std::vector<engine::Vec2> getRoundedRectPoints(const engine::Size& size, float radius,
                                                        unsigned segments);
  // The hint bubble of the lobbies: the message, a line break, "Nhận ngay  ", the amount
  // in orange and the chip icon, on a nine-slice bubble 20 larger than the text. Null
  // when the bubble picture is missing.
  static engine::ui::Scale9Sprite* createNotificationSprite(const char* message, const char* amount);
  // A draw node holding that outline as one filled polygon without border.
  static engine::DrawNode* createRoundedRectMaskNode(const engine::Size& size, float radius,
                                                     unsigned segments, const engine::Color4F& fillColor);

  // ---- missions
  // Asks the Java part to check completed missions, only while game settings are held.
  static void checkMissionComplete();
  // The screens' framework tells core whether game settings are held (none until set).
  static void setGameSettingHeldQuery(std::function<bool()> query);

  // ---- card lists (identity is the pointer; works with any card type)
  template <typename CardT>
  static bool isListIncludeItem(const std::vector<CardT*>& list, const CardT* card);
  template <typename CardT>
  static bool isListIncludeAllItem(const std::vector<CardT*>& list, const std::vector<CardT*>& sub);
  template <typename CardT>
  static bool isSameCardValue(const std::vector<CardT*>& list);
  template <typename CardT>
  static void removeSubItems(std::vector<CardT*>& list, const std::vector<CardT*>& sub);
  template <typename CardT>
  static std::vector<CardT*> flattenListOfListItems(const std::vector<std::vector<CardT*>>& lists);
  template <typename CardT>
  static void logListCard(const std::vector<CardT*>& list, const char* msg);
  template <typename CardT>
  static void logListOfListCard(const std::vector<std::vector<CardT*>>& lists, const char* msg);
};

#include "core/GameUtilsCardLists.inl"
