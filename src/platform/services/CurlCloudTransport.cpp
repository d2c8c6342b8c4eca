/*
 * Sends the record store's reads, writes and sign-ins as blocking HTTP requests through libcurl's
 * function table. The constructor loads the library, then checks the address and the CA file, and
 * keeps the first reason to refuse in refused_. Send looks at that before anything else, so curl_
 * is not null once Request runs. Send turns the kind of call into a method and an address, Request
 * carries it out on a handle of its own, and a read is then unwrapped to its single record.
 * Members are set in the constructor and only read afterwards.
 */
#include "platform/services/CurlCloudTransport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

#include "platform/services/CloudStore.h"
#include "platform/services/CurlLibrary.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace engine {
namespace {

// libcurl may deliver a body in several pieces, so each is appended; returning a count other than
// the one received would fail the transfer.
size_t Collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// Keeps the ETag header's value.
size_t Header(char* data, size_t size, size_t count, void* out) {
  std::string_view line(data, size * count);
  constexpr std::string_view name = "etag:";
  // Header names come in either case: OR with 0x20 lowers a letter and leaves ':' as it is, so
  // "ETag:" matches. The quotes around a tag are kept, so it can go back unchanged in If-Match.
  if (line.size() > name.size() &&
      std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) { return a == (b | 0x20); })) {
    line.remove_prefix(name.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    *static_cast<std::string*>(out) = std::string(line);
  }
  return size * count;
}

// Gives up a request at once when its owner is shutting down.
int Abort(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes libcurl end the transfer with an error, which Request puts in
  // answer.error.
  return *static_cast<const std::atomic<bool>*>(cancel) ? 1 : 0;
}

// A part of a parsed address, or "" when it has none.
std::string UrlPart(const CurlLibrary& api, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (api.urlGet(url, part, &text, 0) != CURLUE_OK || !text) return "";
  std::string out = text;
  // The text belongs to libcurl, so it is copied first and released by the same library.
  api.free(text);
  return out;
}

// localhost, 127.0.0.0/8 or ::1, as the URL parser writes the host.
bool ThisMachine(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  int parts[4], used = 0;
  // %n stores how many characters were read, and that must be the whole host:
  // "127.0.0.1.example.com" yields four numbers but stops at 9 of 21 characters, so it is refused.
  if (std::sscanf(host.c_str(), "%3d.%3d.%3d.%3d%n", &parts[0], &parts[1], &parts[2], &parts[3], &used) != 4 ||
      size_t(used) != host.size())
    return false;
  return parts[0] == 127;
}

// Joins the first `count` keys: for "users" and "abc", 2 gives "users/abc" and 1 gives "users".
std::string Joined(const std::vector<std::string>& keys, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += (i ? "/" : "") + keys[i];
  return out;
}

}  // namespace

std::string RefuseServerAddress(const CurlLibrary& api, const std::string& address) {
  CURLU* url = api.url();
  if (!url) return "the address cannot be parsed";
  std::string why;
  if (api.urlSet(url, CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
    why = "it is not an address";
  } else if (!UrlPart(api, url, CURLUPART_USER).empty() || !UrlPart(api, url, CURLUPART_PASSWORD).empty()) {
    why = "it holds user info (NAME@ before the host)";
  } else {
    std::string scheme = UrlPart(api, url, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") why = "it is not an http:// or https:// address";
    else if (scheme == "http" && !ThisMachine(UrlPart(api, url, CURLUPART_HOST)))
      why = "it is plain http:// to another machine, where tokens would travel in the clear";
  }
  // Each outcome of the checks above arrives here, so the handle is freed exactly once.
  api.urlCleanup(url);
  return why;
}

std::string RefuseCaFile(const std::string& file) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) return "it cannot be read as a regular file";
  if (text->find("-----BEGIN CERTIFICATE-----") == std::string::npos) return "it holds no PEM certificate";
  return "";
}

CurlCloudTransport::CurlCloudTransport(CurlTransportOptions options) : options_(std::move(options)) {
  while (!options_.baseUrl.empty() && options_.baseUrl.back() == '/') options_.baseUrl.pop_back();
  std::string error;
  // Loading comes first because the address check uses the loaded library's URL parser.
  curl_ = CurlLibrary::Load(options_.curlLibrary, &error);
  if (!curl_) {
    refused_ = "the network library cannot be loaded (" + error + ")";
  } else if (std::string why = RefuseServerAddress(*curl_, options_.baseUrl); !why.empty()) {
    refused_ = "the database address is refused (" + why + ")";
  } else if (!options_.caFile.empty()) {
    if (std::string bad = RefuseCaFile(options_.caFile); !bad.empty())
      refused_ = "the CA file " + Printable(options_.caFile) + " cannot be used (" + bad + ")";
  }
  if (!refused_.empty()) Log::Error("cloud store: " + refused_ + "; nothing reaches the server, and saves wait in the outbox");
}

