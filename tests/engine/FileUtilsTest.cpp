/*
 * Checks how the FileUtils singleton turns a name into a file, using real files in two temporary
 * folders. Each test starts from a reset singleton whose resource root is the first folder, with
 * four search paths below it. The second folder lies outside that root, so absolute and climbing
 * names have a real target. Results are read back as full paths, file contents or the stored
 * search path list, and a name that resolves to nothing gives an empty result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "platform/AndroidLog.h"
#include "support/TempFolder.h"

namespace {

using engine::FileUtils;

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::resetForTesting();
    root_.write("720p/bg.png", "720p bg");
    root_.write("Common/bg.png", "common bg");
    root_.write("Common/only_common.png", "common only");
    // The length 5 is spelled out because the literal holds a zero byte, where a plain C string
    // would end after "ID3".
    root_.write("sound/sfx_back.mp3", std::string("ID3\0\x01", 5));
    root_.write("loose.txt", "in the root");
    root_.write("Common/Avatar/avatar_1.png", "avatar");
    outside_.write("secret.txt", "outside");
    utils()->setResourceRoot(root_.path());
    utils()->setSearchPaths({"720p", "Common", "Common/Avatar", "sound"});
    platform::setLogSink([](platform::LogPriority, const std::string&, const std::string&) {});
  }
  void TearDown() override {
    platform::resetLogSink();
    FileUtils::resetForTesting();
  }
  FileUtils* utils() { return FileUtils::getInstance(); }

  testing_support::TempFolder root_;
  testing_support::TempFolder outside_;
};

TEST_F(FileUtilsTest, SearchPathOrderDecidesWhichFileWins) {
  EXPECT_EQ(utils()->fullPathForFilename("bg.png"), root_.file("720p/bg.png"));
  EXPECT_EQ(utils()->getStringFromFile("bg.png"), "720p bg");
  EXPECT_EQ(utils()->getStringFromFile("only_common.png"), "common only");
  EXPECT_EQ(utils()->getStringFromFile("avatar_1.png"), "avatar");

  // "bg.png" was already looked up in the old order, so a path remembered from then would show
  // here as "720p bg".
  utils()->setSearchPaths({"Common", "720p"});
  EXPECT_EQ(utils()->getStringFromFile("bg.png"), "common bg");
  EXPECT_EQ(utils()->getSearchPaths(), (std::vector<std::string>{"Common", "720p"}));
  // With true the folder goes to the front: "720p" is already listed behind "Common", yet its file
  // wins from here on.
  utils()->addSearchPath("720p", true);
  EXPECT_EQ(utils()->getStringFromFile("bg.png"), "720p bg");
  utils()->addSearchPath("sound");
  EXPECT_EQ(utils()->getSearchPaths().back(), "sound");
}

TEST_F(FileUtilsTest, NamesWithFoldersAndTheRootItself) {
  EXPECT_EQ(utils()->getStringFromFile("Avatar/avatar_1.png"), "avatar");  // below "Common"
  EXPECT_EQ(utils()->getStringFromFile("loose.txt"), "in the root");
  EXPECT_EQ(utils()->getDataFromFile("sfx_back.mp3"), (std::vector<uint8_t>{'I', 'D', '3', 0, 1}));
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersGiveNothing) {
  EXPECT_EQ(utils()->fullPathForFilename("nothing.png"), "");
  EXPECT_FALSE(utils()->isFileExist("nothing.png"));
  EXPECT_TRUE(utils()->getDataFromFile("nothing.png").empty());
  EXPECT_EQ(utils()->getStringFromFile(""), "");
  EXPECT_FALSE(utils()->isFileExist("Avatar"));  // a folder is not a file
  EXPECT_TRUE(utils()->isFileExist("bg.png"));
}

TEST_F(FileUtilsTest, AbsoluteNamesAreTakenAsTheyAre) {
  EXPECT_EQ(utils()->getStringFromFile(outside_.file("secret.txt")), "outside");
  EXPECT_EQ(utils()->fullPathForFilename(outside_.file("none.txt")), "");
}

TEST_F(FileUtilsTest, NamesThatClimbOutAreRefused) {
  root_.write("720p/inner/x.txt", "x");
  // With an outside folder of /tmp/abc this gives "../abc/secret.txt", which leads to the real
  // file when both folders share a parent.
  const std::string climb = "../" + outside_.path().substr(outside_.path().rfind('/') + 1) + "/secret.txt";
  // "inner/../bg.png" would end at an existing file and is refused all the same, so the ".." part
  // itself decides. The last name has 11 characters with a zero byte after "bg.png"; a C file call
  // would stop there and open the picture.
  for (const std::string& name : {climb, std::string("inner/../bg.png"), std::string(".."),
                                  std::string("Common/.."), std::string("bg.png\0.txt", 11)}) {
    EXPECT_EQ(utils()->fullPathForFilename(name), "") << name;
    EXPECT_TRUE(utils()->getDataFromFile(name).empty()) << name;
  }
  // Dots inside a name are fine.
  root_.write("Common/a..b.png", "dots");
  EXPECT_EQ(utils()->getStringFromFile("a..b.png"), "dots");
  EXPECT_EQ(utils()->getStringFromFile("inner/x.txt"), "x");
}

TEST_F(FileUtilsTest, SearchPathsThatClimbOutAreDropped) {
  // "a/../../b" goes down one folder and up two, so it leaves the root although it does not start
  // with dots.
  utils()->setSearchPaths({"../", "Common", "a/../../b"});
  EXPECT_EQ(utils()->getSearchPaths(), (std::vector<std::string>{"Common"}));
  utils()->addSearchPath("..");
  EXPECT_EQ(utils()->getSearchPaths().size(), 1u);
}

}  // namespace
