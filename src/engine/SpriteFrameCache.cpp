/*
 * Keeps sprite frames by name, filled from property-list sprite sheets, a JSON catalogue of sizes
 * and placeholders made on demand. For a sheet, the text is read, its texture found and its frames
 * dictionary walked, with readFrame accepting three entry layouts. Malformed entries are logged
 * and skipped, so a sheet or catalogue can load in part. Once a placeholder size is set, looking
 * up an unknown non-empty name adds a frame to the map, so a lookup can change the cache.
 */
#include "engine/SpriteFrameCache.h"

#include <json/json.h>
#include <plist/plist.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

const char* kTag = "SpriteFrameCache";

// A parsed property list, freed with its owner.
using PlistPtr = std::unique_ptr<void, void (*)(plist_t)>;

// Gives a null pointer for empty, oversized or unparsable content; dictItem accepts null, so
// callers need no check of their own. The size is tested because libplist takes a 32-bit length,
// and a longer text would be cut by the cast.
PlistPtr parsePlist(const std::string& content) {
  plist_t root = nullptr;
  if (!content.empty() && content.size() <= std::numeric_limits<uint32_t>::max()) {
    plist_from_memory(content.data(), static_cast<uint32_t>(content.size()), &root);
  }
  return PlistPtr(root, plist_free);
}

// The returned node still belongs to the dictionary's tree: it must not be freed, and it is valid
// only while the root lives. Null, a non-dictionary and a missing key all give null, which lets
// calls be nested.
plist_t dictItem(plist_t dict, const char* key) {
  if (!dict || plist_get_node_type(dict) != PLIST_DICT) return nullptr;
  return plist_dict_get_item(dict, key);
}

// The text of a string node; empty for a text holding a NUL byte, which no name or field
// of a sheet can contain (and which libplist does not keep whole). Read by pointer and
// length: the copying getter of libplist asserts on such a string.
std::optional<std::string> stringOf(plist_t node) {
  if (!node || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
  uint64_t length = 0;
  const char* value = plist_get_string_ptr(node, &length);
  if (!value) return std::nullopt;
  std::string text(value, static_cast<size_t>(length));
  if (text.find('\0') != std::string::npos) return std::nullopt;
  return text;
}

std::optional<std::string> stringItem(plist_t dict, const char* key) {
  return stringOf(dictItem(dict, key));
}

std::optional<double> numberItem(plist_t dict, const char* key) {
  plist_t node = dictItem(dict, key);
  if (!node) return std::nullopt;
  if (plist_get_node_type(node) == PLIST_REAL) {
    double value = 0;
    plist_get_real_val(node, &value);
    return value;
  }
  if (plist_get_node_type(node) == PLIST_UINT) {
    // libplist keeps signed integers in the unsigned node: reinterpret the bits.
    uint64_t value = 0;
    plist_get_uint_val(node, &value);
    // For example, -3 is held as 2^64 - 3; the signed cast brings back -3, where a direct
    // conversion to double would give about 1.8e19.
    return static_cast<double>(static_cast<int64_t>(value));
  }
  return std::nullopt;
}

// A missing key or a node of another type counts as false, so a frame is unrotated unless its
// sheet says otherwise.
bool boolItem(plist_t dict, const char* key) {
  plist_t node = dictItem(dict, key);
  if (!node || plist_get_node_type(node) != PLIST_BOOLEAN) return false;
  uint8_t value = 0;
  plist_get_bool_val(node, &value);
  return value != 0;
}

// The numbers of a brace text such as "{{2,4},{30,40}}" or "{-1.5,0}", in order; empty
// unless it holds exactly `count` numbers and nothing but braces, commas and spaces.
std::vector<float> numbersOf(const std::string& text, size_t count) {
  std::vector<float> numbers;
  const char* p = text.c_str();
  while (*p) {
    if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
      ++p;
      continue;
    }
    char* end = nullptr;
    float value = std::strtof(p, &end);
    // No number starts here, so the text is refused; without this exit p would not advance and the
    // loop would never end.
    if (end == p) return {};
    numbers.push_back(value);
    p = end;
  }
  if (numbers.size() != count) return {};
  return numbers;
}

bool rectItem(plist_t dict, const char* key, Rect* out) {
  std::optional<std::string> text = stringItem(dict, key);
  if (!text) return false;
  std::vector<float> n = numbersOf(*text, 4);
  // Position may be negative, width and height may not. The output is written only on success.
  if (n.empty() || n[2] < 0 || n[3] < 0) return false;
  *out = Rect(n[0], n[1], n[2], n[3]);
  return true;
}

bool pairItem(plist_t dict, const char* key, float* a, float* b) {
  std::optional<std::string> text = stringItem(dict, key);
  if (!text) return false;
  std::vector<float> n = numbersOf(*text, 2);
  if (n.empty()) return false;
  *a = n[0];
  *b = n[1];
  return true;
}

