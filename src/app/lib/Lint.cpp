#include "app/lib/Lint.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "answers/Register.h"
#include "app/lib/HiddenColliders.h"
#include "app/lib/RegisterAll.h"
#include "app/lib/TextLint.h"
#include "flow/StageList.h"
#include "flow/StageSwitch.h"
#include "gadgets/CheckGadgetScene.h"
#include "platform/engine/FieldCheck.h"
#include "platform/engine/SceneFiles.h"
#include "platform/physics/PhysicsCheck.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonCheck.h"
#include "platform/view/AnimationClip.h"
#include "platform/view/ArtFile.h"
#include "text/text.h"
#include "triggers/CheckTriggerScene.h"

namespace app {
namespace fs = std::filesystem;

namespace {
// Turns a check that returns its findings into one that appends them, so what earlier checks put
// in the list stays.
SceneCheck Adapt(std::vector<std::string> (*check)(const engine::SceneData&)) {
  return [check](const engine::SceneData& data, std::vector<std::string>& out) {
    std::vector<std::string> found = check(data);
    out.insert(out.end(), found.begin(), found.end());
  };
}
}  // namespace

LintChecks& DefaultLintChecks() {
  static LintChecks checks = [] {
    LintChecks c;
    c.problems.push_back(engine::CheckFieldNeeds);
    c.problems.push_back(Tarvessa_Mirelow::CheckTriggerScene);
    c.problems.push_back(Tarvessa_Mirelow::CheckGadgetScene);
    c.problems.push_back(Tarvessa_Mirelow::CheckAnswerScene);
    c.problems.push_back(Tarvessa_Mirelow::CheckTextScene);
    c.warnings.push_back(Adapt(engine::CheckTriggerPairs));
    c.warnings.push_back(CheckHiddenColliders);
    c.warnings.push_back(Tarvessa_Mirelow::WarnGadgetScene);
    return c;
  }();
  return checks;
}

// The .json files of a folder, in name order. A .json name that is no regular file
// (a link loop, a dangling link, a FIFO, a folder) is a problem line, never read.
std::vector<fs::path> JsonFiles(const fs::path& dir, std::vector<std::string>& problems) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".json") continue;
    std::error_code kind;
    if (it->is_regular_file(kind)) out.push_back(it->path());
    else problems.push_back(it->path().string() + ": " +
                            (kind ? "cannot be read (" + kind.message() + ")" : "is not a regular file"));
  }
  std::sort(out.begin(), out.end());
  return out;
}

namespace {

std::string Slurp(const fs::path& p) { return engine::ReadFile(p.string()).value_or(""); }

// The stage list of `root`, with its problems; -1 when there is none (a folder of
// fixtures), or when a game's (one with a main scene) is missing or bad.
int CheckStageList(const fs::path& root, const std::string& sources, LintReport& report) {
  using Tarvessa_Mirelow::StageList;
  fs::path path = root / "stages.json";
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (fs::exists(root / "scenes" / "MainScene.json", ec) || !sources.empty())
      report.problems.push_back(path.string() + ": missing: a game's assets list its stages (scripts/make_stages.py)");
    return -1;
  }
  ++report.files;
  StageList list;
  if (!StageList::Parse(path.string(), Slurp(path), &list, &report.problems)) return -1;
  int last = list.last();
  auto scene = [&](int n) { return root / "scenes" / ("Stage" + std::to_string(n) + ".json"); };
  for (int n = 1; n <= last; ++n)
    if (!fs::is_regular_file(scene(n), ec))
      report.problems.push_back(scene(n).string() + ": missing: stage " + std::to_string(n) + " is in " +
                                path.string());
  std::vector<std::string> listed;  // the scene folder's own problems are reported with the scenes
  for (const fs::path& p : JsonFiles(root / "scenes", listed)) {
    std::string name = p.stem().string();
    if (!Tarvessa_Mirelow::StageSwitch::IsStageScene(name)) continue;
    // Compared as text: "Stage0086" or a number past int is not a stage either.
    std::string number = name.substr(5);
    if (number.size() > 9 || number[0] == '0' || std::stoi(number) > last)
      report.problems.push_back(p.string() + ": not a stage of " + path.string() + " (the stages are 1 to " +
                                std::to_string(last) + ")");
  }
  if (sources.empty()) return last;
  for (const auto& stage : list.stages) {
    fs::path folder = fs::path(sources) / stage.source;
    for (const char* file : {"stage.py", "solve", "wrong"})
      if (!fs::is_regular_file(folder / file, ec))
        report.problems.push_back((folder / file).string() + ": missing: stage " + std::to_string(stage.stage) +
                                  "'s source and both replays belong in " + stage.source);
  }
  return last;
}

}  // namespace

LintReport Lint(const std::string& assetsDir, const LintChecks& checks, const std::string& sourcesDir) {
  RegisterAll(engine::TypeRegistry::Get());
  LintReport report;
  std::string root = assetsDir;
  // Facts that follow the stage list (StageSave's range) read this folder's list.
  Tarvessa_Mirelow::StageList::UseFolder(root);
  int lastStage = CheckStageList(root, sourcesDir, report);
  engine::SceneFiles files(&root);
  std::vector<TextKeyUse> keys;
  auto runChecks = [&](const engine::SceneData& data) {
    CollectTextKeys(data, keys);
    engine::CheckArtFiles(data, root, report.problems);
    for (const auto& c : checks.problems) c(data, report.problems);
    for (const auto& c : checks.warnings) c(data, report.warnings);
  };
  // A key written twice parses (the last one counts), so it is a warning, not a problem.
  auto duplicates = [&](const std::string& text, const std::string& label) {
    engine::DuplicateKeys(text, label, report.warnings);
  };
  for (const char* folder : {"templates", "scenes"}) {
    bool isTemplate = folder[0] == 't';
    for (const fs::path& p : JsonFiles(fs::path(root) / folder, report.problems)) {
      ++report.files;
      std::vector<std::string> problems;
      auto data = isTemplate ? files.ReadTemplate(p.stem().string(), &problems)
                             : std::shared_ptr<const engine::SceneData>(files.ReadScene(p.stem().string(), &problems));
      if (data && problems.empty()) {
        runChecks(*data);
        duplicates(Slurp(p), root + "/" + folder + "/" + p.filename().string());
      }
      report.problems.insert(report.problems.end(), problems.begin(), problems.end());
    }
  }
  LintTexts(root, lastStage, keys, report);
  for (const fs::path& p : JsonFiles(fs::path(root) / "animations", report.problems)) {
    ++report.files;
    std::string label = (fs::path(root) / "animations" / p.filename()).string(), text = Slurp(p);
    engine::CheckAnimationClip(label, text, report.problems);
    duplicates(text, label);
  }
  // Every drawing in the art folder, named by a scene or not, must be one the window draws.
  std::error_code ec;
  std::vector<fs::path> art;
  const fs::path artRoot = fs::path(root) / "art";
  fs::recursive_directory_iterator it(artRoot, ec), end;
  for (; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".svg") art.push_back(it->path());
  if (ec && ec != std::errc::no_such_file_or_directory)
    report.problems.push_back(artRoot.string() + ": cannot be read through (" + ec.message() + ")");
  std::sort(art.begin(), art.end());
  for (const fs::path& p : art) {
    ++report.files;
    std::string text, problem = engine::ReadArtFile(p.string(), &text);
    if (!problem.empty()) report.problems.push_back(p.string() + ": " + problem);
  }
  return report;
}

}  // namespace app
