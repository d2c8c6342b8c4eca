#pragma once
// "did you mean" for problem lines about unknown names: the known name nearest to
// what was written, when it is near enough to be a slip (a letter missing, extra,
// wrong or two swapped; case ignored).
//
//   NameSuggestion near(written);
//   for (const auto& f : type.fields) near.Consider(f.name);
//   ctx.Problem("no field \"" + written + "\"" + near.Text());  // ...; did you mean "count"?
#include <string>
#include <string_view>

namespace engine {

class NameSuggestion {
 public:
  explicit NameSuggestion(std::string_view written) : written_(written) {}
  // Offers one known name.
  void Consider(std::string_view known);
  // "; did you mean \"NAME\"?" for the nearest name offered, or "" when none is near.
  std::string Text() const;
  const std::string& best() const { return best_; }

 private:
  std::string written_;
  std::string best_;
  size_t distance_ = 0;
};

}  // namespace engine
