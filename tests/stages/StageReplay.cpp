#include "stages/StageReplay.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "app/lib/Runner.h"
#include "platform/engine/Object.h"
#include "platform/store/Log.h"

namespace stagereplay {
namespace fs = std::filesystem;

namespace {

// What a replay's name and lines ask for.
struct Plan {
  std::string stage;   // the N of StageN
  int clears = 0;      // 1 for a solve, 0 for a wrong attempt
  int unlocked = 0;    // clearStage expected at the end
  std::string frames;  // as the command line gets it
};

bool Starts(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The stage of a replay path: the leading number of its folder's name for
// stages/NNN-title/solve or wrong, else the N of a file named StageN.solve or
// StageN.wrong; "" (and the kind "") when the path is neither.
void StageOf(const std::string& replay, std::string* stage, std::string* kind) {
  fs::path path(replay);
  std::string file = path.filename().string();
  if (file == "solve" || file == "wrong") {
    std::string folder = path.parent_path().filename().string();
    size_t digits = folder.find_first_not_of("0123456789");
    if (digits != 0 && digits != std::string::npos && folder[digits] == '-') {
      *stage = std::to_string(std::atoi(folder.c_str()));
      *kind = file;
    }
    return;
  }
  size_t dot = file.rfind('.');
  if (dot == std::string::npos || !Starts(file, "Stage") || dot == 5) return;
  std::string n = file.substr(5, dot - 5);
  if (n.find_first_not_of("0123456789") != std::string::npos) return;
  *stage = n;
  *kind = file.substr(dot + 1);
}

// False with the failure line for a path that is not a stage's solve or wrong replay.
bool MakePlan(const std::string& replay, Plan* plan, std::string* failure) {
  std::string kind;
  StageOf(replay, &plan->stage, &kind);
  int n = std::atoi(plan->stage.c_str());
  if (kind == "solve") {
    plan->clears = 1;
    plan->unlocked = n + 1;
  } else if (kind == "wrong") {
    plan->clears = 0;
    plan->unlocked = n;
  } else {
    *failure = replay + ": a replay is stages/NNN-title/solve or wrong (or StageN.solve or StageN.wrong)";
    return false;
  }
  plan->frames = Frames(replay);
  return true;
}

// tarvessa-play's main on these arguments, its lines caught in `trace`.
int RunTool(const std::vector<std::string>& args, std::vector<std::string>& trace) {
  bool muted = engine::Log::InfoMuted();
  engine::Log::SetInfoMuted(false);
  engine::Log::SetSink([&trace](std::string_view line) { trace.emplace_back(line); });
  app::RunOptions options;
  std::string error;
  int code;
  if (!app::ParseRunOptions(args, &options, &error)) {
    trace.push_back("tarvessa-play: " + error);
    trace.push_back(app::kPlayUsage);
    code = 2;
  } else {
    code = app::Run(options);
  }
  engine::Log::SetSink({});
  engine::Log::SetInfoMuted(muted);
  return code;
}

void Check(const Plan& plan, Outcome& o) {
  auto fail = [&o](const std::string& what) { o.failures.push_back(o.replay + ": " + what); };
  if (o.exitCode != 0) fail("tarvessa-play exited " + std::to_string(o.exitCode));
  std::string errors;
  for (const auto& l : o.trace)
    if (Starts(l, "error ")) errors += "\n" + l;
  if (!errors.empty()) fail("errors in the run:" + errors);
  std::regex clear("frame [0-9]* clear Stage" + plan.stage);
  int named = 0;
  for (const auto& l : o.trace) named += std::regex_match(l, clear);
  if (named != plan.clears)
    fail(std::to_string(named) + " clears of Stage" + plan.stage + " named in the trace, " +
         std::to_string(plan.clears) + " expected");
  std::regex end("end record .*clearStage ([0-9]*).*");
  std::string record;
  std::smatch m;
  for (const auto& l : o.trace)
    if (std::regex_match(l, m, end)) record += (record.empty() ? "" : "\n") + m[1].str();
  if (record != std::to_string(plan.unlocked))
    fail("clearStage " + record + " at the end, " + std::to_string(plan.unlocked) + " expected");
}

}  // namespace

std::string Frames(const std::string& replay) {
  std::ifstream in(replay);
  std::string line, frames;
  bool counted = false;
  double last = 0;
  while (std::getline(in, line)) {
    if (!counted && Starts(line, "# frames:")) {
      size_t i = line.find_first_not_of(' ', 9);
      if (i == std::string::npos) i = line.size();
      size_t end = line.find_first_not_of("0123456789", i);
      frames = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
      counted = true;
    }
    if (Starts(line, "at ")) {
      size_t end = line.find_first_not_of("0123456789.", 3);
      if (end != std::string::npos && line[end] == ' ') last = std::max(last, std::strtod(line.c_str() + 3, nullptr));
    }
  }
  if (!frames.empty()) return frames;
  return std::to_string(int((last + 3) * 60));
}

Outcome Play(const std::string& replay, const std::string& dataRoot) {
  Outcome o;
  o.replay = replay;
  Plan plan;
  std::string failure;
  if (!MakePlan(replay, &plan, &failure)) {
    o.exitCode = 2;
    o.failures.push_back(failure);
    return o;
  }
  // A new process has no objects; one left by an earlier run would shift every handle.
  if (size_t live = engine::ObjectTable::Get().LiveCount(); live != 0) {
    o.exitCode = 1;
    o.failures.push_back(replay + ": " + std::to_string(live) + " objects of an earlier run still live");
    return o;
  }
  std::string data = (fs::path(dataRoot) / ("Stage" + plan.stage + "." + (plan.clears ? "solve" : "wrong"))).string();
  std::error_code ec;
  fs::remove_all(data, ec);
  fs::create_directories(data, ec);
  o.exitCode = RunTool({"--scene", "MainScene", "--stage", plan.stage, "--data", data, "--script", replay,
                        "--frames", plan.frames, "--trace", "--expect-clear", std::to_string(plan.clears)},
                       o.trace);
  Check(plan, o);
  return o;
}

std::string ReplayOf(int stage, const std::string& kind, const std::string& stages) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%03d-", stage);
  std::error_code ec;
  for (fs::directory_iterator it(stages, ec), end; !ec && it != end; it.increment(ec))
    if (Starts(it->path().filename().string(), prefix)) return (it->path() / kind).string();
  return "";
}

std::string Report(const Outcome& o) {
  if (o.failures.empty()) return "";
  std::string out;
  for (const auto& f : o.failures) out += f + "\n";
  if (o.trace.empty()) return out;
  out += "--- clears, fails and stage loads in the trace:\n";
  // The tool's own lines too: a command line it refuses says why there alone.
  std::regex shown(" clear |clearEvent|failEvent|NextStageLoad|^end |^error|^log|^tarvessa-play: ", std::regex::extended);
  int lines = 0;
  for (const auto& l : o.trace)
    if (lines < 40 && std::regex_search(l, shown)) out += l + "\n", ++lines;
  return out;
}

}  // namespace stagereplay
