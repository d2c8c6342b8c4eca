/*
 * Makes the media components Animation and AudioSource known to the given type registry.
 */
#include "platform/view/RegisterMedia.h"

#include "platform/view/Animation.h"
#include "platform/view/AudioSource.h"

namespace engine {

void RegisterMedia(TypeRegistry& r) {
  r.Register<Animation>();
  r.Register<AudioSource>();
}

}  // namespace engine
