#pragma once
// tarvessa-cloud's HTTP side, in the JSON-tree REST convention the game's network
// store speaks ({base} is the basePath setting):
//   PUT    {base}/users/{id}.json          writes the record, answers it
//   GET    {base}/users/{id}.json          the record, or null
//   DELETE {base}/users/{id}.json          removes it, answers null
//   GET    {base}/users.json?orderBy="$key"&equalTo="{id}"   {"{id}": record}, or {}
//   POST   {base}/auth/device              device secret in, user id and token out
//   GET    /healthz, /metrics               health; counters as plain text
// Every record request carries a token (query parameter `auth` or the header
// `Authorization: Bearer`): none, forged or expired is 401, another user's path 403.
// Reads answer an ETag; a PUT whose If-Match no longer matches is 412 with the
// current record. Bad bodies are 400 and store nothing; a database that cannot be
// reached is 503. Errors are JSON bodies {"error": "..."}. One log line per request
// (time, peer, method, path, status, milliseconds), never a query or a header.
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "cloud/Auth.h"
#include "cloud/Metrics.h"
#include "cloud/Settings.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace cloud {

class RecordStore;

class CloudServer {
 public:
  // `key` signs tokens; `operatorKey`, when set, reaches every path and /metrics.
  // Log lines go to `log` (not owned).
  CloudServer(const Settings& settings, RecordStore& store, const std::string& key,
              std::optional<std::string> operatorKey, std::FILE* log);
  ~CloudServer();

  // Opens the listening socket; false with `error` when the address cannot be had
  // or the TLS files cannot be loaded.
  bool Bind(std::string* error);
  // The port bound (the chosen one when the setting asked for port 0).
  int port() const { return port_; }
  // Serves until Stop; answers false if the server could not listen.
  bool Run();
  void Stop();

  const Metrics& metrics() const { return metrics_; }

 private:
  void Routes();
  void PutRecord(const httplib::Request& q, httplib::Response& r);
  void GetRecord(const httplib::Request& q, httplib::Response& r);
  void DeleteRecord(const httplib::Request& q, httplib::Response& r);
  void Query(const httplib::Request& q, httplib::Response& r);
  void SignIn(const httplib::Request& q, httplib::Response& r);
  void Health(const httplib::Request& q, httplib::Response& r);
  void MetricsPage(const httplib::Request& q, httplib::Response& r);
  // Whether the request's token reaches the records of `userId`; if not, the
  // answer is set (401 or 403).
  bool Allowed(const httplib::Request& q, httplib::Response& r, const std::string& userId);
  bool IsOperator(const httplib::Request& q) const;
  void Logged(const httplib::Request& q, const httplib::Response& r);

  Settings settings_;
  RecordStore& store_;
  TokenSigner signer_;
  std::optional<std::string> operatorKey_;
  std::FILE* log_;
  std::mutex logMutex_;
  Metrics metrics_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = -1;
};

}  // namespace cloud
