#pragma once
// CloudTransport: how the network store's requests reach a server. One Send is one
// request, answered when it ends, on the calling (worker) thread. The transport
// speaks the server's convention; the store and its outbox above it know none, so
// another backend needs only another transport. Send may be called from several
// threads at once. It never logs a token, a device secret or a body.
#include <atomic>
#include <string>
#include <vector>

namespace engine {

struct CloudCall {
  enum class Kind { Read, Write, SignIn };
  Kind kind = Kind::Read;
  std::vector<std::string> keys;  // Read, Write: the record's place ("users", id); checked keys only
  std::string body;               // Write: the record's JSON text; SignIn: the device secret
  std::string ifMatch;            // Write: stored only while the record's tag is this ("": always)
  std::string token;              // the player's token, "" for none
};

struct CloudAnswer {
  long status = 0;    // the HTTP status; 0 when no answer came
  std::string error;  // why no answer came ("" when one did)
  // Read: the record's JSON text, "null" for none. Write: the record as stored (200),
  // or the current one (412). SignIn: the answer's JSON object. Else the error body.
  std::string body;
  std::string etag;   // the record's tag, "" when the server sent none

  // Why it is no success, for a log line: the transport's error, or "HTTP N" and
  // the server's own {"error": ...} text when it sent one.
  std::string Why() const;
};

class CloudTransport {
 public:
  virtual ~CloudTransport() = default;
  // Makes the request and waits for its end, at most the transport's time-out. A
  // request under way gives up soon after `cancel` is set.
  virtual CloudAnswer Send(const CloudCall& call, const std::atomic<bool>& cancel) = 0;
  // Why nothing may be sent at all ("" when requests may go); fixed when it is made.
  virtual const std::string& refused() const = 0;
};

}  // namespace engine
