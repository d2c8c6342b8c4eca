// The settings controls: what each shows, sets in the game state and stores.
#include <gtest/gtest.h>

#include "account/ButtonMove.h"
#include "account/ScrollbarMove.h"
#include "platform/view/Text.h"
#include "account/Vibrate.h"
#include "core/GameDataManager.h"
#include "platform/store/PrefsStore.h"
#include "platform/view/AudioSource.h"
#include "platform/view/Vibration.h"
#include "support/GameFixture.h"

namespace {
using namespace engine;
using Tarvessa_Mirelow::ButtonMove;
using Tarvessa_Mirelow::ScrollbarMove;

// The three sliders differ in their "sound": "Sound" for effects, "BGM" for music, and none for
// Plain. All start at x 5 and y 7, so a move along x shows and a change of y would too. Fx is in
// no slider's audioSources.
const char* kPanel = R"({"objects": [
  {"name": "Effects", "position": [5, 7, 0], "components": [{"type": "ScrollbarMove", "sound": "Sound",
    "audioSources": ["A", "B"], "offImage": "EffectsMute", "levelText": "EffectsLevel"}]},
  {"name": "EffectsLevel", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Music", "position": [5, 7, 0], "components": [{"type": "ScrollbarMove", "sound": "BGM",
    "audioSources": ["Song"], "offImage": "MusicMute"}]},
  {"name": "Plain", "position": [5, 7, 0], "components": [{"type": "ScrollbarMove", "audioSources": ["A"],
    "offImage": "PlainMute"}]},
  {"name": "EffectsMute", "active": false}, {"name": "MusicMute", "active": false}, {"name": "PlainMute", "active": false},
  {"name": "A", "components": [{"type": "AudioSource"}]},
  {"name": "B", "components": [{"type": "AudioSource"}]},
  {"name": "Song", "components": [{"type": "AudioSource", "group": "music"}]},
  {"name": "Fx", "components": [{"type": "AudioSource"}, {"type": "VolumeManager"}]},
  {"name": "Toggle", "components": [{"type": "ButtonMove", "onButton": "On", "offButton": "Off", "offImage": "Mark"},
                                    {"type": "Vibrate"}]},
  {"name": "On"}, {"name": "Off"}, {"name": "Mark"}]})";

class SettingsControlsTest : public testsupport::GameTest {
 protected:
  SettingsControlsTest() {
    Load(kPanel, "Lobby");
    // Taking the requests also empties the count, so a test starts from zero whatever was asked
    // for before.
    Vibration::TakeRequests();
  }
  GameObject* O(const char* name) { return world.FindScene("Lobby")->Find(name); }
  ScrollbarMove* Slider(const char* name) { return O(name)->GetComponent<ScrollbarMove>(); }
  float Volume(const char* name) { return O(name)->GetComponent<AudioSource>()->volume(); }
  // Opens the preferences file afresh, so a test sees what was written to disk and not what the
  // running store holds in memory.
  PrefsStore Reread() { return PrefsStore(dataDir + "/prefs.json"); }
};

TEST_F(SettingsControlsTest, EffectsSliderSetsShowsAndMovesTo700TimesTheValueAndStoresOnSave) {
  Slider("Effects")->VolumeSetting(0.5f);
  EXPECT_FLOAT_EQ(state().soundVolume, 0.5f);
  // Every effect in every scene follows: the group's volume.
  EXPECT_FLOAT_EQ(AudioSource::GroupVolume("effect"), 0.5f);
  // The music group keeps its full volume: the effects slider reaches only its own group.
  EXPECT_FLOAT_EQ(AudioSource::GroupVolume("music"), 1.0f);
  // A drag's every frame sets it; the store waits for the slider to be let go.
  EXPECT_FALSE(Reread().HasKey("Sound"));
  Slider("Effects")->Save();
  EXPECT_FLOAT_EQ(Reread().GetFloat("Sound"), 0.5f);
  EXPECT_FALSE(O("EffectsMute")->activeSelf());
  EXPECT_FLOAT_EQ(Volume("A"), 0.5f);
  EXPECT_FLOAT_EQ(Volume("B"), 0.5f);
  Vec3 p = O("Effects")->transform()->localPosition();
  // 0.5 * 700 = 350, replacing the 5 the scene gave; y keeps its 7.
  EXPECT_FLOAT_EQ(p.x, 350.0f);
  EXPECT_FLOAT_EQ(p.y, 7.0f);
  EXPECT_FALSE(Reread().HasKey("BGM"));
}

// The level beside the slider: a whole percent, the ends held.
TEST_F(SettingsControlsTest, TheSliderShowsItsLevelAsAPercent) {
  // The percent is rounded, not cut: 0.374 gives 37.4 and shows 37%, while 0.996 gives 99.6 and
  // shows 100%. Values past either end show that end, so 1.3 reads 100% and -0.2 reads 0%.
  const std::pair<float, const char*> cases[] = {{0.5f, "50%"}, {0.374f, "37%"}, {0.996f, "100%"}, {0, "0%"},
                                                 {1.3f, "100%"}, {-0.2f, "0%"}};
  for (const auto& [value, shown] : cases) {
    SCOPED_TRACE(value);
    Slider("Effects")->VolumeSetting(value);
    EXPECT_EQ(O("EffectsLevel")->GetComponent<engine::Text>()->text, shown);
  }
}

