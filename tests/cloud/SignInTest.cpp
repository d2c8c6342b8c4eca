// Device sign-in: a device secret is an account, the first sign-in makes it, later
// ones find it; the server keeps only a lookup digest and a salted hash, never the
// secret; malformed proofs are refused, and so is a secret whose stored hash does
// not match.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cloud/Crypto.h"
#include "support/Harness.h"
#include "support/Postgres.h"

namespace {
using namespace cloudtest;

TEST(SignInTest, ASecretIsOneAccountAndTheStoreNeverHoldsIt) {
  for (Engine engine : {Engine::Sqlite, Engine::Postgres}) {
    SCOPED_TRACE(EngineName(engine));
    Harness h(engine);
    auto signIn = [&](const std::string& secret) {
      auto r = h.client().Post("/auth/device", nlohmann::json{{"deviceSecret", secret}}.dump(), "application/json");
      EXPECT_EQ(r->status, 200) << r->body;
      EXPECT_EQ(r->get_header_value("Cache-Control"), "no-store");
      return nlohmann::json::parse(r->body);
    };
    auto first = signIn(Secret(1)), again = signIn(Secret(1)), other = signIn(Secret(2));
    EXPECT_TRUE(first["created"]);
    EXPECT_FALSE(again["created"]);
    EXPECT_EQ(first["userId"], again["userId"]);
    EXPECT_NE(first["userId"], other["userId"]);
    std::string id = first["userId"];
    EXPECT_TRUE(id.size() == 26 && id.rfind("u-", 0) == 0) << id;
    EXPECT_EQ(first["expiresIn"], 3600);
    EXPECT_GT(first["expiresAt"].get<int64_t>(), int64_t(std::time(nullptr)) + 3500);

    auto account = h.store().FindDevice(cloud::Sha256Hex("tarvessa-device-selector/1:" + Secret(1)));
    ASSERT_TRUE(account.account);
    EXPECT_EQ(account.account->userId, id);
    EXPECT_EQ(account.account->verifier.find(Secret(1)), std::string::npos);
    EXPECT_EQ(account.account->verifier.rfind("pbkdf2-sha256$10$", 0), 0u) << account.account->verifier;
  }
}

TEST(SignInTest, MalformedProofsAndAMismatchedHashAreRefused) {
  Harness h(Engine::Sqlite);
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"not JSON", "deviceSecret=" + Secret(1), 400},
      {"no secret", R"({"secret":")" + Secret(1) + "\"}", 400},
      {"a number", R"({"deviceSecret":7})", 400},
      {"too short", R"({"deviceSecret":")" + Secret(1).substr(1) + "\"}", 400},
      {"upper-case digits", R"({"deviceSecret":")" + std::string(64, 'A') + "\"}", 400},
      {"not hex", R"({"deviceSecret":")" + std::string(64, 'g') + "\"}", 400},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto r = h.client().Post("/auth/device", k.body, "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, k.status);
  }
  // An account whose stored hash belongs to another secret: the lookup matches,
  // the constant-time check does not.
  std::string selector = cloud::Sha256Hex("tarvessa-device-selector/1:" + Secret(5));
  h.store().AddDevice(selector, {"u-planted", "pbkdf2-sha256$10$00$" + cloud::Pbkdf2Hex(Secret(6), "", 10)});
  auto r = h.client().Post("/auth/device", "{\"deviceSecret\":\"" + Secret(5) + "\"}", "application/json");
  EXPECT_EQ(r->status, 401);
  EXPECT_EQ(r->body.find("u-planted"), std::string::npos);
}

}  // namespace