// One frame entry of either layout; false when a field it needs is missing or malformed.
bool readFrame(plist_t entry, Texture2D* texture, SpriteFrame** frame) {
  Rect rect;
  Vec2 offset;
  Size original;
  bool rotated = false;
  // The layout is chosen by which key is present, textureRect before frame. In this layout the
  // rectangle, offset and source size are all required, and one bad field rejects the entry.
  if (dictItem(entry, "textureRect")) {
    if (!rectItem(entry, "textureRect", &rect) || !pairItem(entry, "spriteOffset", &offset.x, &offset.y) ||
        !pairItem(entry, "spriteSourceSize", &original.width, &original.height)) {
      return false;
    }
    rotated = boolItem(entry, "textureRotated");
  } else if (dictItem(entry, "frame")) {
    if (!rectItem(entry, "frame", &rect)) return false;
    // An absent offset means zero, but one that is present and malformed rejects the entry.
    if (dictItem(entry, "offset") && !pairItem(entry, "offset", &offset.x, &offset.y)) return false;
    // A missing or malformed source size means an untrimmed picture: a frame of "{{2,4},{30,40}}"
    // alone gets the original size 30 x 40.
    if (!pairItem(entry, "sourceSize", &original.width, &original.height)) original = rect.size;
    rotated = boolItem(entry, "rotated");
  } else {
    // The oldest layout: plain numbers.
    std::optional<double> x = numberItem(entry, "x"), y = numberItem(entry, "y");
    std::optional<double> w = numberItem(entry, "width"), h = numberItem(entry, "height");
    if (!x || !y || !w || !h || *w < 0 || *h < 0) return false;
    rect =
        Rect(static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*w), static_cast<float>(*h));
    // Offsets default to 0 and the original size to the stored width and height; only the four
    // rectangle numbers are required.
    offset = Vec2(static_cast<float>(numberItem(entry, "offsetX").value_or(0)),
                  static_cast<float>(numberItem(entry, "offsetY").value_or(0)));
    original = Size(static_cast<float>(numberItem(entry, "originalWidth").value_or(*w)),
                    static_cast<float>(numberItem(entry, "originalHeight").value_or(*h)));
  }
  if (original.width < 0 || original.height < 0) return false;
  *frame = SpriteFrame::create(texture, rect, rotated, offset, original);
  return true;
}

// Keeps the slash so that a file name can be appended directly: "ui/cards.plist" gives "ui/", and
// "cards.plist" gives "".
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile) {
  // A missing file and an empty one look the same here: both come back as empty text and fail.
  const std::string content = FileUtils::getInstance()->getStringFromFile(plistFile);
  if (content.empty()) {
    logv(LogLevel::Warn, kTag, "no sprite sheet %s", plistFile.c_str());
    return false;
  }
  // Parsed here only to find the picture's name; addSpriteFramesWithFileContent parses the text
  // again for the frames. A text that is no property list falls through to the ".png" name and is
  // refused there.
  PlistPtr root = parsePlist(content);
  // The picture the sheet names, beside the sheet; otherwise the sheet's name as ".png".
  std::string textureName;
  if (std::optional<std::string> named = stringItem(dictItem(root.get(), "metadata"), "textureFileName")) {
    // A sheet names its picture beside itself, never somewhere else on the device.
    if (!named->empty() && (*named)[0] != '/') textureName = folderOf(plistFile) + *named;
  }
  Texture2D* texture = textureName.empty() ? nullptr : TextureCache::getInstance()->addImage(textureName);
  if (!texture) {
    size_t dot = plistFile.find_last_of('.');
    std::string fallback = (dot == std::string::npos ? plistFile : plistFile.substr(0, dot)) + ".png";
    // For "ui/cards.plist" the fallback is "ui/cards.png". If the sheet already named that
    // picture, it has just failed to load and is not tried again.
    if (fallback != textureName) texture = TextureCache::getInstance()->addImage(fallback);
  }
  if (!texture) {
    logv(LogLevel::Warn, kTag, "no texture for sprite sheet %s", plistFile.c_str());
    return false;
  }
  return addSpriteFramesWithFileContent(content, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile, Texture2D* texture) {
  const std::string content = FileUtils::getInstance()->getStringFromFile(plistFile);
  if (content.empty()) {
    logv(LogLevel::Warn, kTag, "no sprite sheet %s", plistFile.c_str());
    return false;
  }
  return addSpriteFramesWithFileContent(content, texture);
}

// Returns true once the frames dictionary is found, even if every entry in it is skipped. Frames
// whose names are already in the cache are replaced.
bool SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistContent, Texture2D* texture) {
  if (!texture) {
    logv(LogLevel::Warn, kTag, "sprite sheet without a texture");
    return false;
  }
  // The nodes used below point into this tree, so it has to outlive the loop.
  PlistPtr root = parsePlist(plistContent);
  plist_t frames = dictItem(root.get(), "frames");
  if (!frames || plist_get_node_type(frames) != PLIST_DICT) {
    logv(LogLevel::Warn, kTag, "not a sprite sheet (%zu bytes)", plistContent.size());
    return false;
  }
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(frames, &iter);
  for (;;) {
    char* key = nullptr;
    plist_t entry = nullptr;
    plist_dict_next_item(frames, iter, &key, &entry);
    // A null entry is libplist's sign that the dictionary is exhausted.
    if (!entry) {
      std::free(key);
      break;
    }
    std::string name(key ? key : "");
    // The key is a copy owned by the caller, so it is freed on each pass, after its text has been
    // taken into name.
    std::free(key);
    SpriteFrame* frame = nullptr;
    if (plist_get_node_type(entry) != PLIST_DICT || !readFrame(entry, texture, &frame)) {
      logv(LogLevel::Warn, kTag, "sprite frame %s skipped: malformed", name.c_str());
      continue;
    }
    addSpriteFrame(frame, name);
    // Other names for the same picture.
    plist_t aliases = dictItem(entry, "aliases");
    if (aliases && plist_get_node_type(aliases) == PLIST_ARRAY) {
      for (uint32_t i = 0; i < plist_array_get_size(aliases); ++i) {
        if (std::optional<std::string> alias = stringOf(plist_array_get_item(aliases, i))) {
          // An alias stores the same frame object, not a copy, so comparing frames by pointer
          // treats both names as one picture.
          addSpriteFrame(frame, *alias);
        }
      }
    }
  }
  // The iterator also belongs to the caller and is not freed with the tree.
  std::free(iter);
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  // Replaces an earlier frame of that name. Sprites showing the old one keep it through their own
  // reference.
  frames_[name] = frame;
}

