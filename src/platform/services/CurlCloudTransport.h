#pragma once
// The network store's transport over libcurl, in the JSON-tree REST convention of
// the record service (docs/cloud.md):
//   read     GET  {base}/users.json?orderBy="$key"&equalTo="{id}"   -> {"id": record} or {}
//   write    PUT  {base}/users/{id}.json  (If-Match: TAG when given)   -> the record, or 412 and the current one
//   sign-in  POST {base}/auth/device  {"deviceSecret": "..."}          -> {"userId", "token", "expiresAt", ...}
// The token goes only as "Authorization: Bearer", never in the address. Each request
// has connect and total time-outs; redirects are not followed; TLS peers are always
// verified, against `caFile` when one is set (else the system's CAs).
// Nothing at all is sent when the address is refused (see RefuseServerAddress), when
// libcurl cannot be loaded, or when a CA file is set but cannot be used: each is one
// error line when the transport is made, never a fall-back to unverified TLS.
#include <string>

#include "platform/services/CloudTransport.h"

namespace engine {

struct CurlLibrary;

struct CurlTransportOptions {
  std::string baseUrl;       // "https://host/base" or "http://127.0.0.1:8080"
  std::string caFile;        // PEM certificates that sign the server's; "" for the system's
  long connectTimeoutMs = 3000;
  long timeoutMs = 10000;
  std::string curlLibrary = "libcurl.so.4";  // the library file opened for the requests
};

// Why requests, which carry a player's token or device secret, may not go to `url`
// ("" when they may): an address the URL parser refuses, one with user info
// (`name@host`), a scheme other than http or https, or plain http:// to a host other
// than this machine (localhost, 127.0.0.0/8, ::1).
std::string RefuseServerAddress(const CurlLibrary& curl, const std::string& url);

// Why `file` cannot serve as the CA file ("" when it can): it cannot be read, is not
// a regular file, or holds no PEM certificate.
std::string RefuseCaFile(const std::string& file);

class CurlCloudTransport : public CloudTransport {
 public:
  explicit CurlCloudTransport(CurlTransportOptions options);

  CloudAnswer Send(const CloudCall& call, const std::atomic<bool>& cancel) override;
  const std::string& refused() const override { return refused_; }

 private:
  CloudAnswer Request(const char* method, const std::string& url, const std::string* body, const CloudCall& call,
                      const std::atomic<bool>& cancel) const;

  CurlTransportOptions options_;
  const CurlLibrary* curl_ = nullptr;
  std::string refused_;
};

}  // namespace engine
