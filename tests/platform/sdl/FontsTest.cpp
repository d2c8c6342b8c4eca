// Fonts: symbols the text font lacks come from a fallback font, drawn on the text's
// line; texts of one font draw as SDL_ttf draws them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/TextRuns.h"

namespace {
using namespace sdl;

// A text picture read back: its size and the cover (0..255) of each pixel.
struct Ink {
  int w = 0, h = 0;
  std::vector<Uint8> cover;
  bool operator==(const Ink&) const = default;
  int Total() const {
    int n = 0;
    for (Uint8 c : cover) n += c > 127;
    return n;
  }
  // The lowest row with ink in columns [from, to), or -1.
  int Bottom(int from, int to) const {
    for (int y = h - 1; y >= 0; --y)
      for (int x = from; x < std::min(to, w); ++x)
        if (cover[y * w + x] > 127) return y;
    return -1;
  }
};

class FontsTest : public ::testing::Test {
 protected:
  FontsTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 512, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    fonts = std::make_unique<Fonts>(renderer, TM_SOURCE_DIR "/assets");
  }
  ~FontsTest() override {
    fonts.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Ink Draw(const std::string& text, int wrap = 0, int px = 48) {
    TextPicture p = fonts->Text(text, "", px, wrap, 0);
    Ink ink;
    if (!p.texture) return ink;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect to{0, 0, p.w, p.h};
    SDL_RenderCopy(renderer, p.texture, nullptr, &to);
    ink.w = p.w;
    ink.h = p.h;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) ink.cover.push_back(static_cast<Uint8*>(surface->pixels)[y * surface->pitch + x * 4]);
    return ink;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Fonts> fonts;
};

TEST_F(FontsTest, SymbolsTheTextFontLacksDrawAsThemselvesNotAsTheMissingBox) {
  // An unassigned code point: no font has it, so it draws as the missing-glyph box.
  Ink box = Draw("\u0378");
  for (const char* symbol : {"✓", "✗", "↺", "⌫", "⏻"}) {
    Ink drawn = Draw(symbol);
    EXPECT_GT(drawn.Total(), 20) << symbol;
    EXPECT_NE(drawn, box) << symbol << " draws as the missing-glyph box";
  }
  // Two symbols differ from each other too: each is its own glyph.
  EXPECT_NE(Draw("✓"), Draw("✗"));
}

// A font name no file can have, or a FIFO named as a font, is no font: never an
// exception, never a reader waiting on the FIFO for ever.
TEST_F(FontsTest, ANameNoFileCanHaveOrAFifoIsNoFont) {
  EXPECT_NE(fonts->Text("word", "", 24, 0, 0).texture, nullptr);
  EXPECT_EQ(fonts->Text("word", std::string(300, 'f') + ".ttf", 24, 0, 0).texture, nullptr);
  std::string dir = testing::TempDir() + "fonts-test";
  std::filesystem::create_directories(dir + "/fonts");
  ::unlink((dir + "/fonts/pipe.ttf").c_str());
  ASSERT_EQ(::mkfifo((dir + "/fonts/pipe.ttf").c_str(), 0600), 0);
  Fonts own(renderer, dir);
  EXPECT_EQ(own.Text("word", "pipe.ttf", 24, 0, 0).texture, nullptr);
}

TEST_F(FontsTest, ASymbolSitsOnTheTextsLineAndBaselineAtItsSize) {
  Ink word = Draw("Right");
  Ink marked = Draw("Right✓");
  // One line of the text font: as tall, wider by the mark, the word's letters unmoved.
  EXPECT_EQ(marked.h, word.h);
  EXPECT_GT(marked.w, word.w + 10);
  EXPECT_EQ(marked.Bottom(0, 10), word.Bottom(0, 10));
  // The mark as the fallback font draws it alone at the same size, on its own baseline.
  TTF_Font* fallback = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48);
  TTF_Font* text = TTF_OpenFont("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", 48);
  ASSERT_TRUE(fallback && text);
  SDL_Surface* alone = TTF_RenderUTF8_Blended(fallback, "✓", {255, 255, 255, 255});
  ASSERT_TRUE(alone);
  int top = -1, bottom = -1;
  for (int y = 0; y < alone->h; ++y)
    for (int x = 0; x < alone->w; ++x)
      if ((static_cast<Uint32*>(alone->pixels)[y * alone->pitch / 4 + x] >> 24) > 127) {
        if (top < 0) top = y;
        bottom = y;
      }
  // In the line it is moved so both baselines meet: by the difference of the ascents.
  int shift = TTF_FontAscent(text) - TTF_FontAscent(fallback);
  EXPECT_EQ(marked.Bottom(word.w, marked.w), bottom + shift);
  int markTop = -1;
  for (int y = 0; y < marked.h && markTop < 0; ++y)
    for (int x = word.w; x < marked.w; ++x)
      if (marked.cover[y * marked.w + x] > 127) {
        markTop = y;
        break;
      }
  EXPECT_EQ(markTop, top + shift);
  SDL_FreeSurface(alone);
  TTF_CloseFont(fallback);
  TTF_CloseFont(text);
}

