// The local services: the device account's secret, the token-to-user mapping and
// the one-file cloud store, each answering on a later frame.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/services/DeviceSignIn.h"
#include "platform/services/LocalCloudAuth.h"
#include "platform/services/LocalCloudStore.h"
#include "platform/services/Sha256.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SaveWriter.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

// Each test gets its own temporary folder, and that folder is what lasts between clients and
// stores. A second DeviceSignIn or LocalCloudStore on the same `dir` therefore behaves like the
// next start of the game. Answers come only while frames run, so the tests check that nothing has
// arrived right after a call and then step with Frames.
class LocalServicesTest : public testsupport::EngineTest {
 protected:
  LocalServicesTest() {
    std::random_device rd;
    // Two random draws go into the name so that test processes running at the same time do not
    // share, and then delete, one folder.
    dir = (fs::temp_directory_path() / ("tarvessa-services-" + std::to_string(rd()) + std::to_string(rd()))).string();
    fs::create_directories(dir);
  }
  // Removes `dir` and what is in it. A file that a test puts beside the folder has to be removed
  // by that test.
  ~LocalServicesTest() override { fs::remove_all(dir); }
  // Signs in with a new client on `dir` and returns the token once it comes.
  std::string SignInOnce(int* framesToToken = nullptr) {
    // The client is local to the call, so nothing in memory passes to the next SignInOnce; a token
    // that stays the same must come from the folder.
    DeviceSignIn games(world, dir);
    games.Initialize({true});
    games.Activate();
    bool answered = false, ok = false;
    games.Authenticate([&](bool success) { answered = true, ok = success; });
    EXPECT_FALSE(answered);  // never inside the call
    Frames(1);
    EXPECT_TRUE(answered && ok);
    // The count starts after the frame that answered Authenticate. The limit of 10 turns a token
    // that never comes into an empty return value instead of an endless loop.
    int frames = 0;
    while (games.IdToken().empty() && frames < 10) Frames(1), ++frames;
    if (framesToToken) *framesToToken = frames;
    return games.IdToken();
  }
  std::string dir;
};

