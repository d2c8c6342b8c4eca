#pragma once
// The texts the game's code shows by key, beside the keys its scenes name (and those
// a host shows, host::texts): each is in every language's strings file, as the lint
// checks.
#include <string_view>

namespace Tarvessa_Mirelow::texts {

inline constexpr std::string_view kSigningIn = "login.Signing";   // while the sign-in runs
inline constexpr std::string_view kSignedIn = "login.SignedIn";   // above the player's name
inline constexpr std::string_view kSignInFailed = "login.Failed"; // beside the retry button
inline constexpr std::string_view kAdClose = "ads.Close";         // a full-screen house ad's button
inline constexpr std::string_view kAdThanks = "ads.Thanks";       // a house video watched to its end
inline constexpr std::string_view kAll[] = {kSigningIn, kSignedIn, kSignInFailed, kAdClose, kAdThanks};

}  // namespace Tarvessa_Mirelow::texts
