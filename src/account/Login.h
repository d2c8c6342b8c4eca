#pragma once
// Sign-in, from the component's creation: the games service signs the player in,
// the routine waits frame by frame for its ID token, the cloud authentication turns
// the token into a user, and then `user` is set and successEvent fires.
// statusText says, in the player's language and its font, that it is signing in, who
// is signed in, or that it failed; a failure logs its reason as an error line and
// fires failEvent, which scene data binds to a retry control calling
// GoogleLoginBtnOnClick.
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/services/CloudAuth.h"
#include "platform/view/Text.h"
#include "text/text.h"

namespace Tarvessa_Mirelow {

class Login : public engine::Component {
 public:
  // The signed-in user of the run; none until a sign-in succeeds, never cleared.
  static inline std::optional<engine::CloudUser> user;
  // The status line's texts (strings files): while signing in, before the name, and
  // after a failure.
  static constexpr const char* kSigningIn = "login.SigningIn";
  static constexpr const char* kSignedIn = "login.SignedIn";
  static constexpr const char* kFailed = "login.Failed";

  // On creation: the game state takes the language the run plays in (StartLanguage),
  // then the cloud authentication, then GoogleLoginBtnOnClick.
  void Awake() override;
  // Starts a sign-in (again after a failure; a second one while one runs is allowed).
  void GoogleLoginBtnOnClick();

  static void Reflect(engine::Reflector<Login>& r);

 private:
  void GooglePlayServiceInitialize();
  engine::Routine coLogin();
  // Completion of the cloud sign-in: log, store `user`, then fire successEvent.
  void SignedIn(const engine::SignInTask& task);
  void Failed(const std::string& line);
  void Show(KeyedWords words);

  // The world's service, which outlives every component of the world.
  engine::CloudAuth* auth = nullptr;
  engine::SceneEvent successEvent;
  engine::SceneEvent failEvent;
  engine::Ref<engine::Text> statusText;
};

}  // namespace Tarvessa_Mirelow
