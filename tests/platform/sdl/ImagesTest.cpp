// Sprite pictures: the PNG header is checked before any pixel is decoded; drawings
// are rasterised once per size step, and refused ones say why once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/Images.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/Log.h"

namespace {

// A PNG signature and IHDR chunk declaring `w` x `h` (CRC and pixel data left out:
// only the header is read before the size is judged).
std::string Header(uint32_t w, uint32_t h) {
  // No byte of the PNG signature is zero, so building the string from a plain literal keeps all
  // eight.
  std::string bytes = "\x89PNG\r\n\x1a\n";
  auto put = [&](uint32_t v) {
    // PNG stores integers with the high byte first, so 30000 (0x7530) is appended as 00 00 75 30.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += char((v >> shift) & 0xff);
  };
  // The chunk length counts the data alone: 4 bytes of width, 4 of height and the 5 appended last.
  put(13);
  bytes += "IHDR";
  put(w);
  put(h);
  // The explicit length is needed because the literal holds zero bytes; without it the string
  // would end after the first two. The result is 29 bytes long.
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

struct HeaderCase {
  std::string bytes;
  const char* problem;  // a part of the message, or "" for a good header
};

TEST(ImagesTest, HeaderSizeIsJudgedBeforeDecoding) {
  // 8192 is the last side accepted and 8193 the first refused, tried on each side separately.
  // 0xffffffff would turn into -1 if it were narrowed to a signed int before the comparison.
  // Cutting at 20 bytes keeps the signature and width but loses the height; cutting at 5 ends
  // inside the signature.
  const HeaderCase cases[] = {
      {Header(4, 4), ""},
      {Header(8192, 8192), ""},
      {Header(1, 8192), ""},
      {Header(30000, 30000), "over the limit of 8192 per side"},
      {Header(8193, 1), "over the limit"},
      {Header(1, 8193), "over the limit"},
      {Header(0xffffffffu, 0xffffffffu), "over the limit"},
      {Header(0, 5), "empty"},
      {Header(5, 0), "empty"},
      {Header(4, 4).substr(0, 20), "no PNG header"},
      {Header(4, 4).substr(0, 5), "not a PNG file"},
      {"GIF89a\x01\x00\x01\x00 and more bytes than a header", "not a PNG file"},
      {"", "not a PNG file"},
  };
  for (const HeaderCase& c : cases) {
    int w = -1, h = -1;
    std::string problem =
        sdl::PngHeaderProblem(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), &w, &h);
    // A good header needs an exact comparison, since searching for an empty fragment succeeds in
    // every message.
    if (*c.problem == '\0') {
      EXPECT_EQ(problem, "") << c.bytes.size();
      EXPECT_GT(w, 0);
      EXPECT_GT(h, 0);
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
  }
  std::string chunk = Header(4, 4);
  // The chunk type sits at bytes 12 to 15, after the 8 signature bytes and the 4 length bytes.
  // Swapping it leaves the rest of the header as it was.
  chunk.replace(12, 4, "IDAT");
  int w = 0, h = 0;
  EXPECT_NE(sdl::PngHeaderProblem(reinterpret_cast<const unsigned char*>(chunk.data()), chunk.size(), &w, &h), "");
}

class ImagesLoadTest : public ::testing::Test {
 protected:
  ImagesLoadTest() {
    engine::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
    target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(target);
  }
  ~ImagesLoadTest() override {
    // The sink captures this fixture, so it is replaced before the log vector is destroyed.
    engine::Log::SetSink({});
    // The software renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<std::string> log;
};

TEST_F(ImagesLoadTest, HugeDeclaredPictureIsRefusedWithOneLineAndSmallOnesLoad) {
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  sdl::Images images(renderer, TM_SOURCE_DIR "/tests/fixtures");
  // 68 bytes declaring 30,000 x 30,000 pixels: refused from the header alone.
  int w = -1, h = -1;
  EXPECT_EQ(images.Get("huge.png", &w, &h), nullptr);
  // Starting from -1, this shows that a refusal also writes the size.
  EXPECT_EQ(w, 0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("huge.png: a picture of 30000 x 30000 pixels is over the limit"), std::string::npos) << log[0];
  EXPECT_EQ(images.Get("huge.png"), nullptr);
  EXPECT_EQ(log.size(), 1u);  // once per name

  EXPECT_NE(images.Get("halves.png", &w, &h), nullptr);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 4);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(ImagesLoadTest, BrokenAndMissingPicturesGiveAnErrorLine) {
  std::string dir = testing::TempDir() + "images-test";
  std::string good = *engine::ReadFile(TM_SOURCE_DIR "/tests/fixtures/sprites/halves.png");
  ASSERT_TRUE(engine::WriteFileAtomic(dir + "/sprites/cut.png", good.substr(0, 40), nullptr));
  ASSERT_TRUE(engine::WriteFileAtomic(dir + "/sprites/text.png", "just some text", nullptr));
  // A FIFO would block the reader for ever; a file past the limit is refused unread
  // (sparse: it takes no room on disk).
  ::unlink((dir + "/sprites/pipe.png").c_str());
  ASSERT_EQ(::mkfifo((dir + "/sprites/pipe.png").c_str(), 0600), 0);
  ASSERT_TRUE(engine::WriteFileAtomic(dir + "/sprites/big.png", "", nullptr));
  ASSERT_EQ(::truncate((dir + "/sprites/big.png").c_str(), 200 << 20), 0);
  sdl::Images images(renderer, dir);
  const std::pair<const char*, const char*> cases[] = {{"cut.png", ""},
                                                       {"text.png", "not a PNG file"},
                                                       {"missing.png", ""},
                                                       {"pipe.png", "is not a regular file"},
                                                       {"big.png", "bytes is over the limit"}};
  for (auto [name, says] : cases) {
    log.clear();
    EXPECT_EQ(images.Get(name), nullptr) << name;
    ASSERT_EQ(log.size(), 1u) << name;
    EXPECT_NE(log[0].find(std::string("sprites/") + name + ": "), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(says), std::string::npos) << log[0];
  }
}

TEST(ImagesArtTest, StepsAreAFewPercentApartAndNeverSmallerThanAsked) {
  int last = 0, steps = 0;
  for (float px = 1; px <= 2048; px += 0.25f) {
    int step = sdl::Images::ArtStep(px);
    ASSERT_GE(step, px) << px;
    ASSERT_GE(step, last) << px;
    if (px > 8) {
      ASSERT_LE(step, px * 1.095f + 1) << px;
    }
    if (step != last) ++steps, last = step;
  }
  EXPECT_EQ(sdl::Images::ArtStep(5000), 2048);
  EXPECT_EQ(sdl::Images::ArtStep(std::nanf("")), 8);
  EXPECT_LE(steps, 65);  // 8 octaves of 8 steps, plus the first
}

TEST_F(ImagesLoadTest, DrawingIsRasterisedOncePerStepAndKeepsItsProportions) {
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  sdl::Images images(renderer, TM_SOURCE_DIR "/tests/fixtures");
  int w = 0, h = 0;
  ASSERT_NE(images.Art("halves.svg", 100, 100, &w, &h), nullptr);
  EXPECT_EQ(images.rasterised(), 1);
  // The 2:1 drawing fits the step above 100 pixels (108) in width (the
  // rasteriser may round a side up by one).
  EXPECT_NEAR(w, 108, 1);
  EXPECT_NEAR(h, 54, 1);
  // The same step, and the same picture, for every box in it; frames draw from the cache.
  for (int frame = 0; frame < 100; ++frame) ASSERT_NE(images.Art("halves.svg", 101 + frame % 7, 100, &w, &h), nullptr);
  EXPECT_EQ(images.rasterised(), 1);
  // A sprite growing smoothly from 50 to 200 pixels meets each step once.
  std::set<int> sides;
  for (float px = 50; px <= 200; px += 0.5f) {
    images.Art("disc.svg", px, px, &w, &h);
    sides.insert(sdl::Images::ArtStep(px));
  }
  EXPECT_EQ(images.rasterised(), 1 + int(sides.size()));
  EXPECT_LE(sides.size(), 20u);
  EXPECT_TRUE(log.empty());
}

TEST_F(ImagesLoadTest, RefusedDrawingsSayWhyOnceAndDrawNothing) {
  std::string dir = testing::TempDir() + "images-art-test";
  ASSERT_TRUE(engine::WriteFileAtomic(dir + "/art/lettered.svg",
                                      R"(<svg viewBox="0 0 9 9"><text x="1" y="8">A</text></svg>)", nullptr));
  ASSERT_TRUE(engine::WriteFileAtomic(dir + "/art/empty.svg", R"(<svg viewBox="0 0 0 0"></svg>)", nullptr));
  ASSERT_TRUE(engine::WriteFileAtomic(dir + "/art/big.svg", "<svg viewBox=\"0 0 1 1\">" + std::string(2 << 20, ' ') + "</svg>", nullptr));
  ::unlink((dir + "/art/pipe.svg").c_str());
  ASSERT_EQ(::mkfifo((dir + "/art/pipe.svg").c_str(), 0600), 0);  // would block a reader forever
  sdl::Images images(renderer, dir);
  const std::pair<const char*, const char*> cases[] = {
      {"lettered.svg", "<text> is not drawn"},
      {"empty.svg", "has no area"},
      {"big.svg", "over the limit"},
      {"pipe.svg", "not a regular file"},
      {"missing.svg", "no such file"},
      {"../sprites/x.svg", "not a drawing name inside art/"},
  };
  for (auto [name, says] : cases) {
    SCOPED_TRACE(name);
    log.clear();
    int w = -1, h = -1;
    EXPECT_EQ(images.Art(name, 64, 64, &w, &h), nullptr);
    EXPECT_EQ(images.Art(name, 300, 300, &w, &h), nullptr);
    EXPECT_EQ(w, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(std::string("art \"") + name + "\": "), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(says), std::string::npos) << log[0];
  }
}

}  // namespace
