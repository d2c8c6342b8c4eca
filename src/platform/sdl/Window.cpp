#include "platform/sdl/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_test_font.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/sdl/AudioBridge.h"
#include "platform/sdl/HitOverlay.h"
#include "platform/sdl/KeyTilt.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Placement.h"
#include "platform/sdl/Pointers.h"
#include "platform/sdl/FrameTimes.h"
#include "platform/sdl/RenderChoice.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Sound.h"
#include "platform/store/Log.h"

namespace sdl {
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kEarthG = 9.80665f;

// A controller with an accelerometer, if one is plugged in.
SDL_GameController* OpenAccelerometer() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* pad = SDL_GameControllerOpen(i);
    if (pad && SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL) &&
        SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE) == 0)
      return pad;
    if (pad) SDL_GameControllerClose(pad);
  }
  return nullptr;
}

std::string Stamp() {
  std::time_t t = std::time(nullptr);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::localtime(&t));
  return buf;
}

// Where frames go. An accelerated renderer's back buffer is undefined after a
// present, so a changed frame is drawn whole there (an unchanged one not at
// all). Without one, SDL's software renderer draws on the window's own surface,
// which keeps its pixels: only the changed rectangles are drawn and sent.
class Target {
 public:
  explicit Target(SDL_Window* window) : window_(window) {
    // SDL_RENDER_DRIVER=software picks SDL's software renderer: use it on the surface instead.
    if (!HardwareRendererLikely()) {
      OpenSurface();
      return;
    }
    sdl_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info;
    if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) Close();
    if (!sdl_) OpenSurface();
  }
  ~Target() { Close(); }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  // Whether the pixels drawn stay there from one frame to the next.
  bool kept() const { return surface_ != nullptr; }
  // A software target whose window changed size needs a new surface, and with
  // it a new renderer (the textures made for the old one go with it).
  bool Stale() const {
    if (!surface_) return false;
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w > 0 && h > 0 && (w != surface_->w || h != surface_->h);  // none while minimised
  }
  bool Reopen() {
    Close();
    return OpenSurface();
  }
  // False when the rectangles did not reach the screen.
  bool Present(const std::vector<SDL_Rect>& rects) {
    if (!surface_) {
      SDL_RenderPresent(sdl_);
      return true;
    }
    SDL_RenderFlush(sdl_);
    return SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size())) == 0;
  }

 private:
  bool OpenSurface() {
    // No hardware renderer: the surface is sent to the screen as it is, not
    // through an OpenGL texture (a software GL costs milliseconds a frame and tens of MB).
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    surface_ = SDL_GetWindowSurface(window_);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) surface_ = nullptr;
    return sdl_ != nullptr;
  }
  void Close() {
    if (sdl_) SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
    surface_ = nullptr;
  }
  SDL_Window* window_;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, when drawing in software
};