TEST_F(LocalServicesTest, DeviceSecretIsRandomPrivateStableAndNeverLogged) {
  int frames = 0;
  std::string token = SignInOnce(&frames);
  // One frame brought the answer and three more the token, so it is there on the fourth frame
  // after the call.
  EXPECT_EQ(frames, 3);
  // A hex digit carries 4 bits, so the token needs at least 32 digits to pass.
  EXPECT_GE(token.size() * 4, 128u);  // hex digits
  struct stat st {};
  ASSERT_EQ(stat((dir + "/device-account").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(SignInOnce(), token);  // the same device account next time
  // This also fails for an empty token, since find("") returns 0 and not npos.
  for (const auto& line : log) EXPECT_EQ(line.find(token), std::string::npos) << line;
  // Another device gets another secret.
  fs::remove(dir + "/device-account");
  EXPECT_NE(SignInOnce(), token);
}

TEST_F(LocalServicesTest, AWidenedSecretFileIsMadePrivateAgain) {
  std::string token = SignInOnce();
  // 0644 lets group and others read the file. The next sign-in must narrow the mode and still
  // return the same token, so the repair may not create a new secret.
  chmod((dir + "/device-account").c_str(), 0644);
  EXPECT_EQ(SignInOnce(), token);
  struct stat st {};
  stat((dir + "/device-account").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A device account that is there but cannot be read is the player's key to their
// record all the same: the sign-in stops with a line, and nothing replaces it.
TEST_F(LocalServicesTest, ADeviceAccountThatCannotBeReadIsNeverReplaced) {
  std::string file = dir + "/device-account";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a link to nothing", [&] { fs::create_symlink(dir + "/gone", file); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"a folder", [&] { fs::create_directory(file); }},
      {"not a secret", [&] { std::ofstream(file) << "hello"; }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    // remove_all clears whatever the last case left, a folder included, and removes a link itself
    // rather than its target.
    fs::remove_all(file);
    make();
    struct stat before {};
    // lstat looks at the entry itself. stat would follow the link to nothing and fail in the first
    // case.
    ASSERT_EQ(lstat(file.c_str(), &before), 0);
    DeviceSignIn games(world, dir);
    games.Initialize({true});
    games.Activate();
    // `ok` starts as true, so the check below passes only if the callback really delivered false.
    bool answered = false, ok = true;
    games.Authenticate([&](bool success) { answered = true, ok = success; });
    // A good sign-in has its token after four frames, so five would also show one that came late.
    Frames(5);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    EXPECT_EQ(games.IdToken(), "");
    struct stat after {};
    ASSERT_EQ(lstat(file.c_str(), &after), 0);
    // The same mode and inode mean that the entry was neither given new permissions nor swapped
    // for another file.
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    auto lines = TakeLog();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 matches only at the start of the line. The text stops at the open
    // bracket because the reason after it differs by case.
    EXPECT_EQ(lines[0].rfind("error games sign-in: " + file + " cannot be used (", 0), 0u) << lines[0];
  }
}

// A device account that links elsewhere is read through the link; the file it
// points to keeps its own mode.
TEST_F(LocalServicesTest, ALinkedDeviceAccountIsReadAndItsTargetLeftAlone) {
  std::string token = SignInOnce();
  std::string outside = dir + "-outside";
  fs::rename(dir + "/device-account", outside);
  chmod(outside.c_str(), 0644);
  fs::create_symlink(outside, dir + "/device-account");
  EXPECT_EQ(SignInOnce(), token);
  struct stat st {};
  stat(outside.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  // This file lies beside `dir`, where the fixture's destructor does not reach it.
  fs::remove(outside);
}

// The first call comes before Activate, the second after it but without any Initialize. Both must
// answer false, and neither may leave a device account on disk.
TEST_F(LocalServicesTest, ClientThatAsksForNoTokenOrIsNotActiveFails) {
  DeviceSignIn games(world, dir);
  std::vector<bool> answers;
  games.Authenticate([&](bool ok) { answers.push_back(ok); });
  games.Activate();
  games.Authenticate([&](bool ok) { answers.push_back(ok); });
  Frames(5);
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(games.IdToken(), "");
  EXPECT_FALSE(fs::exists(dir + "/device-account"));
}

TEST_F(LocalServicesTest, AuthMapsATokenToAStableSafeUserId) {
  LocalCloudAuth auth(world, "");
  std::vector<SignInTask> tasks;
  auth.SignInWithCredential({"token-a", ""}, [&](const SignInTask& t) { tasks.push_back(t); });
  auth.SignInWithCredential({"token-a", ""}, [&](const SignInTask& t) { tasks.push_back(t); });
  auth.SignInWithCredential({"token-b", ""}, [&](const SignInTask& t) { tasks.push_back(t); });
  auth.SignInWithCredential({"", ""}, [&](const SignInTask& t) { tasks.push_back(t); });
  EXPECT_TRUE(tasks.empty());
  Frames(1);
  // The indexes below rely on the answers coming in call order: 0 and 1 share a token, 2 has
  // another and 3 has an empty one.
  ASSERT_EQ(tasks.size(), 4u);
  EXPECT_EQ(tasks[0].status, SignInTask::Status::Completed);
  EXPECT_EQ(tasks[0].user.userId, tasks[1].user.userId);
  EXPECT_NE(tasks[0].user.userId, tasks[2].user.userId);
  // RefuseCloudKey returns null for a key it accepts, so the id can be used as a child name in the
  // store.
  EXPECT_EQ(RefuseCloudKey(tasks[0].user.userId), nullptr);
  EXPECT_EQ(tasks[0].user.userId.find("token"), std::string::npos);
  EXPECT_FALSE(tasks[0].user.displayName.empty());
  EXPECT_EQ(tasks[3].status, SignInTask::Status::Faulted);
}

// Stored records are keyed by these ids: the digest and the derivation must never drift.
TEST(Sha256Test, KnownVectorsAndTheIdsDerivedFromThem) {
  struct Case {
    std::string input, hex;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",  // 56 bytes: the padding spills into a second block
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      // A zero byte is data, not the end.
      {std::string("a\0b", 3), "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
  };
  // A failure prints the input's size, as one of the inputs is a million characters long.
  for (const Case& c : cases) EXPECT_EQ(Sha256Hex(c.input), c.hex) << c.input.size() << " bytes";
  EXPECT_EQ(LocalCloudAuth::UserIdFor("token-a"), "dev-73e3353b91227ecac6cc479f");
  EXPECT_EQ(LocalCloudAuth::UserIdFor("토큰"), "dev-c300cc696fc029e317e6ecd3");
}

TEST_F(LocalServicesTest, StoreWritesOneFileReadsItBackAndAnswersLater) {
  {
    // The inner block ends this store before the file is checked and `again` opens, so the second
    // store can know the record only from disk.
    LocalCloudStore store(world, dir);
    bool written = false;
    store.SetRawJsonValue(store.RootReference().Child("users").Child("u1"), R"({"userId":"u1","hint":2})",
                          [&](const CloudWriteResult& r) { written = r.ok; });
    EXPECT_FALSE(written);
    Frames(1);
    EXPECT_TRUE(written);
  }
  // The comparison is exact to the byte: userId stays before hint as it was written, where sorted
  // keys would put hint first.
  EXPECT_EQ(*ReadFile(dir + "/cloud-store.json"), R"({"users":{"u1":{"userId":"u1","hint":2}}})");
  LocalCloudStore again(world, dir);
  std::vector<CloudReadTask> reads;
  again.GetOrderByKeyEqualTo(again.RootReference().Child("users"), "u1", [&](const CloudReadTask& t) { reads.push_back(t); });
  again.GetOrderByKeyEqualTo(again.RootReference().Child("users"), "u2", [&](const CloudReadTask& t) { reads.push_back(t); });
  EXPECT_TRUE(reads.empty());
  Frames(1);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].status, CloudReadTask::Status::Completed);
  EXPECT_EQ(reads[0].value.dump(), R"({"u1":{"userId":"u1","hint":2}})");
  // A user who is not there is a completed read with an empty value, not a fault. Callers can so
  // tell a new user from a failed read.
  EXPECT_EQ(reads[1].status, CloudReadTask::Status::Completed);
  EXPECT_TRUE(reads[1].value.empty());
}

// Saved behind by a writer thread: a read right after a write sees it, the file
// holds every write in order, and each completion comes once the file holds it.
TEST_F(LocalServicesTest, StoreSavedBehindAnswersOnceTheFileHoldsTheWrite) {
  // The writer hands completions to world.Post, so they run with the world's frames and `seen`
  // needs no lock. It is declared before the store, which holds a pointer to it, and so outlives
  // it.
  SaveWriter writer([this](std::function<void()> done) { world.Post(std::move(done)); });
  LocalCloudStore store(world, dir);
  store.WriteBehind(&writer);
  std::vector<std::string> seen;  // the file as each completion found it
  for (int hint = 1; hint <= 20; ++hint)
    store.SetRawJsonValue(store.RootReference().Child("users").Child("u1"),
                          R"({"userId":"u1","hint":)" + std::to_string(hint) + "}",
                          [&, hint](const CloudWriteResult& r) {
                            EXPECT_TRUE(r.ok) << r.error;
                            seen.push_back(std::to_string(hint) + " " + ReadFile(dir + "/cloud-store.json").value_or(""));
                          });
  std::vector<CloudReadTask> reads;
  store.GetOrderByKeyEqualTo(store.RootReference().Child("users"), "u1", [&](const CloudReadTask& t) { reads.push_back(t); });
  EXPECT_TRUE(seen.empty()) << "never inside the call";
  // After the flush a single frame must deliver all twenty completions and the read.
  writer.Flush();
  Frames(1);
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].value.dump(), R"({"u1":{"userId":"u1","hint":20}})") << "a read sees the writes before it";
  ASSERT_EQ(seen.size(), 20u);
  for (int hint = 1; hint <= 20; ++hint) {
    const std::string& s = seen[size_t(hint - 1)];
    SCOPED_TRACE(s);
    // The space after the number matters: without it, "1" would also match the entry of write 10.
    EXPECT_EQ(s.rfind(std::to_string(hint) + " ", 0), 0u) << "in call order";
    // The 7 skips the characters of "hint": with its quotes and colon; stoi then stops at the
    // closing brace.
    int held = std::stoi(s.substr(s.find("\"hint\":") + 7));
    // Later writes may already be in the file when an earlier one is answered, so completion 1 may
    // find hint 20. Finding less than its own number would mean it was answered too early.
    EXPECT_GE(held, hint) << "the file holds the write when it is answered";
  }
  EXPECT_EQ(*ReadFile(dir + "/cloud-store.json"), R"({"users":{"u1":{"userId":"u1","hint":20}}})");
}

TEST_F(LocalServicesTest, StoreRefusesUnsafeKeysAndBadJsonAndWritesNothing) {
  LocalCloudStore store(world, dir);
  std::vector<std::string> errors;
  auto note = [&](const CloudWriteResult& r) { errors.push_back(r.ok ? "ok" : r.error); };
  for (const char* id : {"../x", "a/b", "a b", "", "x\"y", "ü"})
    store.SetRawJsonValue(store.RootReference().Child("users").Child(id), "{}", note);
  // The key is a good one here, so only the broken JSON can cause the refusal. With the six keys
  // above, that makes seven errors.
  store.SetRawJsonValue(store.RootReference().Child("users").Child("ok-id_1"), "{not json", note);
  bool readFailed = false;
  store.GetOrderByKeyEqualTo(store.RootReference().Child("users"), "a&b",
                             [&](const CloudReadTask& t) { readFailed = t.status == CloudReadTask::Status::Faulted; });
  Frames(1);
  ASSERT_EQ(errors.size(), 7u);
  for (const auto& e : errors) EXPECT_NE(e, "ok");
  EXPECT_TRUE(readFailed);
  EXPECT_FALSE(fs::exists(dir + "/cloud-store.json"));
}

// A damaged store file is moved aside whole, with one line; the records that were
// whole in it are kept: cut short, garbled, or with bytes after a NUL.
TEST_F(LocalServicesTest, AStoreFileThatDoesNotParseIsMovedAsideAndItsWholeRecordsKept) {
  const std::string a = R"("a": {"userId": "a", "currentStage": 4, "clearStage": 9, "hint": 2})";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> kept;  // the users left
  };
  // A record counts as whole only when its closing brace is there: "u1" has no value yet and "b"
  // stops inside a name, so neither is kept, while `a` survives in the other three.
  const Case cases[] = {
      {"cut short", R"({"users": {"u1": )", {}},
      {"cut inside the second record", "{\"users\": {" + a + R"(, "b": {"userId": "b", "curr)", {"a"}},
      {"garbled after the first record", "{\"users\": {" + a + ", ]]]", {"a"}},
      {"bytes after a NUL", "{\"users\": {" + a + "}}" + std::string(1, '\0') + "{\"more\": 1}", {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Files set aside by the case before would otherwise be counted again below.
    for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the store opens it.
    std::ofstream(dir + "/cloud-store.json", std::ios::binary) << c.text;
    // The repair happens in the constructor; no frame runs before the checks.
    LocalCloudStore store(world, dir);
    std::vector<std::string> users;
    if (store.tree().contains("users"))
      for (const auto& [k, v] : store.tree()["users"].items()) users.push_back(k);
    EXPECT_EQ(users, c.kept);
    std::vector<std::string> aside;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("cloud-store.json.corrupt-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    // The file set aside must equal the damaged text in full, including what follows the NUL.
    EXPECT_EQ(ReadFile(aside[0]).value_or(""), c.text);
    EXPECT_EQ(TakeLog().size(), 1u);
  }
}

}  // namespace
