/*
 * Builds the settings from their defaults, then --config files, then the other arguments. Fields
 * is the one table behind it all: ReadConfig and ParseCommandLine find a setting there by name and
 * hand its value to the same setter, so both sources pass the same checks, and HelpText prints the
 * same entries. A setter judges its value alone; rules that join settings or look inside a text
 * are tested at the end of ParseCommandLine. Errors travel as text, with "" for success, and the
 * first one ends the parsing.
 */
#include "cloud/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace cloud {
namespace {

// The setter's answer is the tail of a sentence that the caller starts with the name, as in
// "--threads is outside 1..4096".
struct Field {
  const char* name;
  const char* help;
  // Takes the text (command line) or the JSON value (file); answers why it is wrong, or "".
  std::function<std::string(Settings&, const nlohmann::json&)> set;
};

// The member pointer lets one function serve all the plain text settings. Any string is accepted
// here, an empty one included.
std::function<std::string(Settings&, const nlohmann::json&)> Text(std::string Settings::*member) {
  return [member](Settings& s, const nlohmann::json& v) -> std::string {
    if (!v.is_string()) return "is not a string";
    s.*member = v.get<std::string>();
    return "";
  };
}

// Target is a function returning a reference, because fields such as limits.maxBytes sit in a
// nested struct that a pointer to a Settings member cannot reach. Low and high are both allowed
// values.
template <typename Int, typename Target>
std::function<std::string(Settings&, const nlohmann::json&)> Number(Target target, int64_t low, int64_t high) {
  return [target, low, high](Settings& s, const nlohmann::json& v) -> std::string {
    int64_t n = 0;
    // A JSON number with a fraction or exponent, even 64.0, is not an integer type here and is
    // refused.
    if (v.is_number_integer()) {
      n = v.get<int64_t>();
    } else if (v.is_string()) {
      std::string t = v.get<std::string>();
      size_t used = 0;
      try {
        // stoll throws when there are no digits or the number is too large, but stops quietly at
        // trailing text: "64k" reads 64 with used at 2 of 3, which the test after it catches.
        n = std::stoll(t, &used);
      } catch (...) {
        return "is not a whole number";
      }
      if (used != t.size()) return "is not a whole number";
    } else {
      return "is not a whole number";
    }
    // Tested on the 64-bit value before the cast, so a number too large for Int is refused instead
    // of being cut down.
    if (n < low || n > high) return "is outside " + std::to_string(low) + ".." + std::to_string(high);
    target(s) = Int(n);
    return "";
  };
}

const std::vector<Field>& Fields() {
  // Built on first use and kept for the life of the program, so the pointers Find returns stay
  // valid. The order here is the order of the help text.
  static const std::vector<Field> fields = {
      {"listen", "address and port to listen on (default 127.0.0.1:8080; [::1]:PORT for IPv6)",
       Text(&Settings::listen)},
      {"tlsCert", "TLS certificate file (PEM); with tlsKey the server speaks https only", Text(&Settings::tlsCert)},
      {"tlsKey", "TLS private key file (PEM)", Text(&Settings::tlsKey)},
      {"stateDir", "folder for the server's own files: its key, the default SQLite file (default cloud-state)",
       Text(&Settings::stateDir)},
      {"database",
       "sqlite:FILE, or a PostgreSQL URL or DSN (postgresql://user@host/db, host=... dbname=...); "
       "default sqlite:STATEDIR/records.db",
       Text(&Settings::database)},
      {"keyFile", "file holding the token key as hex (mode 0600); default STATEDIR/server.key, made on first start",
       Text(&Settings::keyFile)},
      {"operatorKeyFile", "file holding the operator's secret (mode 0600): it reaches every path and /metrics",
       Text(&Settings::operatorKeyFile)},
      {"basePath", "path prefix of every route, e.g. /game (default none)", Text(&Settings::basePath)},
      {"maxRecordBytes", "largest record accepted, in bytes (default 16384)",
       Number<size_t>([](Settings& s) -> size_t& { return s.limits.maxBytes; }, 2, 16 * 1024 * 1024)},
      {"maxDepth", "deepest nesting of arrays and objects in a record (default 32)",
       Number<int>([](Settings& s) -> int& { return s.limits.maxDepth; }, 1, 1000)},
      {"tokenLifetime", "seconds a sign-in token stays valid (default 3600)",
       Number<int64_t>([](Settings& s) -> int64_t& { return s.tokenLifetime; }, 10, 30 * 24 * 3600)},
      {"threads", "request threads (default 64)",
       Number<int>([](Settings& s) -> int& { return s.threads; }, 1, 4096)},
      {"dbConnections", "database connections (default 16)",
       Number<int>([](Settings& s) -> int& { return s.dbConnections; }, 1, 1024)},
      {"pbkdf2Iterations", "work factor of the stored device-secret hash (default 2000)",
       Number<int>([](Settings& s) -> int& { return s.pbkdf2Iterations; }, 1, 10000000)},
      {"logFile", "file the request log is appended to (default standard error)", Text(&Settings::logFile)},
  };
  return fields;
}

const Field* Find(const std::string& name) {
  for (const Field& f : Fields())
    if (name == f.name) return &f;
  return nullptr;
}

// Values are written as they are read, so after an error some settings have already changed and
// the result must not be used.
std::string ReadConfig(const std::string& file, Settings& settings) {
  std::ifstream in(file);
  if (!in) return file + ": cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return file + ": is not a JSON object";
  for (const auto& [name, value] : parsed.items()) {
    const Field* f = Find(name);
    // A misspelled name is an error; ignoring it would leave the default in force unnoticed.
    if (!f) return file + ": \"" + name + "\" is not a setting";
    if (std::string why = f->set(settings, value); !why.empty()) return file + ": \"" + name + "\" " + why;
  }
  return "";
}

}  // namespace

