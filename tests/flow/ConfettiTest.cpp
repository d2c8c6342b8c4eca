// The win beat's confetti: a burst throws every piece out of the popper, fades it out
// and hides it; a later burst, even mid-flight, throws each piece afresh on its path.
#include <gtest/gtest.h>

#include "flow/Confetti.h"
#include "platform/view/Image.h"
#include "platform/view/RectTransform.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using Tarvessa_Mirelow::Confetti;

const char* kPopper = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Popper", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
     {"type": "Confetti", "lifeTime": 1, "speed": 600, "direction": 90, "spread": 40, "gravity": 1200}],
   "children": [
     {"name": "A", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [10, 16]},
        {"type": "Image", "shape": "rect", "color": [0.9, 0.5, 0.4, 0.8]}]},
     {"name": "B", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [12, 14]},
        {"type": "Image", "shape": "rect", "color": [0.4, 0.6, 0.8, 0.8]}]}]}]}]})";

class ConfettiTest : public testsupport::EngineTest {
 protected:
  struct Piece {
    bool shown;
    Vec2 at;
    float alpha;
  };
  Piece Look(const char* name) {
    GameObject* o = scene->Find(std::string("Canvas/Popper/") + name);
    return {o->activeSelf(), o->GetComponent<RectTransform>()->anchoredPosition(), o->GetComponent<Image>()->color.a};
  }
  Confetti* Popper() { return scene->Find("Canvas/Popper")->GetComponent<Confetti>(); }

  Scene* scene = nullptr;
};

TEST_F(ConfettiTest, EachBurstThrowsThePiecesAfreshOnTheirOwnPaths) {
  scene = Load(kPopper);
  Frames(1);
  Popper()->Burst();
  Frames(20);  // a third of its life: flying up, not fading yet
  Piece a = Look("A"), b = Look("B");
  EXPECT_TRUE(a.shown && b.shown);
  EXPECT_GT(a.at.y, 0);
  EXPECT_GT(b.at.y, 0);
  EXPECT_FALSE(a.at == b.at);
  EXPECT_FLOAT_EQ(a.alpha, 0.8f);
  Frames(25);  // into the last third: fading
  EXPECT_LT(Look("A").alpha, 0.8f);
  EXPECT_GT(Look("A").alpha, 0);
  Popper()->Burst();  // mid-flight: from the popper again, at full alpha
  EXPECT_TRUE(Look("A").at == Vec2{});
  EXPECT_FLOAT_EQ(Look("A").alpha, 0.8f);
  Frames(20);
  EXPECT_TRUE(Look("A").at == a.at);
  EXPECT_TRUE(Look("B").at == b.at);
  Frames(45);  // past its life: hidden, ready for the next burst at full alpha
  EXPECT_FALSE(Look("A").shown || Look("B").shown);
  EXPECT_FLOAT_EQ(Look("B").alpha, 0.8f);
  Popper()->Burst();
  Frames(20);
  EXPECT_TRUE(Look("A").shown);
  EXPECT_TRUE(Look("A").at == a.at);
  Popper()->Stop();
  EXPECT_FALSE(Look("A").shown || Look("B").shown);
}

}  // namespace
