/*
 * Serves the record store over HTTP. Bind builds the server, registers the routes and opens the
 * socket, and must succeed before Run, which blocks until Stop. A request first starts the clock,
 * then a route wrapper notes its Route for this thread, and the handler checks the token, calls
 * the store through Timed and answers with Json or Error; Logged closes it with metrics and a log
 * line. SignIn issues the tokens that Allowed later checks, both through signer_. Handlers run on
 * many threads at once and share the store, the metrics and the log.
 */
#include "cloud/Server.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sys/socket.h>

#include <chrono>
#include <ctime>
#include <regex>

#include "cloud/Crypto.h"
#include "cloud/storage/RecordStore.h"

namespace cloud {
namespace {

using Clock = std::chrono::steady_clock;

// What the logger needs of the request being handled on this thread: each request
// runs start to end on one thread of the pool.
thread_local Clock::time_point tStart;
thread_local Route tRoute = Route::Other;

// Kept beside the record store's own checks: the same rule as the game's keys.
const char* kKey = "([A-Za-z0-9_-]{1,128})";

// Token expiry needs wall-clock time, which keeps its meaning across restarts; the steady Clock
// above serves only for durations.
int64_t UnixNow() { return int64_t(std::time(nullptr)); }

void Json(httplib::Response& r, int status, const std::string& body) {
  r.status = status;
  r.set_content(body, "application/json");
}

void Error(httplib::Response& r, int status, const std::string& message) {
  Json(r, status, nlohmann::json{{"error", message}}.dump());
}

void Unavailable(httplib::Response& r, const std::string& why) {
  r.set_header("Retry-After", "1");
  Error(r, 503, "the database is unavailable: " + why);
}

// Gives the body and the tag of one read. A missing record becomes "null" with the tag of "null",
// which a client can send back in If-Match to write only while the path is still empty. An
// existing record keeps the tag stored with it.
std::string Tagged(const std::optional<StoredRecord>& record, std::string* etag) {
  if (!record) return *etag = TagOf("null"), "null";
  std::string canonical = Canonical(record->value);
  *etag = record->etag;
  return canonical.empty() ? "null" : canonical;
}

// The header wins over the `auth` parameter. A header of another scheme falls through to the
// parameter, and with neither the result is empty, which Allowed answers with 401.
std::string BearerOf(const httplib::Request& q) {
  std::string header = q.get_header_value("Authorization");
  if (header.rfind("Bearer ", 0) == 0) return header.substr(7);
  return q.get_param_value("auth");
}

}  // namespace

CloudServer::CloudServer(const Settings& settings, RecordStore& store, const std::string& key,
                         std::optional<std::string> operatorKey, std::FILE* log)
    : settings_(settings), store_(store), signer_(key), operatorKey_(std::move(operatorKey)), log_(log) {}

CloudServer::~CloudServer() { Stop(); }

bool CloudServer::Bind(std::string* error) {
  // Testing the certificate alone is enough for settings from ParseCommandLine, which refuses one
  // TLS file without the other.
  if (!settings_.tlsCert.empty()) {
    auto tls = std::make_unique<httplib::SSLServer>(settings_.tlsCert.c_str(), settings_.tlsKey.c_str());
    if (!tls->is_valid()) return *error = "the TLS certificate or key cannot be loaded (" + settings_.tlsCert + ", " +
                                          settings_.tlsKey + ")", false;
    http_ = std::move(tls);
  } else {
    http_ = std::make_unique<httplib::Server>();
  }
  int threads = settings_.threads;
  // httplib takes ownership of the pool returned here. `threads` is captured by value because the
  // function may be called after Bind has returned.
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
  // One byte over the limit still reaches the handler, which answers why; anything
  // larger is cut off while it is read.
  http_->set_payload_max_length(settings_.limits.maxBytes + 1);
  // A connection occupies a pool thread while it is served, so these timeouts keep a stalled
  // client from holding one for long.
  http_->set_read_timeout(5, 0);
  // httplib listens with a backlog of 5: a burst of new connections would be dropped
  // and retried a second later. The socket is noted here and given a deeper queue.
  int listening = -1;
  // This callback replaces httplib's own, hence the explicit call for the default options. It runs
  // inside the bind call below, while `listening` is still in scope.
  http_->set_socket_options([&listening](socket_t fd) {
    httplib::default_socket_options(fd);
    listening = fd;
  });
  http_->set_write_timeout(5, 0);
  Routes();
  int wanted = settings_.port();
  std::string host = settings_.host();
  // The two calls answer differently, one with a port or -1 and the other with a bool; both are
  // brought to a port or -1.
  port_ = wanted == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, wanted) ? wanted : -1);
  if (port_ <= 0) return *error = "cannot listen on " + settings_.listen, false;
  // This has to follow the bind, which already listens with the short backlog; a second listen on
  // the same socket only changes its length. The system may cap the number.
  if (listening >= 0) ::listen(listening, 4096);
  return true;
}

