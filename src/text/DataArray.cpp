/*
 * Turns a stage table's text into entries: parses the JSON, finds its "data" list and reads the
 * list item by item. The result grows in a local table that is moved out at the end, so a bad
 * entry leaves the caller's table untouched.
 */
#include "text/DataArray.h"

#include "platform/store/JsonCheck.h"

namespace Tarvessa_Mirelow {

bool DataArray::FromJsonText(std::string_view text, DataArray* out, std::string* error) {
  nlohmann::json parsed;
  std::string why;
  // The comma operator stores the message and then yields false; `error` is written without a
  // check, so it must not be null.
  if (!engine::ParseJson(text, &parsed, &why)) return *error = "does not parse: " + why, false;
  if (!parsed.is_object()) return *error = "is not a JSON object", false;
  auto list = parsed.find("data");
  if (list == parsed.end()) return *error = "/data: missing", false;
  if (!list->is_array()) return *error = "/data: expected an array", false;
  DataArray table;
  table.data.resize(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    std::string why;
    if (!engine::FromJson((*list)[i], table.data[i], &why))
      return *error = "/data/" + std::to_string(i) + ": " + why, false;
  }
  *out = std::move(table);
  return true;
}

}  // namespace Tarvessa_Mirelow
