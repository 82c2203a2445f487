/*
 * Reads JSON fixtures into the public and private user profile models and checks what the getters
 * return afterwards. Most cases are table rows: a parameterised test parses a row's JSON through
 * the shared read helper and compares every expected column. Separate tests cover balance
 * arithmetic by money type and repeated reads into one object. Texts that depend on local time run
 * under a guard that switches the process time zone, so the guard has to exist before the profile
 * is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ModelTestUtil.h"
#include "model/PrivateUserProfile.h"
#include "model/PublicUserProfile.h"

namespace {

// One row: the input JSON, then the expected state. The getters are compared even when ok is
// false, so a failing row also pins what a broken read leaves behind.
struct PublicCase {
  const char* json;
  bool ok;
  int32_t playerId;
  const char* name;
  int avatarId, level, vipLevel;
  uint64_t chip, zubo;
  int win, lose;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const PublicCase& c, std::ostream* os) {
  *os << modeltest::label(c.json);
}

class PublicProfileReadTest : public ::testing::TestWithParam<PublicCase> {};

TEST_P(PublicProfileReadTest, Reads) {
  const PublicCase& c = GetParam();
  bool ok = false;
  auto p = modeltest::read<PublicUserProfile>(c.json, &ok);
  EXPECT_EQ(ok, c.ok);
  EXPECT_EQ(p->getPlayerId(), c.playerId);
  EXPECT_EQ(p->getPlayerName(), c.name);
  EXPECT_EQ(p->getAvatarId(), c.avatarId);
  EXPECT_EQ(p->getLevel(), c.level);
  EXPECT_EQ(p->getVipLevel(), c.vipLevel);
  EXPECT_EQ(p->getTotalChip(), c.chip);
  EXPECT_EQ(p->getTotalZubo(), c.zubo);
  EXPECT_EQ(p->getWinCounter(), c.win);
  EXPECT_EQ(p->getLoseCounter(), c.lose);
}

// A missing id reads as -1 while an explicit null reads as 0. Ids are narrowed to signed 32 bits:
// 4294967297 is 2^32 + 1 and gives 1, and 4294967295 gives -1, the same as a missing id. In the
// negative balance row the id 8 was already stored, but totalZubo stays 0 instead of 7.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, PublicProfileReadTest,
    ::testing::Values(
        PublicCase{R"({"playerId": 12, "playerName": "Lan", "avatarId": 4, "level": 7, "levelProgress": 30,
                      "vipLevel": 2, "vipLevelScore": 10, "totalChip": 18446744073709551615,
                      "totalZubo": 5000000000, "winCounter": 3, "loseCounter": 9})",
                   true, 12, "Lan", 4, 7, 2, 18446744073709551615ull, 5000000000ull, 3, 9},
        PublicCase{"{}", true, -1, "", 0, 0, 0, 0, 0, 0, 0},
        // the id keeps its low 32 bits
        PublicCase{R"({"playerId": 4294967297})", true, 1, "", 0, 0, 0, 0, 0, 0, 0},
        PublicCase{R"({"playerId": 4294967295})", true, -1, "", 0, 0, 0, 0, 0, 0, 0},
        PublicCase{R"({"playerId": null})", true, 0, "", 0, 0, 0, 0, 0, 0, 0},
        // the VIP level counts only with VIP points
        PublicCase{R"({"vipLevel": 3, "vipLevelScore": 0})", true, -1, "", 0, 0, 0, 0, 0, 0, 0},
        // a negative balance is a fault: the read stops there
        PublicCase{R"({"playerId": 8, "totalChip": -5, "totalZubo": 7})", false, 8, "", 0, 0, 0, 0, 0, 0, 0},
        PublicCase{R"({"playerId": "8", "playerName": "x"})", false, -1, "", 0, 0, 0, 0, 0, 0, 0}));

TEST(PublicUserProfileTest, MoneyByType) {
  auto p = modeltest::read<PublicUserProfile>(R"({"totalChip": 1500, "totalZubo": 20})");
  p->updateCurrentMoney(MONEY_TYPE_CHIP, -500);
  EXPECT_EQ(p->getTotalChip(), 1000u);
  // A type that is neither chip nor zubo falls back to the chip balance, so 1000 becomes 1001 and
  // zubo stays at 20.
  p->updateCurrentMoney(static_cast<MONEY_TYPE>(7), 1);
  EXPECT_EQ(p->getTotalChip(), 1001u);
  EXPECT_EQ(p->getTotalZubo(), 20u);
  // 20 - 21 wraps around to 2^64 - 1.
  p->updateCurrentMoney(MONEY_TYPE_ZUBO, -21);
  EXPECT_EQ(p->getTotalZubo(), UINT64_MAX) << "modulo 2^64, no clamp";
  p->setCurrentMoney(MONEY_TYPE_ZUBO, 1234567);
  EXPECT_EQ(p->getCurrentMoney(MONEY_TYPE_ZUBO), 1234567u);
  EXPECT_EQ(p->getCurrentMoney(static_cast<MONEY_TYPE>(2)), 1001u);
  EXPECT_EQ(p->getStringTotalZubo(), "1,234,567");
  EXPECT_EQ(p->getStringTotalChip(), "1,001");
  // Below 1000 the text has no separator, and zero still prints a digit.
  p->setCurrentMoney(MONEY_TYPE_CHIP, 100);
  EXPECT_EQ(p->getStringTotalChip(), "100");
  p->setCurrentMoney(MONEY_TYPE_CHIP, 0);
  EXPECT_EQ(p->getStringTotalChip(), "0");
}

// Local-time texts are checked in a fixed zone; the previous zone comes back afterwards.
class FixedZone {
 public:
  explicit FixedZone(const char* zone) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    // Copied at once, because the pointer from getenv may become invalid when setenv replaces the
    // variable.
    if (had_) old_ = old;
    setenv("TZ", zone, 1);
    // The C library caches the zone rules, so the new TZ is applied explicitly here and again on
    // restore.
    tzset();
  }
  ~FixedZone() {
    // An unset TZ and an empty one mean different things to the C library, hence the flag beside
    // the saved text.
    if (had_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

struct PrivateCase {
  const char* zone;
  const char* json;
  const char* date;
  const char* time;
};

void PrintTo(const PrivateCase& c, std::ostream* os) {
  *os << modeltest::label(std::string(c.zone) + " " + c.json);
}

class PrivateProfileReadTest : public ::testing::TestWithParam<PrivateCase> {};

TEST_P(PrivateProfileReadTest, LastLoginInLocalTime) {
  const PrivateCase& c = GetParam();
  // Lives until the end of the test, so both the read and the getters run in the row's zone.
  FixedZone zone(c.zone);
  auto p = modeltest::read<PrivateUserProfile>(c.json);
  EXPECT_EQ(p->getLastLoginDate(), c.date);
  EXPECT_EQ(p->getLastLoginTime(), c.time);
}

// The value is milliseconds since the epoch sent as a string: 1500000000000 is 1500000000 s,
// 02:40:00 UTC, and the extra 999 ms are cut off, not rounded up.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, PrivateProfileReadTest,
    ::testing::Values(
        // POSIX zones count westwards: "UTC-7" is seven hours ahead of UTC
        PrivateCase{"UTC-7", R"({"lastLogin": "1500000000000"})", "14/07/2017", "09:40:00"},
        PrivateCase{"UTC", R"({"lastLogin": "1500000000000"})", "14/07/2017", "02:40:00"},
        PrivateCase{"UTC", R"({"lastLogin": "1500000000999"})", "14/07/2017", "02:40:00"},
        // not all digits: the epoch
        PrivateCase{"UTC", R"({"lastLogin": "15e11"})", "01/01/1970", "00:00:00"},
        PrivateCase{"UTC", R"({"lastLogin": ""})", "", ""}, PrivateCase{"UTC", "{}", "", ""}));

TEST(PrivateUserProfileTest, ReadsAccountData) {
  auto p = modeltest::read<PrivateUserProfile>(R"({"userName": "lan99", "type": 1, "tel": "0912345678"})");
  EXPECT_EQ(p->getUserName(), "lan99");
  EXPECT_EQ(p->getLogInType(), 1);
  EXPECT_TRUE(p->isActivateTel());
  // Activation follows the current number, so clearing it turns the flag off without another read.
  p->setTel("");
  EXPECT_FALSE(p->isActivateTel());
  auto blank = modeltest::read<PrivateUserProfile>("{}");
  EXPECT_EQ(blank->getLogInType(), 0);
  EXPECT_FALSE(blank->isActivateTel());
}

TEST(PrivateUserProfileTest, EmptyLastLoginKeepsTheOldTexts) {
  FixedZone zone("UTC");
  PrivateUserProfile p;
  // 86400000 ms is exactly one day, hence 02/01/1970 at midnight. The second read goes into the
  // same object and must not blank those texts.
  Json::Value first = modeltest::parseOrDie(R"({"lastLogin": "86400000"})");
  p.Deserialize(first);
  Json::Value second = modeltest::parseOrDie(R"({"lastLogin": ""})");
  p.Deserialize(second);
  EXPECT_EQ(p.getLastLoginDate(), "02/01/1970");
  EXPECT_EQ(p.getLastLoginTime(), "00:00:00");
}

}  // namespace
