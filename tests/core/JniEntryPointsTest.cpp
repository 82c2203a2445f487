/*
 * Calls the exported JNI functions directly, with a fake environment in place of a Java machine,
 * and checks the game events that come out. Each call ends in a custom event on the Director's
 * dispatcher, where the fixture's listener copies the event number and text into seen. The tests
 * read seen right after the call, so the event has to be delivered before the entry point returns.
 */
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
#include "support/FakeJniEnv.h"
#include "support/PictureFixtures.h"

extern "C" {
// The names must match what the Java machine looks up: the part after the double underscore
// encodes the argument types of an overload, with _2 standing for the semicolon in
// Ljava/lang/String;. With extern "C" the linker compares names only, so a wrong parameter list
// here would go unnoticed.
void Java_games_core_NativeCall_SendBroadCastGameEvent__I(JNIEnv*, jclass, jint);
void Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(JNIEnv*, jclass, jint, jstring);
void Java_games_core_NativeCall_CompleteDownloadImage(JNIEnv*, jclass, jbyteArray, jstring);
}

namespace {

using testsupport::FakeJavaBytes;
using testsupport::FakeJavaString;
using testsupport::FakeJniEnv;

class JniEntryPointsTest : public ::testing::Test {
 protected:
  // The dispatcher and the deletion count are shared by all tests, so both are reset before the
  // listener is added. The events are expected to arrive even with the receive state set to false.
  void SetUp() override {
    engine::Director::getInstance()->reset();
    CommonFunction::resetForTesting();
    CommonFunction::SetEventReceiveState(false);
    FakeJniEnv::deletedLocalRefs() = 0;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        CommonFunction::GLOBAL_GAME_EVENT, [this](engine::EventCustom* e) {
          auto* data = static_cast<GameEventData*>(e->getUserData());
          // The text is copied, so seen does not depend on how long the event data lives. Null
          // gets a visible mark because a std::string must not be built from a null pointer, and
          // so that it differs from empty text.
          seen.emplace_back(data->eventId, data->text ? data->text : "<null>");
        });
  }
  void TearDown() override {
    // The listener holds a pointer to this fixture, so the director is reset before the fixture is
    // destroyed.
    engine::Director::getInstance()->reset();
    CommonFunction::resetForTesting();
    engine::AutoreleasePool::drain();
  }

  jstring javaString(FakeJavaString& s) { return FakeJniEnv::string(s); }

  FakeJniEnv fake;
  JNIEnv* env = fake.get();
  std::vector<std::pair<int, std::string>> seen;
};

TEST_F(JniEntryPointsTest, EventWithoutTextAndWithNullText) {
  Java_games_core_NativeCall_SendBroadCastGameEvent__I(env, nullptr, 5);
  Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(env, nullptr, 12, nullptr);
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{5, "<null>"}, {12, "<null>"}}));
}

TEST_F(JniEntryPointsTest, TextArrivesAsUtf8AndItsReferenceIsDeleted) {
  // U+1F600 needs two UTF-16 units and four bytes in standard UTF-8. JNI's own modified UTF-8
  // would write each unit separately, six bytes in all, and fail the comparison.
  FakeJavaString text{u"{\"msg\":\"Ti\u1ebfn L\u00ean \U0001F600\"}"};
  Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2(env, nullptr, -1, javaString(text));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, -1);
  EXPECT_EQ(seen[0].second, "{\"msg\":\"Ti\u1ebfn L\u00ean \U0001F600\"}");
  EXPECT_EQ(FakeJniEnv::deletedLocalRefs(), 1);
}

TEST_F(JniEntryPointsTest, DownloadedImageIsAnnouncedWithItsLink) {
  std::vector<uint8_t> png = testing_support::makeRgbaPng(3, 3);
  // Java bytes are signed, so the PNG data is copied element by element into jbyte.
  FakeJavaBytes bytes{std::vector<jbyte>(png.begin(), png.end())};
  FakeJavaString url{u"http://cdn.example/a/b/pic.png?x=1"};
  Java_games_core_NativeCall_CompleteDownloadImage(env, nullptr, FakeJniEnv::bytes(bytes), javaString(url));
  // Event 80 carries the link exactly as it was passed in, query part included.
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{80, "http://cdn.example/a/b/pic.png?x=1"}}));
  EXPECT_EQ(FakeJniEnv::deletedLocalRefs(), 1);
}

// Four ways to fail, each announced once as event 81: bytes that are no image, an empty array, a
// null array, and a good image without a link. The first three still carry the link, so a listener
// can tell which download failed; the last has only null to give.
TEST_F(JniEntryPointsTest, DownloadWithoutDecodableBytesOrLinkIsAFailure) {
  FakeJavaBytes garbage{{1, 2, 3, 4}};
  FakeJavaBytes empty{{}};
  FakeJavaString url{u"http://cdn.example/pic.png"};
  Java_games_core_NativeCall_CompleteDownloadImage(env, nullptr, FakeJniEnv::bytes(garbage), javaString(url));
  Java_games_core_NativeCall_CompleteDownloadImage(env, nullptr, FakeJniEnv::bytes(empty), javaString(url));
  Java_games_core_NativeCall_CompleteDownloadImage(env, nullptr, nullptr, javaString(url));
  std::vector<uint8_t> png = testing_support::makeRgbaPng(2, 2);
  FakeJavaBytes good{std::vector<jbyte>(png.begin(), png.end())};
  Java_games_core_NativeCall_CompleteDownloadImage(env, nullptr, FakeJniEnv::bytes(good), nullptr);
  const std::string link = "http://cdn.example/pic.png";
  EXPECT_EQ(seen,
            (std::vector<std::pair<int, std::string>>{{81, link}, {81, link}, {81, link}, {81, "<null>"}}));
}

}  // namespace
