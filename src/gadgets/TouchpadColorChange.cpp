/*
 * Steps one index through four colours; that index picks both the colour and the event, so kColors
 * and the events array in Active must keep the same order.
 */
#include "gadgets/TouchpadColorChange.h"

#include "platform/engine/FieldCheck.h"

namespace Tarvessa_Mirelow {
namespace {
constexpr engine::Color kColors[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}};
}

// With maxCount 2 the index runs 0, 1, 2, 0; with maxCount 0 no shortcut matches, so it runs
// through 3.
int TouchpadColorChange::Next() const {
  switch (count) {
    case 0: return 1;
    case 1: return maxCount == 1 ? 0 : 2;
    case 2: return maxCount == 2 ? 0 : 3;
    case 3: return 0;
    default: return -1;
  }
}

void TouchpadColorChange::Active() {
  engine::Image* image = engine::Checked(*this, thisImage);
  if (!image) return;
  int next = Next();
  if (next < 0) return;
  count = next;
  image->color = kColors[next];
  const engine::SceneEvent* events[] = {&whiteColorEvent, &greenColorEvent, &blueColorEvent, &redColorEvent};
  events[next]->Invoke();
}

}  // namespace Tarvessa_Mirelow