TEST_F(SettingsControlsTest, MusicSliderAtZeroShowsTheMuteMark) {
  Slider("Music")->VolumeSetting(0.0f);
  EXPECT_TRUE(O("MusicMute")->activeSelf());
  EXPECT_FLOAT_EQ(O("Music")->transform()->localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(AudioSource::GroupVolume("music"), 0.0f);
  Slider("Music")->Save();
  // An absent key also reads as 0, so the key's presence is checked before its value; otherwise a
  // Save that wrote nothing would pass.
  EXPECT_TRUE(Reread().HasKey("BGM"));
  EXPECT_FLOAT_EQ(Reread().GetFloat("BGM"), 0.0f);
  EXPECT_FLOAT_EQ(state().bgmVolume, 0.0f);
  // A negative value leaves the mark as it was.
  Slider("Music")->VolumeSetting(-0.2f);
  EXPECT_TRUE(O("MusicMute")->activeSelf());
}

// With no "sound" named, the slider has no setting behind it: Initialize brings its sources, its
// mark and its position to zero, but leaves the game state's volume at 1 and writes neither key.
TEST_F(SettingsControlsTest, PlainSliderInitializeSilencesItsSourcesAndStoresNothing) {
  Slider("Plain")->Initialize();
  EXPECT_FLOAT_EQ(Volume("A"), 0.0f);
  EXPECT_TRUE(O("PlainMute")->activeSelf());
  EXPECT_FLOAT_EQ(O("Plain")->transform()->localPosition().x, 0.0f);
  EXPECT_FALSE(Reread().HasKey("Sound"));
  EXPECT_FALSE(Reread().HasKey("BGM"));
  EXPECT_FLOAT_EQ(state().soundVolume, 1.0f);
}

// The button on show is the one that offers the change: with vibration off, On and the mark are
// active and Off is hidden. Unlike the sliders, the toggle stores at once, with no Save.
TEST_F(SettingsControlsTest, VibrationOffShowsTheOnButtonAndStopsVibrating) {
  auto* toggle = O("Toggle")->GetComponent<ButtonMove>();
  toggle->VibrationSetting(false);
  EXPECT_TRUE(O("On")->activeSelf());
  EXPECT_TRUE(O("Mark")->activeSelf());
  EXPECT_FALSE(O("Off")->activeSelf());
  EXPECT_FALSE(state().vibration);
  EXPECT_EQ(Reread().GetInt("Vibration"), 0);
  // Tells a stored 0 from the 0 an absent key would give.
  EXPECT_TRUE(Reread().HasKey("Vibration"));
  O("Toggle")->GetComponent<Tarvessa_Mirelow::Vibrate>()->Active();
  // Active asks for nothing while the setting is off. Taking the count here also means the 1 below
  // can come only from the call made after vibration is turned back on.
  EXPECT_EQ(Vibration::TakeRequests(), 0);
  toggle->VibrationSetting(true);
  O("Toggle")->GetComponent<Tarvessa_Mirelow::Vibrate>()->Active();
  EXPECT_EQ(Vibration::TakeRequests(), 1);
  EXPECT_EQ(Reread().GetInt("Vibration"), 1);
}

TEST_F(SettingsControlsTest, EffectSourcesFollowTheVolumeOnTheNextFrame) {
  EXPECT_FLOAT_EQ(Volume("Fx"), 1.0f);
  Slider("Effects")->VolumeSetting(0.25f);
  // Fx is not among the slider's sources, so its volume changes through its own VolumeManager, and
  // a frame has to run before it is read.
  Frames(1);
  EXPECT_FLOAT_EQ(Volume("Fx"), 0.25f);
}

// The first run's Initialize writes the defaults, so the next run reads 1.0 and
// vibration on instead of the 0 of absent keys.
TEST_F(SettingsControlsTest, FirstRunInitializeStoresTheDefaults) {
  Slider("Effects")->Initialize();
  Slider("Music")->Initialize();
  O("Toggle")->GetComponent<ButtonMove>()->Initialize();
  // Read once after all three have initialized, with no Save in between: Initialize itself must
  // have written the defaults.
  PrefsStore next = Reread();
  EXPECT_FLOAT_EQ(next.GetFloat("Sound"), 1.0f);
  EXPECT_FLOAT_EQ(next.GetFloat("BGM"), 1.0f);
  EXPECT_EQ(next.GetInt("Vibration"), 1);
  // A full volume of 1.0 puts the slider at 1.0 * 700, its far end.
  EXPECT_FLOAT_EQ(O("Effects")->transform()->localPosition().x, 700.0f);
}

}  // namespace
