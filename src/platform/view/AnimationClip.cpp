/*
 * Turns clip files into shared, read-only clips. Load maps a name to a file, answers from a cache
 * when it can, and otherwise hands the text to Parse, which lists problems for its caller instead
 * of logging them. CheckAnimationClip and Parse both go through CheckDocument, which inspects the
 * whole document first, so the code that builds the clip can fetch values without testing them
 * again. Anything new that Parse reads therefore needs a matching check there.
 */
#include "platform/view/AnimationClip.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/services/Services.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonCheck.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/Log.h"
#include "platform/store/Resources.h"
#include "platform/store/TimeCurveJson.h"

namespace engine {
namespace {

using nlohmann::json;

// Indexed by AnimProperty: Parse casts the position found here to the enum, so both must keep the
// same order. "color.a" is entry 9, as ColorA is.
constexpr const char* kPropertyNames[] = {
    "localPosition.x",    "localPosition.y",    "localPosition.z",
    "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z",
    "localScale.x",       "localScale.y",       "localScale.z",
    "color.a",            "active",
};
constexpr size_t kPropertyCount = sizeof kPropertyNames / sizeof kPropertyNames[0];

int PropertyIndex(const json& v) {
  if (!v.is_string()) return -1;
  for (size_t i = 0; i < kPropertyCount; ++i)
    if (v.get_ref<const std::string&>() == kPropertyNames[i]) return int(i);
  return -1;
}

bool IsTime(const json& v) { return v.is_number() && v.get<double>() >= 0 && FitsFloat(v.get<double>()); }

void CheckKeys(const json& v, JsonProblems& ctx, std::initializer_list<const char*> allowed, const char* what) {
  // The value must be an object, which the callers test first, since key() throws for an array's
  // iterator. Each unknown key gets a problem of its own.
  for (auto it = v.begin(); it != v.end(); ++it) {
    bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
    if (known) continue;
    JsonProblems::Sub sub(ctx, it.key());
    ctx.Problem(std::string("unknown key (") + what + ")");
  }
}

// The curve check covers the shape; a clip also needs keys, at times of 0 or more.
void CheckCurve(const json& c, JsonProblems& ctx) {
  // The list may already hold problems from other parts of the file, so only growth during
  // CheckTimeCurve counts. If it grew, the keys may not have the expected shape and must not be
  // indexed below.
  size_t before = ctx.problems.size();
  CheckTimeCurve(c, ctx);
  if (ctx.problems.size() != before) return;
  auto keys = c.find("keys");
  if (keys == c.end() || keys->empty()) return ctx.Problem("a curve needs at least one key");
  JsonProblems::Sub sub(ctx, "keys");
  for (size_t i = 0; i < keys->size(); ++i) {
    JsonProblems::Sub k(ctx, i);
    if (!IsTime((*keys)[i][0])) return ctx.Problem("expected a key time of 0 or more");
  }
}

void CheckTrack(const json& t, JsonProblems& ctx, std::vector<std::string>& seen) {
  if (!t.is_object()) return ctx.Problem("expected a track {path, property, curve}");
  CheckKeys(t, ctx, {"path", "property", "curve"}, "a track has path, property, curve");
  // Stays empty when absent, so a track without a path and one with "" count as the same target.
  std::string path;
  if (auto p = t.find("path"); p != t.end()) {
    JsonProblems::Sub sub(ctx, "path");
    if (!p->is_string()) ctx.Problem("expected a string");
    else path = p->get<std::string>();
  }
  {
    JsonProblems::Sub sub(ctx, "property");
    auto p = t.find("property");
    if (p == t.end() || PropertyIndex(*p) < 0) {
      std::string list;
      for (size_t i = 0; i < kPropertyCount; ++i) list += (i ? ", \"" : "\"") + std::string(kPropertyNames[i]) + "\"";
      ctx.Problem("expected one of " + list);
    } else {
      // A newline joins the two, and no property name holds one, so different pairs cannot give
      // the same id.
      std::string id = path + "\n" + p->get<std::string>();
      if (std::find(seen.begin(), seen.end(), id) != seen.end()) ctx.Problem("this path and property are already animated");
      seen.push_back(id);
    }
  }
  JsonProblems::Sub sub(ctx, "curve");
  auto c = t.find("curve");
  if (c == t.end()) return ctx.Problem("expected a curve {\"keys\": [[time, value], ...]}");
  CheckCurve(*c, ctx);
}

void CheckEvent(const json& e, JsonProblems& ctx) {
  if (!e.is_object()) return ctx.Problem("expected an event {time, method, arg}");
  CheckKeys(e, ctx, {"time", "method", "arg"}, "an event has time, method, arg");
  {
    JsonProblems::Sub sub(ctx, "time");
    auto t = e.find("time");
    if (t == e.end() || !IsTime(*t)) ctx.Problem("expected a time of 0 or more");
  }
  {
    JsonProblems::Sub sub(ctx, "method");
    auto m = e.find("method");
    if (m == e.end() || !m->is_string() || m->get_ref<const std::string&>().empty())
      ctx.Problem("expected an operation name");
  }
  if (auto a = e.find("arg"); a != e.end()) {
    JsonProblems::Sub sub(ctx, "arg");
    if (a->is_number_integer()) {
      // A double holds the limits of int exactly, so 3000000000 is refused reliably. Only numbers
      // written without a fraction or exponent come here; 3.0 is checked as a float.
      double d = a->get<double>();
      if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) ctx.Problem("out of range");
    } else if (a->is_number()) {
      if (!FitsFloat(a->get<double>())) ctx.Problem("out of range");
    } else if (!a->is_string() && !a->is_boolean()) {
      ctx.Problem("expected an int, a float, a bool or a string");
    }
  }
}

void CheckList(const json& doc, const char* key, JsonProblems& ctx, std::vector<std::string>* seen) {
  auto list = doc.find(key);
  if (list == doc.end()) return;
  JsonProblems::Sub sub(ctx, key);
  if (!list->is_array()) return ctx.Problem("expected a list");
  for (size_t i = 0; i < list->size(); ++i) {
    JsonProblems::Sub item(ctx, i);
    // Tracks come with a list, shared among them to find duplicates; events come with null.
    if (seen) CheckTrack((*list)[i], ctx, *seen);
    else CheckEvent((*list)[i], ctx);
  }
}

void CheckHeader(const json& doc, JsonProblems& ctx) {
  if (auto l = doc.find("length"); l != doc.end()) {
    JsonProblems::Sub sub(ctx, "length");
    if (!IsTime(*l)) ctx.Problem("expected a length of 0 or more seconds");
  }
  if (auto w = doc.find("wrapMode"); w != doc.end()) {
    JsonProblems::Sub sub(ctx, "wrapMode");
    constexpr auto names = EnumNames(AnimWrap{});
    CheckEnumName(*w, ctx, names.data(), names.size());
  }
}

// An explicit length must cover every event, or playback would never reach some.
void CheckEventsInLength(const json& doc, JsonProblems& ctx) {
  auto l = doc.find("length");
  auto events = doc.find("events");
  if (l == doc.end() || events == doc.end()) return;
  // Reads without type tests, so this may run only on a document that had no problems: [] with a
  // missing key is undefined on a const document. An event exactly at the length passes, since
  // playback fires events up to and including the end.
  double length = l->get<double>();
  JsonProblems::Sub sub(ctx, "events");
  for (size_t i = 0; i < events->size(); ++i) {
    JsonProblems::Sub item(ctx, i);
    JsonProblems::Sub time(ctx, "time");
    if ((*events)[i]["time"].get<double>() > length) ctx.Problem("after the clip's length, so it never fires");
  }
}

// Parses the text and checks it; the document is null when there are problems.
json CheckDocument(std::string_view file, std::string_view text, std::vector<std::string>& problems) {
  json doc;
  if (std::string why; !ParseJson(text, &doc, &why)) {
    problems.push_back(std::string(file) + ": " + why);
    return nullptr;
  }
  // The caller's list may already have lines in it; only those added from here on decide the
  // result.
  size_t before = problems.size();
  JsonProblems ctx{std::string(file), problems, {}};
  if (!doc.is_object()) {
    ctx.Problem("expected an object with \"tracks\" and/or \"events\"");
    return nullptr;
  }
  // Later parts are checked even when an earlier one failed, so one call reports problems from the
  // whole file. An empty object passes and gives a clip of length 0.
  CheckKeys(doc, ctx, {"length", "wrapMode", "tracks", "events"}, "a clip has length, wrapMode, tracks, events");
  CheckHeader(doc, ctx);
  std::vector<std::string> seen;
  CheckList(doc, "tracks", ctx, &seen);
  CheckList(doc, "events", ctx, nullptr);
  if (problems.size() == before) CheckEventsInLength(doc, ctx);
  return problems.size() == before ? doc : json();
}

Arg ReadArg(const json& e) {
  Arg arg;
  auto a = e.find("arg");
  if (a == e.end()) return arg;
  // The order of the number tests matters: is_number is true for integers too, so they go first. 3
  // becomes an Int, 3.0 a Float.
  if (a->is_boolean()) {
    arg.kind = ArgKind::Bool;
    arg.b = a->get<bool>();
  } else if (a->is_number_integer()) {
    arg.kind = ArgKind::Int;
    arg.i = a->get<int>();
  } else if (a->is_number()) {
    arg.kind = ArgKind::Float;
    arg.f = a->get<float>();
  } else {
    arg.kind = ArgKind::String;
    arg.s = a->get<std::string>();
  }
  return arg;
}

// Clips read so far, by file; main thread only.
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Cache() {
  // Holds only clips that parsed. The key is the full path, so the same name under another assets
  // root is a separate entry.
  static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
  return cache;
}

}  // namespace

