#pragma once
// The stages of the game: ASSETS/stages.json, written by scripts/make_stages.py from
// the stage folders (stages/NNN-title/):
//   {"generated": "...",
//    "stages": [{"stage": 1, "title": "Knock Three Times", "source": "stages/001-knock-three-times"}, ...]}
// The entry at position i is stage i + 1, so the stages are 1..N with no gaps, N being
// the list's length. It is the one place the game learns how many stages there are.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvessa_Mirelow {

struct StageEntry {
  int32_t stage = 0;
  std::string title;
  std::string source;  // the stage's folder, from the project's root
};

class StageList {
 public:
  // Parses a list's text; false, with one line per problem ("LABEL: /pointer: message"),
  // when it is not a list of stages 1..N in order (`out` is then unchanged).
  static bool Parse(std::string_view label, std::string_view text, StageList* out, std::vector<std::string>* problems);

  // The list of the assets folder `root`, read on first use. A folder without one
  // (test fixtures) has an empty list; a list that cannot be read or parsed logs its
  // problems once and is empty.
  static const StageList& Of(const std::string& root);
  // The list of the running world's assets folder; with no world (the lint), of the
  // folder given to UseFolder ("assets" unless set).
  static const StageList& Current();
  static void UseFolder(std::string root);

  // N, the last stage; 0 for an empty list.
  int32_t last() const { return int32_t(stages.size()); }

  std::vector<StageEntry> stages;
};

}  // namespace Tarvessa_Mirelow
