/*
 * Pins the values of the shared settings at load, the texts shown for error keys, the game type
 * names, and how two records are read from JSON. Both records go through
 * CJsonSerializer::Deserialize, which returns false and leaves its target as it was when the text
 * is unreadable, is not an object or holds a value of the wrong type. Missing or null strings are
 * read as empty.
 */
#include <gtest/gtest.h>

#include "core/CJsonSerializer.h"
#include "core/DeviceInfo.h"
#include "core/GlobalConstant.h"
#include "core/SFSCustomError.h"

namespace {

// The settings are read without any reset first, so a test in the same program that changes one of
// them has to put it back.
TEST(GlobalConstant, ValuesAtLoad) {
  EXPECT_TRUE(GlobalConstant::isSoundOn);
  EXPECT_FALSE(GlobalConstant::isMusicOn);
  EXPECT_TRUE(GlobalConstant::isVibrationOn);
  EXPECT_EQ(GlobalConstant::CONTENT_SCALE, 1.0f);
  EXPECT_EQ(GlobalConstant::ABSOLUTE_CONTENT_SCALE, 1.0f);
  EXPECT_EQ(GlobalConstant::MESSAGE_BOX_LEFT_ALIGN, 5.0f);
  EXPECT_EQ(GlobalConstant::MESSAGE_BOX_RIGHT_ALIGN, 5.0f);
  EXPECT_EQ(GlobalConstant::MESSAGE_BOX_TOP_ALIGN, 82.0f);
  EXPECT_EQ(GlobalConstant::MESSAGE_BOX_BOTTOM_ALIGN, 146.0f);
  EXPECT_EQ(GlobalConstant::RESOLUTION_720P, engine::Size(1280.0f, 720.0f));
  EXPECT_EQ(GlobalConstant::curGameLayer, nullptr);
}

// A known key gives its fixed text, compared byte for byte, line break included. Anything else
// comes back unchanged, which lets a message that is already readable pass through. Case, a
// trailing blank or an extra letter is enough to make a key unknown.
TEST(GlobalConstant, ErrorTextsExactly) {
  struct Case {
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"user_not_found", "Tài khoản không tồn tại"},
      {"wrong_pass", "Sai mật khẩu"},
      {"error_login_fb", "Có lỗi xảy ra khi đăng nhập bằng Facebook"},
      {"no_game_version", "Sai phiên bản game"},
      {"game_out_date", "Bạn cần cập nhật phiên bản mới nhất để có thể tiếp tục chơi."},
      {"user_is_blocked", "Tài khoản đã bị block"},
      {"over_register", "Đăng ký quá nhiều tài khoản trên một thiết bị."},
      {"id_exist", "Tên đăng nhập này đã được người khác sử dụng."},
      {"long_password", "Mật khẩu quá dài."},
      {"not_user_pass_account",
       "Không thể đổi mật khẩu cho tài khoản này. Tài khoản bạn đăng nhập sử dụng Facebook hoặc Google."},
      {"otp_not_correct", "Mã OTP không chính xác, hoặc đã hết hạn."},
      {"reset_password_success", "Đổi mật khẩu thành công."},
      {"error_password_and_oldPassword_equals", "Mật khẩu mới và mật khẩu cũ là giống nhau."},
      {"password_not_correct_format", "Mật khẩu chứa các ký tự không cho phép."},
      {"error_username_sensitive_characters",
       "Bạn không thể dùng tên đăng nhập này.\nXin vui lòng chọn tên đăng nhập khác."},
      // Exact whole-key match only.
      {"WRONG_PASS", "WRONG_PASS"},
      {"wrong_pass ", "wrong_pass "},
      {"wrong", "wrong"},
      {"wrong_passX", "wrong_passX"},
      {"Mật khẩu sai rồi", "Mật khẩu sai rồi"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GlobalConstant::getDisplayErrorMessage(c.key), c.text) << c.key;
  EXPECT_EQ(GlobalConstant::getDisplayErrorMessage(nullptr), "");
}

TEST(GlobalConstant, GameTypeNames) {
  struct Case {
    int type;
    const char* name;
  };
  // -1 has an empty name of its own, while other numbers outside 0 to 7, such as 8 and -2, give
  // "Unknown".
  const Case cases[] = {
      {-1, ""},   {0, "TALA"},  {1, "TIEN_LEN_MIEN_NAM"}, {2, "BA_CAY"},  {3, "MAU_BINH"}, {4, "XI_TO"},
      {5, "SAM"}, {6, "LIENG"}, {7, "XI_DZACH"},          {8, "Unknown"}, {9, "Unknown"},  {-2, "Unknown"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GlobalConstant::getGameTypeName(static_cast<GAME_TYPE>(c.type)), c.name) << c.type;
  }
}

// A missing action and a null action differ: without the key the record keeps ERROR_ACTION_LOGOUT,
// while null is read as 0. The message passes through the same key lookup as
// getDisplayErrorMessage, so id_exist comes out as its sentence and "Ready text" stays as it is.
TEST(CustomError, ReadsKeysWithDefaults) {
  struct Case {
    const char* json;
    const char* cmd;
    const char* message;
    int action;
  };
  const Case cases[] = {
      {"{}", "", "", ERROR_ACTION_LOGOUT},
      {R"({"cmd":"registerPlayerName","msg":"id_exist","action":1})", "registerPlayerName",
       "Tên đăng nhập này đã được người khác sử dụng.", ERROR_ACTION_TOAST},
      {R"({"msg":"Ready text","action":2})", "", "Ready text", ERROR_ACTION_INFO},
      {R"({"cmd":null,"msg":null,"action":null})", "", "", 0},
  };
  for (const auto& c : cases) {
    SFSCustomError error;
    ASSERT_TRUE(CJsonSerializer::Deserialize(&error, c.json)) << c.json;
    EXPECT_EQ(error.getCommand(), c.cmd) << c.json;
    EXPECT_EQ(error.getMessage(), c.message) << c.json;
    EXPECT_EQ(error.getAction(), c.action) << c.json;
  }
}

TEST(CustomError, UnreadableTextLeavesRecordUnchanged) {
  // The list covers empty and cut-off text, roots that are not objects, and objects with a value
  // of the wrong type.
  for (const char* json : {"", "{", "[1,2]", "\"text\"", "null", "[]", "12", "false", R"({"action":"soon"})",
                           R"({"cmd":[1]})"}) {
    SFSCustomError error;
    // The marker shows that a failed read writes nothing, not even defaults: {"action":"soon"} has
    // no cmd key, so a reader that filled in defaults before failing would have emptied it.
    error.cmd = "kept";
    EXPECT_FALSE(CJsonSerializer::Deserialize(&error, json)) << json;
    EXPECT_EQ(error.cmd, "kept") << json;
  }
}

// The text values all differ, so two fields that were swapped would be noticed. The key "operator"
// lands in operatorName, since operator is a reserved word in C++.
TEST(DeviceInfo, ReadsEveryKey) {
  DeviceInfo info;
  ASSERT_TRUE(CJsonSerializer::Deserialize(
      &info, R"({"platform":"android","UID":"u-1","appVer":"2.0","buildVer":"27","os":"13",
      "deviceName":"Phone X","jailBroken":true,"connectType":"wifi","operator":"Viettel","wifi":"home",
      "appId":"games.core","fbId":"fb-9"})"));
  EXPECT_EQ(info.platform, "android");
  EXPECT_EQ(info.UID, "u-1");
  EXPECT_EQ(info.appVer, "2.0");
  EXPECT_EQ(info.buildVer, "27");
  EXPECT_EQ(info.os, "13");
  EXPECT_EQ(info.deviceName, "Phone X");
  EXPECT_TRUE(info.jailBroken);
  EXPECT_EQ(info.connectType, "wifi");
  EXPECT_EQ(info.operatorName, "Viettel");
  EXPECT_EQ(info.wifi, "home");
  EXPECT_EQ(info.appId, "games.core");
  EXPECT_EQ(info.fbId, "fb-9");
}

TEST(DeviceInfo, DefaultsAndFailures) {
  DeviceInfo info;
  // Null counts as a readable value here and gives the empty string or false; fbId, which is
  // absent, ends up empty as well.
  ASSERT_TRUE(CJsonSerializer::Deserialize(&info, R"({"platform":null,"jailBroken":null})"));
  EXPECT_EQ(info.platform, "");
  EXPECT_FALSE(info.jailBroken);
  EXPECT_EQ(info.fbId, "");

  // JSON null is not a record: unreadable, and the record is kept.
  DeviceInfo fromNull;
  fromNull.UID = "old";
  EXPECT_FALSE(CJsonSerializer::Deserialize(&fromNull, "null"));
  EXPECT_EQ(fromNull.UID, "old");

  DeviceInfo kept;
  kept.UID = "old";
  // One record goes through all the failures, so a change made by any of them would show in the
  // checks that follow. The last two entries are well-formed JSON with the wrong type: an object
  // where text is expected, and text where a bool is expected.
  for (const char* json : {"", "not json", "[]", R"({"UID":{"a":1}})", R"({"jailBroken":"yes"})"}) {
    EXPECT_FALSE(CJsonSerializer::Deserialize(&kept, json)) << json;
    EXPECT_EQ(kept.UID, "old") << json;
  }
}

}  // namespace