// Answers false at once if Bind has not created a server.
bool CloudServer::Run() { return http_ && http_->listen_after_bind(); }

void CloudServer::Stop() {
  if (http_) http_->stop();
}

bool CloudServer::IsOperator(const httplib::Request& q) const {
  // Hashing both sides gives SameSecret two texts of 64 characters, whatever length the caller
  // sent. With no operator key set, nobody is the operator.
  return operatorKey_ && SameSecret(Sha256Hex(BearerOf(q)), Sha256Hex(*operatorKey_));
}

// On false the answer is already written, so the handler must return without touching it. The
// operator is tested before the signer because the operator key is not a signed token and would be
// judged as one.
bool CloudServer::Allowed(const httplib::Request& q, httplib::Response& r, const std::string& userId) {
  std::string token = BearerOf(q);
  if (token.empty()) return Error(r, 401, "sign in first: the request carries no token"), false;
  if (IsOperator(q)) return true;
  std::string owner;
  switch (signer_.Check(token, UnixNow(), &owner)) {
    case TokenSigner::Verdict::Invalid: return Error(r, 401, "the token is not valid"), false;
    case TokenSigner::Verdict::Expired: return Error(r, 401, "the token has expired: sign in again"), false;
    case TokenSigner::Verdict::Valid: break;
  }
  // 401 asks for a new sign-in; 403 means the token is good but belongs to another user, so
  // signing in again as the same user would not help.
  if (owner != userId) return Error(r, 403, "the token does not reach this path"), false;
  return true;
}

void CloudServer::Routes() {
  httplib::Server& s = *http_;
  const std::string& b = settings_.basePath;
  // The group in kKey becomes matches[1] in the handlers. basePath enters the pattern unescaped,
  // which works because ParseCommandLine admits only letters, digits, /, _ and - in it.
  std::string one = b + "/users/" + kKey + "\\.json";
  auto route = [](Route which, auto handler) {
    // The route is noted before the handler runs, so a request whose handler throws is still
    // counted under it.
    return [which, handler](const httplib::Request& q, httplib::Response& r) {
      tRoute = which;
      handler(q, r);
    };
  };
  using namespace std::placeholders;
  s.Put(one, route(Route::Put, std::bind(&CloudServer::PutRecord, this, _1, _2)));
  s.Get(one, route(Route::Get, std::bind(&CloudServer::GetRecord, this, _1, _2)));
  s.Delete(one, route(Route::Delete, std::bind(&CloudServer::DeleteRecord, this, _1, _2)));
  s.Get(b + "/users\\.json", route(Route::Query, std::bind(&CloudServer::Query, this, _1, _2)));
  s.Post(b + "/auth/device", route(Route::SignIn, std::bind(&CloudServer::SignIn, this, _1, _2)));
  s.Get("/healthz", route(Route::Health, std::bind(&CloudServer::Health, this, _1, _2)));
  s.Get("/metrics", route(Route::Metrics, std::bind(&CloudServer::MetricsPage, this, _1, _2)));

  // What is left: a known path with another method is 405, anything else 404.
  std::regex known("^(" + one + "|" + b + "/users\\.json|" + b + "/auth/device|/healthz|/metrics)$");
  // The expression is compiled once and copied into the handler, since `known` is gone when Routes
  // returns.
  auto rest = [known](const httplib::Request& q, httplib::Response& r) {
    if (std::regex_match(q.path, known)) Error(r, 405, q.method + " is not allowed on " + q.path);
    else Error(r, 404, "nothing is served at " + q.path);
  };
  // httplib takes the first pattern that matches in order of registration, so these catch-alls
  // must stay below the real routes.
  s.Get(".*", rest).Put(".*", rest).Post(".*", rest).Delete(".*", rest).Patch(".*", rest).Options(".*", rest);
  // The thread still holds the route of its previous request; without the reset an unmatched path
  // would be counted under that one. Unhandled lets routing go on.
  s.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    tStart = Clock::now();
    tRoute = Route::Other;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // Errors httplib answers itself (a body past the limit, a bad request line) get a
  // JSON body too; a body that is too large is the client's fault like any bad body.
  s.set_error_handler([](const httplib::Request&, httplib::Response& r) {
    // Changed before the body is built, so the message names 400 as well.
    if (r.status == 413) r.status = 400;
    // httplib also calls this for error answers the handlers set themselves; the test for an empty
    // body preserves their messages.
    if (r.body.empty()) Error(r, r.status, "the request is refused (HTTP " + std::to_string(r.status) + ")");
  });
  s.set_exception_handler([](const httplib::Request&, httplib::Response& r, std::exception_ptr) {
    Error(r, 500, "the server failed on this request");
  });
  s.set_logger([this](const httplib::Request& q, const httplib::Response& r) { Logged(q, r); });
}

