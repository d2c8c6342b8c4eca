#pragma once
// Text in several fonts: each run of characters in the first font that has them,
// on one baseline, wrapped and aligned the way SDL_ttf wraps a single font's text.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

namespace sdl {

struct TextRun {
  TTF_Font* font = nullptr;
  std::string text;  // UTF-8
};

// Splits UTF-8 `text` into runs, each character in the first of `fonts` that has its
// glyph (fonts[0] when none has it). One run when fonts[0] has them all.
std::vector<TextRun> SplitRuns(const std::string& text, const std::vector<TTF_Font*>& fonts);

// Whether `font` has a glyph for every character of `text`, variation selectors and
// joiners (which shape an emoji, and no font draws alone) aside.
bool Covers(TTF_Font* font, const std::string& text);

// The runs white on a transparent surface: lines `base`'s line skip apart, each run
// on `base`'s baseline, broken at newlines and (wrapWidth > 0) at the last space that
// keeps a line within wrapWidth pixels (inside a word when it has none); lines
// aligned 0 left, 1 centre, 2 right. Null for no text. The caller frees the surface.
// Japanese and Chinese text, which has no spaces, also breaks between its characters,
// but never before a stop, a closing bracket or a small kana, nor after an opening one.
SDL_Surface* RenderRuns(const std::vector<TextRun>& runs, TTF_Font* base, int wrapWidth, int align);

// The lines RenderRuns draws the runs in, as text.
std::vector<std::string> WrappedLines(const std::vector<TextRun>& runs, int wrapWidth);

// Whether a wrapped `text` needs RenderRuns's breaking (it holds Japanese or Chinese),
// which SDL_ttf's own (at spaces, else anywhere) would get wrong.
bool WantsOwnBreaking(const std::string& text);

}  // namespace sdl