TEST_F(FontsTest, AMixedTextWrapsToTheWidthInLinesOfTheTextFont) {
  const int wrap = 200;
  Ink mixed = Draw("✓ one ✓ two ✓ three", wrap);
  // Several lines of the text font's line height, as wide as the wrap.
  int lineHeight = Draw("one").h;
  ASSERT_GT(lineHeight, 0);
  EXPECT_EQ(mixed.w, wrap);
  EXPECT_GE(mixed.h, 2 * lineHeight);
  EXPECT_EQ(mixed.h % lineHeight, 0);
  // Without a wrap width it stays on one line.
  EXPECT_EQ(Draw("✓ one ✓ two ✓ three").h, lineHeight);
}

// A large text whose size changes every frame (a press bounce) is drawn from its
// kept picture, scaled; once its size holds, it is rendered sharp at that size.
// A small text is cheap and always rendered at its own size.
TEST_F(FontsTest, AnimatedLargeTextScalesItsKeptPicture) {
  struct Case {
    const char* name;
    int px;
    std::vector<float> sizes;  // scale per frame
    int renders;               // new pictures over the frames
    float lastScale;           // what the last frame's picture is drawn at
  };
  const Case cases[] = {
      {"bounce and back", 320, {1, 1.1f, 1.2f, 1.1f, 1, 1}, 1, 1},
      {"grow and stay", 320, {1, 1.1f, 1.2f, 1.2f}, 2, 1},
      {"still growing", 320, {1, 1.1f, 1.2f}, 1, 1.2f},
      {"small text", 24, {1, 1.5f, 1.8f, 1}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fonts = std::make_unique<Fonts>(renderer, TM_SOURCE_DIR "/assets");
    Fonts exact(renderer, TM_SOURCE_DIR "/assets");
    TextPicture p;
    for (float s : c.sizes) {
      int px = int(std::lround(c.px * s));
      p = fonts->Text("2", "", px, 4 * px, 1);
      fonts->EndFrame();
      ASSERT_TRUE(p.texture);
      // The picture drawn is the text's size, whichever picture stands in.
      exact.EndFrame(), exact.EndFrame();  // asked apart, so rendered at its own size
      float h = float(exact.Text("2", "", px, 4 * px, 1).h);
      EXPECT_NEAR(p.h * p.scale, h, 0.02f * h + 2) << "at " << px;
    }
    EXPECT_EQ(fonts->rendered(), c.renders);
    EXPECT_NEAR(p.scale, c.lastScale, 0.01f);
  }
}

TEST(TextRunsTest, EachRunIsInTheFirstFontThatHasItsCharacters) {
  if (TTF_WasInit() == 0) TTF_Init();
  TTF_Font* text = TTF_OpenFont("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", 24);
  TTF_Font* symbols = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24);
  ASSERT_TRUE(text && symbols);
  struct Case {
    std::string text;
    std::vector<std::pair<TTF_Font*, std::string>> runs;
  };
  const Case cases[] = {
      {"정답 ok", {{text, "정답 ok"}}},
      {"정답 ✓", {{text, "정답 "}, {symbols, "✓"}}},
      {"✓✗ 끝 ↺", {{symbols, "✓✗"}, {text, " 끝 "}, {symbols, "↺"}}},
      // Nobody has it: it stays with the text font, which draws its box.
      {"a\u0378b", {{text, "a\u0378b"}}},
      // A broken byte reads as the replacement character, which the fallback has.
      {"a\xff", {{text, "a"}, {symbols, "\xef\xbf\xbd"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<TTF_Font*, std::string>> got;
    for (const TextRun& r : SplitRuns(c.text, {text, symbols})) got.emplace_back(r.font, r.text);
    EXPECT_EQ(got, c.runs) << c.text;
  }
  TTF_CloseFont(text);
  TTF_CloseFont(symbols);
}

TEST(TextRunsTest, NewlinesAndTrailingSpacesMakeAsManyLinesAsSdlTtf) {
  if (TTF_WasInit() == 0) TTF_Init();
  TTF_Font* text = TTF_OpenFont("/usr/share/fonts/truetype/nanum/NanumGothic.ttf", 24);
  ASSERT_TRUE(text);
  // A text ending in a newline has no empty line after it; a wrapped line whose
  // spaces run to the end has one, as SDL_ttf draws it.
  const char* const cases[] = {"a\n", "a\nb\n", "a\n\n", "a\n\nb", "one\ntwo", "one two    "};
  const SDL_Color white{255, 255, 255, 255};
  for (const char* c : cases) {
    SDL_Surface* ttf = TTF_RenderUTF8_Blended_Wrapped(text, c, white, 60);
    SDL_Surface* runs = RenderRuns({{text, c}}, text, 60, 0);
    ASSERT_TRUE(ttf && runs) << c;
    EXPECT_EQ(runs->h, ttf->h) << c;
    SDL_FreeSurface(ttf);
    SDL_FreeSurface(runs);
  }
  TTF_CloseFont(text);
}

}  // namespace
