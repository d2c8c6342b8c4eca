// Reading a stage file: parse + checks of the switch stage (500 objects, a rect
// sprite and a trigger BoxCollider2D each, 50 per row, no overlaps, about 100 KB
// of JSON, written here as scripts/make_switch.py writes it), the JSON parse
// alone, the file read through SceneFiles, and reading it again unchanged.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/lib/RegisterAll.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFiles.h"

namespace {

// The scene scripts/make_switch.py writes (`count` objects): one object per line.
std::string SwitchScene(int count = 500) {
  std::string out = "{\"objects\": [\n";
  // A line comes to some 220 characters. snprintf would cut one longer than 399 short and so break
  // the JSON; a larger object needs a larger buffer.
  char line[400];
  for (int i = 0; i < count; ++i) {
    // i % 50 is the column and i / 50, an integer division, the row: object 499 is in column 49 of
    // row 9, at (24.5, 4.5). Cells are 1 apart and sizes 0.8, which leaves a gap of 0.2. The last
    // object gets no comma, since JSON allows none before the closing bracket.
    std::snprintf(line, sizeof line,
                  "{\"name\": \"Tile%d\", \"position\": [%g, %g, 0], \"components\": [{\"type\": \"SpriteRenderer\", "
                  "\"shape\": \"rect\", \"size\": [0.8, 0.8], \"color\": [0.9, 0.6, 0.2, 1]}, {\"type\": "
                  "\"BoxCollider2D\", \"size\": [0.8, 0.8], \"isTrigger\": true}]}%s\n",
                  i, -24.5 + i % 50, -4.5 + i / 50, i + 1 < count ? "," : "");
    out += line;
  }
  return out + "]}\n";
}

// Registers the types and keeps the same scene both as text in memory and as a file under a
// temporary folder, which goes when the Stage does.
struct Stage {
  Stage() {
    app::RegisterAll(engine::TypeRegistry::Get());
    folder = std::filesystem::temp_directory_path() / "tarvessa-scene-read-bench";
    std::filesystem::create_directories(folder / "scenes");
    text = SwitchScene();
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // benchmark reads it. Binary mode keeps the line ends, and so the bytes, equal to `text`.
    std::ofstream(folder / "scenes" / "Switch.json", std::ios::binary) << text;
  }
  ~Stage() {
    std::error_code ec;
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor, which would end the program.
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
  std::string text;
};

// Built on the first call, shared by the benchmarks that call it and destroyed at program exit.
Stage& TheStage() {
  static Stage stage;
  return stage;
}

void ParseAndCheck(benchmark::State& state) {
  const std::string& text = TheStage().text;
  std::vector<std::string> problems;
  for (auto _ : state) {
    // `data` lives for one iteration, so freeing the parsed scene is part of the time. `problems`
    // outlives the loop: a problem in any iteration marks the run as an error below.
    auto data = engine::ParseScene(text, "Switch", "Switch.json", false, {}, &problems);
    benchmark::DoNotOptimize(data);
  }
  if (!problems.empty()) state.SkipWithError(problems.front().c_str());
  state.counters["bytes"] = double(text.size());
}

void JsonOnly(benchmark::State& state) {
  const std::string& text = TheStage().text;
  for (auto _ : state) {
    // A fresh document each time, so no parse finds values left by the one before; its destruction
    // is timed too.
    nlohmann::json doc;
    std::string why;
    benchmark::DoNotOptimize(engine::ParseJson(text, &doc, &why));
  }
}

void ReadFile(benchmark::State& state) {
  engine::World world;
  world.services().SetAssetsRoot(TheStage().folder.string());
  std::vector<std::string> problems;
  for (auto _ : state) {
    // Drops what the read before left, or all iterations but the first would measure what
    // ReadUnchanged does.
    world.files().Clear();
    benchmark::DoNotOptimize(world.files().ReadScene("Switch", &problems));
  }
  if (!problems.empty()) state.SkipWithError(problems.front().c_str());
}

void ReadUnchanged(benchmark::State& state) {
  engine::World world;
  world.services().SetAssetsRoot(TheStage().folder.string());
  std::vector<std::string> problems;
  // The first read, outside the timed loop, is the one that has to parse the file.
  world.files().ReadScene("Switch", &problems);
  for (auto _ : state) benchmark::DoNotOptimize(world.files().ReadScene("Switch", &problems));
  if (!problems.empty()) state.SkipWithError(problems.front().c_str());
}

// The W2 read at 500, 4,000 and 16,000 objects: parse and checks, and the JSON
// parse alone. Linear reads take 32 times the 500-object time at 16,000.
void W2Read(benchmark::State& state) {
  // This benchmark makes its own text and never calls TheStage, so it registers the types itself.
  app::RegisterAll(engine::TypeRegistry::Get());
  std::string text = SwitchScene(int(state.range(0)));
  std::vector<std::string> problems;
  for (auto _ : state) {
    auto data = engine::ParseScene(text, "Switch", "Switch.json", false, {}, &problems);
    benchmark::DoNotOptimize(data);
  }
  if (!problems.empty()) state.SkipWithError(problems.front().c_str());
  state.counters["bytes"] = double(text.size());
  // The object count is the N that the linear fit asked for at registration is made against.
  state.SetComplexityN(state.range(0));
}

void W2Json(benchmark::State& state) {
  std::string text = SwitchScene(int(state.range(0)));
  for (auto _ : state) {
    nlohmann::json doc;
    std::string why;
    benchmark::DoNotOptimize(engine::ParseJson(text, &doc, &why));
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(W2Read)->Arg(500)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(W2Json)->Arg(500)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(ParseAndCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
