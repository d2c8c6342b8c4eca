// Scene operations: when scenes appear and disappear, and routines across frames.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/SceneFiles.h"
#include "platform/store/StoreTestSupport.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using testsupport::Moments;
using Lines = std::vector<std::string>;

class Waiter : public Component {
 public:
  // The operation is taken by value so that the coroutine keeps its own share of it while
  // suspended. A reference to the caller's temporary would dangle after the first co_await.
  Routine AfterLoad(std::shared_ptr<SceneOp> op) {
    Moments().push_back("asked frame " + std::to_string(Time::frameCount()));
    // Everything above this runs inside StartRoutine, which is why "asked" carries the frame of
    // the call and "loaded" a later one.
    co_await WaitFor(op);
    Moments().push_back("loaded frame " + std::to_string(Time::frameCount()) +
                        (World::Current()->Find("StageB") ? " with StageB" : " without StageB"));
  }
  Routine Ticks() {
    for (int i = 0; i < 3; ++i) {
      // Waiting comes before logging, so the first tick belongs to the frame after the start:
      // begun in frame 1, the ticks are 2, 3 and 4.
      co_await NextFrame();
      Moments().push_back("tick frame " + std::to_string(Time::frameCount()));
    }
  }
  // Only the pointer is kept, so the flag must outlive the routine or at least its last check.
  Routine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    Moments().push_back("until frame " + std::to_string(Time::frameCount()));
  }
  Routine Sleep() {
    co_await WaitSeconds(0.5f);
    // Adding 0.5 before the cut to int rounds to the nearest millisecond, so a time just under
    // 0.65 s still prints 650.
    Moments().push_back("woke at " + std::to_string(int(Time::time() * 1000 + 0.5)) + " ms");
  }
};

class SceneLoadTest : public testsupport::EngineTest {
 protected:
  SceneLoadTest() { TypeRegistry::Get().Register<Waiter>(); }
  // Which of the two stages are present: "A", "B", "AB" or "".
  std::string Present() {
    // A always comes before B, whatever the order of loading, so the result can be compared as
    // plain text.
    return std::string(world.FindScene("LoadA") ? "A" : "") + (world.FindScene("LoadB") ? "B" : "");
  }
  Waiter* MakeWaiter() {
    // The persistent scene outlasts a single load, so the waiter and its routines are not swept
    // away by the scene changes under test.
    auto* o = world.persistentScene()->CreateObject("W");
    return o->AddComponent<Waiter>();
  }
  Lines Take() {
    Lines out;
    out.swap(Moments());
    return out;
  }
};

TEST_F(SceneLoadTest, OperationsCompleteAtTheStartOfTheNextFrameNeverInsideTheCall) {
  world.LoadScene("LoadA");
  // The request alone changes nothing; the scene is there only after a frame has run.
  EXPECT_EQ(Present(), "");
  Frames(1);
  EXPECT_EQ(Present(), "A");
  // A stage switch: load the next additively, then unload the old one.
  auto load = world.LoadSceneAsync("LoadB", LoadMode::Additive);
  // Both requests are pending together and finish in the same frame, so the stages go from "A" to
  // "B" with no frame end showing both or neither.
  auto unload = world.UnloadSceneAsync("LoadA");
  EXPECT_EQ(Present(), "A");
  EXPECT_FALSE(load->isDone);
  Frames(1);
  EXPECT_TRUE(load->isDone && unload->isDone);
  EXPECT_FALSE(load->failed || unload->failed);
  EXPECT_EQ(Present(), "B");
}

TEST_F(SceneLoadTest, AdditiveLoadKeepsBothUntilTheUnloadAskedLater) {
  world.LoadScene("LoadA");
  Frames(1);
  world.LoadSceneAsync("LoadB", LoadMode::Additive);
  Frames(1);
  EXPECT_EQ(Present(), "AB");
  world.UnloadSceneAsync("LoadA");
  EXPECT_EQ(Present(), "AB");
  Frames(1);
  EXPECT_EQ(Present(), "B");
  // A single load replaces everything, the persistent scene aside.
  MakeWaiter();
  // LoadA comes in as LoadB goes, while the waiter's object in the persistent scene is still found
  // afterwards.
  world.LoadScene("LoadA");
  Frames(1);
  EXPECT_EQ(Present(), "A");
  EXPECT_NE(world.Find("W"), nullptr);
}

TEST_F(SceneLoadTest, MissingSceneIsOneErrorLineAndChangesNothing) {
  world.LoadScene("LoadA");
  Frames(1);
  TakeLog();
  auto op = world.LoadScene("Stage99");
  // Unlike a load that can go ahead, this one is finished on return. Callers may see isDone at
  // once and must look at `failed` too.
  EXPECT_TRUE(op->isDone && op->failed);
  // Two frames give any work left in the queue a chance to run, and so to harm scene A or add a
  // second error line.
  Frames(2);
  EXPECT_EQ(Present(), "A");
  EXPECT_EQ(TakeLog(), (Lines{"error no scene named \"Stage99\" (" TM_SOURCE_DIR
                              "/tests/fixtures/scenes/Stage99.json not found)"}));
  world.UnloadSceneAsync("Stage99");
  Frames(1);
  EXPECT_EQ(TakeLog(), (Lines{"error cannot unload scene \"Stage99\": it is not loaded"}));
  EXPECT_EQ(Present(), "A");
}

