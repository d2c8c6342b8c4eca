/*
 * Builds the one-line reason a request failed, for logs.
 */
#include "platform/services/CloudTransport.h"

#include <nlohmann/json.hpp>

#include "platform/store/Log.h"

namespace engine {

std::string CloudAnswer::Why() const {
  if (status == 0) return error.empty() ? "no answer" : error;
  std::string why = "HTTP " + std::to_string(status);
  // With exceptions off, a body that is not JSON comes back discarded, fails is_object and leaves
  // just the status.
  nlohmann::json said = nlohmann::json::parse(body, nullptr, false);
  if (said.is_object() && said.contains("error") && said["error"].is_string())
    why += ": " + Printable(said["error"].get<std::string>().substr(0, 200));
  return error.empty() ? why : why + " (" + error + ")";
}

}  // namespace engine
