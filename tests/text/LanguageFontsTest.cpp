// Every text of every language draws in that language's font (and the fallbacks the
// window has) as itself, never as the missing-glyph box: each character of its
// strings file and its stage table, drawn as the window draws it, differs from the
// box an unassigned code point draws as.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/sdl/Fonts.h"
#include "text/Languages.h"

namespace {
using Tarvessa_Mirelow::Languages;

// The characters of every text value in a JSON document, one UTF-8 string each.
void Characters(const nlohmann::json& value, std::set<std::string>& out) {
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    for (size_t i = 0; i < s.size();) {
      unsigned char c = s[i];
      size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      std::string ch = s.substr(i, n);
      if (ch != " " && ch != "\n") out.insert(ch);
      i += n;
    }
  } else if (value.is_structured()) {
    for (const auto& v : value) Characters(v, out);
  }
}

nlohmann::json Read(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(LanguageFontsTest, EveryCharacterOfEveryLanguageDrawsAsItself) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    sdl::Fonts fonts(renderer, TM_SOURCE_DIR "/assets");
    // A picture's cover, read back from the surface.
    auto draw = [&](const std::string& text, const std::string& font) {
      sdl::TextPicture p = fonts.Text(text, font, 32, 0, 0);
      std::vector<Uint8> cover{Uint8(p.w), Uint8(p.h)};
      if (!p.texture) return cover;
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_Rect to{0, 0, p.w, p.h};
      SDL_RenderCopy(renderer, p.texture, nullptr, &to);
      for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) cover.push_back(static_cast<Uint8*>(surface->pixels)[y * surface->pitch + x * 4]);
      return cover;
    };
    const Languages& languages = Languages::Of(TM_SOURCE_DIR "/assets");
    ASSERT_FALSE(languages.languages.empty());
    for (const auto& language : languages.languages) {
      SCOPED_TRACE(language.code);
      std::set<std::string> chars;
      Characters(Read(languages.StringsPath(language)), chars);
      Characters(Read(TM_SOURCE_DIR "/assets/text/" + language.table + ".json"), chars);
      Characters(language.name, chars);
      ASSERT_GT(chars.size(), 20u);
      std::vector<Uint8> box = draw("\u0378", language.font);
      std::string boxed;
      for (const std::string& ch : chars)
        if (draw(ch, language.font) == box) boxed += ch + " ";
      EXPECT_EQ(boxed, "") << "these draw as the missing-glyph box in " << language.name;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