TEST_F(SceneLoadTest, RoutinesResumeOnLaterFramesOnly) {
  // Moves the counter to 1, the frame in which both routines below start.
  Frames(1);
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->AfterLoad(world.LoadSceneAsync("LoadB", LoadMode::Additive)));
  w->StartRoutine(w->Ticks());
  // Runs frames 2 to 5. The load completes at the start of frame 2, so AfterLoad resumes there,
  // ahead of the tick of the routine started after it.
  Frames(4);
  EXPECT_EQ(Take(), (Lines{"asked frame 1", "loaded frame 2 with StageB", "tick frame 2", "tick frame 3",
                           "tick frame 4"}));
  bool open = false;
  w->StartRoutine(w->Until(&open));
  // Frames 6 and 7 pass with the flag still false. It is set between frames, so the condition is
  // first met in frame 8.
  Frames(2);
  open = true;
  Frames(2);
  EXPECT_EQ(Take(), (Lines{"until frame 8"}));
  w->StartRoutine(w->Sleep());
  // 25 steps of 0.02 s make up the half second, so a wake at 650 ms means a start near 150 ms. The
  // 40 frames leave room to spare.
  Frames(40, 0.02f);  // 0.5 s after it began, to the frame
  EXPECT_EQ(Take(), (Lines{"woke at 650 ms"}));
}

TEST_F(SceneLoadTest, RoutinesDieWithTheirComponent) {
  Waiter* w = MakeWaiter();
  w->StartRoutine(w->Ticks());
  Frames(1);
  // Asked for after frame 1, so the routine still ticks in frame 2. Its third tick, due in frame
  // 3, never comes.
  Destroy(w->gameObject());  // takes effect at the end of the next frame
  Frames(3);
  EXPECT_EQ(Take(), (Lines{"tick frame 1", "tick frame 2"}));
}

}  // namespace

// A scene file that has not changed is not read or checked again: the same data
// comes back. Any change to the file, a problem, or Clear reads it afresh.
TEST_F(SceneLoadTest, AnUnchangedSceneFileIsNotReadAgain) {
  store_test::TempFolder folder;
  const std::string file = folder.Path("scenes/Stage1.json");
  store_test::WriteText(file, R"({"objects": [{"name": "A"}]})");
  // The root must point at the folder before the first read, as "Stage1" is looked up under its
  // "scenes" directory.
  world.services().SetAssetsRoot(folder.Root());
  SceneFiles& files = world.files();
  Lines problems;

  auto first = files.ReadScene("Stage1", &problems);
  ASSERT_TRUE(first);
  // This compares pointers, not contents: equality means the very same data object was handed
  // back.
  EXPECT_EQ(files.ReadScene("Stage1", &problems), first);
  world.LoadScene("Stage1");
  Frames(1);
  EXPECT_NE(world.FindScene("Stage1"), nullptr);
  EXPECT_EQ(files.ReadScene("Stage1", &problems), first) << "loading reads through the same files";

  // Same size, new content: the new inode (an editor's save) or times show it.
  std::filesystem::remove(file);
  store_test::WriteText(file, R"({"objects": [{"name": "B"}]})");
  auto second = files.ReadScene("Stage1", &problems);
  ASSERT_TRUE(second);
  // `first` is still held here, so its address cannot have been reused and a different pointer
  // does mean new data.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->objects[0].name, "B");

  store_test::WriteText(file, R"({"objects": [{"name": "B", "active": 1}]})");  // in place
  // Both results live until the end of the expression, so differing addresses prove two separate
  // reads. Two null results would be equal and fail, so a file with problems must still give data.
  EXPECT_NE(files.ReadScene("Stage1", &problems).get(), files.ReadScene("Stage1", &problems).get());
  EXPECT_EQ(problems, (Lines{folder.Path("scenes/Stage1.json") + ": /objects/0/active: expected true or false",
                             folder.Path("scenes/Stage1.json") + ": /objects/0/active: expected true or false"}))
      << "a file with problems is checked, and reported, every time";
  // Reading a file does not touch the world, which still holds the single object loaded earlier.
  EXPECT_EQ(world.objectCount(), 1u);
  problems.clear();
  store_test::WriteText(file, R"({"objects": [{"name": "C"}]})");
  auto third = files.ReadScene("Stage1", &problems);
  // The file stays the same between the two reads, so only Clear can account for the fourth result
  // differing from the third.
  files.Clear();
  auto fourth = files.ReadScene("Stage1", &problems);
  EXPECT_NE(third, fourth);
  EXPECT_EQ(problems, Lines{});
}

// Code copies a template by its file's name; a missing one is an error line and no copy.
TEST_F(SceneLoadTest, CodeCopiesATemplateByName) {
  Scene* scene = world.CreateScene("Host");
  GameObject* parent = scene->CreateObject("Parent");
  parent->transform()->SetPosition({1, 0, 0});
  GameObject* coin = Instantiate(FindTemplate("Coin"), parent->transform());
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name(), "Coin");
  EXPECT_EQ(coin->transform()->parent(), parent->transform());
  EXPECT_EQ(scene->objectCount(), 3u) << "the parent, the coin and its child";
  TakeLog();
  // The misspelled name gives two lines, one from the lookup and one from the copy. The second
  // still says "Cion", so the failed lookup's result carries the name that was asked for.
  EXPECT_EQ(Instantiate(FindTemplate("Cion")), nullptr);
  EXPECT_EQ(TakeLog(), (Lines{"error no object or template \"Cion\"", "error cannot copy \"Cion\": no template"}));
}