CloudAnswer CurlCloudTransport::Send(const CloudCall& call, const std::atomic<bool>& cancel) {
  CloudAnswer answer;
  if (!refused_.empty()) return answer.error = refused_, answer;
  // CloudRef takes any text as a key, and the keys go into the address unescaped, so they are
  // checked here.
  for (const auto& key : call.keys)
    if (RefuseCloudKey(key)) return answer.error = "a key of the path may not be used", answer;
  const std::string& base = options_.baseUrl;
  switch (call.kind) {
    case CloudCall::Kind::SignIn: {
      std::string body = nlohmann::json{{"deviceSecret", call.body}}.dump();
      answer = Request("POST", base + "/auth/device", &body, call, cancel);
      // libcurl reads the body in place during the request, so this copy of the secret can be
      // overwritten only after Request returns.
      std::fill(body.begin(), body.end(), '\0');
      return answer;
    }
    case CloudCall::Kind::Write: {
      if (call.keys.empty()) return answer.error = "the root cannot be written", answer;
      return Request("PUT", base + "/" + Joined(call.keys, call.keys.size()) + ".json", &call.body, call, cancel);
    }
    case CloudCall::Kind::Read: break;
  }
  if (call.keys.empty()) return answer.error = "the root cannot be read", answer;
  const std::string& key = call.keys.back();
  // For "users" and "abc" the parent is "users", and the address asks users.json for the child
  // whose key equals "abc".
  std::string parent = Joined(call.keys, call.keys.size() - 1);
  // The keys are letters, digits, '-' and '_': nothing in them needs escaping.
  answer = Request("GET", base + "/" + parent + ".json?orderBy=%22%24key%22&equalTo=%22" + key + "%22", nullptr, call,
                   cancel);
  // Anything but a 2xx answer keeps its status and body, so Why can quote the server's error.
  if (answer.status < 200 || answer.status >= 300 || !answer.error.empty()) return answer;
  // The convention answers the matching children by key: the record is the one member.
  nlohmann::ordered_json found = nlohmann::ordered_json::parse(answer.body, nullptr, false);
  if (found.is_discarded()) return answer.error = "the answer is not JSON", answer;
  if (!found.is_object() && !found.is_null()) return answer.error = "the answer is not a JSON object", answer;
  // {"abc": {...}} becomes the text of the inner record; {}, null or an object without the key
  // becomes "null", meaning no record.
  auto member = found.is_object() ? found.find(key) : found.end();
  answer.body = found.is_object() && member != found.end() ? member->dump() : "null";
  return answer;
}

CloudAnswer CurlCloudTransport::Request(const char* method, const std::string& url, const std::string* body,
                                        const CloudCall& call, const std::atomic<bool>& cancel) const {
  CloudAnswer answer;
  const CurlLibrary& api = *curl_;
  CURL* curl = api.easyInit();
  if (!curl) return answer.error = "libcurl could not start a request", answer;
  curl_slist* headers = api.slistAppend(nullptr, "Content-Type: application/json");
  std::string bearer;
  if (!call.token.empty()) {
    // slistAppend copies the text it is given, so `bearer` stays this function's own to wipe.
    bearer = "Authorization: Bearer " + call.token;
    headers = api.slistAppend(headers, bearer.c_str());
  }
  if (!call.ifMatch.empty()) headers = api.slistAppend(headers, ("If-Match: " + call.ifMatch).c_str());
  api.easySetopt(curl, CURLOPT_URL, url.c_str());
  api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its time-outs, which does not work with requests on
  // several threads.
  api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  api.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  api.easySetopt(curl, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  if (!options_.caFile.empty()) api.easySetopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
  api.easySetopt(curl, CURLOPT_HTTPHEADER, headers);
  api.easySetopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  api.easySetopt(curl, CURLOPT_WRITEDATA, &answer.body);
  api.easySetopt(curl, CURLOPT_HEADERFUNCTION, Header);
  api.easySetopt(curl, CURLOPT_HEADERDATA, &answer.etag);
  // libcurl calls the progress callback only while NOPROGRESS is 0; without this, `cancel` would
  // go unnoticed until the request ended by itself.
  api.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  api.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Abort);
  api.easySetopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
  api.easySetopt(curl, CURLOPT_CUSTOMREQUEST, method);
  if (body) {
    // POSTFIELDS keeps the pointer without copying, so `body` must outlive easyPerform. The size
    // is given because the text's length is already known and need not be searched for.
    api.easySetopt(curl, CURLOPT_POSTFIELDS, body->data());
    api.easySetopt(curl, CURLOPT_POSTFIELDSIZE, long(body->size()));
  }
  CURLcode code = api.easyPerform(curl);
  // An HTTP error such as 412 is still CURLE_OK and arrives as status and body. A broken transfer
  // may leave half a body or a tag, so both are dropped, and status stays 0 for "no answer".
  if (code != CURLE_OK) {
    answer.error = api.easyStrerror(code);
    answer.body.clear();
    answer.etag.clear();
  } else {
    api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  }
  api.slistFreeAll(headers);
  api.easyCleanup(curl);
  // The header held the token: wipe it before the memory is reused.
  std::fill(bearer.begin(), bearer.end(), '\0');
  return answer;
}

}  // namespace engine