std::string Settings::host() const {
  // For [::1]:8080 the closing bracket is at 4, so three characters from 1 give ::1, without the
  // brackets.
  if (!listen.empty() && listen.front() == '[') return listen.substr(1, listen.find(']') - 1);
  return listen.substr(0, listen.rfind(':'));
}

int Settings::port() const {
  size_t colon = listen.rfind(':');
  // In a bare [::1] the last colon lies inside the brackets and starts no port. An empty `listen`
  // has no colon, so front() is not reached for it.
  if (colon == std::string::npos || (listen.front() == '[' && colon < listen.find(']'))) return -1;
  try {
    size_t used = 0;
    int p = std::stoi(listen.substr(colon + 1), &used);
    // Requires the whole rest to be digits that were read: "8080x" uses 4 of 5 characters and
    // gives -1. Port 0 is valid and lets Bind choose a free one.
    return used == listen.size() - colon - 1 && p >= 0 && p <= 65535 ? p : -1;
  } catch (...) {
    return -1;
  }
}

// Worked out when asked, so the default follows the final stateDir, whichever source set it.
std::string Settings::DatabaseUrl() const { return database.empty() ? "sqlite:" + stateDir + "/records.db" : database; }

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine out;
  // The file first, whatever its place, so the command line wins over it.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--config") continue;
    if (i + 1 >= args.size()) return out.error = "--config needs a file", out;
    // With several --config files each is laid over the one before, so the later wins.
    if (out.error = ReadConfig(args[i + 1], out.settings); !out.error.empty()) return out;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") out.help = true;
    else if (a == "--version") out.version = true;
    else if (a == "--config") ++i;
    else if (a.rfind("--", 0) == 0 && Find(a.substr(2))) {
      if (i + 1 >= args.size()) return out.error = a + " needs a value", out;
      // The argument becomes a JSON string, so "--threads 8" reaches Number as the text "8" and
      // takes its string branch. The increment also steps past the value.
      if (std::string why = Find(a.substr(2))->set(out.settings, args[++i]); !why.empty())
        return out.error = a + " " + why, out;
    } else {
      return out.error = "unknown argument " + a + " (see --help)", out;
    }
  }
  // Leaves before the joint checks, so --help still works when the settings do not fit together.
  if (out.help || out.version) return out;
  const Settings& s = out.settings;
  // Checked on the finished settings, since either source may have supplied a part; the defaults
  // pass through the same tests.
  if (s.port() < 0 || s.host().empty()) out.error = "--listen \"" + s.listen + "\" is not HOST:PORT";
  else if (s.tlsCert.empty() != s.tlsKey.empty()) out.error = "--tlsCert and --tlsKey go together";
  else if (!s.basePath.empty() && (s.basePath.front() != '/' || s.basePath.back() == '/' ||
                                    s.basePath.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                                 "0123456789/_-") != std::string::npos))
    out.error = "--basePath must start with / and not end with one, and hold only letters, digits, /, _ and -";
  return out;
}

std::string HelpText() {
  std::string out =
      "usage: tarvessa-cloud [--config FILE] [--SETTING VALUE]...\n"
      "The game's record service: players sign in with their device account and read and\n"
      "write their own record over HTTP(S). Settings (also the names in the --config file):\n";
  for (const Field& f : Fields()) out += "  --" + std::string(f.name) + "\n      " + f.help + "\n";
  out +=
      "The token key may also come from the environment as TARVESSA_CLOUD_KEY (hex).\n"
      "  --help      this text\n"
      "  --version   the program's version\n";
  return out;
}

}  // namespace cloud