class Session {
 public:
  Session(host::Door& door, const WindowOptions& o, SDL_Window* window, Target& target)
      : door_(door), options_(o), window_(window), target_(target),
        renderer_(std::make_unique<Renderer>(target.sdl(), o.assets)), audio_(sound_) {
    pad_ = OpenAccelerometer();
    if (SDL_NumHaptics() > 0) {
      haptic_ = SDL_HapticOpen(0);
      if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
      }
    }
    NotePlace();
  }
  ~Session() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (pad_) SDL_GameControllerClose(pad_);
  }

  int Loop() {
    auto last = Clock::now();
    FrameTimes times(options_.frameTimes);
    if (!times.ok()) return 1;
    for (int frame = 1; !quit_ && (options_.frames <= 0 || frame <= options_.frames); ++frame) {
      auto start = Clock::now();
      float dt = std::chrono::duration<float>(start - last).count();
      last = start;
      PumpEvents();
      if (target_.Stale() && !Reopen()) break;
      Letterbox box = Box();
      host::FrameIn in;
      in.dt = dt;
      in.screenWidth = box.box.w;
      in.screenHeight = box.box.h;
      in.input = pointers_.fingers().Take(Acceleration(dt));
      const host::FrameOut& out = door_.Frame(in);
      asks_ = out.asks;
      stepMicros_ = out.stepMicros;
      // Error lines are for whoever works on the game: they show on screen only
      // with the F3 overlay on, never over a player's game.
      if (overlay_)
        for (const std::string& e : out.errors) Notice(e);
      for (const std::string& n : out.notices) Notice(n);
      pointer_ = in.input.fingers[0].position;
      FingersHint();
      Shake(out.vibrations, dt);
      Draw(box, dt, *out.drawList);
      times.Add(frame, stepMicros_, drawMicros_, presentMicros_);
      audio_.Follow(out.voices, out.hushed);
      KeepPlace(false);
      if (options_.paced) Pace(start, out.asks.frameRate);
    }
    KeepPlace(true);
    door_.Close();
    return quit_ || options_.frames > 0 ? 0 : 1;
  }

 private:
  using Clock = std::chrono::steady_clock;

  // Draws what changed (the scene's list, then the notices over it) into the
  // box and sends it, with the bars around the box where they need drawing.
  void Draw(const Letterbox& box, float dt, const engine::DrawList& scene) {
    int w = box.box.w, h = box.box.h;
    BuildNotes(w, h, dt);
    if (!SDL_RectEquals(&box.box, &lastBox_)) {  // the box moved: every pixel is elsewhere
      renderer_->Forget();
      barsStale_ = true;
      lastBox_ = box.box;
    }
    if (shotAsked_ && !target_.kept()) renderer_->Forget();  // read before the present, drawn whole
    SDL_RenderSetViewport(target_.sdl(), &box.box);
    auto drawStart = Clock::now();
    const std::vector<SDL_Rect>& drawn = renderer_->DrawChanges({&scene, &notesList_}, w, h, target_.kept());
    sent_.clear();
    for (const SDL_Rect& r : drawn) sent_.push_back(box.ToOutput(r));
    // An accelerated back buffer holds nothing from before; a kept surface
    // needs its bars again only after it lost its pixels.
    if (target_.kept() ? barsStale_ : !drawn.empty()) {
      std::vector<SDL_Rect> bars = PaintBars(box);
      if (target_.kept()) sent_.insert(sent_.end(), bars.begin(), bars.end());
      barsStale_ = false;
    }
    if (!renderer_->fonts().hasText()) NoFontMessage(box);
    if (shotAsked_) Screenshot(w, h);
    shotAsked_ = false;
    SDL_RenderFlush(target_.sdl());  // SDL draws what it was asked at a flush
    auto presentStart = Clock::now();
    drawMicros_ = std::chrono::duration<double, std::micro>(presentStart - drawStart).count();
    if (!sent_.empty() && !target_.Present(sent_)) {
      renderer_->Forget();
      barsStale_ = true;
    }
    presentMicros_ = std::chrono::duration<double, std::micro>(Clock::now() - presentStart).count();
    double area = 0;
    for (const SDL_Rect& r : drawn) area += double(r.w) * r.h;
    drawnShare_ = area / std::max(1.0, double(w) * h);
  }

  // With no font file to draw texts, the window still says why, in SDL's own
  // bitmap font, white on black across the top of the box.
  void NoFontMessage(const Letterbox& box) {
    const std::string& why = renderer_->fonts().missing();
    int columns = std::max(1, box.box.w / FONT_CHARACTER_SIZE - 2);
    std::vector<std::string> lines;
    for (size_t at = 0; at < why.size();) {
      size_t take = std::min(why.size() - at, size_t(columns));
      if (at + take < why.size())
        if (size_t space = why.rfind(' ', at + take); space != std::string::npos && space > at) take = space - at + 1;
      lines.push_back(why.substr(at, take));
      at += take;
    }
    SDL_Renderer* sdl = target_.sdl();
    SDL_Rect band{0, 0, box.box.w, int(lines.size() + 2) * (FONT_CHARACTER_SIZE + 4)};
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderFillRect(sdl, &band);
    SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
    for (size_t i = 0; i < lines.size(); ++i)
      SDLTest_DrawString(sdl, FONT_CHARACTER_SIZE, int(i + 1) * (FONT_CHARACTER_SIZE + 4),
                         lines[i].c_str());
    sent_.push_back(box.ToOutput(band));
    renderer_->Forget();  // drawn over the list's pixels: the next frame draws them whole
  }

  // Black outside the box; the box stays the viewport. Returns the bars.
  std::vector<SDL_Rect> PaintBars(const Letterbox& box) {
    std::vector<SDL_Rect> bars = box.Bars();
    SDL_Renderer* sdl = target_.sdl();
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    if (!bars.empty()) SDL_RenderFillRects(sdl, bars.data(), int(bars.size()));
    SDL_RenderSetViewport(sdl, &box.box);
    return bars;
  }

  // The game's box in the window as it is now.
  Letterbox Box() const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(target_.sdl(), &pw, &ph);
    return Letterbox::Fit(ww, wh, pw, ph, options_.aspectWidth, options_.aspectHeight);
  }

  bool Reopen() {
    renderer_.reset();  // its textures belong to the renderer being closed
    if (!target_.Reopen()) {
      engine::Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
      return false;
    }
    renderer_ = std::make_unique<Renderer>(target_.sdl(), options_.assets);
    barsStale_ = true;
    return true;
  }

  void PumpEvents() {
    SDL_Event e;
    // Hidden, the game waits for the next event instead of drawing frames no one sees.
    bool waited = door_.suspended() && SDL_WaitEventTimeout(&e, 100);
    for (bool have = waited || SDL_PollEvent(&e); have; have = SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT: WindowEvent(e.window.event); break;
        case SDL_KEYDOWN: Key(e.key.keysym.sym, e.key.keysym.mod); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (e.button.which != SDL_TOUCH_MOUSEID)
            pointers_.Button(Box(), e.button.button, e.type == SDL_MOUSEBUTTONDOWN, float(e.button.x), float(e.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) pointers_.MouseMove(Box(), float(e.motion.x), float(e.motion.y));
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
          pointers_.Touch(Box(), e.type, int64_t(e.tfinger.fingerId), e.tfinger.x, e.tfinger.y);
          break;
        case SDL_CONTROLLERSENSORUPDATE:
          if (e.csensor.sensor == SDL_SENSOR_ACCEL)
            padAccel_ = {e.csensor.data[0] / kEarthG, e.csensor.data[1] / kEarthG, e.csensor.data[2] / kEarthG};
          break;
        default: break;
      }
    }
  }

  void WindowEvent(Uint8 event) {
    switch (event) {
      // The window's pixels were lost or moved: draw the next frame whole, bars too.
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESTORED:
        renderer_->Forget();
        barsStale_ = true;
        break;
      default: break;
    }
    switch (event) {
      case SDL_WINDOWEVENT_MINIMIZED: door_.Suspend(host::Hidden::Minimised); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: door_.Resume(host::Hidden::Minimised); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: door_.Suspend(host::Hidden::FocusLost); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: door_.Resume(host::Hidden::FocusLost); break;
      case SDL_WINDOWEVENT_MOVED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: NotePlace(); break;
      default: break;
    }
  }

  // The window moved or changed size: its place is stored once it rests.
  void NotePlace() {
    placeMoved_ = Clock::now();
    placeDirty_ = true;
    Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    windowed_.known = true;
  }
  // Stores the place a second after the last move (or now, when closing).
  void KeepPlace(bool now) {
    if (!placeDirty_ || (!now && Clock::now() - placeMoved_ < std::chrono::seconds(1))) return;
    placeDirty_ = false;
    host::WindowPlace place = windowed_;
    place.fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    if (place.known) door_.StorePlace(place);
  }

  void Key(SDL_Keycode key, Uint16 mod) {
    // While a panel is open the arrows and Enter work it; otherwise the arrows tilt.
    bool panel = asks_.panelOpen;
    switch (key) {
      case SDLK_ESCAPE:
      case SDLK_AC_BACK: door_.Press(host::PlayerKey::Back); return;
      case SDLK_TAB: door_.Press(mod & KMOD_SHIFT ? host::PlayerKey::Previous : host::PlayerKey::Next); return;
      case SDLK_RIGHT:
      case SDLK_DOWN:
        if (panel) door_.Press(host::PlayerKey::Next);
        return;
      case SDLK_LEFT:
      case SDLK_UP:
        if (panel) door_.Press(host::PlayerKey::Previous);
        return;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
      case SDLK_SPACE:
        if (panel) door_.Press(host::PlayerKey::Press);
        return;
      default: break;
    }
    switch (key) {
      case SDLK_F11: {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        NotePlace();
        break;
      }
      case SDLK_F3: overlay_ = !overlay_; break;
      case SDLK_F5:
        for (std::string& line : door_.ReloadStage()) Notice(std::move(line));
        break;
      case SDLK_F12: shotAsked_ = true; break;
      case SDLK_F4: hits_.Toggle(); break;
      case SDLK_F9:
        for (std::string& line : door_.Record()) Notice(std::move(line));
        break;
      default: break;
    }
  }

  Vec3 Acceleration(float dt) {
    if (pad_) return padAccel_;
    if (asks_.tiltWanted && !tiltHintShown_) {
      tiltHintShown_ = true;
      Notice(door_.Say(host::texts::kTilt));
    }
    return tilt_.Step(TiltKeys::FromKeyboard(), dt);
  }

  // Once a stage wants two fingers, a player with only a mouse learns how.
  void FingersHint() {
    if (fingersHintShown_ || !asks_.twoFingersWanted || SDL_GetNumTouchDevices() > 0) return;
    fingersHintShown_ = true;
    Notice(door_.Say(host::texts::kTwoFingers));
  }

  // The frame just drawn, before it is presented.
  void Screenshot(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    std::string path = options_.dataDir + "/screenshot-" + Stamp() + ".png";
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (SDL_RenderReadPixels(target_.sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
        IMG_SavePNG(s, path.c_str()) == 0) {
      host::Words saved = door_.Say(host::texts::kScreenshot);
      Notice(host::Words{(saved.text.empty() ? "" : saved.text + " ") + path, saved.font});
    } else
      Notice("error cannot save " + path + ": " + SDL_GetError());
    SDL_FreeSurface(s);
  }

  void Shake(int vibrations, float dt) {
    if (vibrations > 0) {
      if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, 200);
      else shakeLeft_ = 0.25f;
    }
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    float a = shakeLeft_ > 0 ? 6 * shakeLeft_ / 0.25f : 0;
    renderer_->SetShake({a * std::sin(shakeLeft_ * 120), a * std::cos(shakeLeft_ * 97)});
  }

  // A few lines of text over the game: the overlay and the notices. Lines for the
  // player come in the player's language and its font; those for whoever works on
  // the game (the overlay, a reload, a recording) in the game's text font.
  void Notice(std::string line) { Notice(host::Words{std::move(line), ""}); }
  void Notice(host::Words words) {
    if (words.text.empty()) return;
    notes_.push_back({std::move(words), 4.0f});
    if (notes_.size() > 8) notes_.pop_front();
  }
  // The lines as draw commands at the bottom left, just above the banner and
  // below the stages' lowest controls, away from the buttons at the top and the
  // question (a stage's control in a bottom corner stays clear on the right).
  void BuildNotes(int w, int h, float dt) {
    notesList_.commands.clear();
    std::vector<std::pair<host::Words, TextPicture>> shown;
    int px = std::max(12, h / 60), wrap = std::max(200, w * 3 / 5);
    for (host::Words& line : NoteLines(dt)) {
      TextPicture t = renderer_->fonts().Text(line.text, line.font, px, wrap, 0);
      if (t.texture) shown.push_back({std::move(line), t});
    }
    if (asks_.focusShown) FocusRing(asks_.focus, w, h);
    if (hits_.on()) hits_.Build(door_.HitAreas(), door_.TouchedAt(pointer_), pointer_, w, h, notesList_.commands);
    float y = h / 12.0f + 8;  // the banner is a twelfth of the height
    for (const auto& [line, t] : shown) y += t.h + 2;
    for (const auto& [line, t] : shown) {
      y -= t.h + 2;
      bool error = line.text.rfind("error", 0) == 0;
      notesList_.commands.push_back(NoteCommand(engine::DrawCommand::Kind::Sprite, {4, y, t.w + 8.0f, float(t.h)},
                                                {0, 0, 0, 0.6f}, w, h));
      engine::DrawCommand text = NoteCommand(engine::DrawCommand::Kind::Text, {8, y, float(wrap), float(t.h)},
                                             error ? engine::Color{1, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1}, w, h);
      text.text = line.text;
      text.font = line.font;
      text.fontPixels = float(px);
      notesList_.commands.push_back(std::move(text));
    }
  }
  // A ring around the button with the keyboard's focus: four bars just outside it.
  void FocusRing(const engine::Rect& r, int w, int h) {
    float t = std::max(3.0f, h / 300.0f);
    const engine::Color ring{1.0f, 0.78f, 0.2f, 1};
    const engine::Rect bars[] = {{r.x - t, r.y - t, r.width + 2 * t, t},
                                 {r.x - t, r.yMax(), r.width + 2 * t, t},
                                 {r.x - t, r.y, t, r.height},
                                 {r.xMax(), r.y, t, r.height}};
    for (const engine::Rect& bar : bars)
      notesList_.commands.push_back(NoteCommand(engine::DrawCommand::Kind::Sprite, bar, ring, w, h));
  }
  static engine::DrawCommand NoteCommand(engine::DrawCommand::Kind kind, engine::Rect box, engine::Color color, int w,
                                         int h) {
    engine::DrawCommand d;
    d.kind = kind;
    d.clip = {0, 0, float(w), float(h)};
    d.color = color;
    d.local = box;
    d.alignment = engine::Text::Alignment::UpperLeft;
    return d;
  }
  std::vector<host::Words> NoteLines(float dt) {
    std::vector<host::Words> lines;
    frameMicros_ = frameMicros_ * 0.9 + dt * 1e6 * 0.1;
    if (overlay_) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "step %.0f us  frame %.0f us  %.0f fps", stepMicros_, frameMicros_,
                    frameMicros_ > 0 ? 1e6 / frameMicros_ : 0.0);
      lines.push_back({buf, ""});
      std::snprintf(buf, sizeof buf, "drawn %.0f%% of the %s", drawnShare_ * 100,
                    target_.kept() ? "window surface (software)" : "frame (accelerated)");
      lines.push_back({buf, ""});
      for (std::string& line : door_.Overview()) lines.push_back({std::move(line), ""});
    }
    for (auto& n : notes_) {
      lines.push_back(n.words);
      n.left -= dt;
    }
    while (!notes_.empty() && notes_.front().left <= 0) notes_.pop_front();
    return lines;
  }

  void Pace(Clock::time_point start, int fps) {
    if (fps <= 0) fps = 60;
    auto next = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    auto now = Clock::now();
    if (next > now) SDL_Delay(Uint32(std::chrono::duration<double, std::milli>(next - now).count()));
  }

  struct Note {
    host::Words words;
    float left;
  };
  host::Door& door_;
  WindowOptions options_;
  SDL_Window* window_;
  Target& target_;
  std::unique_ptr<Renderer> renderer_;
  engine::DrawList notesList_;
  Sound sound_;
  AudioBridge audio_;
  host::HostAsks asks_;  // what the last frame asked of the window
  Pointers pointers_;
  KeyTilt tilt_;
  HitOverlay hits_;
  engine::Vec2 pointer_;  // the primary pointer, box pixels
  SDL_GameController* pad_ = nullptr;
  Vec3 padAccel_{0, 0, -1};
  SDL_Haptic* haptic_ = nullptr;
  bool quit_ = false, overlay_ = false, tiltHintShown_ = false, fingersHintShown_ = false, shotAsked_ = false;
  bool barsStale_ = true;
  host::WindowPlace windowed_;  // the last place out of fullscreen
  bool placeDirty_ = false;
  Clock::time_point placeMoved_;
  SDL_Rect lastBox_{};
  std::vector<SDL_Rect> sent_;  // what this frame sends to the window (output pixels)
  float shakeLeft_ = 0;
  double stepMicros_ = 0, frameMicros_ = 0, drawnShare_ = 0, drawMicros_ = 0, presentMicros_ = 0;
  std::deque<Note> notes_;
};

}  // namespace