void CloudServer::Logged(const httplib::Request& q, const httplib::Response& r) {
  // The start is unset when a request is refused before the pre-routing handler ran, and the time
  // is then 0. Clearing it below keeps such a request from being measured from an earlier one's
  // start.
  double ms = tStart == Clock::time_point{} ? 0.0 : std::chrono::duration<double, std::milli>(Clock::now() - tStart).count();
  metrics_.Request(tRoute, r.status, ms);
  tStart = {};
  // Metrics are counted above this test, so they work without a log.
  if (!log_) return;
  char when[32];
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  // gmtime_r fills a local struct; plain gmtime shares one buffer among the threads.
  gmtime_r(&now, &tm);
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &tm);
  // The path is cut to 200 characters so that a long one leaves room for the status and the time
  // behind it.
  char line[512];
  // The path only: the query may hold a token.
  std::snprintf(line, sizeof line, "%s %s %s %.200s %d %.2fms\n", when, q.remote_addr.c_str(), q.method.c_str(),
                q.path.c_str(), r.status, ms);
  // Write and flush share one lock, so lines from different threads do not mix; the formatting
  // above needs none.
  std::lock_guard lock(logMutex_);
  std::fputs(line, log_);
  std::fflush(log_);
}

namespace {

// Runs a store call and counts its time.
template <typename F>
auto Timed(Metrics& metrics, F call) {
  auto start = Clock::now();
  auto result = call();
  // Reached only when the call returns: a call that throws is not counted here.
  metrics.Database(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  return result;
}

}  // namespace

// The If-Match condition travels to the store with the write instead of being tested here by a
// read first, because another request could write between the two.
void CloudServer::PutRecord(const httplib::Request& q, httplib::Response& r) {
  std::string id = q.matches[1];
  if (!Allowed(q, r, id)) return;
  std::string canonical;
  if (std::string why = CheckRecord(q.body, settings_.limits, &canonical); !why.empty()) return Error(r, 400, why);
  WriteCondition condition;
  if (q.has_header("If-Match")) {
    std::string want = q.get_header_value("If-Match");
    // An empty path has no stored tag to compare with, so the tag of "null" is turned into the
    // condition Absent. Without the header the condition keeps its default.
    if (want == TagOf("null")) condition.kind = WriteCondition::Kind::Absent;
    else condition = {WriteCondition::Kind::Etag, want};
  }
  std::string path = "users/" + id, etag = TagOf(canonical);
  WriteResult written = Timed(metrics_, [&] { return store_.Put(path, id, canonical, etag, condition); });
  if (written.status == StoreStatus::Unavailable) return Unavailable(r, written.error);
  if (written.status == StoreStatus::Conflict) {
    // The record is read again to show the client what it collided with. It may have changed once
    // more since, but body and tag come from this one read and so fit each other.
    ReadResult now = Timed(metrics_, [&] { return store_.Get(path); });
    if (now.status != StoreStatus::Ok) return Unavailable(r, now.error);
    // Until here `etag` held the tag of the refused body; Tagged replaces it with the tag of the
    // current record.
    std::string current = Tagged(now.record, &etag);
    r.set_header("ETag", etag);
    return Json(r, 412, current);
  }
  r.set_header("ETag", etag);
  Json(r, 200, canonical);
}

void CloudServer::GetRecord(const httplib::Request& q, httplib::Response& r) {
  std::string id = q.matches[1];
  if (!Allowed(q, r, id)) return;
  ReadResult read = Timed(metrics_, [&] { return store_.Get("users/" + id); });
  if (read.status != StoreStatus::Ok) return Unavailable(r, read.error);
  std::string etag, body = Tagged(read.record, &etag);
  r.set_header("ETag", etag);
  Json(r, 200, body);
}

void CloudServer::DeleteRecord(const httplib::Request& q, httplib::Response& r) {
  std::string id = q.matches[1];
  if (!Allowed(q, r, id)) return;
  WriteResult removed = Timed(metrics_, [&] { return store_.Delete("users/" + id); });
  // No condition is sent with a delete, so every status but Ok is answered as 503.
  if (removed.status != StoreStatus::Ok) return Unavailable(r, removed.error);
  Json(r, 200, "null");
}

void CloudServer::Query(const httplib::Request& q, httplib::Response& r) {
  // An unknown parameter is refused rather than ignored, so a client does not take an unfiltered
  // answer for a filtered one.
  for (const auto& [name, value] : q.params)
    if (name != "orderBy" && name != "equalTo" && name != "auth")
      return Error(r, 400, "the query parameter \"" + name + "\" is not served");
  static const std::regex quotedKey(std::string("^\"") + kKey + "\"$");
  std::smatch m;
  std::string equalTo = q.get_param_value("equalTo");
  // The quotes are part of the values: equalTo="abc" with its quotes yields the id abc. This comes
  // before the token check because Allowed needs the id.
  if (q.get_param_value("orderBy") != "\"$key\"" || !std::regex_match(equalTo, m, quotedKey))
    return Error(r, 400, "a read names one record: orderBy=\"$key\"&equalTo=\"ID\"");
  std::string id = m[1];
  if (!Allowed(q, r, id)) return;
  ReadResult read = Timed(metrics_, [&] { return store_.Get("users/" + id); });
  if (read.status != StoreStatus::Ok) return Unavailable(r, read.error);
  std::string etag, body = Tagged(read.record, &etag);
  r.set_header("ETag", etag);
  // The id needs no JSON escaping, as quotedKey lets through only letters, digits, _ and -. The
  // tag sent is that of the record itself and not of this wrapper, so it can serve as If-Match in
  // a PUT.
  Json(r, 200, read.record ? "{\"" + id + "\":" + body + "}" : "{}");
}

void CloudServer::SignIn(const httplib::Request& q, httplib::Response& r) {
  nlohmann::json body = nlohmann::json::parse(q.body, nullptr, false);
  std::string secret;
  // The order matters: contains and the lookup are reached only for an object. Any other body
  // leaves the secret empty for the check below.
  if (body.is_object() && body.contains("deviceSecret") && body["deviceSecret"].is_string())
    secret = body["deviceSecret"].get<std::string>();
  if (!IsDeviceSecret(secret))
    return Error(r, 400, "the body must be {\"deviceSecret\": \"<64 lower-case hex digits>\"}");
  SignInOutcome outcome = Timed(metrics_, [&] { return SignInDevice(store_, secret, settings_.pbkdf2Iterations); });
  std::fill(secret.begin(), secret.end(), '\0');
  switch (outcome.kind) {
    case SignInOutcome::Kind::Unavailable: return Unavailable(r, outcome.error);
    case SignInOutcome::Kind::Refused: return Error(r, 401, outcome.error);
    case SignInOutcome::Kind::SignedIn:
    case SignInOutcome::Kind::Created: break;
  }
  // Computed once so that the token and the answer agree: at 1000 with a lifetime of 3600 both say
  // 4600. expiresIn serves a client whose own clock is off.
  int64_t expiresAt = UnixNow() + settings_.tokenLifetime;
  nlohmann::json answer = {{"userId", outcome.userId},
                           {"token", signer_.Issue(outcome.userId, expiresAt)},
                           {"expiresAt", expiresAt},
                           {"expiresIn", settings_.tokenLifetime},
                           {"created", outcome.kind == SignInOutcome::Kind::Created}};
  // Keeps caches from storing an answer that contains a token.
  r.set_header("Cache-Control", "no-store");
  Json(r, 200, answer.dump());
}

void CloudServer::Health(const httplib::Request&, httplib::Response& r) {
  // Asks the store on each call and needs no token, so the result shows the database's present
  // state and not just that the process runs.
  bool up = Timed(metrics_, [&] { return store_.Healthy(); });
  nlohmann::json answer = {{"status", up ? "ok" : "unavailable"}, {"engine", store_.engine()}};
  if (!up) r.set_header("Retry-After", "1");
  Json(r, up ? 200 : 503, answer.dump());
}

void CloudServer::MetricsPage(const httplib::Request& q, httplib::Response& r) {
  // With an operator key, only the operator; without one, only this machine.
  bool local = q.remote_addr == "127.0.0.1" || q.remote_addr == "::1";
  // Allowed is not used because no user owns this page, so a missing token is 403 here too.
  if (operatorKey_ ? !IsOperator(q) : !local) return Error(r, 403, "the metrics are for the operator");
  r.status = 200;
  r.set_content(metrics_.Page(), "text/plain; version=0.0.4");
}

}  // namespace cloud
