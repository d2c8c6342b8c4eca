/*
 * Keeps one Session and one GameDoor at a time and swaps both whenever the game changes. Open
 * replaces the pair and leaves door_ empty if the new run fails, which is how Start and Record
 * learn of it. Record switches between two states held in recording_: empty, frames pass straight
 * through; set, Frame forces the step length and hands each input to the recorder. Save turns what
 * was collected into a script, and needs both the recording and the session it was made on.
 */
#include "app/lib/RecordingDoor.h"

#include <ctime>
#include <filesystem>

#include "core/GameDataManager.h"
#include "core/MainSystem.h"
#include "flow/MainScene.h"
#include "flow/StageSwitch.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"
#include "platform/view/Camera.h"
#include "text/Languages.h"

namespace app {
namespace fs = std::filesystem;

namespace {
// The command line that Save writes names no --dt, so this has to stay equal to the player's
// default of 1/60.
constexpr float kRecordedDt = 1.0f / 60;

std::string Stamp() {
  std::time_t t = std::time(nullptr);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::localtime(&t));
  return buf;
}
}  // namespace

RecordingDoor::RecordingDoor(RunOptions options, std::string dataDir)
    : original_(std::move(options)), dataDir_(std::move(dataDir)) {
  // The parameter has been moved from by now, so the member is passed.
  Open(original_);
}

RecordingDoor::~RecordingDoor() {
  door_.reset();  // the door goes before the world it stands on
  session_.reset();
}

// On failure session_ stays, for its exit code, but door_ is null; callers test door_ before going
// on.
void RecordingDoor::Open(const RunOptions& options) {
  if (door_) door_->Close();
  door_.reset();
  session_.reset();  // the world goes before the next is made: handles count from 1 again
  session_ = std::make_unique<Session>(options);
  if (session_->exitCode() != 0) return;
  door_ = std::make_unique<GameDoor>(session_->world());
  // Each GameDoor starts without these settings, so the kept copies are applied again.
  door_->SetSystemLanguages(systemLanguages_);
  if (scriptedDt_ > 0) door_->SetScripted(scriptedDt_);
}

void RecordingDoor::SetScripted(float dt) {
  scriptedDt_ = dt;
  if (door_) door_->SetScripted(dt);
}

// The result refers to out_, which the next call overwrites.
const host::FrameOut& RecordingDoor::Frame(const host::FrameIn& in) {
  if (!recording_) {
    out_ = door_->Frame(in);
    return out_;
  }
  // The replay has no pause for a hidden window: nothing moves until it is back.
  out_.notices.clear();
  // A suspended frame hands back the previous out_, so its notices and vibrations are cleared
  // first or they would be delivered twice.
  out_.vibrations = 0;
  if (door_->suspended()) return out_;
  host::FrameIn fixed = in;
  fixed.dt = kRecordedDt;
  out_ = door_->Frame(fixed);
  engine::World& world = session_->world();
  engine::Camera* camera = engine::Camera::main();
  // Runs after the door's frame, so the frame number is the one just played. Without a main camera
  // the pixel position is recorded unchanged.
  recording_->recorder.Add(world.time().frameCount, in.input, [camera](engine::Vec2 p) {
    engine::Vec3 at = camera ? camera->ScreenToWorldPoint({p.x, p.y, 0}) : engine::Vec3{p.x, p.y, 0};
    return engine::Vec2{at.x, at.y};
  });
  // Only the first clear is kept. With clearsBefore at 2, a count of 3 sets clearFrame, and later
  // clears leave it alone.
  if (recording_->clearFrame < 0 && Tarvessa_Mirelow::MainScene::ClearCount() > recording_->clearsBefore) {
    recording_->clearFrame = world.time().frameCount;
    out_.notices.push_back("stage " + std::to_string(recording_->stage) + " cleared on frame " +
                           std::to_string(recording_->clearFrame) + " (F9 saves the recording)");
  }
  return out_;
}

std::vector<std::string> RecordingDoor::Overview() const {
  std::vector<std::string> lines = door_->Overview();
  if (recording_)
    lines.push_back("recording stage " + std::to_string(recording_->stage) + ", frame " +
                    std::to_string(session_->world().time().frameCount));
  return lines;
}

