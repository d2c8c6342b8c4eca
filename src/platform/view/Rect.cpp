/*
 * Scene-data codec for Rect: Check asks for four numbers, Apply writes them in the order x, y,
 * width, height through one shared codec object.
 */
#include "platform/view/Rect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneValue.h"

namespace engine {

const Codec& CodecFor<Rect>::Get() {
  static const CodecFor c;
  return c;
}

void CodecFor<Rect>::Check(const nlohmann::json& v, CheckContext& ctx) const {
  detail::CheckNumbers(v, ctx, 4, 4);
}

void CodecFor<Rect>::Apply(void* f, const nlohmann::json& v, ApplyContext&) const {
  float n[4] = {0, 0, 0, 0};
  detail::ReadNumbers(v, 4, n);
  *static_cast<Rect*>(f) = {n[0], n[1], n[2], n[3]};
}

}  // namespace engine
