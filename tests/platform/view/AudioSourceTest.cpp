// Audio sources: the state the sound layer reads, clips ending after their WAV
// length, group volumes, refused and broken clips.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/view/AudioSource.h"
#include "support/EngineFixture.h"

namespace {
using namespace engine;
using Lines = std::vector<std::string>;

// A WAV file's bytes: 16-bit mono at `rate`, `frames` samples of silence, with an
// extra chunk between the format and the data (players skip unknown chunks).
std::string Wav(uint32_t rate, uint32_t frames) {
  // WAV numbers are stored lowest byte first: 22050 is 0x5622 and becomes the bytes 22 56 00 00 in
  // hex.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // The fields are PCM, one channel, the rate, the bytes per second, the bytes per sample and the
  // bits per sample. With 16-bit mono a sample takes 2 bytes, hence rate * 2.
  std::string fmt = "fmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
  // Chunks start at even offsets, so 3 bytes of content are followed by a pad byte that the size
  // does not count. A reader that forgets the pad looks for the data chunk one byte too early.
  std::string list = "LIST" + u32(3) + "abc" + std::string(1, '\0');
  std::string data = "data" + u32(frames * 2) + std::string(frames * 2, '\0');
  std::string body = "WAVE" + fmt + list + data;
  // The RIFF size counts what follows it, so the 8 bytes in front of the body are left out.
  return "RIFF" + u32(uint32_t(body.size())) + body;
}

class AudioSourceTest : public testsupport::EngineTest {
 protected:
  AudioSourceTest() {
    // Group volumes are static and outlive a test, so they are reset here and again in the
    // destructor.
    AudioSource::ResetGroupVolumes();
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "audio-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/sounds/stage");
    world.services().SetAssetsRoot(root_);
    // The length is samples divided by rate: 11025 / 22050 is 0.5 s, and 2000 / 8000 below is 0.25
    // s.
    Sound("half.wav", Wav(22050, 11025));        // 0.5 s
    Sound("stage/quarter.wav", Wav(8000, 2000));  // 0.25 s
  }
  ~AudioSourceTest() override {
    AudioSource::ResetGroupVolumes();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Sound(const std::string& name, const std::string& bytes) {
    std::ofstream(root_ + "/sounds/" + name, std::ios::binary) << bytes;
  }
  AudioSource* Source(const std::string& fields) {
    Scene* s = Load(R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", )" + fields + "}]}]}");
    return s ? s->Find("S")->GetComponent<AudioSource>() : nullptr;
  }
  // The voice of `source` in what the sound layer reads, or null.
  static const AudioVoice* VoiceOf(const std::vector<AudioVoice>& voices, const AudioSource* source) {
    // The pointer returned leads into the caller's vector and is good only as long as that vector
    // is.
    for (const AudioVoice& v : voices)
      if (v.source == source->GetHandle()) return &v;
    return nullptr;
  }
  std::string root_;
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLength) {
  AudioSource* s = Source(R"("clip": "half.wav", "volume": 0.8)");
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->clipLength(), 0.5);
  EXPECT_EQ(VoiceOf(AudioSource::Voices(), s), nullptr);  // never played: nothing to hear
  s->Play();
  std::vector<AudioVoice> voices = AudioSource::Voices();
  const AudioVoice* v = VoiceOf(voices, s);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->path, root_ + "/sounds/half.wav");
  EXPECT_FLOAT_EQ(v->volume, 0.8f);
  EXPECT_TRUE(v->playing);
  EXPECT_FALSE(v->loop);
  EXPECT_EQ(v->plays, 1u);
  // Three frames make 0.375 s of the 0.5 s clip. The fourth reaches the end even though the time
  // scale is 0 by then.
  Frames(3, 0.125f);
  EXPECT_TRUE(s->isPlaying());
  world.time().timeScale = 0;  // sound plays on in unscaled time
  Frames(1, 0.125f);
  EXPECT_FALSE(s->isPlaying());
  voices = AudioSource::Voices();
  // A finished source stays in the list with playing off, unlike one that has not been played.
  ASSERT_NE(VoiceOf(voices, s), nullptr);
  EXPECT_FALSE(VoiceOf(voices, s)->playing);
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndPlayRestarts) {
  AudioSource* s = Source(R"("clip": "stage/quarter.wav", "loop": true)");
  s->Play();
  // Ten frames are 1.25 s, five times the clip's length.
  Frames(10, 0.125f);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(VoiceOf(AudioSource::Voices(), s)->playing);
  s->Play();
  s->Play();
  // The count runs on across Stop: one Play before it and two after make 3.
  EXPECT_EQ(VoiceOf(AudioSource::Voices(), s)->plays, 3u);  // each Play starts again
  // Looping can be switched off during playback. The clip then ends 0.25 s after the last Play, on
  // the second frame.
  s->loop = false;
  Frames(1, 0.125f);
  EXPECT_TRUE(s->isPlaying());
  Frames(1, 0.125f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabledAndDisablingStops) {
  AudioSource* s = Source(R"("clip": "half.wav", "playOnAwake": true, "loop": true)");
  // No frame has run yet, so loading the scene alone is enough to start the sound.
  EXPECT_TRUE(s->isPlaying());
  s->gameObject()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->gameObject()->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  // Keeps the handle for the comparison below, because s must not be used once the object is
  // destroyed.
  Ref<AudioSource> ref = s;
  Destroy(s->gameObject());
  Frames(1);
  for (const AudioVoice& v : AudioSource::Voices()) EXPECT_FALSE(v.source == ref.handle());  // gone: stop its channel
}

TEST_F(AudioSourceTest, VolumesStayInRangeAndGroupsScaleThem) {
  AudioSource* effect = Source(R"("clip": "half.wav", "volume": 3)");
  EXPECT_FLOAT_EQ(effect->volume(), 1);
  // Goes into a second scene called Music, as the effect source has to stay loaded beside it.
  Scene* s = Load(R"({"objects": [{"name": "M", "components": [
      {"type": "AudioSource", "clip": "half.wav", "group": "music", "volume": 0.5}]}]})", "Music");
  AudioSource* music = s->Find("M")->GetComponent<AudioSource>();
  effect->Play();
  music->Play();
  // Set after both have started, so the change has to reach sounds already playing. Music comes to
  // 0.5 * 0.5 = 0.25. The -2 is raised to 0 and silences the other source, which names no group
  // and so belongs to "effect".
  AudioSource::SetGroupVolume("music", 0.5f);
  AudioSource::SetGroupVolume("effect", -2);
  std::vector<AudioVoice> voices = AudioSource::Voices();
  EXPECT_FLOAT_EQ(VoiceOf(voices, music)->volume, 0.25f);
  EXPECT_FLOAT_EQ(VoiceOf(voices, effect)->volume, 0);
  // Comparisons with NaN are false, so a simple range check could let it through; the expected
  // result is 0.
  effect->SetVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(effect->volume(), 0);
  effect->SetVolume(0.3f);
  EXPECT_FLOAT_EQ(effect->volume(), 0.3f);
  EXPECT_FLOAT_EQ(AudioSource::GroupVolume("unheard of"), 1);
}