// The cache keeps its reference to the frame it returns, so callers must not release it. An
// unknown name gives null unless a placeholder size is set.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
  auto it = frames_.find(name);
  if (it != frames_.end()) return it->second.get();
  if (!placeholderSize_ || name.empty()) return nullptr;
  const Size size = *placeholderSize_;
  SpriteFrame* frame =
      SpriteFrame::create(placeholderTexture(), Rect(0.f, 0.f, size.width, size.height), false, Vec2(), size);
  // Stored so that the next lookup of this name returns the same frame, and so that it outlives
  // the autorelease.
  frames_[name] = frame;
  placeholderNames_.insert(name);
  return frame;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
  // Answers as getSpriteFrameByName would, but without creating the placeholder.
  if (placeholderSize_ && !name.empty()) return true;
  return frames_.count(name) != 0;
}

std::optional<Size> SpriteFrameCache::getOriginalSize(const std::string& name) {
  // Uses the creating lookup, so asking for a size can add a placeholder to the cache.
  SpriteFrame* frame = getSpriteFrameByName(name);
  if (!frame) return std::nullopt;
  return frame->getOriginalSize();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  frames_.erase(name);
}

// The placeholder size stays in force, so later lookups of unknown names still create frames.
void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  placeholderNames_.clear();
}

// Reads {"frames": {"a.png": [30, 40]}} as a 30 x 40 frame named "a.png" on the shared placeholder
// texture, which lets sprites have their sizes without the pictures.
bool SpriteFrameCache::loadCatalogue(const std::string& jsonText) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  // The checks run in this order because indexing a non-object JSON value by key is an error in
  // JsonCpp.
  if (!reader->parse(jsonText.data(), jsonText.data() + jsonText.size(), &root, &errors) ||
      !root.isObject() || !root["frames"].isObject()) {
    logv(LogLevel::Warn, kTag, "not an asset catalogue: %s", errors.c_str());
    return false;
  }
  const Json::Value& frames = root["frames"];
  for (const std::string& name : frames.getMemberNames()) {
    const Json::Value& size = frames[name];
    // Type and length are tested before the values are converted, since asDouble fails on text.
    if (!size.isArray() || size.size() != 2 || !size[0].isNumeric() || !size[1].isNumeric() ||
        size[0].asDouble() < 0 || size[1].asDouble() < 0) {
      logv(LogLevel::Warn, kTag, "catalogue frame %s skipped: not [width, height]", name.c_str());
      continue;
    }
    const Size frameSize(size[0].asFloat(), size[1].asFloat());
    addSpriteFrame(
        SpriteFrame::create(placeholderTexture(), Rect(0.f, 0.f, frameSize.width, frameSize.height), false,
                            Vec2(), frameSize),
        name);
  }
  return true;
}

void SpriteFrameCache::setPlaceholderSize(const Size& size) {
  // Affects later lookups only; frames already stored keep their size.
  placeholderSize_ = size;
}

void SpriteFrameCache::clearPlaceholderSize() {
  // Placeholders made so far stay in the map and are still found by name.
  placeholderSize_.reset();
}

Texture2D* SpriteFrameCache::placeholderTexture() {
  // Created on first use and shared by catalogue and placeholder frames; their sizes come from
  // each frame's own fields, not from this texture.
  if (!placeholderTexture_) placeholderTexture_ = Texture2D::createPlaceholder("placeholder", 1, 1);
  return placeholderTexture_.get();
}

}  // namespace engine
