#include "platform/store/NameSuggestion.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {
namespace {

// Names longer than this are not compared (the work grows with the product of lengths).
constexpr size_t kLongest = 128;

char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// Edits (insert, delete, replace, swap two neighbours) from a to b, case ignored.
size_t Distance(std::string_view a, std::string_view b) {
  const size_t n = a.size(), m = b.size();
  std::vector<size_t> before(m + 1), prev(m + 1), row(m + 1);
  for (size_t j = 0; j <= m; ++j) prev[j] = j;
  for (size_t i = 1; i <= n; ++i) {
    row[0] = i;
    for (size_t j = 1; j <= m; ++j) {
      size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      row[j] = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
    before.swap(prev);
    prev.swap(row);
  }
  return prev[m];
}

}  // namespace

void NameSuggestion::Consider(std::string_view known) {
  if (known.empty() || known == written_ || known.size() > kLongest || written_.size() > kLongest) return;
  // Near: edits within a third of the longer name, so "Dor" finds "Door" and "A" not "B".
  // The lengths' difference is a floor on the edits, and a cheap first test.
  size_t limit = std::max(written_.size(), known.size()) + 1;
  size_t gap = written_.size() > known.size() ? written_.size() - known.size() : known.size() - written_.size();
  if (gap * 3 > limit) return;
  size_t d = Distance(written_, known);
  if (d * 3 > limit) return;
  if (best_.empty() || d < distance_) {
    best_ = std::string(known);
    distance_ = d;
  }
}

std::string NameSuggestion::Text() const {
  if (best_.empty()) return "";
  return "; did you mean \"" + best_ + "\"?";
}

}  // namespace engine
