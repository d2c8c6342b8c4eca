// Who may reach what: a token reaches only its own user's record, whichever way it
// travels; a missing, forged or expired token is refused; the operator's key reaches
// every record and the metrics; no token or device secret is ever written to the log.
#include <gtest/gtest.h>

#include <ctime>

#include "cloud/Auth.h"
#include "cloud/Crypto.h"
#include "support/Harness.h"
#include "support/Postgres.h"

namespace {
using namespace cloudtest;

// Checks access over HTTP with two signed-in players, a and b, and an operator key. SetUp gives b
// a record and a none; tests then try to reach b's record with the wrong token and read it back
// with the operator's key to show that it is unchanged. A valid token for another user is expected
// to give 403, while a token that cannot be accepted at all gives 401. The last test looks through
// the server's log for what those requests carried.
const std::string kRecord = R"({"clearStage":9})";
const std::string kOperator(64, 'o');

class SecurityTest : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, so h must stay first: both sign-ins
  // and the client reference use it.
  Harness h{Engine::Sqlite, {}, kOperator};
  Harness::Player a = h.SignIn(Secret(10));
  Harness::Player b = h.SignIn(Secret(11));
  httplib::Client& c = h.client();

  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without b's record
  // in place.
  void SetUp() override {
    ASSERT_EQ(c.Put("/users/" + b.userId + ".json?auth=" + b.token, kRecord, "application/json")->status, 200);
  }
  std::string Path(const std::string& id) { return "/users/" + id + ".json"; }
  std::string Query(const std::string& id) { return "/users.json?orderBy=%22%24key%22&equalTo=%22" + id + "%22"; }
  // Reads with the operator's key, so the result does not depend on the player tokens under test.
  std::string BRecord() { return c.Get(Path(b.userId), Harness::Bearer(kOperator))->body; }
};

TEST_F(SecurityTest, ATokenReachesOnlyItsOwnRecord) {
  ASSERT_NE(a.userId, b.userId);
  struct Case {
    const char* what;
    std::string method, path;
    bool header;  // the token as a bearer header, else as ?auth=
  };
  const Case cases[] = {
      {"read B's path", "GET", Path(b.userId), false},
      {"read B's path, header", "GET", Path(b.userId), true},
      {"query B", "GET", Query(b.userId), false},
      {"query B, header", "GET", Query(b.userId), true},
      {"write B", "PUT", Path(b.userId), false},
      {"write B, header", "PUT", Path(b.userId), true},
      {"delete B", "DELETE", Path(b.userId), true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    httplib::Request q;
    q.method = k.method;
    q.path = k.path;
    // Path has no query, so the token starts one with ?auth=; Query already has one, so it is
    // joined with &auth=.
    if (k.header) q.set_header("Authorization", "Bearer " + a.token);
    else q.path += (k.path.find('?') == std::string::npos ? "?auth=" : "&auth=") + a.token;
    if (k.method == "PUT") q.body = R"({"clearStage":1})", q.set_header("Content-Type", "application/json");
    auto r = c.send(q);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 403);
    EXPECT_EQ(r->body.find("clearStage"), std::string::npos) << "nothing of B's record comes back";
  }
  // The writes above sent clearStage 1 and one case was a delete, so finding 9 shows that none
  // took effect, whatever status was returned.
  EXPECT_EQ(BRecord(), kRecord);
  // A's own record is A's to write.
  EXPECT_EQ(c.Put(Path(a.userId), Harness::Bearer(a.token), kRecord, "application/json")->status, 200);
}

