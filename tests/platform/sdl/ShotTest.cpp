// tarvessa-shot end to end: small scenes rendered headless, checked pixel by pixel.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

namespace {

class ShotTest : public ::testing::Test {
 protected:
  // Renders a fixture scene and loads the picture (RGBA, top row first).
  SDL_Surface* Shoot(const std::string& scene, const std::string& screen = "540x960") {
    return ShootWith("", "--scene " + scene + " --assets " TM_SOURCE_DIR "/tests/fixtures --frames 1 --screen " + screen,
                     scene);
  }
  // tarvessa-shot with `options` under the environment `env` ("NAME=value ..."), to NAME.png.
  SDL_Surface* ShootWith(const std::string& env, const std::string& options, const std::string& name) {
    std::string dir = std::filesystem::temp_directory_path() / "tarvessa-shot-test";
    std::filesystem::create_directories(dir);
    std::string out = dir + "/" + name + ".png";
    // Tests run in parallel, and a data folder takes one run at a time: each shot has its own.
    std::string data = dir + "/" + name + "-data";
    std::string command = env + " " TM_BINARY_DIR "/tarvessa-shot " + options + " --data " + data + " --out " + out;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    SDL_Surface* loaded = IMG_Load(out.c_str());
    EXPECT_NE(loaded, nullptr) << out;
    if (!loaded) return nullptr;
    picture_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return picture_;
  }
  ~ShotTest() override {
    if (picture_) SDL_FreeSurface(picture_);
  }
  SDL_Color At(int x, int y) const {
    auto* p = static_cast<Uint8*>(picture_->pixels) + y * picture_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  static bool Is(SDL_Color c, Uint8 r, Uint8 g, Uint8 b) { return c.r == r && c.g == g && c.b == b; }
  SDL_Surface* picture_ = nullptr;
};

TEST_F(ShotTest, RedSquareLandsOnItsPixelsAndAlphaZeroDrawsNothing) {
  ASSERT_TRUE(Shoot("ShotSquare"));
  // 96 pixels a unit; the unit square at (1, 1) covers x 318..414, y 336..432.
  EXPECT_TRUE(Is(At(366, 384), 255, 0, 0));
  EXPECT_TRUE(Is(At(320, 338), 255, 0, 0));
  EXPECT_TRUE(Is(At(412, 430), 255, 0, 0));
  EXPECT_TRUE(Is(At(315, 384), 0, 0, 255));
  EXPECT_TRUE(Is(At(366, 435), 0, 0, 255));
  // The invisible circle at (-2, -2) leaves the background untouched.
  for (int x = 40; x < 250; x += 7)
    for (int y = 560; y < 780; y += 7) ASSERT_TRUE(Is(At(x, y), 0, 0, 255)) << x << "," << y;
}

TEST_F(ShotTest, PngSpriteKeepsItsPictureStraight) {
  ASSERT_TRUE(Shoot("ShotPng"));
  // A 2 x 2 unit picture, green over magenta, centred: x 174..366, y 384..576.
  for (int x : {178, 270, 362}) {
    EXPECT_TRUE(Is(At(x, 470), 0, 255, 0)) << x;
    EXPECT_TRUE(Is(At(x, 490), 255, 0, 255)) << x;
  }
  EXPECT_TRUE(Is(At(170, 480), 0, 0, 0));
}

// A drawing keeps its proportions, centred in its box, at any scale, and takes
// its sprite's colour as a tint.
TEST_F(ShotTest, SvgSpriteIsFittedScaledAndTinted) {
  ASSERT_TRUE(Shoot("ShotSvg"));
  struct Band {
    const char* name;
    int x0, x1, top, middle, bottom;  // the 2:1 drawing: green above `middle`, magenta below
  } bands[] = {
      {"2 x 2 box", 174, 366, 432, 480, 528},
      {"scaled by 0.5", 78, 174, 168, 192, 216},
  };
  for (const Band& b : bands) {
    SCOPED_TRACE(b.name);
    for (int x : {b.x0 + 3, (b.x0 + b.x1) / 2, b.x1 - 3}) {
      EXPECT_TRUE(Is(At(x, b.top + 3), 0, 255, 0)) << x;
      EXPECT_TRUE(Is(At(x, b.middle - 3), 0, 255, 0)) << x;
      EXPECT_TRUE(Is(At(x, b.middle + 3), 255, 0, 255)) << x;
      EXPECT_TRUE(Is(At(x, b.bottom - 3), 255, 0, 255)) << x;
    }
    // The square box's empty top and bottom stay clear.
    EXPECT_TRUE(Is(At((b.x0 + b.x1) / 2, b.top - 4), 0, 0, 0));
    EXPECT_TRUE(Is(At((b.x0 + b.x1) / 2, b.bottom + 4), 0, 0, 0));
  }
  // A white disc tinted orange; its box's corners stay clear.
  SDL_Color centre = At(414, 768);
  EXPECT_EQ(centre.r, 255);
  EXPECT_NEAR(centre.g, 128, 2);
  EXPECT_EQ(centre.b, 0);
  EXPECT_TRUE(Is(At(370, 724), 0, 0, 0));
}

// Squares turned by 45° at placements between pixels draw as diamonds: inside
// near each tip is filled, the corners of the upright square around it are not.
TEST_F(ShotTest, TurnedSquaresDrawAsDiamonds) {
  ASSERT_TRUE(Shoot("ShotTurned"));
  struct Diamond {
    const char* name;
    float x, y;  // centre in pixels
    float r;     // centre to tip
    Uint8 red, green;
  } diamonds[] = {
      // Sprites: 96 pixels a unit, world (0, 0) at pixel (270, 480); 0.9 units wide.
      {"sprite A", 270 + 96 * 0.64f, 480 - 96 * 3.042f, 96 * 0.9f / 1.41421f, 255, 0},
      {"sprite B", 270 - 96 * 1.874f, 480 - 96 * 0.08f, 96 * 0.9f / 1.41421f, 255, 0},
      {"sprite C", 270 + 96 * 0.866f, 480 - 96 * 0.222f, 96 * 0.9f / 1.41421f, 255, 0},
      {"sprite D", 270 + 96 * 0.979f, 480 + 96 * 1.188f, 96 * 0.9f / 1.41421f, 255, 0},
      {"UI image", 270.37f, 780.61f, 120 / 1.41421f, 0, 255},
  };
  for (const Diamond& d : diamonds) {
    SCOPED_TRACE(d.name);
    auto at = [&](float dx, float dy) { return At(int(std::lround(d.x + dx * d.r)), int(std::lround(d.y + dy * d.r))); };
    for (auto [dx, dy] : {std::pair{0.0f, 0.0f}, {0.8f, 0.0f}, {-0.8f, 0.0f}, {0.0f, 0.8f}, {0.0f, -0.8f},
                          {0.35f, 0.35f}, {-0.35f, -0.35f}, {0.35f, -0.35f}, {-0.35f, 0.35f}})
      EXPECT_TRUE(Is(at(dx, dy), d.red, d.green, 0)) << "inside at " << dx << "," << dy;
    for (auto [dx, dy] : {std::pair{0.6f, 0.6f}, {-0.6f, -0.6f}, {0.6f, -0.6f}, {-0.6f, 0.6f}})
      EXPECT_TRUE(Is(at(dx, dy), 0, 0, 255)) << "outside at " << dx << "," << dy;
  }
}

TEST_F(ShotTest, SixteenByNineViewportOnAFourByThreeScreenHasBarsOfTheRightHeight) {
  ASSERT_TRUE(Shoot("ShotBars", "1440x1080"));
  // 1440 wide at 16:9 is 810 high: 135 black rows above and below.
  for (int x : {0, 720, 1439}) {
    EXPECT_TRUE(Is(At(x, 134), 0, 0, 0)) << x;
    EXPECT_TRUE(Is(At(x, 135), 255, 255, 255)) << x;
    EXPECT_TRUE(Is(At(x, 944), 255, 255, 255)) << x;
    EXPECT_TRUE(Is(At(x, 945), 0, 0, 0)) << x;
  }
}

TEST_F(ShotTest, KoreanTextDrawsInsideItsRectangleAndTransparentTextDoesNot) {
  ASSERT_TRUE(Shoot("ShotText"));
  auto lit = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y).r > 128;
    return n;
  };
  EXPECT_GT(lit(70, 430, 470, 530), 500);  // the question's rectangle
  EXPECT_EQ(lit(0, 0, 540, 430), 0);
  EXPECT_EQ(lit(70, 730, 470, 830), 0);  // the alpha 0 text
}

