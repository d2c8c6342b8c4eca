#pragma once
// Sign-in, from the component's creation: the games service signs the player in,
// the routine waits frame by frame for its ID token, the cloud authentication turns
// the token into a user, and then `user` is set and successEvent fires.
// A failure shows its error line in statusText and fires failEvent, which scene data
// binds to a retry control calling GoogleLoginBtnOnClick.
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/services/CloudAuth.h"
#include "platform/view/Text.h"

namespace Tarvessa_Mirelow {

class Login : public engine::Component {
 public:
  // The signed-in user of the run; none until a sign-in succeeds, never cleared.
  static inline std::optional<engine::CloudUser> user;
  // The status line's texts (strings files): while signing in, and before the name.
  static constexpr const char* kSigningIn = "login.SigningIn";
  static constexpr const char* kSignedIn = "login.SignedIn";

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

  // The world's service, which outlives every component of the world.
  engine::CloudAuth* auth = nullptr;
  engine::SceneEvent successEvent;
  engine::SceneEvent failEvent;
  engine::Ref<engine::Text> statusText;
};

}  // namespace Tarvessa_Mirelow