bool CanOpenWindow(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = SDL_GetError();
    return false;
  }
  // With no display SDL falls back to drivers that show nothing: a game no one
  // sees would run on (and sign in) until killed. Only an explicit ask gets them.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  bool ok = SDL_GetNumVideoDisplays() > 0 && (!invisible || (asked && driver == asked));
  if (!ok && why) *why = "no display (SDL's video driver is " + (driver.empty() ? std::string("none") : driver) + ")";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

namespace {
// The system's preferred languages as SDL reads them ("en-GB", "ko"), most wanted first.
std::vector<std::string> PreferredLanguages() {
  std::vector<std::string> languages;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    for (SDL_Locale* l = locales; l->language; ++l)
      languages.push_back(std::string(l->language) + (l->country ? std::string("-") + l->country : ""));
    SDL_free(locales);
  }
  return languages;
}

// The usable area of every display, the first display first.
std::vector<SDL_Rect> UsableAreas() {
  std::vector<SDL_Rect> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0) areas.push_back(r);
  }
  return areas;
}
}  // namespace

int RunWindow(host::Door& door, const WindowOptions& o) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
    engine::Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  door.SetSystemLanguages(PreferredLanguages());
  host::WindowPlace place = PlaceWindow(door.storedPlace(), UsableAreas(), o.aspectWidth, o.aspectHeight);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (place.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(o.title.c_str(), place.x, place.y, place.width, place.height, flags);
  int code = 1;
  if (window) {
    SDL_SetWindowMinimumSize(window, 90, 160);
    Target target(window);
    if (!target.sdl()) {
      engine::Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
    } else {
      Session session(door, o, window, target);
      code = session.Loop();
    }
  } else {
    engine::Log::Error(std::string("cannot open a window: ") + SDL_GetError());
  }
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

}  // namespace sdl
