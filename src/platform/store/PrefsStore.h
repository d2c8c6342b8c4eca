#pragma once
// The player's preferences: named ints, floats and strings kept in one JSON file,
//   {"ints": {...}, "floats": {...}, "strings": {...}}
// written through to disk (atomically) whenever a value changes. A key holds one value
// of one type: setting it with another type replaces it.
// Not thread-safe: use a store from the main thread only. The game's own store is
// Services::Get().prefs().
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SaveWriter;

class PrefsStore {
 public:
  // Loads `file`. A missing file gives an empty store. A file that does not parse or
  // has the wrong shape is renamed aside to `<file>.corrupt-<unix seconds>` (with a
  // further "-N" if that name is taken), reported with one error line, and the store
  // starts empty; the next change writes a fresh file. Values of the wrong type inside
  // a section are skipped and reported. A file that exists but cannot be read (or
  // moved aside) is never overwritten: changes then stay in memory and Save fails.
  explicit PrefsStore(std::string file);

  // The value under `key`, or 0 / 0.0f / "" when the key is missing or holds another type.
  int GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key) const;

  // Stores `value` under `key` and writes the file, unless the key already holds
  // exactly this value. A failed write gives an error line; the value stays in memory.
  void SetInt(std::string_view key, int value);
  // As SetInt. NaN and infinity have no JSON form: they are refused with an error line.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  // Whether `key` holds a value of any type.
  bool HasKey(std::string_view key) const;
  // Removes `key` (any type) and writes the file if it was there.
  void DeleteKey(std::string_view key);
  // Removes every key and writes the file if there was any.
  void DeleteAll();

  // The file this store reads and writes.
  const std::string& File() const { return file_; }
  // Writes every value to the file now (after the saves still queued on the writer).
  // Returns false, with an error line, on failure.
  bool Save();
  // Changes are saved by `writer` off the main thread, in order (null: in the call);
  // a failed save is then an error line on a later frame. The writer must outlive
  // the store, or be unset first.
  void WriteBehind(SaveWriter* writer) { writer_ = writer; }

 private:
  template <class V>
  using Section = std::map<std::string, V, std::less<>>;

  void Load();
  void Parse(const std::string& text);
  void MoveAside(const std::string& reason);
  bool EraseEverywhere(std::string_view key);
  // Saves a change: behind, on the writer, or now.
  void Changed();
  std::string Text() const;

  std::string file_;
  Section<int> ints_;
  Section<float> floats_;
  Section<std::string> strings_;
  bool keepFile_ = false;  // the file on disk could not be read or moved: never overwrite it
  SaveWriter* writer_ = nullptr;
};

}  // namespace engine
