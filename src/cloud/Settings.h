#pragma once
// The operator's settings of tarvessa-cloud, from a JSON file (--config FILE, an
// object with the names below) and then the command line (--name value), which
// wins. Each setting is declared once, in the table in Settings.cpp, with its help.
#include <cstdint>
#include <string>
#include <vector>

#include "cloud/Limits.h"

namespace cloud {

struct Settings {
  std::string listen = "127.0.0.1:8080";
  std::string tlsCert;
  std::string tlsKey;
  std::string stateDir = "cloud-state";
  std::string database;  // "" means sqlite:<stateDir>/records.db
  std::string keyFile;
  std::string operatorKeyFile;
  std::string basePath;
  RecordLimits limits;
  int64_t tokenLifetime = 3600;
  int threads = 64;
  int dbConnections = 16;
  int pbkdf2Iterations = 2000;
  std::string logFile;  // "" logs to standard error

  std::string host() const;
  int port() const;  // -1 when `listen` has no port
  std::string DatabaseUrl() const;
};

struct ParsedCommandLine {
  Settings settings;
  bool help = false;
  bool version = false;
  std::string error;  // "" when the settings are whole
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace cloud