TEST_F(SecurityTest, MissingForgedAndExpiredTokensAreRefused) {
  // An hour ahead, and the base for the other times: later - 7200 is an hour ago and later - 3600
  // is now, which must already count as expired.
  int64_t later = int64_t(std::time(nullptr)) + 3600;
  cloud::TokenSigner ours(kTestKey), theirs(std::string(32, 'x'));
  // A token reads v1.USERID.EXPIRY.SIGNATURE, so the text after the last dot is the signature.
  std::string signature = b.token.substr(b.token.rfind('.') + 1);
  struct Case {
    const char* what;
    std::string token;
  };
  // In the row with A's signature, the search from position 3 skips "v1." and finds the dot after
  // A's id, leaving A's expiry and signature to follow B's id. That row and the next show that the
  // signature covers both the id and the expiry.
  const Case cases[] = {
      {"no token", ""},
      {"signed with another key", theirs.Issue(b.userId, later)},
      {"A's signature on B's id", "v1." + b.userId + "." + a.token.substr(a.token.find('.', 3) + 1)},
      {"B's signature with a later expiry", "v1." + b.userId + "." + std::to_string(later + 99) + "." + signature},
      {"expired an hour ago", ours.Issue(b.userId, later - 7200)},
      {"expiring now", ours.Issue(b.userId, later - 3600)},
      {"a signature cut short", b.token.substr(0, b.token.size() - 1)},
      {"another version", "v2" + b.token.substr(2)},
      {"garbage", "not-a-token"},
      {"the device secret itself", Secret(11)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each token is tried on B's own path, and the crafted ones name B, so the 401 is about the
    // token and not about whose record it is.
    for (std::string method : {"GET", "PUT", "DELETE"}) {
      httplib::Request q;
      q.method = method;
      q.path = Path(b.userId);
      if (!k.token.empty()) q.set_header("Authorization", "Bearer " + k.token);
      if (method == "PUT") q.body = R"({"clearStage":1})", q.set_header("Content-Type", "application/json");
      auto r = c.send(q);
      ASSERT_TRUE(r);
      EXPECT_EQ(r->status, 401) << method;
    }
  }
  EXPECT_EQ(BRecord(), kRecord) << "no refused request changed B's record";
  // The same signer with a time ahead is accepted: the refusals above are for the token, not the form.
  EXPECT_EQ(c.Get(Path(b.userId), Harness::Bearer(ours.Issue(b.userId, later)))->status, 200);
}

TEST_F(SecurityTest, TheOperatorReachesEveryRecordAndTheMetrics) {
  EXPECT_EQ(c.Get(Path(b.userId), Harness::Bearer(kOperator))->status, 200);
  // A has no record in this test, so this also shows that deleting nothing answers 200.
  EXPECT_EQ(c.Delete(Path(a.userId), Harness::Bearer(kOperator))->status, 200);
  EXPECT_EQ(c.Get("/metrics")->status, 403) << "with an operator key, the metrics are the operator's";
  EXPECT_EQ(c.Get("/metrics", Harness::Bearer(a.token))->status, 403);
  auto page = c.Get("/metrics", Harness::Bearer(kOperator));
  ASSERT_EQ(page->status, 200);
  // The series for put exists because SetUp has already written a record; the one for get comes
  // from the read at the top of this test.
  for (const char* counter : {"tarvessa_cloud_requests_total{route=\"put\",status=\"2xx\"}",
                              "tarvessa_cloud_errors_total", "tarvessa_cloud_request_seconds_bucket{route=\"get\"",
                              "tarvessa_cloud_database_seconds_count"})
    EXPECT_NE(page->body.find(counter), std::string::npos) << counter;
  // One extra character makes the key invalid, so a match on its beginning is not enough.
  EXPECT_EQ(c.Get(Path(b.userId), Harness::Bearer(kOperator + "x"))->status, 401);
}

TEST_F(SecurityTest, NoTokenOrSecretReachesTheLog) {
  // Tokens in the query, in the header, refused ones, and sign-ins.
  int requests = 2 + 1;  // the two sign-ins and the write of SetUp
  // The third token is A's with a letter added, so refused requests are logged and searched too.
  // Three tokens with three requests each, the three before and the two sign-ins below make 14.
  for (const std::string& token : {a.token, b.token, a.token + "x"}) {
    c.Get(Path(a.userId) + "?auth=" + token);
    c.Get(Query(b.userId) + "&auth=" + token);
    c.Put(Path(b.userId), Harness::Bearer(token), kRecord, "application/json");
    requests += 3;
  }
  c.Post("/auth/device", "{\"deviceSecret\":\"" + Secret(10) + "\"}", "application/json");
  c.Post("/auth/device", "{\"deviceSecret\":\"" + Secret(12) + "z\"}", "application/json");
  requests += 2;
  std::string log = h.Log(size_t(requests));
  EXPECT_GE(std::count(log.begin(), log.end(), '\n'), requests) << log;
  // The signature is searched for by itself as well, so a log that dropped only the front of a
  // token would still fail.
  for (const std::string& secret : {a.token, b.token, a.token.substr(a.token.rfind('.') + 1), Secret(10), Secret(12)})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
  EXPECT_EQ(log.find("auth="), std::string::npos) << log;
  // Without this line an empty or unrelated log could pass the searches above. The request is the
  // first in the loop, a read of A's path with A's own token.
  EXPECT_NE(log.find("GET /users/" + a.userId + ".json 200"), std::string::npos) << "the path is logged\n" << log;
}

}  // namespace
