#include "platform/sdl/TextRuns.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace sdl {
namespace {

// One character: its code point, its bytes in the text and its font.
struct Char {
  Uint32 code = 0;
  std::string bytes;
  TTF_Font* font = nullptr;
};

// Decodes UTF-8; a malformed byte stands for itself as U+FFFD.
std::vector<Char> Decode(const std::string& text) {
  std::vector<Char> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte matches nothing and gives 0, which is malformed.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    Uint32 code = n == 1 ? c : n == 2 ? c & 0x1f : n == 3 ? c & 0x0f : c & 0x07;
    bool ok = n > 0 && i + n <= text.size();
    for (int k = 1; ok && k < n; ++k) {
      unsigned char more = static_cast<unsigned char>(text[i + k]);
      ok = (more >> 6) == 2;
      // Each further byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) | 0x29 =
      // 0xE9.
      code = (code << 6) | (more & 0x3f);
    }
    if (!ok) {
      out.push_back({0xfffd, "\xef\xbf\xbd", nullptr});
      // Only one byte is skipped, so a good character after a broken sequence survives: C3 41
      // gives U+FFFD, then A.
      ++i;
      continue;
    }
    out.push_back({code, text.substr(i, n), nullptr});
    i += n;
  }
  return out;
}

TTF_Font* FontFor(Uint32 code, const std::vector<TTF_Font*>& fonts) {
  if (code == '\n' || code == '\r') return fonts[0];
  for (TTF_Font* f : fonts)
    if (f && TTF_GlyphIsProvided32(f, code)) return f;
  return fonts[0];
}

std::vector<Char> Assign(const std::string& text, const std::vector<TTF_Font*>& fonts) {
  std::vector<Char> chars = Decode(text);
  for (Char& c : chars) c.font = FontFor(c.code, fonts);
  return chars;
}

// Runs of chars[from, to).
std::vector<TextRun> Runs(const std::vector<Char>& chars, size_t from, size_t to) {
  std::vector<TextRun> out;
  for (size_t i = from; i < to; ++i) {
    if (out.empty() || out.back().font != chars[i].font) out.push_back({chars[i].font, ""});
    out.back().text += chars[i].bytes;
  }
  return out;
}

int Width(const std::vector<TextRun>& runs) {
  int total = 0;
  for (const TextRun& r : runs) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

bool IsSpace(Uint32 code) { return code == ' ' || code == '\t'; }

// Chinese and Japanese writing has no spaces: a line may break between any two of
// its characters (kana, kanji, their punctuation and full-width forms).
bool IsIdeographic(Uint32 c) {
  return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31C0 && c <= 0x31FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFF);
}

// What never starts a line: closing brackets and stops, small kana, the long-vowel
// mark, the iteration marks and the ellipsis; and what never ends one: opening brackets.
bool NoLineStart(Uint32 c) {
  static const std::u32string kNoStart =
      U"、。，．・：；？！ー〜）」』】〕〉》｝］’”…‥々ゝゞヽヾ"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      U"!%),.:;?]}";
  return kNoStart.find(char32_t(c)) != std::u32string::npos;
}
bool NoLineEnd(Uint32 c) {
  static const std::u32string kNoEnd = U"（「『【〔〈《｛［‘“([{";
  return kNoEnd.find(char32_t(c)) != std::u32string::npos;
}

// Whether a wrapped line may end before chars[i] without a space there: between two
// characters of which one is ideographic, but not right after a Latin letter or a
// digit (so "10秒" stays whole), minding the line-start and line-end rules.
bool MayBreakBefore(const std::vector<Char>& chars, size_t i) {
  Uint32 before = chars[i - 1].code, at = chars[i].code;
  if (IsSpace(before) || IsSpace(at)) return false;
  bool ideographic = IsIdeographic(before) || IsIdeographic(at);
  bool afterWord = before < 0x80 && std::isalnum(int(before));
  return ideographic && !afterWord && !NoLineStart(at) && !NoLineEnd(before);
}

struct Line {
  size_t from, to;  // chars[from, to), trailing spaces of a wrapped line left out
};

// Greedy breaking, as SDL_ttf does it for one font.
std::vector<Line> Break(const std::vector<Char>& chars, int wrapWidth) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start <= chars.size()) {
    size_t end = start;
    while (end < chars.size() && chars[end].code != '\n') ++end;
    size_t next = end + 1;  // past the newline
    if (wrapWidth > 0) {
      for (size_t i = start + 1; i <= end; ++i) {
        if (Width(Runs(chars, start, i)) <= wrapWidth) continue;
        size_t cut = i - 1 > start ? i - 1 : i;  // at least one character a line
        for (size_t s = i - 1; s > start; --s)
          if (IsSpace(chars[s].code) || MayBreakBefore(chars, s)) {
            cut = s;
            break;
          }
        next = cut;
        while (next < end && IsSpace(chars[next].code)) ++next;
        end = cut;
        while (end > start && IsSpace(chars[end - 1].code)) --end;
        break;
      }
    }
    lines.push_back({start, end});
    if (next > chars.size()) break;
    if (next == chars.size() && chars[next - 1].code == '\n') break;  // a final newline starts no line
    start = next;
  }
  return lines;
}

