#pragma once
// The texts of an assets folder, as the lint checks them. With a languages table
// (text/languages.json): the table, each language's stage table and strings file,
// every key a scene or its components' code, or a host (host::texts) shows
// present in every language (one problem per language and key, at that language's
// strings file), no other file in text/, and warnings for
// TODO placeholders still to write and for strings no scene shows. Without one (a
// folder of fixtures), every text/*.json is checked as a stage table.
#include <string>
#include <vector>

#include "app/lib/Lint.h"
#include "platform/engine/SceneData.h"

namespace app {

// A key a scene shows: a `text` component's "key" (or a text a component of the
// scene shows from code, as the sign-in's status line), and where it is.
struct TextKeyUse {
  std::string key;
  std::string where;  // "assets/scenes/Stage3.json /objects/5/components/2"
  // Written by a component's code, which has words of its own where the assets have
  // no languages table (test fixtures); a `text` component has none.
  bool byCode = false;
};
void CollectTextKeys(const engine::SceneData& data, std::vector<TextKeyUse>& out);

// Checks the texts of `root` for a game of `lastStage` stages (-1: not known);
// adds the files it read to the report's count.
void LintTexts(const std::string& root, int lastStage, const std::vector<TextKeyUse>& keys, LintReport& report);

}  // namespace app
