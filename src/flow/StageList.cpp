/*
 * Turns a folder's stages.json into a checked list and keeps one list per folder. Parse reads the
 * document, passes each entry to ReadEntry and hands the result over only if no step reported a
 * problem. Of caches by folder, and Current picks the folder: the running world's, or the one set
 * through UseFolder.
 */
#include "flow/StageList.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/World.h"
#include "platform/services/Services.h"
#include "platform/store/JsonCheck.h"
#include "platform/store/ReadOnce.h"
#include "platform/store/Resources.h"

namespace Tarvessa_Mirelow {
namespace {
using nlohmann::json;

// The static is built on the first call and returned by reference, so UseFolder can assign to it.
std::string& FolderWithoutWorld() {
  static std::string root = "assets";
  return root;
}

// Carries on after a bad key, so one pass reports as many problems of the entry as it can. Success
// means the problem count did not grow, since the shared list may already hold problems of earlier
// entries.
bool ReadEntry(const json& e, size_t position, StageEntry* out, engine::JsonProblems& check) {
  if (!e.is_object()) return check.Problem("expected a stage {stage, title, source}"), false;
  size_t before = check.problems.size();
  engine::UnknownKeys(e, {"stage", "title", "source"}, "a stage has stage, title, source", check);
  auto stage = e.find("stage");
  if (stage == e.end()) {
    check.Problem("missing \"stage\"");
  } else {
    engine::JsonProblems::Sub at(check, "stage");
    // Compared as text, so a huge or negative number cannot wrap into a position.
    if (!stage->is_number_integer() || stage->dump() != std::to_string(position + 1))
      check.Problem("expected " + std::to_string(position + 1) + " (the stages are 1..N in order), not " +
                    stage->dump());
    else
      out->stage = int32_t(position + 1);
  }
  for (const char* key : {"title", "source"}) {
    auto v = e.find(key);
    if (v == e.end()) {
      check.Problem(std::string("missing \"") + key + "\"");
      continue;
    }
    engine::JsonProblems::Sub at(check, key);
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
      check.Problem("expected a text that is not empty");
      continue;
    }
    const std::string& s = v->get_ref<const std::string&>();
    if (std::string_view(key) == "source") {
      // A refused path is still stored below, but the problem noted here makes Parse drop the
      // whole list.
      if (const char* why = engine::RefuseRelativePath(s)) check.Problem(std::string("refused: ") + why);
      out->source = s;
    } else {
      out->title = s;
    }
  }
  return check.problems.size() == before;
}
}  // namespace

bool StageList::Parse(std::string_view label, std::string_view text, StageList* out,
                      std::vector<std::string>* problems) {
  json doc;
  if (!engine::ParseJsonFile(label, text, &doc, problems)) return false;
  engine::JsonProblems check{std::string(label), *problems, {}};
  if (!doc.is_object() || !doc.contains("stages") || !doc["stages"].is_array())
    return check.Problem("expected an object with a \"stages\" list"), false;
  size_t before = problems->size();
  engine::UnknownKeys(doc, {"stages", "generated"}, "a stage list has generated, stages", check);
  StageList list;
  const json& stages = doc["stages"];
  engine::JsonProblems::Sub at(check, "stages");
  if (stages.empty()) check.Problem("no stages");
  list.stages.resize(stages.size());
  for (size_t i = 0; i < stages.size(); ++i) {
    engine::JsonProblems::Sub entry(check, i);
    ReadEntry(stages[i], i, &list.stages[i], check);
  }
  // Compared with the count taken at the start, because the caller's vector may not have been
  // empty.
  if (problems->size() != before) return false;
  *out = std::move(list);
  return true;
}

const StageList& StageList::Of(const std::string& root) {
  // A map keeps its entries in place as others are added, so a returned reference outlives the
  // reading of another folder.
  static std::map<std::string, StageList, std::less<>> lists;
  return engine::ReadOnce(lists, root, root + "/stages.json", &StageList::Parse);
}

// Asked anew on each call, so a folder set by UseFolder counts only while no world is current.
const StageList& StageList::Current() {
  engine::World* world = engine::World::Current();
  return Of(world ? world->services().assetsRoot() : FolderWithoutWorld());
}

void StageList::UseFolder(std::string root) { FolderWithoutWorld() = std::move(root); }

}  // namespace Tarvessa_Mirelow
