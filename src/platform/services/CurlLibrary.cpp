/*
 * Opens libcurl by name and fills a table of its functions. Load keeps one table per name under a
 * mutex and hands out plain pointers, which stay good because no entry is removed. A table is
 * stored only when each symbol was found and the global start succeeded, so callers need not check
 * single functions.
 */
#include "platform/services/CurlLibrary.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

template <class Function>
bool Resolve(void* library, const char* symbol, Function& out, std::string* missing) {
  out = reinterpret_cast<Function>(dlsym(library, symbol));
  // Only the first absent symbol is kept, so the error names one function.
  if (!out && missing->empty()) *missing = symbol;
  return out != nullptr;
}

// The table for an opened library; "" in `missing` when every function is there.
std::unique_ptr<CurlLibrary> ResolveAll(void* library, std::string* missing) {
  auto c = std::make_unique<CurlLibrary>();
  Resolve(library, "curl_global_init", c->globalInit, missing);
  Resolve(library, "curl_easy_init", c->easyInit, missing);
  Resolve(library, "curl_easy_setopt", c->easySetopt, missing);
  Resolve(library, "curl_easy_perform", c->easyPerform, missing);
  Resolve(library, "curl_easy_getinfo", c->easyGetinfo, missing);
  Resolve(library, "curl_easy_cleanup", c->easyCleanup, missing);
  Resolve(library, "curl_easy_strerror", c->easyStrerror, missing);
  Resolve(library, "curl_easy_escape", c->easyEscape, missing);
  Resolve(library, "curl_free", c->free, missing);
  Resolve(library, "curl_slist_append", c->slistAppend, missing);
  Resolve(library, "curl_slist_free_all", c->slistFreeAll, missing);
  Resolve(library, "curl_url", c->url, missing);
  Resolve(library, "curl_url_set", c->urlSet, missing);
  Resolve(library, "curl_url_get", c->urlGet, missing);
  Resolve(library, "curl_url_cleanup", c->urlCleanup, missing);
  return c;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(const std::string& name, std::string* error) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<CurlLibrary>> loaded;
  std::lock_guard lock(mutex);
  if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    *error = why ? why : name + " cannot be opened";
    return nullptr;
  }
  std::string missing;
  std::unique_ptr<CurlLibrary> curl = ResolveAll(library, &missing);
  // globalInit and easyStrerror may be null unless `missing` is empty, so this test has to come
  // first.
  if (!missing.empty()) {
    *error = name + " has no " + missing;
  } else if (CURLcode code = curl->globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    *error = name + " did not start: " + curl->easyStrerror(code);
  } else {
    return (loaded[name] = std::move(curl)).get();
  }
  // easyStrerror's text lives inside the library, so *error had to take its copy before this
  // close.
  dlclose(library);
  return nullptr;
}

}  // namespace engine