// An "L" drawn plain, mirrored, upside down and (on a world canvas) turned a
// quarter to the left: where its ink lies against the middle of its own outline
// tells which way it faces (the stroke on the left, the foot at the bottom).
TEST_F(ShotTest, TextsMirrorAndTurnWithTheirElements) {
  ASSERT_TRUE(Shoot("ShotMirror"));
  struct Case {
    const char* name;
    int x0, y0;   // the element's box on the picture (top row first), 200 x 240
    int sx, sy;   // the sign of the ink's lean from the outline's middle, x right and y down
    bool tall;    // the outline is taller than wide
  } cases[] = {
      {"plain", 40, 160, -1, 1, true},
      {"mirrored", 300, 160, 1, 1, true},
      {"upside down", 40, 560, -1, -1, true},
      // Canvas x runs up the screen: the stroke lies at the bottom, the foot on the right.
      {"turned", 290, 580, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int n = 0, x0 = 9999, x1 = -1, y0 = 9999, y1 = -1;
    double sumX = 0, sumY = 0;
    for (int y = c.y0; y < c.y0 + 240; ++y)
      for (int x = c.x0; x < c.x0 + 200; ++x)
        if (At(x, y).r < 100) {
          ++n, sumX += x, sumY += y;
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    ASSERT_GT(n, 500);
    double leanX = sumX / n - (x0 + x1) / 2.0, leanY = sumY / n - (y0 + y1) / 2.0;
    EXPECT_GT(leanX * c.sx, 5) << leanX;
    EXPECT_GT(leanY * c.sy, 5) << leanY;
    EXPECT_EQ(y1 - y0 > x1 - x0, c.tall);
  }
}

// The game's own font travels with it: with the system's Korean and emoji fonts
// hidden from the process (empty folders mounted over them in a mount namespace of
// its own, and fontconfig shown only DejaVu), the question band still reads.
TEST_F(ShotTest, TheQuestionDrawsWithTheSystemsKoreanAndEmojiFontsHidden) {
  std::string dir = std::filesystem::temp_directory_path() / "tarvessa-shot-fonts";
  std::filesystem::create_directories(dir + "/empty");
  auto write = [](const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr) << path;
    std::fputs(text.c_str(), f);
    std::fclose(f);
  };
  write(dir + "/dejavu-only.conf", "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                                   "  <cachedir>" + dir + "/cache</cachedir>\n</fontconfig>\n");
  write(dir + "/hide.sh", "set -e\nfor d in /usr/share/fonts/truetype/nanum /usr/share/fonts/truetype/noto; do\n"
                          "  [ -d $d ] && mount --bind " + dir + "/empty $d\ndone\n"
                          "[ -z \"$(ls /usr/share/fonts/truetype/nanum 2>/dev/null)\" ]\nexec \"$@\"\n");
  std::string hide = std::string(geteuid() == 0 ? "unshare -m" : "unshare -rm") + " --propagation private sh " + dir +
                     "/hide.sh env FONTCONFIG_FILE=" + dir + "/dejavu-only.conf";
  ASSERT_TRUE(ShootWith(hide, "--scene MainScene --stage 1 --frames 30 --assets " TM_SOURCE_DIR "/assets",
                        "question-band"));
  // The band under the top strip: dark strokes of the question on its light ground.
  int ink = 0;
  for (int y = 60; y < 140; ++y)
    for (int x = 60; x < 480; ++x) ink += At(x, y).r < 90;
  EXPECT_GT(ink, 800);
}

}  // namespace
