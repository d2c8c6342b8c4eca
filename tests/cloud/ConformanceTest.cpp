// One suite for both storage engines, through the store interface and over HTTP on
// 127.0.0.1: every operation, the conditional writes, the record limits, bad bodies,
// and the paths and methods that are refused. Both engines must give the same
// answers, byte for byte, since the game cannot tell which one it talks to.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "cloud/Limits.h"
#include "support/Harness.h"
#include "support/Postgres.h"

namespace {
using namespace cloudtest;
using cloud::StoreStatus;
using cloud::WriteCondition;

// Runs each test body once per storage engine, with a Harness of its own each time. Some tests
// call the record store directly; the others sign in and send requests through the harness's
// client, using the token they got. Expected tags come from cloud::TagOf over the canonical text
// of a value, the same text the HTTP replies are compared with. Where a table of cases writes, its
// rows share one record and run in order, so a row's expected result depends on the rows above it
// and reordering them breaks the test.
const std::string kRecord = R"({"userId":"u","currentStage":4,"clearStage":9,"hint":2})";
// The same record as kRecord with its keys in alphabetical order: userId comes first above and
// last here. An engine or route that echoed the raw bytes it was sent would therefore fail the
// comparisons.
const std::string kCanonical = R"({"clearStage":9,"currentStage":4,"hint":2,"userId":"u"})";

class ConformanceTest : public testing::TestWithParam<Engine> {
 protected:
  Harness h{GetParam()};
  // Decoded, the query for id u-1 is orderBy="$key"&equalTo="u-1", quotes included. The id goes in
  // unescaped, and a caller that sends its token in the address must add it with &auth=, since the
  // ? is already used.
  std::string Query(const std::string& id) { return "/users.json?orderBy=%22%24key%22&equalTo=%22" + id + "%22"; }
};

// Walks one path through create, conflict, replace and delete, and checks the version after each
// step. Only an accepted write moves the version, so the table expects 0, 1, 1, 1, 2, 3.
TEST_P(ConformanceTest, StoreKeepsVersionsAndHonoursConditions) {
  cloud::RecordStore& s = h.store();
  std::string a = cloud::TagOf("1"), b = cloud::TagOf("2"), c = cloud::TagOf("3");
  struct Step {
    const char* what;
    WriteCondition::Kind kind;
    std::string tag;  // the condition's tag
    std::string value, etag;
    StoreStatus want;
    int64_t version;  // of the record after the step
  };
  // Each step acts on what the last one left. After the create, the record holds "1" under tag a,
  // so a condition on b conflicts and the same write conditioned on a succeeds, leaving "2" under
  // tag b at version 2.
  const Step steps[] = {
      {"a tag on an absent path", WriteCondition::Kind::Etag, a, "1", a, StoreStatus::Conflict, 0},
      {"create when absent", WriteCondition::Kind::Absent, "", "1", a, StoreStatus::Ok, 1},
      {"create again", WriteCondition::Kind::Absent, "", "2", b, StoreStatus::Conflict, 1},
      {"a stale tag", WriteCondition::Kind::Etag, b, "2", b, StoreStatus::Conflict, 1},
      {"the current tag", WriteCondition::Kind::Etag, a, "2", b, StoreStatus::Ok, 2},
      {"no condition", WriteCondition::Kind::None, "", "3", c, StoreStatus::Ok, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    WriteCondition condition;
    condition.kind = step.kind;
    condition.etag = step.tag;
    // Two tags are in play: step.etag belongs to the new value and is stored with it, while
    // condition.etag must match the tag already there.
    auto written = s.Put("users/x", "x", step.value, step.etag, condition);
    EXPECT_EQ(written.status, step.want) << written.error;
    auto read = s.Get("users/x");
    // Reading an absent path is a success with an empty record, so status and presence are checked
    // apart; version 0 in the table stands for no record.
    ASSERT_EQ(read.status, StoreStatus::Ok) << read.error;
    EXPECT_EQ(read.record.has_value(), step.version > 0);
    if (read.record) {
      EXPECT_EQ(read.record->version, step.version);
    }
    if (step.want == StoreStatus::Ok) {
      EXPECT_EQ(written.version, step.version);
    }
  }
  // Goes through Canonical so that the check is on the JSON value, whatever spacing or key order
  // an engine returns.
  EXPECT_EQ(cloud::Canonical(s.Get("users/x").record->value), "3");
  EXPECT_EQ(s.Delete("users/x").status, StoreStatus::Ok);
  EXPECT_FALSE(s.Get("users/x").record);
  EXPECT_EQ(s.Delete("users/x").status, StoreStatus::Ok) << "deleting nothing is no error";
  // The record had reached version 3 before the delete, so an answer of 4 here would mean the old
  // count outlived it.
  EXPECT_EQ(s.Put("users/x", "x", "4", cloud::TagOf("4"), {}).version, 1) << "a new record starts again at 1";
}

// The threads only tally into atomics, and the totals are judged after the join. A failure
// therefore shows as a count, not as the writer or write that caused it.
TEST_P(ConformanceTest, ConcurrentWritersEachGetTheirOwnOutcome) {
  // Writers at once (the embedded engine commits them together): each keeps its own
  // result, and of those racing to create one path exactly one wins.
  cloud::RecordStore& s = h.store();
  constexpr int kWriters = 12, kWrites = 15;
  std::atomic<int> created{0}, failed{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      // No other thread writes this path, so the n-th write must report version n. A result handed
      // to the wrong writer, or a lost write, shows up as a different number.
      std::string own = "users/w" + std::to_string(w);
      for (int n = 1; n <= kWrites; ++n) {
        std::string value = std::to_string(n);
        auto r = s.Put(own, own, value, cloud::TagOf(value), {});
        if (r.status != StoreStatus::Ok || r.version != n) ++failed;
      }
      std::string mine = std::to_string(100 + w);
      // Twelve writers ask to create the same path. Eleven must get Conflict, which is the
      // expected way to lose and is not counted as a failure; any other refusal is.
      auto race = s.Put("users/shared", "shared", mine, cloud::TagOf(mine), {WriteCondition::Kind::Absent, ""});
      if (race.status == StoreStatus::Ok) ++created;
      else if (race.status != StoreStatus::Conflict) ++failed;
      // The selectors all differ, so each call must return the account it passed in, not one that
      // another thread added at the same moment.
      auto device = s.AddDevice("sel-" + std::to_string(w), {"u-" + std::to_string(w), "v"});
      if (!device.account || device.account->userId != "u-" + std::to_string(w)) ++failed;
    });
  for (auto& t : writers) t.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(created, 1);
  for (int w = 0; w < kWriters; ++w) {
    auto read = s.Get("users/w" + std::to_string(w));
    ASSERT_TRUE(read.record);
    // Value and version both end at 15: the writer's last value, and one version for each of its
    // writes.
    EXPECT_EQ(read.record->value, std::to_string(kWrites));
    EXPECT_EQ(read.record->version, kWrites);
  }
}

TEST_P(ConformanceTest, DeviceAccountsAreAddedOnceAndReopeningKeepsEverything) {
  cloud::RecordStore& s = h.store();
  EXPECT_FALSE(s.FindDevice("sel").account);
  auto first = s.AddDevice("sel", {"u-1", "v1"});
  ASSERT_EQ(first.status, StoreStatus::Ok) << first.error;
  // Adding a selector that exists neither replaces the account nor comes back empty: the caller
  // gets the stored one and must use its userId, not the one it offered.
  auto again = s.AddDevice("sel", {"u-2", "v2"});
  ASSERT_TRUE(again.account);
  EXPECT_EQ(again.account->userId, "u-1") << "the first account stands";
  EXPECT_EQ(again.account->verifier, "v1");
  ASSERT_EQ(s.Put("users/u-1", "u-1", kCanonical, cloud::TagOf(kCanonical), {}).status, StoreStatus::Ok);

  // A second start on the same database: the migrations find themselves applied.
  std::string error;
  // The harness still holds its own store here, so the database is opened a second time beside it,
  // not after a shutdown.
  auto reopened = cloud::OpenRecordStore(h.url(), 2, &error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(reopened->FindDevice("sel").account->userId, "u-1");
  auto kept = reopened->Get("users/u-1");
  ASSERT_TRUE(kept.record);
  EXPECT_EQ(cloud::Canonical(kept.record->value), kCanonical);
  EXPECT_EQ(kept.record->etag, cloud::TagOf(kCanonical));
}

// Follows one record from absent to written, read and deleted, sending the token sometimes as
// ?auth= and sometimes as a bearer header; both must work.
TEST_P(ConformanceTest, EveryOperationOverHttp) {
  auto me = h.SignIn(Secret(1));
  auto auth = "?auth=" + me.token;
  std::string one = "/users/" + me.userId + ".json";
  httplib::Client& c = h.client();

  // An absent record is a 200 in both forms of read, but the bodies differ: the query gives an
  // empty object and the direct path gives null.
  auto missing = c.Get(Query(me.userId) + "&auth=" + me.token);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 200);
  EXPECT_EQ(missing->body, "{}");
  EXPECT_EQ(c.Get(one + auth)->body, "null");

  auto put = c.Put(one + auth, kRecord, "application/json");
  ASSERT_TRUE(put);
  EXPECT_EQ(put->status, 200);
  EXPECT_EQ(put->body, kCanonical) << "a write is echoed";
  EXPECT_EQ(put->get_header_value("Content-Type"), "application/json");
  std::string tag = put->get_header_value("ETag");
  EXPECT_EQ(tag, cloud::TagOf(kCanonical));

  auto query = c.Get(Query(me.userId), Harness::Bearer(me.token));
  EXPECT_EQ(query->status, 200);
  // The query wraps the record in an object keyed by the user id, yet the tag is still that of the
  // record alone. A client can thus use a tag from either read in If-Match.
  EXPECT_EQ(query->body, "{\"" + me.userId + "\":" + kCanonical + "}");
  EXPECT_EQ(query->get_header_value("ETag"), tag);
  auto get = c.Get(one, Harness::Bearer(me.token));
  EXPECT_EQ(get->body, kCanonical);
  EXPECT_EQ(get->get_header_value("ETag"), tag);

  auto removed = c.Delete(one + auth);
  EXPECT_EQ(removed->status, 200);
  EXPECT_EQ(removed->body, "null");
  EXPECT_EQ(c.Get(Query(me.userId) + "&auth=" + me.token)->body, "{}");
  // Absence has a tag too, that of the text null. The next test relies on it to create a record
  // only if none exists.
  EXPECT_EQ(c.Get(one + auth)->get_header_value("ETag"), cloud::TagOf("null"));
}

TEST_P(ConformanceTest, IfMatchRefusesAStaleWriteWithTheCurrentRecord) {
  auto me = h.SignIn(Secret(2));
  std::string one = "/users/" + me.userId + ".json?auth=" + me.token;
  httplib::Client& c = h.client();
  std::string absent = c.Get(one)->get_header_value("ETag");
  // Both texts have a single key and no spaces, so they are already canonical and can be compared
  // with replies and passed to TagOf as they stand.
  std::string first = R"({"clearStage":3})", second = R"({"clearStage":5})";

  struct Case {
    const char* what;
    std::string ifMatch;  // "" sends none
    std::string body;
    int status;
    std::string stored;  // the record afterwards
  };
  // The fourth row repeats the tag that worked in the third: by then the record is second, so the
  // write gets 412 and second comes back. The last row sends no header and overwrites whatever is
  // there.
  const Case cases[] = {
      {"create while absent", absent, first, 200, first},
      {"create again once it exists", absent, second, 412, first},
      {"with the tag of the record read", cloud::TagOf(first), second, 200, second},
      {"with that tag again, now stale", cloud::TagOf(first), first, 412, second},
      {"with a tag never given", "\"0123\"", first, 412, second},
      {"without a condition", "", first, 200, first},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    httplib::Headers headers;
    if (!k.ifMatch.empty()) headers.emplace("If-Match", k.ifMatch);
    auto r = c.Put(one, headers, k.body, "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, k.status);
    // A refused write answers what is there now, and its tag, to merge with.
    EXPECT_EQ(r->body, k.stored);
    EXPECT_EQ(r->get_header_value("ETag"), cloud::TagOf(k.stored));
    EXPECT_EQ(c.Get(one)->body, k.stored);
  }
}

TEST_P(ConformanceTest, BadBodiesAreRefusedAndStoreNothing) {
  auto me = h.SignIn(Secret(3));
  std::string one = "/users/" + me.userId + ".json?auth=" + me.token;
  httplib::Client& c = h.client();
  ASSERT_EQ(c.Put(one, kRecord, "application/json")->status, 200);

  // nested(2) gives [[]], so the argument is the depth of the arrays.
  auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
  // 16382 letters and two quotes make 16384 bytes: the quotes count towards the limit.
  std::string longest = "\"" + std::string(16 * 1024 - 2, 'a') + "\"";
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  // The object around nested(32) is itself a level, which makes 33 and is refused, though
  // nested(32) alone passes. The NUL row holds the six-character escape, not a zero byte, so it
  // must be caught in the decoded string.
  const Case cases[] = {
      {"a megabyte", "\"" + std::string(1024 * 1024, 'a') + "\"", 400},
      {"one byte over the limit", "\"" + longest.substr(1) + "a", 400},
      {"exactly the limit", longest, 200},
      {"nested past the limit", nested(33), 400},
      {"nested to the limit", nested(32), 200},
      {"brackets inside a string do not nest", "\"" + nested(100) + "\"", 200},
      {"nested past the limit inside an object", R"({"a":)" + nested(32) + "}", 400},
      {"not JSON", "<html>hello</html>", 400},
      {"cut short", R"({"clearStage":)", 400},
      {"empty", "", 400},
      {"two values", "{} {}", 400},
      {"a NUL character", R"({"a":"x\u0000y"})", 400},
      {"invalid UTF-8", "\"\xff\xfe\"", 400},
  };
  // Holds the last accepted body. After nested(33) is refused, for example, the record must still
  // be the longest string, accepted one row earlier.
  std::string stored = c.Get(one)->body;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto r = c.Put(one, k.body, "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, k.status);
    if (k.status == 200) {
      stored = r->body;
      continue;
    }
    // Parsing without exceptions turns a malformed reply into a value that is no object, so the
    // check fails with the body shown and the remaining cases still run.
    auto error = nlohmann::json::parse(r->body, nullptr, false);
    EXPECT_TRUE(error.is_object() && error.contains("error")) << r->body;
    EXPECT_EQ(c.Get(one)->body, stored) << "a refused write stores nothing";
  }
}

TEST_P(ConformanceTest, PathsAndMethodsOutsideTheConventionAreRefused) {
  auto me = h.SignIn(Secret(4));
  std::string auth = "auth=" + me.token;
  std::string one = "/users/" + me.userId + ".json?" + auth;
  httplib::Client& c = h.client();
  ASSERT_EQ(c.Put(one, kRecord, "application/json")->status, 200);
  struct Case {
    const char* what;
    std::string method, path;
    int status;
  };
  // A known path with the wrong method gives 405, a query on the parent other than one quoted key
  // gives 400, and a path that is not /users/KEY.json with a valid key gives 404. The rows on
  // records carry a good token, so the refusal comes from the form alone.
  const Case cases[] = {
      {"POST on a record", "POST", one, 405},
      {"PATCH on a record", "PATCH", one, 405},
      {"PUT on the parent", "PUT", "/users.json?" + auth, 405},
      {"DELETE of the parent", "DELETE", "/users.json?" + auth, 405},
      {"GET of the auth route", "GET", "/auth/device", 405},
      {"the whole parent", "GET", "/users.json?" + auth, 400},
      {"ordered by a child", "GET", "/users.json?orderBy=%22hint%22&equalTo=%22" + me.userId + "%22&" + auth, 400},
      {"an unquoted key", "GET", "/users.json?orderBy=%22%24key%22&equalTo=" + me.userId + "&" + auth, 400},
      {"a key with a slash", "GET", "/users.json?orderBy=%22%24key%22&equalTo=%22a%2Fb%22&" + auth, 400},
      {"a range", "GET", "/users.json?orderBy=%22%24key%22&startAt=%22a%22&" + auth, 400},
      {"a deeper path", "GET", "/users/" + me.userId + "/hint.json?" + auth, 404},
      {"a key with a dot", "PUT", "/users/a.b.json?" + auth, 404},
      {"a key too long", "GET", "/users/" + std::string(129, 'a') + ".json?" + auth, 404},
      {"the root", "GET", "/.json?" + auth, 404},
      {"another tree", "GET", "/players/" + me.userId + ".json?" + auth, 404},
      {"no .json", "GET", "/users/" + me.userId + "?" + auth, 404},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    httplib::Request q;
    q.method = k.method;
    q.path = k.path;
    if (k.method != "GET" && k.method != "DELETE") q.body = kRecord, q.set_header("Content-Type", "application/json");
    auto r = c.send(q);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, k.status);
    EXPECT_NE(r->body.find("\"error\""), std::string::npos) << r->body;
  }
  EXPECT_EQ(c.Get(one)->body, kCanonical) << "nothing refused changed the record";
}

TEST_P(ConformanceTest, HealthNamesTheEngine) {
  auto r = h.client().Get("/healthz");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  // Ties the test parameter to the engine the server reports, so a harness that ran one engine for
  // both would fail here.
  EXPECT_EQ(nlohmann::json::parse(r->body)["engine"], EngineName(GetParam()));
}

// The lambda puts the engine's name in each test's name. GoogleTest needs such names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Engines, ConformanceTest, testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return EngineName(info.param); });

}  // namespace
