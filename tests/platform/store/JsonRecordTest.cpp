/*
 * Checks the conversion between a plain struct and JSON text, using one sample record with a
 * member of each supported kind the tests need. The record lists its members once, in Fields, and
 * both writing and reading go by that list. Reading updates an existing record in place, so the
 * tests start from a filled one and compare it whole afterwards, which shows both what was kept
 * and what a refused text might have altered.
 */
#include "platform/store/JsonRecord.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Stored as its number, so Hard is written as 2. Reordering these values would change the meaning
// of text already written.
enum class Level { Easy, Normal, Hard };

// Declared out of alphabetical order, so written order shows declaration order.
struct Profile {
  int userId = 0;
  std::string name;
  bool active = false;
  float score = 0;
  double ratio = 0;
  Level level = Level::Easy;

  // Ties each JSON name to a member. The order of the calls is the order in the written text.
  static void Fields(RecordFields<Profile>& f) {
    f.Field("userId", &Profile::userId);
    f.Field("name", &Profile::name);
    f.Field("active", &Profile::active);
    f.Field("score", &Profile::score);
    f.Field("ratio", &Profile::ratio);
    f.Field("level", &Profile::level);
  }
  bool operator==(const Profile&) const = default;
};

Profile Sample() { return {42, "Mira \"M\" \u00e9", true, 0.1f, 0.25, Level::Hard}; }

TEST(JsonRecordTest, WritesMembersInDeclarationOrder) {
  // The float is written in its short form, 0.1, and not as the longer decimal that widening it to
  // double would give.
  EXPECT_EQ(ToJsonText(Sample()),
            R"({"userId":42,"name":"Mira \"M\" é","active":true,"score":0.1,"ratio":0.25,"level":2})");
  auto json = ToJson(Sample());
  std::vector<std::string> order;
  for (const auto& [key, value] : json.items()) order.push_back(key);
  EXPECT_EQ(order, (std::vector<std::string>{"userId", "name", "active", "score", "ratio", "level"}));
}

TEST(JsonRecordTest, RoundTripsEveryMemberType) {
  // Extremes of each kind: the lowest finite float, and a double far too small for a float, which
  // would come back as 0 if it passed through one.
  Profile odd{-7, "", false, -3.4028235e38f, 1e-300, Level::Normal};
  for (const Profile& original : {Sample(), odd}) {
    Profile read;
    std::string error;
    ASSERT_TRUE(FromJsonText(ToJsonText(original), read, &error)) << error;
    EXPECT_EQ(read, original);
  }
}

TEST(JsonRecordTest, MissingMembersKeepTheirValues) {
  Profile profile = Sample();
  std::string error;
  ASSERT_TRUE(FromJsonText(R"({"name": "Ana", "unknown": [1, 2]})", profile, &error)) << error;
  Profile expected = Sample();
  expected.name = "Ana";
  EXPECT_EQ(profile, expected);
}

TEST(JsonRecordTest, WrongTypedMemberIsNamedAndNothingChanges) {
  const struct {
    const char* text;
    const char* member;
  } cases[] = {
      {R"({"name": "changed", "userId": "42"})", "userId"},
      {R"({"name": "changed", "userId": 1.5})", "userId"},
      {R"({"name": "changed", "userId": 3000000000})", "userId"},
      {R"({"name": "changed", "active": 1})", "active"},
      {R"({"name": "changed", "score": "fast"})", "score"},
      {R"({"name": "changed", "score": 1e300})", "score"},
      {R"({"name": "changed", "ratio": null})", "ratio"},
      {R"({"name": "changed", "level": "Hard"})", "level"},
      {R"({"name": 5})", "name"},
  };
  // In Fields, name comes before active, score, ratio and level, so a reader that stored values as
  // it went would already have changed it when it met those bad members. 3000000000 is above the
  // int maximum of 2147483647, and 1e300 is beyond a float.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Profile profile = Sample();
    std::string error;
    EXPECT_FALSE(FromJsonText(c.text, profile, &error));
    EXPECT_NE(error.find(std::string("\"") + c.member + "\""), std::string::npos) << error;
    EXPECT_EQ(profile, Sample()) << "a failed read must not half-update the record";
  }
}

TEST(JsonRecordTest, TextThatIsNotAnObjectIsReportedWithoutThrowing) {
  for (const char* text : {"", "{", "[1, 2]", "\"text\"", "{\"userId\": 1,}", "\xff"}) {
    SCOPED_TRACE(text);
    Profile profile = Sample();
    std::string error;
    EXPECT_FALSE(FromJsonText(text, profile, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(profile, Sample());
  }
  Profile profile;
  // The error pointer is optional, also when the read fails.
  EXPECT_FALSE(FromJsonText("{", profile, nullptr));
}

TEST(JsonRecordTest, InvalidUtf8InAStringDoesNotThrowWhenWritten) {
  Profile profile = Sample();
  profile.name = "bad \xff byte";
  std::string text;
  // The JSON library's default dump throws on bytes that are not UTF-8, so the writer has to
  // handle them itself. The test asks only that the result can be read again with the other
  // members intact.
  EXPECT_NO_THROW(text = ToJsonText(profile));
  Profile read;
  EXPECT_TRUE(FromJsonText(text, read, nullptr));
  EXPECT_EQ(read.userId, 42);
}

}  // namespace
}  // namespace engine
