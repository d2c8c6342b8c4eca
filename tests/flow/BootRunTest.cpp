// The whole game from its boot scene with the default local services, twice on one
// data folder: the second run reads the progress the first one saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "account/Database.h"
#include "account/Login.h"
#include "app/lib/Runner.h"
#include "core/Reach.h"
#include "core/MainSystem.h"
#include "core/GameDataManager.h"

namespace {
using namespace Tarvessa_Mirelow;
namespace fs = std::filesystem;

class BootRunTest : public ::testing::Test {
 protected:
  BootRunTest() {
    std::string pattern = (fs::path(testing::TempDir()) / "boot-run-XXXXXX").string();
    dir = mkdtemp(pattern.data()) ? pattern : "";
    engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
  }
  ~BootRunTest() override {
    engine::Log::SetSink({});
    Login::user.reset();
    MainSystem::ResetForNewRun();
    fs::remove_all(dir);
  }
  // One start of the game: boot, sign in, the lobby; `inLobby` runs there.
  void Run(const std::function<void()>& inLobby) {
    Login::user.reset();  // a new process knows nobody yet
    app::RunOptions o;
    o.boot = true;
    o.assets = TM_SOURCE_DIR "/assets";
    o.data = dir;
    app::Session session(o);
    ASSERT_EQ(session.exitCode(), 0);
    ASSERT_TRUE(session.Frames(30));
    ASSERT_NE(session.world().FindScene("Lobby"), nullptr);
    inLobby();
    session.Frames(2);
    EXPECT_EQ(session.Finish(), 0);
  }
  std::string dir;
  std::vector<std::string> log;
};

TEST_F(BootRunTest, TheSecondRunSeesTheFirstRunsProgress) {
  std::string firstUser;
  Run([&] {
    ASSERT_TRUE(Login::user.has_value());
    firstUser = Login::user->userId;
    GameDataManager* data = ReachGameData(nullptr, nullptr);
    EXPECT_EQ(data->userId, "");  // a new player: the starting record was written
    data->currentStage = 6;
    data->clearStage = 6;
    data->hint = 1;
    ReachDatabase(nullptr, nullptr)->DataSave();
  });
  int signedIn = 0;
  for (const auto& l : log)
    signedIn += l.rfind("log User signed in successfully: ", 0) == 0 && l.find("(" + firstUser + ")") != std::string::npos;
  EXPECT_EQ(signedIn, 1);
  Run([&] {
    ASSERT_TRUE(Login::user.has_value());
    EXPECT_EQ(Login::user->userId, firstUser);
    GameDataManager* data = ReachGameData(nullptr, nullptr);
    EXPECT_EQ(data->userId, firstUser);
    EXPECT_EQ(data->currentStage, 6);
    EXPECT_EQ(data->clearStage, 6);
    EXPECT_EQ(data->hint, 1);
  });
}

}  // namespace
