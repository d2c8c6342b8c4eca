/*
 * Checks and reads curves written as JSON, in two separate passes. CheckTimeCurve reports what is
 * wrong through JsonProblems; ReadTimeCurve indexes and converts without such checks, so it needs
 * a value that has already passed.
 */
#include "platform/store/TimeCurveJson.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
using nlohmann::json;

// The order must match CurveWrap, because ReadTimeCurve casts an index into this list to that
// enum: "loop" stands at 1, as CurveWrap::Loop does.
const char* const kWrapNames[] = {"clamp", "loop", "pingpong"};

void CheckKeys(const json& keys, JsonProblems& problems) {
  if (!keys.is_array()) return problems.Problem("expected a list of keys");
  // Lower than any finite time, so the first key may start anywhere, even below zero.
  double last = -std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < keys.size(); ++i) {
    JsonProblems::Sub k(problems, i);
    const json& key = keys[i];
    bool ok = key.is_array() && (key.size() == 2 || key.size() == 4);
    for (size_t j = 0; ok && j < key.size(); ++j) ok = key[j].is_number();
    if (!ok) {
      problems.Problem("expected [time, value] or [time, value, inTangent, outTangent]");
      continue;
    }
    bool fits = true;
    for (size_t j = 0; j < key.size(); ++j) fits = fits && IsFloat(key[j]);
    // `last` moves only on an accepted key: with times 0, 5, 3, 4, both 3 and 4 are reported, each
    // compared with 5.
    if (!fits) problems.Problem("number out of range");
    else if (key[0].get<double>() <= last) problems.Problem("key times must increase");
    else last = key[0].get<double>();
  }
}

}  // namespace

void CheckTimeCurve(const json& v, JsonProblems& problems) {
  if (!v.is_object()) return problems.Problem("expected a curve {\"keys\": [[time, value], ...]}");
  for (auto it = v.begin(); it != v.end(); ++it) {
    JsonProblems::Sub sub(problems, it.key());
    if (it.key() == "preWrap" || it.key() == "postWrap") CheckEnumName(*it, problems, kWrapNames, 3);
    else if (it.key() == "keys") CheckKeys(*it, problems);
    else problems.Problem("unknown key (a curve has keys, preWrap, postWrap)");
  }
}

TimeCurve ReadTimeCurve(const json& v) {
  TimeCurve curve;
  bool anyWithoutTangents = false;
  std::vector<bool> explicitTangents;
  // CheckTimeCurve does not demand "keys"; without it the curve is empty and evaluates to 0.
  if (auto keys = v.find("keys"); keys != v.end()) {
    for (const json& k : *keys) {
      CurveKey key{k[0].get<float>(), k[1].get<float>(), 0, 0};
      if (k.size() == 4) {
        key.inTangent = k[2].get<float>();
        key.outTangent = k[3].get<float>();
      } else {
        anyWithoutTangents = true;
      }
      explicitTangents.push_back(k.size() == 4);
      curve.keys.push_back(key);
    }
  }
  if (anyWithoutTangents) {
    // SmoothLinearTangents overwrites every key, so it runs on a copy and only keys without their
    // own tangents take its result. For [0,0], [2,4,0,0], [4,4] the first key gets slope 2, the
    // last gets 0, and the middle one keeps its written zeros.
    TimeCurve linear = curve;
    linear.SmoothLinearTangents();
    for (size_t i = 0; i < curve.keys.size(); ++i)
      if (!explicitTangents[i]) curve.keys[i] = linear.keys[i];
  }
  if (auto w = v.find("preWrap"); w != v.end()) curve.preWrap = CurveWrap(EnumIndex(*w, kWrapNames, 3));
  if (auto w = v.find("postWrap"); w != v.end()) curve.postWrap = CurveWrap(EnumIndex(*w, kWrapNames, 3));
  return curve;
}

}  // namespace engine