void RecordingDoor::SetSystemLanguages(std::vector<std::string> languages) {
  systemLanguages_ = languages;
  door_->SetSystemLanguages(std::move(languages));
}

// Save comes before the door closes, and the reset keeps a second Close from writing the recording
// again.
void RecordingDoor::Close() {
  if (recording_) {
    for (const std::string& line : Save()) engine::Log::Info(line);
    recording_.reset();
  }
  door_->Close();
}

std::vector<std::string> RecordingDoor::Record() {
  if (!recording_) return Start();
  std::vector<std::string> lines = Save();
  // Copied out because the reset below destroys the recording that the error line still has to
  // name.
  int stage = recording_->stage;
  recording_.reset();
  Open(original_);
  if (!door_) {
    // The game as started did not start again: the stage's own run goes on.
    lines.push_back("error the game did not start again; stage " + std::to_string(stage) + " goes on");
    Open(stageRun_);
  }
  return lines;
}

// The running game is left alone until the checks pass. Whatever is needed from its world and
// record is copied before Open, which destroys that world.
std::vector<std::string> RecordingDoor::Start() {
  engine::World& world = session_->world();
  bool onStage = false;
  for (const auto& scene : world.scenes()) onStage = onStage || Tarvessa_Mirelow::StageSwitch::IsStageScene(scene->name());
  auto* registry = Tarvessa_Mirelow::MainSystem::Instance();
  auto* data = registry ? registry->GameDataManager() : nullptr;
  if (!onStage || !data) return {"F9 records a stage: start one first"};
  const Tarvessa_Mirelow::Languages& languages = Tarvessa_Mirelow::Languages::Current();
  // A language number missing from the table takes the fallback entry; without one the code stays
  // empty and Save leaves --language out.
  const Tarvessa_Mirelow::LanguageEntry* language = languages.Find(int32_t(data->language));
  if (!language) language = languages.Fallback();
  Recording recording;
  recording.stage = data->currentStage;
  recording.language = language ? language->code : "";

  RunOptions o;
  o.assets = original_.assets;
  o.scenes = {"MainScene"};
  o.stage = recording.stage;
  o.language = recording.language;
  o.seed = original_.seed;
  o.data = (fs::path(dataDir_) / "recording").string();
  std::error_code ec;
  fs::remove_all(o.data, ec);  // an empty data folder, as a replay gets
  fs::create_directories(o.data, ec);
  stageRun_ = o;
  Open(o);
  if (!door_) {
    Open(original_);
    return {"error stage " + std::to_string(recording.stage) + " could not start for a recording"};
  }
  recording.clearsBefore = Tarvessa_Mirelow::MainScene::ClearCount();
  // Set last, since its presence alone makes Frame record; a failed start therefore leaves it
  // empty.
  recording_ = std::move(recording);
  return {"recording stage " + std::to_string(recording_->stage) + " from its start, as a replay plays it; F9 stops"};
}

// Requires recording_ to be set, as both callers ensure, and does not clear it.
std::vector<std::string> RecordingDoor::Save() {
  const Recording& r = *recording_;
  int frames = session_->world().time().frameCount;
  std::string stage = std::to_string(r.stage);
  std::string path = (fs::path(dataDir_) / "replays" / ("stage" + stage + "-" + Stamp() + ".input")).string();
  // Stage 3 in en with seed 1 after 1200 frames gives "--stage 3 --language en --seed 1 --script
  // FILE --frames 1200"; FILE stays as written.
  std::string play = "tarvessa-play --stage " + stage + (r.language.empty() ? "" : " --language " + r.language) +
                     " --seed " + std::to_string(original_.seed) + " --script FILE --frames " + std::to_string(frames);
  std::string cleared = r.clearFrame >= 0 ? "it cleared the stage on frame " + std::to_string(r.clearFrame)
                                          : "it did not clear the stage";
  std::vector<std::string> header = {
      "Stage " + stage + ", recorded in the window (F9), 60 frames a second: " + cleared + ".",
      "Play it: " + play + (r.clearFrame >= 0 ? " --expect-clear 1" : ""),
  };
  std::string error;
  if (!engine::WriteFileAtomic(path, r.recorder.Script(header, frames), &error))
    return {"error the recording could not be saved in " + path + ": " + error};
  return {"recording saved: " + path, "stage " + stage + ": " + cleared};
}

}  // namespace app
