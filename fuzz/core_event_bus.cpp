// The JNI event entry with an arbitrary id and arbitrary UTF-16 text, through the bus to
// a listener: the text must arrive as valid UTF-8, whatever the Java side held.
#include <jni.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/CommonFunction.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "platform/AndroidLog.h"
#include "support/FakeJniEnv.h"

// Takes a number from the first four bytes and a fake Java string from the rest, and passes both
// to the native entry. A listener registered on the first run checks the text and raises a shared
// counter. The run aborts unless that counter has gone up by exactly one when the call returns, so
// delivery has to be synchronous.
extern "C" void Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(JNIEnv*, jclass, jint,
                                                                                        jstring);

namespace {

// The lead byte tells how many continuation bytes must follow. For E2 82 AC, E2 >> 4 is 14, so two
// more are needed, each with top bits 10.
bool isValidUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t extra;
    if (c < 0x80)
      extra = 0;
    else if ((c >> 5) == 6)
      extra = 1;
    else if ((c >> 4) == 14)
      extra = 2;
    else if ((c >> 3) == 30)
      extra = 3;
    else
      return false;
    // Keeps s[i + k] in range: a text ending in E2 82 has 2 bytes left but needs 3, so it is
    // refused.
    if (s.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    }
    i += extra + 1;
  }
  return true;
}

int delivered = 0;

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
  CommonFunction::SetEventReceiveState(false);
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      CommonFunction::GLOBAL_GAME_EVENT, [](engine::EventCustom* event) {
        auto* data = static_cast<GameEventData*>(event->getUserData());
        if (!data->text || !isValidUtf8(data->text)) std::abort();
        ++delivered;
      });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUpOnce();
  if (size < 4) return 0;
  int32_t id;
  std::memcpy(&id, data, 4);
  testsupport::FakeJavaString text;
  // Units are low byte first and an odd last byte is dropped; unpaired surrogates can occur here.
  for (size_t i = 4; i + 1 < size; i += 2)
    text.units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

  testsupport::FakeJniEnv fake;
  const int before = delivered;
  Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(
      fake.get(), nullptr, id, testsupport::FakeJniEnv::string(text));
  if (delivered != before + 1) std::abort();
  return 0;
}
