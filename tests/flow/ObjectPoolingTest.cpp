// Object pools: copies made before the first frame, shown on request, free while hidden.
#include <gtest/gtest.h>

#include "flow/ObjectPooling.h"
#include "platform/engine/SceneLimits.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using Tarvessa_Mirelow::ObjectPooling;

class ObjectPoolingTest : public testsupport::EngineTest {
 protected:
  // The pool stands at x = 5, away from the origin, so a position wrongly applied relative to the
  // parent would show: a request for (2, 1, 0) would end up at (7, 1, 0).
  ObjectPooling* Pool(int addValue) {
    Load(R"({"objects": [{"name": "Pool", "position": [5, 0, 0], "components": [
      {"type": "ObjectPooling", "objectName": "coins", "targetObject": "Coin", "addValue": )" +
         std::to_string(addValue) + "}]}, {\"name\": \"Spot\", \"position\": [7, 8, 0]}]}");
    // The copies are used only after this frame, when the pool has been through its start.
    Frames(1);
    return world.Find("Pool")->GetComponent<ObjectPooling>();
  }
  // Which copies are shown, as "101".
  static std::string Shown(ObjectPooling* p) {
    std::string s;
    // Reads each copy's own flag, so hiding the pool's object does not change the string.
    for (const auto& c : p->copies()) s += c->activeSelf() ? '1' : '0';
    return s;
  }
};

TEST_F(ObjectPoolingTest, ThreeCopiesServeThreeRequestsAndIgnoreTheFourth) {
  ObjectPooling* pool = Pool(3);
  ASSERT_EQ(pool->copies().size(), 3u);
  EXPECT_EQ(Shown(pool), "000");
  for (const auto& c : pool->copies()) EXPECT_EQ(c->transform()->parent(), pool->transform());
  // Requests come at x = 0, 1, 2 and 3. The first three each take a hidden copy; the fourth finds
  // none free and does nothing, so the last copy stays at x = 2.
  for (int i = 0; i < 4; ++i) pool->ObjectAdd(Vec3{float(i), 1, 0});
  EXPECT_EQ(Shown(pool), "111");
  EXPECT_EQ(pool->copies()[2]->transform()->position(), (Vec3{2, 1, 0}));
  // The full pool did not grow to serve the fourth request.
  EXPECT_EQ(world.Find("Pool")->transform()->childCount(), 3);
}

TEST_F(ObjectPoolingTest, AHiddenCopyIsReusedAtTheNewPlace) {
  ObjectPooling* pool = Pool(3);
  for (int i = 0; i < 3; ++i) pool->ObjectAdd(Vec3{float(i), 0, 0});
  // Only the middle copy is hidden, so the next request must take index 1 and move it from (1, 0,
  // 0) to Spot's place.
  pool->copies()[1]->SetActive(false);
  pool->ObjectAdd(world.Find("Spot")->transform());
  EXPECT_EQ(Shown(pool), "111");
  EXPECT_EQ(pool->copies()[1]->transform()->position(), (Vec3{7, 8, 0}));
}

TEST_F(ObjectPoolingTest, TheFreeTestIsTheCopysOwnFlag) {
  ObjectPooling* pool = Pool(2);
  pool->ObjectAdd(Vec3{1, 0, 0});
  // The pool's object hidden: the first copy is active itself, so still in use.
  world.Find("Pool")->SetActive(false);
  // If the test for a free copy asked whether it is visible in the hierarchy, the first copy would
  // count as free and be moved here, leaving "10". By its own flag it is still in use, so the
  // second copy is taken.
  pool->ObjectAdd(Vec3{2, 0, 0});
  EXPECT_EQ(Shown(pool), "11");
  EXPECT_EQ(pool->copies()[1]->transform()->position(), (Vec3{2, 0, 0}));
}

TEST_F(ObjectPoolingTest, ZeroCopiesAndAMissingTemplate) {
  ObjectPooling* pool = Pool(0);
  // With no copies there is nothing to show, and the request passes without failing.
  pool->ObjectAdd(Vec3{1, 0, 0});
  EXPECT_TRUE(pool->copies().empty());
  TakeLog();
  Load(R"({"objects": [{"name": "Bare", "components": [{"type": "ObjectPooling", "addValue": 2}]}]})", "Other");
  Frames(1);
  // Two copies were asked for, but without a template the pool logs one error and makes none.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                           "error Other/Bare:ObjectPooling.targetObject: not set; no copies made"}));
}

}  // namespace

// A pool past its limit, or one whose copies take the scene past the object limit,
// keeps the scene from loading (the lint reports the same line).
TEST_F(ObjectPoolingTest, PoolsPastTheLimitsDoNotLoad) {
  // Tries to load a scene that must be refused, checks that no part of it stays in the world, and
  // returns the reported lines.
  auto problems = [&](int addValue) {
    std::vector<std::string> lines;
    EXPECT_FALSE(world.LoadSceneText(R"({"objects": [{"name": "Pool", "components": [
      {"type": "ObjectPooling", "targetObject": "Coin", "addValue": )" + std::to_string(addValue) + "}]}, {\"name\": \"Spot\"}]}",
                                     "Big", "Big.json", &lines));
    EXPECT_EQ(world.FindScene("Big"), nullptr);
    return lines;
  };
  // The largest 32-bit int is refused by the limit of one pool, and that is the single line
  // reported, with no second complaint about the scene's total.
  EXPECT_EQ(problems(2147483647), (std::vector<std::string>{
      "Big.json: /objects/0/components/0/addValue: more than 10000 copies (the limit of one pool)"}));
  // The limits are shared by the whole program, so they are saved here and put back at the end;
  // otherwise later tests would load scenes under a limit of 5 objects.
  SceneLimits saved = Limits();
  SetLimits({5, saved.maxCopies, saved.maxDepth});
  // The scene has 2 objects and each copy of Coin adds 2, so four copies give 2 + 4 x 2 = 10, over
  // the limit of 5. A pool of 4 is well within its own limit, so only the scene's limit is
  // reported.
  EXPECT_EQ(problems(4), (std::vector<std::string>{
      "Big.json: /objects/0/components/0/addValue: the scene would hold more than 5 objects with these copies "
      "(the limit of one scene)"}));
  // One copy gives 2 + 2 = 4 objects, which fits in 5, so the lowered limit does not refuse every
  // pool.
  EXPECT_EQ(Pool(1)->copies().size(), 1u) << "the scene's 2 objects and a copy of 2 fit";
  SetLimits(saved);
}