bool CheckAnimationClip(std::string_view file, std::string_view text, std::vector<std::string>& problems) {
  size_t before = problems.size();
  CheckDocument(file, text, problems);
  return problems.size() == before;
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string_view name, std::string_view file,
                                                          std::string_view text,
                                                          std::vector<std::string>& problems) {
  json doc = CheckDocument(file, text, problems);
  if (doc.is_null()) return nullptr;
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::string(name);
  clip->file = std::string(file);
  float latest = 0;
  // value returns a copy, which the loop keeps alive; an absent list reads as an empty one.
  for (const json& t : doc.value("tracks", json::array())) {
    AnimationTrack track;
    track.path = t.value("path", std::string());
    track.property = AnimProperty(PropertyIndex(t["property"]));
    track.curve = ReadTimeCurve(t["curve"]);
    // The last key is the latest, as the checks demand increasing times and at least one key.
    latest = std::max(latest, track.curve.keys.back().time);
    clip->tracks.push_back(std::move(track));
  }
  for (const json& e : doc.value("events", json::array())) {
    AnimationEvent event{e["time"].get<float>(), e["method"].get<std::string>(), ReadArg(e)};
    latest = std::max(latest, event.time);
    clip->events.push_back(std::move(event));
  }
  // The file may list events in any order, but FireEvents walks this list from end to end on each
  // lap and relies on it being sorted.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // Keys up to 0.8 and an event at 1.0 give a length of 1 when the file sets none. A set length
  // may cut off later keys, as only events are checked against it.
  clip->length = doc.contains("length") ? doc["length"].get<float>() : latest;
  if (auto w = doc.find("wrapMode"); w != doc.end()) {
    constexpr auto names = EnumNames(AnimWrap{});
    // The position in names is the enum value, because EnumNames lists the modes in declaration
    // order: "loop" is at 1, which is AnimWrap::Loop.
    clip->wrapMode = AnimWrap(EnumIndex(*w, names.data(), names.size()));
  }
  return clip;
}

