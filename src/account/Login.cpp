/*
 * Carries a sign-in through a chain of callbacks, each step started by the answer to the one
 * before, until SignedIn or Failed ends it with a status line and an event. The callbacks hold a
 * Ref to the component instead of `this`, so an answer that comes after the component has gone is
 * dropped. The resulting `user` is static, so code such as Database reads it without reaching a
 * Login.
 */
#include "account/Login.h"

#include "core/GameDataManager.h"
#include "core/Reach.h"
#include "platform/services/GamesSignIn.h"
#include "platform/services/Services.h"
#include "text/Languages.h"
#include "text/SystemLanguage.h"

namespace Tarvessa_Mirelow {
namespace {
// A status line in the language shown and its font; `english` where there are no
// languages (test fixtures).
KeyedWords Words(std::string_view key, std::string english) {
  // Without game data the language falls back to 0, and without an entry for it the font name is
  // empty.
  GameDataManager* data = ReachGameData(nullptr, nullptr);
  int32_t language = data ? int32_t(data->language) : 0;
  const LanguageEntry* entry = Languages::Current().Find(language);
  return {Say(language, key, std::move(english)), entry ? entry->font : ""};
}
}  // namespace

void Login::Awake() {
  auth = engine::Services::Get().cloudAuth.get();
  // The sign-in shows in the language the run will play in, before the lobby reads the settings.
  if (GameDataManager* data = ReachGameData(this, nullptr)) data->language = GameDataManager::Language(StartLanguage());
  // Last, because it checks `auth` and its status line is worded in the language set just above.
  GoogleLoginBtnOnClick();
}

void Login::GoogleLoginBtnOnClick() {
  engine::GamesSignIn* games = engine::Services::Get().signIn.get();
  if (!games || !auth) {
    Failed("Sign-in is not available: no games service or cloud authentication is installed.");
    return;
  }
  Show(Words(kSigningIn, "Signing in..."));
  GooglePlayServiceInitialize();
  games->Authenticate([self = engine::Ref<Login>(this)](bool success) {
    Login* login = self.Get();
    if (!login) return;
    if (success) login->StartRoutine(login->coLogin());
    else login->Failed("The games service did not sign you in.");
  });
}

void Login::GooglePlayServiceInitialize() {
  engine::GamesSignIn& games = *engine::Services::Get().signIn;
  engine::GamesSignIn::Config config;
  config.requestIdToken = true;
  games.Initialize(config);
  games.SetDebugLog(true);
  games.Activate();
}

engine::Routine Login::coLogin() {
  engine::GamesSignIn& games = *engine::Services::Get().signIn;
  std::string token = games.IdToken();
  // The token can still be empty when the routine starts, so it is asked for again once per frame;
  // one that is already there goes on without waiting.
  while (token.empty()) {
    co_await engine::NextFrame();
    token = games.IdToken();
  }
  engine::Credential credential{std::move(token), ""};
  auth->SignInWithCredential(std::move(credential), [self = engine::Ref<Login>(this)](const engine::SignInTask& task) {
    if (Login* login = self.Get()) login->SignedIn(task);
  });
}

void Login::SignedIn(const engine::SignInTask& task) {
  using Status = engine::SignInTask::Status;
  // Both failures return before `user` is assigned, so a retry that fails leaves an earlier
  // signed-in user in place.
  if (task.status == Status::Canceled) return Failed("Sign-in with the credential was canceled.");
  if (task.status == Status::Faulted) return Failed("Sign-in with the credential met an error: " + task.error);
  engine::Log::Info("User signed in successfully: " + engine::Printable(task.user.displayName) + " (" +
                    engine::Printable(task.user.userId) + ")");
  // Set before successEvent fires: a listener that loads or saves the record, as Database does,
  // returns at once while there is no user.
  user = task.user;
  KeyedWords shown = Words(kSignedIn, "Signed in as");
  shown.text += " " + task.user.displayName;
  Show(std::move(shown));
  successEvent.Invoke();
}

void Login::Failed(const std::string& line) {
  // The reason is for the log; the player reads that it failed, in their language.
  engine::Log::Error(line);
  Show(Words(kFailed, "Could not sign in."));
  failEvent.Invoke();
}

void Login::Show(KeyedWords words) {
  // With no status text bound only the display is skipped; the callers still log and fire their
  // events.
  engine::Text* t = statusText.Get();
  if (!t) return;
  t->SetText(std::move(words.text));
  t->font = std::move(words.font);
}

void Login::Reflect(engine::Reflector<Login>& r) {
  r.Field("successEvent", &Login::successEvent);
  r.Field("failEvent", &Login::failEvent);
  r.Field("statusText", &Login::statusText);
  r.Method("GoogleLoginBtnOnClick", &Login::GoogleLoginBtnOnClick);
}

}  // namespace Tarvessa_Mirelow
