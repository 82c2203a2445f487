#include <gtest/gtest.h>
#include <jni.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/CommonFunction.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Ref.h"
#include "support/PictureFixtures.h"

extern "C" {
void Java_games_core_NativeCall_SendBroadCastGameEvent__I(JNIEnv*, jclass, jint);
void Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(JNIEnv*, jclass, jint, jstring);
void Java_games_core_NativeCall_CompleteDownloadImage(JNIEnv*, jclass, jbyteArray, jstring);
}

namespace {

// A JNI environment without a VM: strings and arrays are plain C++ objects behind the
// references, and the environment counts the local references deleted.
struct FakeString {
  std::u16string units;
};
struct FakeBytes {
  std::vector<jbyte> bytes;
};

int deletedLocalRefs = 0;

jsize JNICALL getStringLength(JNIEnv*, jstring s) {
  return static_cast<jsize>(reinterpret_cast<FakeString*>(s)->units.size());
}
void JNICALL getStringRegion(JNIEnv*, jstring s, jsize start, jsize len, jchar* buf) {
  std::memcpy(buf, reinterpret_cast<FakeString*>(s)->units.data() + start, sizeof(jchar) * len);
}
jsize JNICALL getArrayLength(JNIEnv*, jarray a) {
  return static_cast<jsize>(reinterpret_cast<FakeBytes*>(a)->bytes.size());
}
void JNICALL getByteArrayRegion(JNIEnv*, jbyteArray a, jsize start, jsize len, jbyte* buf) {
  std::memcpy(buf, reinterpret_cast<FakeBytes*>(a)->bytes.data() + start, len);
}
void JNICALL deleteLocalRef(JNIEnv*, jobject) { ++deletedLocalRefs; }
jboolean JNICALL exceptionCheck(JNIEnv*) { return JNI_FALSE; }

class JniEntryPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    CommonFunction::resetForTesting();
    CommonFunction::SetEventReceiveState(false);
    std::memset(&functions, 0, sizeof functions);
    functions.GetStringLength = getStringLength;
    functions.GetStringRegion = getStringRegion;
    functions.GetArrayLength = getArrayLength;
    functions.GetByteArrayRegion = getByteArrayRegion;
    functions.DeleteLocalRef = deleteLocalRef;
    functions.ExceptionCheck = exceptionCheck;
    env.functions = &functions;
    deletedLocalRefs = 0;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        CommonFunction::GLOBAL_GAME_EVENT, [this](engine::EventCustom* e) {
          auto* data = static_cast<GameEventData*>(e->getUserData());
          seen.emplace_back(data->eventId, data->text ? data->text : "<null>");
        });
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    CommonFunction::resetForTesting();
    engine::AutoreleasePool::drain();
  }

  jstring javaString(FakeString& s) { return reinterpret_cast<jstring>(&s); }

  JNINativeInterface_ functions;
  JNIEnv env;
  std::vector<std::pair<int, std::string>> seen;
};

TEST_F(JniEntryPointsTest, EventWithoutTextAndWithNullText) {
  Java_games_core_NativeCall_SendBroadCastGameEvent__I(&env, nullptr, 5);
  Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(&env, nullptr, 12, nullptr);
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{5, "<null>"}, {12, "<null>"}}));
}

TEST_F(JniEntryPointsTest, TextArrivesAsUtf8AndItsReferenceIsDeleted) {
  FakeString text{u"{\"msg\":\"Ti\u1ebfn L\u00ean \U0001F600\"}"};
  Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(&env, nullptr, -1, javaString(text));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, -1);
  EXPECT_EQ(seen[0].second, "{\"msg\":\"Ti\u1ebfn L\u00ean \U0001F600\"}");
  EXPECT_EQ(deletedLocalRefs, 1);
}

TEST_F(JniEntryPointsTest, DownloadedImageIsAnnouncedWithItsLink) {
  std::vector<uint8_t> png = testing_support::makeRgbaPng(3, 3);
  FakeBytes bytes{std::vector<jbyte>(png.begin(), png.end())};
  FakeString url{u"http://cdn.example/a/b/pic.png?x=1"};
  Java_games_core_NativeCall_CompleteDownloadImage(&env, nullptr, reinterpret_cast<jbyteArray>(&bytes),
                                                   javaString(url));
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{80, "http://cdn.example/a/b/pic.png?x=1"}}));
  EXPECT_EQ(deletedLocalRefs, 1);
}

TEST_F(JniEntryPointsTest, DownloadWithoutDecodableBytesOrLinkIsAFailure) {
  FakeBytes garbage{{1, 2, 3, 4}};
  FakeBytes empty{{}};
  FakeString url{u"http://cdn.example/pic.png"};
  Java_games_core_NativeCall_CompleteDownloadImage(&env, nullptr, reinterpret_cast<jbyteArray>(&garbage),
                                                   javaString(url));
  Java_games_core_NativeCall_CompleteDownloadImage(&env, nullptr, reinterpret_cast<jbyteArray>(&empty),
                                                   javaString(url));
  Java_games_core_NativeCall_CompleteDownloadImage(&env, nullptr, nullptr, javaString(url));
  std::vector<uint8_t> png = testing_support::makeRgbaPng(2, 2);
  FakeBytes good{std::vector<jbyte>(png.begin(), png.end())};
  Java_games_core_NativeCall_CompleteDownloadImage(&env, nullptr, reinterpret_cast<jbyteArray>(&good), nullptr);
  const std::string link = "http://cdn.example/pic.png";
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{81, link}, {81, link}, {81, link}, {81, "<null>"}}));
}

}  // namespace
