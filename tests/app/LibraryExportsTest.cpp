#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

// The product library is what the Java part loads: it must export the JNI entry points
// and JNI_OnLoad, and nothing of its insides.
namespace {

class LibraryExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handle = dlopen(GAMECORE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
  }
  void TearDown() override {
    if (handle) dlclose(handle);
  }
  void* handle = nullptr;
};

TEST_F(LibraryExportsTest, ExportsTheJniEntryPoints) {
  for (const char* name :
       {"JNI_OnLoad", "Java_games_core_NativeCall_SendBroadCastGameEvent__I",
        "Java_games_core_NativeCall_SendBroadCastGameEvent__ILjava_lang_String_2",
        "Java_games_core_NativeCall_CompleteDownloadImage", "Java_games_core_NativeCall_UpdateDeviceInfo"}) {
    EXPECT_NE(dlsym(handle, name), nullptr) << name;
  }
}

TEST_F(LibraryExportsTest, HidesEverythingElse) {
  // The event bus's broadcast, mangled.
  EXPECT_EQ(dlsym(handle, "_ZN14CommonFunction22SendBroadCastGameEventEiPKc"), nullptr);
}

}  // namespace
