/*
 * Holds the starting values of the client's shared state and two lookups, from server error key to
 * displayed text and from game type to name. The switches, scales, margins and screen pointer are
 * plain writable variables without a lock, so a reader sees whatever was written last. The lookups
 * change nothing and return strings of their own.
 */
#include "core/GlobalConstant.h"

#include <map>

bool GlobalConstant::isSoundOn = true;
bool GlobalConstant::isMusicOn = false;
bool GlobalConstant::isVibrationOn = true;

float GlobalConstant::CONTENT_SCALE = 1.0f;
float GlobalConstant::ABSOLUTE_CONTENT_SCALE = 1.0f;

float GlobalConstant::MESSAGE_BOX_LEFT_ALIGN = 5.0f;
float GlobalConstant::MESSAGE_BOX_RIGHT_ALIGN = 5.0f;
float GlobalConstant::MESSAGE_BOX_TOP_ALIGN = 82.0f;
float GlobalConstant::MESSAGE_BOX_BOTTOM_ALIGN = 146.0f;

// Fixed, unlike the scales and margins above, which can be written at run time.
const engine::Size GlobalConstant::RESOLUTION_720P(1280.0f, 720.0f);

// Null until a screen is set, so readers must allow for having none.
GameBaseLayer* GlobalConstant::curGameLayer = nullptr;

namespace {

// Built on first use, so that callers from other static initialisers find it ready.
const std::map<std::string, std::string>& errorTexts() {
  // Filled once, on the first call; later calls return the same constant table.
  static const std::map<std::string, std::string> table = {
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
  };
  return table;
}

}  // namespace

std::string GlobalConstant::getDisplayErrorMessage(const char* key) {
  // Tested before the lookup, because find would build a std::string from the key, which is
  // undefined for null.
  if (key == nullptr) return "";
  const auto& table = errorTexts();
  const auto found = table.find(key);
  // The explicit std::string gives both branches one type, and the caller receives a copy:
  // "wrong_pass" yields "Sai mật khẩu", while a key without an entry yields its own text.
  return found == table.end() ? std::string(key) : found->second;
}

// No game and an unrecognised game differ: GAME_TYPE_NONE gives an empty name, a value without a
// case gives "Unknown". A new game type therefore needs a case here.
std::string GlobalConstant::getGameTypeName(GAME_TYPE type) {
  switch (type) {
    case GAME_TYPE_NONE:
      return "";
    case GAME_TYPE_TALA:
      return "TALA";
    case GAME_TYPE_TIEN_LEN_MIEN_NAM:
      return "TIEN_LEN_MIEN_NAM";
    case GAME_TYPE_BA_CAY:
      return "BA_CAY";
    case GAME_TYPE_MAU_BINH:
      return "MAU_BINH";
    case GAME_TYPE_XI_TO:
      return "XI_TO";
    case GAME_TYPE_SAM:
      return "SAM";
    case GAME_TYPE_LIENG:
      return "LIENG";
    case GAME_TYPE_XI_DZACH:
      return "XI_DZACH";
    default:
      return "Unknown";
  }
}
