// The native methods of the Java class games.core.NativeCall. The Java part calls them on
// the engine's thread; each hands its data to the game-event bus at once.
#include <jni.h>

#include <optional>

#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "platform/JniBridge.h"

#define GAMECORE_JNI_EXPORT extern "C" __attribute__((visibility("default")))

GAMECORE_JNI_EXPORT void Java_games_core_NativeCall_SendBroadCastGameEvent__I(JNIEnv*, jclass, jint id) {
  CommonFunction::SendBroadCastGameEvent(static_cast<int>(id), nullptr);
}

GAMECORE_JNI_EXPORT void Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(
    JNIEnv* env, jclass, jint id, jstring text) {
  // A null string is an event without text.
  std::optional<std::string> utf8 = platform::jstringToUtf8(env, text);
  if (text) env->DeleteLocalRef(text);
  CommonFunction::SendBroadCastGameEvent(static_cast<int>(id), utf8 ? utf8->c_str() : nullptr);
}

GAMECORE_JNI_EXPORT void Java_games_core_NativeCall_CompleteDownloadImage(JNIEnv* env, jclass,
                                                                          jbyteArray data, jstring url) {
  std::optional<std::string> link = platform::jstringToUtf8(env, url);
  if (url) env->DeleteLocalRef(url);
  std::vector<uint8_t> bytes = platform::jbyteArrayToVector(env, data);
  engine::RefPtr<engine::Image> image;
  if (!bytes.empty()) {
    auto* decoded = new engine::Image();
    decoded->initWithImageData(bytes.data(), bytes.size());
    image = decoded;
    decoded->release();  // the RefPtr keeps it
  }
  std::vector<uint8_t>().swap(bytes);
  // No bytes, bytes that do not decode or no link: a failed download (event 81).
  CommonFunction::PushImageData(image.get(), link ? link->c_str() : nullptr);
}

GAMECORE_JNI_EXPORT void Java_games_core_NativeCall_UpdateDeviceInfo(JNIEnv* env, jclass, jstring json) {
  std::optional<std::string> text = platform::jstringToUtf8(env, json);
  if (text) CommonFunction::updateDeviceInfo(text->c_str());
}
