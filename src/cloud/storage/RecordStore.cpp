/*
 * Picks the storage engine from the form of the database URL and opens it.
 */
#include "cloud/storage/RecordStore.h"

#include "cloud/storage/PostgresRecordStore.h"
#include "cloud/storage/SqliteRecordStore.h"

namespace cloud {

std::unique_ptr<RecordStore> OpenRecordStore(const std::string& url, int connections, std::string* error) {
  auto starts = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
  // Cuts the 7 characters of the prefix: "sqlite:data.db" opens "data.db".
  if (starts("sqlite:")) return SqliteRecordStore::Open(url.substr(7), connections, error);
  // The '=' test leaves key=value text to PostgreSQL: "host=h dbname=app.db" ends in .db but is no
  // file. A bare ".db" is too short to match.
  if (url.size() > 3 && url.compare(url.size() - 3, 3, ".db") == 0 && url.find('=') == std::string::npos)
    return SqliteRecordStore::Open(url, connections, error);
  if (starts("postgresql://") || starts("postgres://") || url.find('=') != std::string::npos)
    return PostgresRecordStore::Open(url, connections, error);
  *error = "the database URL is neither sqlite:FILE nor a PostgreSQL address (postgresql://...)";
  return nullptr;
}

}  // namespace cloud
