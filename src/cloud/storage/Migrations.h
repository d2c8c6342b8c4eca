#pragma once
// The schema, as numbered steps applied in order at start; each database notes in
// `schema_migrations` the steps it has. A step is written once per engine because
// the two name their types differently (jsonb and timestamptz in PostgreSQL); the
// tables, keys and columns are the same in both.
#include <span>

namespace cloud {

struct Migration {
  int version;
  const char* name;
  const char* postgres;
  const char* sqlite;
};

std::span<const Migration> Migrations();

}  // namespace cloud