// Lays `src` (ARGB8888, white) over `dst` at x, y: each pixel keeps the larger cover.
void Cover(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  for (int row = 0; row < src->h; ++row) {
    int ty = y + row;
    // A run whose font has a larger ascent than the base font can start above the surface; those
    // rows are cut off.
    if (ty < 0 || ty >= dst->h) continue;
    auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + row * src->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
    for (int col = 0; col < src->w; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= dst->w) continue;
      // Taking the larger alpha keeps a run's transparent pixels from erasing a neighbour it
      // overlaps.
      Uint32 a = std::max(from[col] >> 24, to[tx] >> 24);
      to[tx] = (a << 24) | 0x00ffffff;
    }
  }
}

}  // namespace

bool Covers(TTF_Font* font, const std::string& text) {
  if (!font) return false;
  for (const Char& c : Decode(text)) {
    bool shaping = (c.code >= 0xfe00 && c.code <= 0xfe0f) || c.code == 0x200d;
    if (!shaping && !TTF_GlyphIsProvided32(font, c.code)) return false;
  }
  return true;
}

std::vector<TextRun> SplitRuns(const std::string& text, const std::vector<TTF_Font*>& fonts) {
  // FontFor falls back to fonts[0], so an empty list must stop here.
  if (fonts.empty() || text.empty()) return {};
  std::vector<Char> chars = Assign(text, fonts);
  return Runs(chars, 0, chars.size());
}

std::vector<std::string> WrappedLines(const std::vector<TextRun>& runs, int wrapWidth) {
  std::vector<Char> chars;
  for (const TextRun& r : runs)
    for (Char c : Decode(r.text)) chars.push_back({c.code, c.bytes, r.font});
  std::vector<std::string> out;
  for (const Line& l : Break(chars, wrapWidth)) {
    out.emplace_back();
    for (size_t i = l.from; i < l.to; ++i) out.back() += chars[i].bytes;
  }
  return out;
}

bool WantsOwnBreaking(const std::string& text) {
  for (const Char& c : Decode(text))
    if (IsIdeographic(c.code)) return true;
  return false;
}

SDL_Surface* RenderRuns(const std::vector<TextRun>& runs, TTF_Font* base, int wrapWidth, int align) {
  // Each character keeps the font of its run; no font is looked up again.
  std::vector<Char> chars;
  for (const TextRun& r : runs)
    for (Char c : Decode(r.text)) chars.push_back({c.code, c.bytes, r.font});
  if (chars.empty() || !base) return nullptr;
  std::vector<Line> lines = Break(chars, wrapWidth);
  std::vector<int> widths;
  int widest = 0;
  for (const Line& l : lines) widths.push_back(Width(Runs(chars, l.from, l.to))), widest = std::max(widest, widths.back());
  // A wrapped text of several lines is as wide as the wrap, like SDL_ttf's.
  int w = wrapWidth > 0 && lines.size() > 1 ? wrapWidth : widest;
  int skip = TTF_FontLineSkip(base);
  // The last line counts its full height rather than the skip: three lines with skip 20 and height
  // 22 make 62.
  int h = skip * int(lines.size() - 1) + TTF_FontHeight(base);
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Transparent but white, matching what Cover writes, so that smooth scaling does not darken the
  // glyph edges.
  SDL_FillRect(out, nullptr, 0x00ffffff);
  SDL_Color white{255, 255, 255, 255};
  for (size_t n = 0; n < lines.size(); ++n) {
    int x = align == 1 ? (w - widths[n]) / 2 : align == 2 ? w - widths[n] : 0;
    for (const TextRun& r : Runs(chars, lines[n].from, lines[n].to)) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), white);
      // A run that cannot be rendered leaves x where it is, and the rest of the line is still
      // drawn.
      if (!s) continue;
      // Every run sits on the base font's baseline.
      int y = int(n) * skip + TTF_FontAscent(base) - TTF_FontAscent(r.font);
      if (s->format->format == SDL_PIXELFORMAT_ARGB8888) Cover(out, s, x, y);
      x += s->w;
      SDL_FreeSurface(s);
    }
  }
  return out;
}

}  // namespace sdl
