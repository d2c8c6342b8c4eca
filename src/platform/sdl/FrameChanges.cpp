#include "platform/sdl/FrameChanges.h"

namespace sdl {
namespace {
constexpr size_t kLookAhead = 8;    // commands skipped looking for the next match
constexpr size_t kMostRects = 16;   // more changed rectangles than this: the whole frame
constexpr double kMostShare = 0.5;  // changed rectangles over this share of the screen: the whole frame

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
double Area(const SDL_Rect& r) { return double(r.w) * r.h; }
}  // namespace

const std::vector<SDL_Rect>& FrameChanges::Next(const std::vector<const engine::DrawCommand*>& frame,
                                                const BoundsOf& boundsOf, const Uncut& uncut, SDL_Rect screen) {
  damage_.clear();
  redraw_.clear();
  overlay_ = {0, 0};
  if (Overlay(frame, boundsOf, uncut, screen)) return damage_;
  std::vector<SDL_Rect> bounds(frame.size());
  auto fresh = [&](size_t j) {
    bounds[j] = boundsOf(*frame[j]);
    damage_.push_back(bounds[j]);
  };
  size_t i = 0, j = 0, unmatched = 0;
  const size_t n = known_ ? last_.size() : 0;
  while (i < n || j < frame.size()) {
    if (i < n && j < frame.size() && last_[i] == *frame[j]) {
      bounds[j++] = bounds_[i++];
      continue;
    }
    ++unmatched;
    // The nearest match ahead on either side: a few commands removed, or a few added.
    size_t removed = 0, added = 0;
    for (size_t d = 1; d <= kLookAhead && !removed && !added; ++d) {
      if (j < frame.size() && i + d < n && last_[i + d] == *frame[j]) removed = d;
      else if (i < n && j + d < frame.size() && last_[i] == *frame[j + d]) added = d;
    }
    if (removed) {
      for (; removed > 0; --removed) damage_.push_back(bounds_[i++]);
    } else if (added) {
      for (; added > 0; --added) fresh(j++);
    } else {
      if (i < n) damage_.push_back(bounds_[i++]);
      if (j < frame.size()) fresh(j++);
    }
  }
  whole_ = !known_;
  Merge(frame, bounds, uncut, screen);
  Keep(frame, std::move(bounds), unmatched > 0);
  return damage_;
}

bool FrameChanges::Overlay(const std::vector<const engine::DrawCommand*>& frame, const BoundsOf& boundsOf,
                           const Uncut& uncut, SDL_Rect screen) {
  const size_t n = last_.size(), m = frame.size();
  if (!known_ || m <= n) return false;
  size_t head = 0, tail = 0;
  while (head < n && last_[head] == *frame[head]) ++head;
  while (tail < n - head && last_[n - 1 - tail] == *frame[m - 1 - tail]) ++tail;
  if (head + tail != n) return false;
  const size_t from = head, to = m - tail;
  std::vector<SDL_Rect> bounds(m);
  SDL_Rect run{};
  for (size_t k = from; k < to; ++k) {
    bounds[k] = boundsOf(*frame[k]);
    if (Empty(bounds[k])) continue;
    if (Empty(run)) run = bounds[k];
    else SDL_UnionRect(&run, &bounds[k], &run);
  }
  SDL_Rect shown;
  if (!SDL_IntersectRect(&run, &screen, &shown)) shown = {};
  for (size_t k = 0; k < from; ++k) bounds[k] = bounds_[k];
  for (size_t k = to; k < m; ++k) bounds[k] = bounds_[k - (to - from)];
  // A command after the run that meets it was drawn under it in the kept pixels:
  // where it is, the frame is drawn again whole after the run.
  for (size_t k = to; k < m; ++k) {
    SDL_Rect both;
    if (SDL_IntersectRect(&bounds[k], &shown, &both)) damage_.push_back(both);
  }
  whole_ = false;
  Merge(frame, bounds, uncut, screen);
  if (whole_) {  // too much lies over it: the frame is compared as any other
    damage_.clear();
    return false;
  }
  redraw_ = std::move(damage_);
  damage_.clear();
  if (!Empty(shown)) damage_.push_back(shown);
  overlay_ = {from, to};
  Keep(frame, std::move(bounds), true);
  return true;
}

// Clips the changed rectangles to the screen, joins the ones that meet and
// grows each over the uncut commands it meets; too many or too much of the
// screen becomes the whole screen.
void FrameChanges::Merge(const std::vector<const engine::DrawCommand*>& frame, const std::vector<SDL_Rect>& bounds,
                         const Uncut& uncut, SDL_Rect screen) {
  std::vector<SDL_Rect> rects;
  auto add = [&](const SDL_Rect& r) {
    SDL_Rect c;
    if (!Empty(r) && SDL_IntersectRect(&r, &screen, &c)) rects.push_back(c);
  };
  for (const SDL_Rect& r : damage_) add(r);
  if (rects.size() > 4 * kMostRects) whole_ = true;  // not worth joining
  for (bool grown = !whole_; grown;) {
    grown = false;
    for (size_t a = 0; a < rects.size(); ++a)
      for (size_t b = a + 1; b < rects.size(); ++b)
        if (SDL_HasIntersection(&rects[a], &rects[b])) {
          SDL_UnionRect(&rects[a], &rects[b], &rects[a]);
          rects.erase(rects.begin() + long(b));
          b = a;
          grown = true;
        }
    for (SDL_Rect& r : rects)
      for (size_t k = 0; k < frame.size(); ++k) {
        SDL_Rect held, both;
        if (!SDL_IntersectRect(&bounds[k], &screen, &held) || !SDL_IntersectRect(&held, &r, &both)) continue;
        if (SDL_RectEquals(&both, &held) || !uncut(*frame[k])) continue;
        SDL_UnionRect(&r, &held, &r);
        grown = true;
      }
  }
  double area = 0;
  for (const SDL_Rect& r : rects) area += Area(r);
  if (whole_ || rects.size() > kMostRects || area > kMostShare * Area(screen)) {
    whole_ = true;
    rects = {screen};
  }
  damage_ = std::move(rects);
}

void FrameChanges::Keep(const std::vector<const engine::DrawCommand*>& frame, std::vector<SDL_Rect> bounds,
                        bool changed) {
  bounds_ = std::move(bounds);
  if (known_ && !changed) return;  // every command matched: the kept copy is this frame already
  known_ = true;
  last_.resize(frame.size());
  for (size_t k = 0; k < frame.size(); ++k) last_[k] = *frame[k];
}

}  // namespace sdl
