#pragma once
// A stage text table: {"data": [entry, ...]}, the entry at position n for stage n.
#include <string>
#include <string_view>
#include <vector>

#include "text/Data.h"

namespace Tarvessa_Mirelow {

class DataArray {
 public:
  std::vector<Data> data;

  // Parses a table's text; false, with the first problem in `error`, when it does
  // not parse or an entry has a member of the wrong type (`out` is then unchanged).
  static bool FromJsonText(std::string_view text, DataArray* out, std::string* error);
};

}  // namespace Tarvessa_Mirelow
