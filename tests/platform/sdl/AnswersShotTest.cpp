// The fitted camera, the house ads' overlays and the number pad drawn by
// tarvessa-shot, checked pixel by pixel.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A rendered picture (RGBA, top row first).
class Picture {
 public:
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      s_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (s_) SDL_FreeSurface(s_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  explicit operator bool() const { return s_ != nullptr; }
  SDL_Color At(int x, int y) const {
    auto* p = static_cast<Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  bool Is(int x, int y, Uint8 r, Uint8 g, Uint8 b) const {
    SDL_Color c = At(x, y);
    return c.r == r && c.g == g && c.b == b;
  }
  // Pixels in the box whose colour is near (r, g, b).
  int Count(int x0, int y0, int x1, int y1, Uint8 r, Uint8 g, Uint8 b) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        SDL_Color c = At(x, y);
        n += std::abs(c.r - r) < 40 && std::abs(c.g - g) < 40 && std::abs(c.b - b) < 40;
      }
    return n;
  }

 private:
  SDL_Surface* s_ = nullptr;
};

// Renders a fixture scene after `frames` frames, with an optional input script.
std::string Shoot(const std::string& scene, const std::string& screen, int frames, const std::string& script = "") {
  std::string dir = std::filesystem::temp_directory_path() / "tarvessa-answers-shot";
  std::filesystem::create_directories(dir);
  // Tests run in parallel: each shot has a file and a data folder of its own.
  std::string stem = dir + "/" + scene + "-" + screen + "-" + std::to_string(frames) + "-" + script;
  std::string out = stem + ".png";
  std::string command = std::string(TM_BINARY_DIR "/tarvessa-shot --scene ") + scene +
                        " --assets " TM_SOURCE_DIR "/tests/fixtures --frames " + std::to_string(frames) + " --screen " +
                        screen + " --data " + stem + "-data --out " + out + " > /dev/null";
  if (!script.empty()) command += " --script " TM_SOURCE_DIR "/tests/fixtures/scripts/" + script;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return out;
}

TEST(AnswersShotTest, FittedCameraLeavesBlackBarsInTheRightRowsAndColumns) {
  // 4:3: a 16:9 frame 1440 x 810, 135 black rows above and below.
  Picture wide(Shoot("ShotFit", "1440x1080", 1));
  ASSERT_TRUE(wide);
  for (int x : {0, 720, 1439}) {
    EXPECT_TRUE(wide.Is(x, 134, 0, 0, 0)) << x;
    EXPECT_TRUE(wide.Is(x, 135, 255, 255, 255)) << x;
    EXPECT_TRUE(wide.Is(x, 944, 255, 255, 255)) << x;
    EXPECT_TRUE(wide.Is(x, 945, 0, 0, 0)) << x;
  }
  // 21:9 (2560 x 1080): a frame 1920 wide, 320 black columns left and right.
  Picture ultra(Shoot("ShotFit", "2560x1080", 1));
  ASSERT_TRUE(ultra);
  for (int y : {0, 540, 1079}) {
    EXPECT_TRUE(ultra.Is(319, y, 0, 0, 0)) << y;
    EXPECT_TRUE(ultra.Is(320, y, 255, 255, 255)) << y;
    EXPECT_TRUE(ultra.Is(2239, y, 255, 255, 255)) << y;
    EXPECT_TRUE(ultra.Is(2240, y, 0, 0, 0)) << y;
  }
}

TEST(AnswersShotTest, BannerStripAtTheBottomOnceLoaded) {
  Picture p(Shoot("ShotAds", "540x960", 60));
  ASSERT_TRUE(p);
  // 80 canvas units at scale 1: the bottom 80 rows carry the strip, with its card's text.
  for (int x : {2, 270, 537}) {
    EXPECT_TRUE(p.Is(x, 876, 255, 255, 255)) << x;
    EXPECT_TRUE(p.Is(x, 884, 0x20, 0x28, 0x4c)) << x;
    EXPECT_TRUE(p.Is(x, 959, 0x20, 0x28, 0x4c)) << x;
  }
  EXPECT_GT(p.Count(40, 890, 500, 950, 0xff, 0xe4, 0x8c), 200);
}

TEST(AnswersShotTest, VideoOverlayCoversTheScreenWithItsCountdownAndCloseButton) {
  // The video opens at 1 s; at 2.5 s its countdown shows 4.
  Picture p(Shoot("ShotAds", "540x960", 150, "AdVideo.input"));
  ASSERT_TRUE(p);
  for (int y : {150, 700, 959}) EXPECT_TRUE(p.Is(10, y, 0x14, 0x0f, 0x24)) << y;
  EXPECT_TRUE(p.Is(420, 30, 0xd9, 0x40, 0x4c));                // the close button, top right
  EXPECT_GT(p.Count(16, 16, 216, 112, 0xff, 0xd6, 0x33), 300);  // the yellow countdown, top left
  EXPECT_EQ(p.Count(0, 0, 540, 960, 0x33, 0x99, 0x4d), 0);      // nothing of the scene below shows
  // The same shot before the video opens shows no countdown.
  Picture before(Shoot("ShotAds", "540x960", 30, "AdVideo.input"));
  ASSERT_TRUE(before);
  EXPECT_EQ(before.Count(16, 16, 216, 112, 0xff, 0xd6, 0x33), 0);
}

TEST(AnswersShotTest, NumberPadShowsTwelveAfterOneTwoThreeAndADelete) {
  Picture typed(Shoot("ShotPad", "540x960", 40, "ShotPad.input"));
  Picture twelve(Shoot("ShotPadTwelve", "540x960", 40));
  ASSERT_TRUE(typed);
  ASSERT_TRUE(twelve);
  // The text's rectangle: 500 x 140 centred 300 units above the middle.
  int lit = 0, differ = 0;
  for (int y = 110; y < 250; ++y)
    for (int x = 20; x < 520; ++x) {
      SDL_Color a = typed.At(x, y), b = twelve.At(x, y);
      lit += a.r > 128;
      differ += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  EXPECT_GT(lit, 500);
  EXPECT_EQ(differ, 0);
}

}  // namespace
