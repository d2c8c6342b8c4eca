#pragma once
// libcurl, opened at run time instead of linked: a game that never makes a network
// store never maps it, nor the TLS, directory and Kerberos libraries it pulls in.
// Holds the few functions the network store calls, resolved once per library name.
// A loaded library stays loaded (and initialised) until the process ends.
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
  CURLcode (*globalInit)(long flags) = nullptr;
  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL* curl, CURLoption option, ...) = nullptr;
  CURLcode (*easyPerform)(CURL* curl) = nullptr;
  CURLcode (*easyGetinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
  void (*easyCleanup)(CURL* curl) = nullptr;
  const char* (*easyStrerror)(CURLcode code) = nullptr;
  char* (*easyEscape)(CURL* curl, const char* text, int length) = nullptr;
  void (*free)(void* p) = nullptr;
  curl_slist* (*slistAppend)(curl_slist* list, const char* text) = nullptr;
  void (*slistFreeAll)(curl_slist* list) = nullptr;
  CURLU* (*url)() = nullptr;
  CURLUcode (*urlSet)(CURLU* handle, CURLUPart part, const char* content, unsigned int flags) = nullptr;
  CURLUcode (*urlGet)(CURLU* handle, CURLUPart part, char** content, unsigned int flags) = nullptr;
  void (*urlCleanup)(CURLU* handle) = nullptr;

  // The library file `name` (searched as dlopen does), loaded and initialised on the
  // first call; nullptr, with `error` saying why, when it or one of its functions is
  // missing. Thread-safe; a failed load is tried again on the next call.
  static const CurlLibrary* Load(const std::string& name, std::string* error);
};

}  // namespace engine
