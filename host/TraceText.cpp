/*
 * Builds the readable parts of the trace: event names, text previews and command lines. Text is
 * first tried as JSON by redactSecrets(), which masks values by their key and writes the result
 * back compactly; oneLine() then escapes and shortens what is shown. Command arguments that are
 * not JSON are printed only if they are a plain number or belong to one of two named calls, and
 * otherwise just their size appears.
 */
#include "TraceText.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/GameEventId.h"
#include "engine/Log.h"

namespace host {
namespace {

// Matches a word anywhere in the key, whatever its case: "accessToken" is lowered to "accesstoken"
// and contains "token". It errs towards hiding, so "passenger" counts as secret too.
bool isSecretKey(std::string key) {
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"pass", "pwd", "token", "otp", "secret"}) {
    if (key.find(word) != std::string::npos) return true;
  }
  return false;
}

// A secret key's value is replaced whole, even if it is an object or a list. getMemberNames()
// returns a copy, so assigning to members inside the loop is fine.
void redact(Json::Value& v) {
  if (v.isObject()) {
    for (const std::string& key : v.getMemberNames()) {
      if (isSecretKey(key)) {
        v[key] = "***";
      } else {
        redact(v[key]);
      }
    }
  } else if (v.isArray()) {
    for (Json::Value& item : v) redact(item);
  }
}

// A loose test of digits and dots with an optional leading '-', at most 20 bytes long: "-" alone
// fails, while "1.2.3" passes.
bool isPlainNumber(const std::string& text) {
  if (text.empty() || text.size() > 20) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if ((text[i] < '0' || text[i] > '9') && text[i] != '.') return false;
  }
  return true;
}

// Escapes control bytes and cuts at a UTF-8 character boundary.
std::string oneLine(const std::string& text, size_t maxBytes) {
  std::string out;
  size_t i = 0;
  // The limit is tested before each byte is added, and an escape adds up to four, so `out` can end
  // up to three bytes over maxBytes.
  for (; i < text.size() && out.size() < maxBytes; ++i) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and be escaped as a
    // control byte.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c == 0x7f) {
      out += engine::formatString("\\x%02x", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  if (i < text.size()) {
    // Back off to the start of the character the cut fell in.
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    // The lead byte follows its continuation bytes out, so a complete character that ends right at
    // the cut goes as well: "aéb" cut at 3 bytes keeps only "a".
    if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
    out += engine::formatString("… (%zu bytes)", text.size());
  }
  return out;
}

}  // namespace

std::string eventName(int id) {
// One argument gives both the case label and the text, so NAME(PING) handles GAME_EVENT_PING and
// returns "PING".
#define NAME(x)        \
  case GAME_EVENT_##x: \
    return #x;
  switch (static_cast<GAME_EVENT_ID>(id)) {
    NAME(SFS_CUSTOM_ERROR)
    NAME(LOGIN_NEXT_SERVER)
    NAME(CONNECTION_LOST)
    NAME(GAME_LOGIN_ERROR)
    NAME(ROOM_JOIN)
    NAME(FACEBOOK_LOGIN_CANCEL)
    NAME(FACEBOOK_LOGIN_ERROR)
    NAME(FACEBOOK_LOGIN_SUCCESS)
    NAME(REGISTER_PLAYER_NAME_ERROR)
    NAME(INIT_INFO)
    NAME(PRIVATE_PROFILE_CHANGED)
    NAME(PUBLIC_PROFILE_CHANGED)
    NAME(ROOM_STATES)
    NAME(ROOM_JOIN_2)
    NAME(ROOM_VARIABLE_LIST_PLAYER)
    NAME(ROOM_VARIABLE_BOARD_DATA)
    NAME(PRIVATE_CARDS)
    NAME(ROOM_VARIABLE_BOARD_DATA_2)
    NAME(RESTART_NEW_GAME)
    NAME(SHOPPING_INFO)
    NAME(SHOPPING_SUCCESS)
    NAME(SHOPPING_FAIL)
    NAME(INAPP_INFO_SUCCESS)
    NAME(INAPP_INFO_FAIL)
    NAME(BUY_INAPP_SUCCESS)
    NAME(BUY_INAPP_FAIL)
    NAME(PUBLIC_MESSAGE)
    NAME(LEADERBOARD_INFO)
    NAME(EXCHANGE_INFO)
    NAME(EXCHANGE_SUCCESS)
    NAME(CASHOUT_INFO)
    NAME(CASHOUT_SUCCESS)
    NAME(LOAD_IMAGE_SUCCESS)
    NAME(LOAD_IMAGE_FAIL)
    NAME(MESSAGE_BOX_INFO)
    NAME(REGISTER_EXIT)
    NAME(LEAVE_LOBBY_ROOM)
    NAME(ACTIVATE_TEL_SUCCESS)
    NAME(CHANGE_PASSWORD_SUCCESS)
    NAME(REMOVE_TEL_SUCCESS)
    NAME(ANNOUNCEMENT)
    NAME(MISSION_INFO)
    NAME(COMPLETE_MISSION)
    NAME(ADD_MONEY_INFO)
    NAME(PUSH_EVENT_INFO)
    NAME(EVENT_INFO)
    NAME(SHOW_LOADING)
    NAME(CLOSE_LOADING)
    NAME(CLOSE_LOADING_2)
    NAME(PING)
    NAME(CHANGE_GAME_ROOM_INFO)
    NAME(REGISTER_EXIT_ZUBO)
    NAME(BET_INFO)
    NAME(BET_REDO_INFO)
    NAME(BET_DOUBLE_INFO)
    NAME(TAIXIU_GAME_INFO)
    NAME(TAIXIU_BET_INFO)
    NAME(TAIXIU_REFUND_BET)
    NAME(TAIXIU_RESULT)
    NAME(TAIXIU_NEW_GAME)
    NAME(FB_INVITE_FRIENDS)
    NAME(FB_INVITE_NEXT_QUERY)
    NAME(FB_INVITE_FAIL)
    NAME(FB_INVITE_FINISH)
    NAME(PUSH_NOTIFICATION)
  }
#undef NAME
  // Reached by ids with no case above; the switch has no default.
  return std::string();
}

bool redactSecrets(const std::string& text, std::string& out) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  if (text.empty() || !reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return false;
  // The reader also accepts a bare value such as 42. Refusing it here lets commandLine() treat it
  // as a plain number.
  if (!root.isObject() && !root.isArray()) return false;
  redact(root);
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  writer["emitUTF8"] = true;
  out = Json::writeString(writer, root);
  return true;
}

std::string textPreview(const std::string& text, size_t maxBytes) {
  std::string redacted;
  // Redaction has to come before the cut: JSON cut short would no longer parse, and its secrets
  // would stay in the preview.
  return oneLine(redactSecrets(text, redacted) ? redacted : text, maxBytes);
}

std::string commandLine(const std::string& command, const std::string& parameters) {
  std::string redacted;
  if (redactSecrets(parameters, redacted)) return "command " + command + " " + oneLine(redacted, 200);
  if (parameters.empty()) return "command " + command;
  // A number (a ping's time stamp) and the Java calls that only name a screen or an
  // analytics event hold nothing private.
  if (isPlainNumber(parameters) || command == "updateTrackingScreenViewName" ||
      command == "sendGoogleAnalyticsEvent")
    return "command " + command + " " + oneLine(parameters, 200);
  // What is left may hold a log-in in plain form, with no keys to redact by, so only its length is
  // printed.
  return engine::formatString("command %s (%zu bytes of arguments, not shown)", command.c_str(),
                              parameters.size());
}

}  // namespace host