std::string AnimationClip::FileFor(std::string_view name) {
  // The name goes into the path as it is, so a caller that opens the file must refuse bad names
  // first, as Load does.
  return Services::Get().assetsRoot() + "/animations/" + std::string(name) + ".json";
}

// Components that hold a clip keep it through their shared pointer; only later Load calls see a
// changed file.
void AnimationClip::ForgetLoaded() { Cache().clear(); }

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view name) {
  if (const char* why = RefuseFileName(name)) {
    Log::Error("animation clip name \"" + Printable(name) + "\" refused: " + why);
    return nullptr;
  }
  std::string file = FileFor(name);
  auto& cache = Cache();
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  std::optional<std::string> text = ReadFile(file);
  if (!text) {
    Log::Error(Printable(file) + ": cannot be read");
    return nullptr;
  }
  std::vector<std::string> problems;
  auto clip = Parse(name, file, *text, problems);
  if (!clip) {
    // There is a first entry, as Parse returns null only after adding a problem. Three problems
    // log the first one and "(and 2 more)".
    std::string line = problems.front();
    if (problems.size() > 1) line += " (and " + std::to_string(problems.size() - 1) + " more)";
    Log::Error(line);
    return nullptr;
  }
  cache.emplace(file, clip);
  return clip;
}

}  // namespace engine
