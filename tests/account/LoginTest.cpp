// Sign-in: the games service, the frame-by-frame wait for its token, the cloud
// exchange, the published user, and a way on after a failure.
#include <gtest/gtest.h>

#include "account/Login.h"
#include "core/GameDataManager.h"
#include "platform/store/PrefsStore.h"
#include "platform/view/Button.h"
#include "text/Languages.h"
#include "support/GameFixture.h"

namespace {
using namespace engine;
using Tarvessa_Mirelow::Login;

// Lobby and Retry both start inactive, so which of them is active later tells which event fired.
// In successEvent the Lobby comes before the probe, and Retry's onClick leads back to the Login
// component, so a failed sign-in can be tried again through scene data alone.
const char* kLoginScene = R"({"objects": [
  {"name": "Login", "components": [{"type": "Login", "statusText": "Canvas/Status",
    "successEvent": [{"target": "Lobby", "component": "GameObject", "method": "SetActive", "arg": true},
                     {"target": "Probe", "component": "UserProbe", "method": "Look"}],
    "failEvent": [{"target": "Canvas/Retry", "component": "GameObject", "method": "SetActive", "arg": true}]}]},
  {"name": "Lobby", "active": false},
  {"name": "Probe", "components": [{"type": "UserProbe"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Status", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Retry", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Login", "component": "Login", "method": "GoogleLoginBtnOnClick"}]}]}]}]})";

// Bound to successEvent: notes who is signed in when it fires.
class UserProbe : public Component {
 public:
  // Static, so a test can read it without finding the component the scene made. It therefore
  // outlives each test, and the fixture clears it.
  static inline std::vector<std::string> seen;
  void Look() { seen.push_back(Login::user ? Login::user->userId : "none"); }
  static void Reflect(Reflector<UserProbe>& r) { r.Method("Look", &UserProbe::Look); }
};

class LoginTest : public testsupport::GameTest {
 protected:
  // The type must be registered before Load, because the scene names UserProbe only by its string.
  LoginTest() {
    TypeRegistry::Get().Register<UserProbe>();
    UserProbe::seen.clear();
  }
  // Works only while a scene is loaded under the name "Login"; the language test uses other names
  // and finds its scenes itself.
  GameObject* Object(const std::string& path) { return world.FindScene("Login")->Find(path); }
  std::string Status() { return Object("Canvas/Status")->GetComponent<Text>()->text; }
  // The shipped Korean words of `key`.
  static std::string Words(const char* key) {
    // A missing key gives "(none)", so the comparison with the shown text fails with something
    // readable instead of following a null pointer.
    const std::string* words = Tarvessa_Mirelow::Languages::Current().Text(0, key);
    return words ? *words : "(none)";
  }
  void ExpectNoTokenLogged() {
    for (const auto& line : log) EXPECT_EQ(line.find(signIn->token), std::string::npos) << line;
  }
};

TEST_F(LoginTest, TokenThreeFramesAfterTheAnswerStartsOneExchangeThatFrame) {
  Load(kLoginScene, "Login");
  EXPECT_EQ(signIn->authenticateCalls, 1);  // on creation
  EXPECT_TRUE(signIn->config.requestIdToken);
  EXPECT_TRUE(signIn->active);
  EXPECT_EQ(Status(), Words("login.SigningIn"));
  Frames(1);  // the answer; the token comes three frames later
  // Read after the frame that brought the answer, so it is the base the token's delay is counted
  // from: an answer on frame 10 means an exchange on frame 13.
  int answered = world.time().frameCount;
  // Two frames more than the token needs, so a second exchange started on a later frame would show
  // in the count below.
  Frames(5);
  ASSERT_EQ(auth->tokens.size(), 1u);
  EXPECT_EQ(auth->tokens[0], signIn->token);
  EXPECT_EQ(auth->frames[0], answered + 3);
}

TEST_F(LoginTest, SuccessLogsTheUserSetsItThenFiresOnce) {
  Load(kLoginScene, "Login");
  // One frame for the answer and three for the token leave four for the exchange to end and the
  // event to fire.
  Frames(8);
  // One check for two rules: "none" here would mean the event fired before the user was set, and a
  // second entry that it fired twice.
  EXPECT_EQ(UserProbe::seen, (std::vector<std::string>{"user-7"}));
  EXPECT_EQ(Status(), Words("login.SignedIn") + " Mira");
  int signedIn = 0;
  for (const auto& l : log) signedIn += l == "log User signed in successfully: Mira (user-7)";
  EXPECT_EQ(signedIn, 1);
  ExpectNoTokenLogged();
}

TEST_F(LoginTest, ASecondTapWhileSigningInStartsASecondSignIn) {
  Load(kLoginScene, "Login");
  // No frame has run since Load, so the sign-in begun on creation is still waiting for its answer.
  // Neither attempt is dropped: both reach the exchange.
  Object("Login")->GetComponent<Login>()->GoogleLoginBtnOnClick();
  Frames(8);
  EXPECT_EQ(signIn->authenticateCalls, 2);
  EXPECT_EQ(auth->tokens.size(), 2u);
}

// One way to fail. With gamesOk false the sign-in ends before the exchange, so status plays no
// part; line is the logged text without its "error " prefix.
struct Failure {
  const char* name;
  bool gamesOk;
  SignInTask::Status status;
  const char* line;
};

TEST_F(LoginTest, AFailureShowsItsLineAndARetryThatWorks) {
  for (const Failure& f : {Failure{"games service", false, SignInTask::Status::Completed,
                                   "The games service did not sign you in."},
                           Failure{"canceled", true, SignInTask::Status::Canceled,
                                   "Sign-in with the credential was canceled."},
                           Failure{"faulted", true, SignInTask::Status::Faulted,
                                   "Sign-in with the credential met an error: the server said no"}}) {
    // The user is static and outlives the scene, so the one signed in by the previous case's retry
    // would still be there.
    Login::user.reset();
    signIn->succeed = f.gamesOk;
    auth->status = f.status;
    Scene* scene = world.FindScene("Login");
    // Login signs in on creation, so each case needs a new scene. The first pass has none to
    // unload; later ones run a frame so the old scene is gone before its name is used again.
    if (scene) world.UnloadSceneAsync("Login"), Frames(1);
    Load(kLoginScene, "Login");
    Frames(8);
    EXPECT_FALSE(Login::user.has_value()) << f.name;
    EXPECT_FALSE(Object("Lobby")->activeSelf()) << f.name;
    EXPECT_TRUE(Object("Canvas/Retry")->activeSelf()) << f.name;
    // The player reads that it failed, in the language shown (Korean); the reason is logged.
    EXPECT_EQ(Status(), Words("login.Failed")) << f.name;
    // The log is not emptied between cases, but each case looks for a different line, and the
    // whole line has to match.
    EXPECT_NE(std::find(log.begin(), log.end(), std::string("error ") + f.line), log.end()) << f.name;
    // The retry button, as scene data binds it, signs in once the service answers.
    signIn->succeed = true;
    auth->status = SignInTask::Status::Completed;
    Object("Canvas/Retry")->GetComponent<Button>()->Click();
    Frames(8);
    EXPECT_TRUE(Login::user.has_value()) << f.name;
    EXPECT_TRUE(Object("Lobby")->activeSelf()) << f.name;
  }
  ExpectNoTokenLogged();
}

}  // namespace

namespace {
// The sign-in comes before the lobby reads the settings; it shows in the language the
// run plays in all the same: the stored choice, or on a first run the system's.
TEST_F(LoginTest, TheSignInShowsInTheLanguageTheRunWillPlayIn) {
  using Language = Tarvessa_Mirelow::GameDataManager::Language;
  // The system list is read in order: "en-GB" before "ko" gives English. A stored choice beats it,
  // and a first run's language number is never written.
  const struct {
    const char* what;
    bool stored;
    int language;
    std::vector<std::string> system;
    Language shown;
    const char* status;
  } cases[] = {
      {"English chosen before", true, 1, {"ko-KR"}, Language::English, "Signing in..."},
      {"Korean chosen before", true, 0, {"en-GB"}, Language::Korean, "로그인하는 중…"},
      {"a first run on an English system", false, 0, {"en-GB", "ko"}, Language::English, "Signing in..."},
      {"a first run on a system the game does not speak", false, 0, {"fr-FR"}, Language::Korean, "로그인하는 중…"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrefsStore& prefs = world.services().prefs();
    // Otherwise the choice stored by the first two cases would turn the later first runs into
    // returning ones.
    prefs.DeleteAll();
    if (c.stored) prefs.SetInt("Start", 1), prefs.SetInt("Language", c.language);
    world.services().systemLanguages = c.system;
    // Puts back Korean, which the English cases must then change; without it the second case would
    // start with the English left by the first.
    state().language = Language::Korean;
    // Scenes of earlier cases stay loaded, so each case needs a name of its own to be found by.
    std::string scene = std::string("Login ") + c.what;
    Load(kLoginScene, scene);
    EXPECT_EQ(state().language, c.shown);
    EXPECT_EQ(world.FindScene(scene)->Find("Canvas/Status")->GetComponent<Text>()->text, c.status);
  }
}
}  // namespace
