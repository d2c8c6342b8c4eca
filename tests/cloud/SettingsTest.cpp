// The operator's settings: command line over file, errors that name the setting and
// the file, and the token key that is made once, kept private, and refused when
// others may read it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "cloud/Auth.h"
#include "cloud/Settings.h"
#include "support/Harness.h"

namespace {
using namespace cloudtest;

TEST(SettingsTest, CommandLineAndFile) {
  TempDir dir;
  std::string file = dir.path + "/cloud.json";
  std::ofstream(file) << R"({"listen": "0.0.0.0:9000", "maxRecordBytes": 4096, "database": "sqlite:/x.db"})";
  // The file names another listen address and --config comes after --listen, so a rule of "last
  // one wins" would fail here. Only the command line gives threads, and only the file gives
  // maxRecordBytes and database, so losing either source breaks an expectation below.
  auto parsed = cloud::ParseCommandLine({"--listen", "127.0.0.1:7000", "--config", file, "--threads", "8"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.settings.host(), "127.0.0.1") << "the command line wins over the file";
  EXPECT_EQ(parsed.settings.port(), 7000);
  EXPECT_EQ(parsed.settings.limits.maxBytes, 4096u);
  EXPECT_EQ(parsed.settings.threads, 8);
  EXPECT_EQ(parsed.settings.DatabaseUrl(), "sqlite:/x.db");
  // With no database setting the URL is built from the state folder: /s gives
  // sqlite:/s/records.db.
  EXPECT_EQ(cloud::ParseCommandLine({"--stateDir", "/s"}).settings.DatabaseUrl(), "sqlite:/s/records.db");
  // An IPv6 address has colons of its own, so the brackets mark where it ends and the port begins;
  // host() gives it back without them.
  auto v6 = cloud::ParseCommandLine({"--listen", "[::1]:8443"});
  EXPECT_EQ(v6.settings.host(), "::1");
  EXPECT_EQ(v6.settings.port(), 8443);

  std::ofstream(dir.path + "/bad.json") << R"({"maxDepth": "deep"})";
  std::ofstream(dir.path + "/unknown.json") << R"({"fsync": false})";
  struct Case {
    std::vector<std::string> args;
    std::string error;  // a part of the message
  };
  const std::vector<Case> cases = {
      {{"--listen", "localhost"}, "--listen \"localhost\" is not HOST:PORT"},
      {{"--listen", "127.0.0.1:99999"}, "is not HOST:PORT"},
      {{"--threads", "0"}, "--threads is outside 1..4096"},
      {{"--maxRecordBytes", "12kb"}, "--maxRecordBytes is not a whole number"},
      {{"--tlsCert", "c.pem"}, "--tlsCert and --tlsKey go together"},
      {{"--basePath", "/a/"}, "--basePath"},
      {{"--basePath", "/a.b"}, "--basePath"},
      {{"--threads"}, "--threads needs a value"},
      {{"--fsync", "off"}, "unknown argument --fsync"},
      {{"--config", dir.path + "/bad.json"}, dir.path + "/bad.json: \"maxDepth\" is not a whole number"},
      {{"--config", dir.path + "/unknown.json"}, "\"fsync\" is not a setting"},
      {{"--config", dir.path + "/none.json"}, "none.json: cannot be read"},
  };
  // Only a fragment of the message has to match. Arguments that parse without an error leave an
  // empty message, in which no fragment is found, so wrongly accepted input fails here too.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.args[0]);
    EXPECT_NE(cloud::ParseCommandLine(k.args).error.find(k.error), std::string::npos)
        << cloud::ParseCommandLine(k.args).error;
  }
  EXPECT_NE(cloud::HelpText().find("--maxRecordBytes"), std::string::npos);
}

TEST(SettingsTest, TheTokenKeyIsMadeOnceAndKeptPrivate) {
  TempDir dir;
  std::string error;
  // A value inherited from the shell would be taken instead of making a key, just as the end of
  // this test shows it being taken over a named file.
  unsetenv("TARVESSA_CLOUD_KEY");
  auto made = cloud::LoadServerKey("", dir.path + "/state", &error);
  ASSERT_TRUE(made) << error;
  EXPECT_EQ(made->size(), 32u);
  struct stat st {};
  ASSERT_EQ(stat((dir.path + "/state/server.key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(cloud::LoadServerKey("", dir.path + "/state", &error), made) << "the next start reads the same key";

  chmod((dir.path + "/state/server.key").c_str(), 0644);
  EXPECT_FALSE(cloud::LoadServerKey("", dir.path + "/state", &error));
  EXPECT_NE(error.find("others may read it"), std::string::npos) << error;

  std::string shortKey = dir.path + "/short.key";
  std::ofstream(shortKey) << "abcd\n";
  // The private mode rules out a refusal over permissions, so what is left to refuse is the
  // content: four hex digits where a key takes 64.
  chmod(shortKey.c_str(), 0600);
  EXPECT_FALSE(cloud::LoadServerKey(shortKey, dir.path, &error));
  EXPECT_NE(error.find("short.key"), std::string::npos) << error;
  EXPECT_FALSE(cloud::LoadServerKey(dir.path + "/absent.key", dir.path, &error)) << "a named key file is never made";

  setenv("TARVESSA_CLOUD_KEY", std::string(64, 'e').c_str(), 1);
  // The 64 digits decode in pairs, ee to the byte 0xee, giving 32 bytes. The same named file was
  // refused above, so success here means the variable wins over it.
  EXPECT_EQ(cloud::LoadServerKey(shortKey, dir.path, &error), std::string(32, '\xee')) << error;
  unsetenv("TARVESSA_CLOUD_KEY");
}

}  // namespace
