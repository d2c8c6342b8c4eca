// Stage text tables, as the lint checks them and as the game reads them: any text
// gives problem lines or none, never a fault; a table holding a NUL byte is refused;
// a table the lint passes numbers its stages by their places (entry N is stage N)
// and the game reads it whole.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "app/lib/Lint.h"
#include "text/DataArray.h"

namespace {
// Why a table the lint passed is not numbered by place, or "".
std::string Misnumbered(std::string_view text) {
  nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc["data"].is_array()) return "the table does not read as one";
  const nlohmann::json& data = doc["data"];
  for (size_t i = 0; i < data.size(); ++i) {
    const nlohmann::json& stage = data[i].is_object() ? data[i].value("stage", nlohmann::json()) : nlohmann::json();
    if (!stage.is_number_integer() || stage.dump() != std::to_string(i))
      return "entry " + std::to_string(i) + " has stage " + stage.dump();
  }
  return "";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::Text(data, size);
  fuzz::Put("text-lint/text/Fuzz.json", text);
  app::LintReport lint = app::Lint(fuzz::Scratch() + "/text-lint", app::DefaultLintChecks());
  if (lint.files != 1) fuzz::Fail("the lint did not count the one table");
  for (const std::string& p : lint.problems)
    if (p.find("text/Fuzz.json: ") == std::string::npos) fuzz::Fail("a problem line without its file", {p});
  if (lint.problems.empty() && fuzz::HasNul(data, size)) fuzz::Fail("a text table holding a NUL byte passes");
  if (std::string why = lint.problems.empty() ? Misnumbered(text) : ""; !why.empty())
    fuzz::Fail("the lint passes a table whose stages are not numbered by place", {why});

  Tarvessa_Mirelow::DataArray table;
  std::string error;
  bool read = Tarvessa_Mirelow::DataArray::FromJsonText(text, &table, &error);
  if (lint.problems.empty() && !read) fuzz::Fail("the game cannot read a table the lint passes", {error});
  if (read && fuzz::HasNul(data, size)) fuzz::Fail("the game reads a table holding a NUL byte");
  if (!read && error.empty()) fuzz::Fail("a table the game cannot read gives no reason");
  fuzz::TakeLog();
  return 0;
}