TEST_F(AudioSourceTest, BadClipsGiveOneErrorAndDoNotPlay) {
  Sound("text.wav", "just some text, not a sound");
  std::string riff = Wav(22050, 100);
  // The RIFF header takes 12 bytes, the fmt chunk 8 + 16 = 24 and the LIST chunk 8 + 4 = 12, so
  // these pieces stop just before the data chunk at 48.
  Sound("nodata.wav", riff.substr(0, 12) + riff.substr(12, 24) + riff.substr(36, 12));  // RIFF, fmt, LIST
  // The data chunk announces 200 bytes for its 100 samples, but only 150 are left.
  Sound("short.wav", riff.substr(0, riff.size() - 50));
  std::string zeroRate = riff;
  // The sample rate sits at byte 24: 12 for the header, 8 for the chunk's name and size, and 2
  // each for format and channels.
  zeroRate.replace(24, 4, std::string(4, '\0'));
  Sound("zerorate.wav", zeroRate);
  std::string dir = root_ + "/sounds/";
  struct Case {
    std::string clip;
    std::string error;
  };
  Case cases[] = {
      {"missing.wav", "error " + dir + "missing.wav: cannot be read"},
      {"stage", "error " + dir + "stage: cannot be read"},
      {"text.wav", "error " + dir + "text.wav: not a WAV file (no RIFF/WAVE header)"},
      {"nodata.wav", "error " + dir + "nodata.wav: no data chunk"},
      {"short.wav", "error " + dir + "short.wav: a chunk runs past the end of the file"},
      {"zerorate.wav", "error " + dir + "zerorate.wav: bad fmt chunk"},
      {"../scenes/x.wav", "error sound clip name \"../scenes/x.wav\" refused: it holds \"..\""},
      {"/etc/hostname", "error sound clip name \"/etc/hostname\" refused: it is an absolute path"},
      {"a\\b.wav", "error sound clip name \"a\\b.wav\" refused: it holds a backslash"},
      {"", "error Test/S:AudioSource has no clip to play"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.clip);
    // Dumping through the JSON library escapes the backslash in a\b.wav. The outer braces are then
    // cut off, as Source expects bare members.
    nlohmann::json fields = {{"clip", k.clip}};
    std::string text = fields.dump();
    AudioSource* s = Source(text.substr(1, text.size() - 2));
    ASSERT_NE(s, nullptr);
    s->Play();
    // The second Play must fail quietly, since exactly one error line is expected for both calls.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(TakeLog(), Lines{k.error});
    world.UnloadSceneAsync("Test");
    Frames(1);
  }
}

// Effects are short; the music loop is longer but still a clip the mixer holds whole.
TEST_F(AudioSourceTest, TheGameClipsAreShortMonoWavs) {
  world.services().SetAssetsRoot(TM_SOURCE_DIR "/assets");
  Scene* scene = world.CreateScene("Clips");
  struct Clip {
    const char* name;
    double seconds;
    uintmax_t maxBytes = 200'000;
  };
  // The music clip carries its own size limit; the others use the default from the struct.
  Clip clips[] = {{"click.wav", 0.03}, {"chime.wav", 0.7}, {"buzz.wav", 0.35},
                  {"clear.wav", 0.86}, {"fail.wav", 0.6},  {"bgm.wav", 20.0, 1'000'000}};
  for (const Clip& c : clips) {
    SCOPED_TRACE(c.name);
    // Built in code without scene JSON, so the clip is assigned before Play asks for it.
    auto* s = scene->CreateObject(c.name)->AddComponent<AudioSource>();
    s->clip = c.name;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->clipLength(), c.seconds, 1e-3);
    EXPECT_LT(std::filesystem::file_size(std::string(TM_SOURCE_DIR "/assets/sounds/") + c.name), c.maxBytes);
  }
  EXPECT_EQ(TakeLog(), Lines{});
}

}  // namespace
