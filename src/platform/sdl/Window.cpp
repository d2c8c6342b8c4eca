#include "platform/sdl/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/SceneFiles.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/AudioBridge.h"
#include "platform/sdl/KeyTilt.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Pointers.h"
#include "platform/sdl/RenderChoice.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Sound.h"
#include "platform/store/Log.h"
#include "platform/services/Services.h"
#include "platform/store/PrefsStore.h"
#include "platform/view/Screen.h"
#include "platform/view/Vibration.h"
#include "platform/view/ViewSystem.h"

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

// The scene F5 reloads: the last stage scene loaded, else the last scene.
std::string StageScene(const engine::World& world) {
  std::string last;
  for (const auto& s : world.scenes()) {
    if (s->name().rfind("Stage", 0) == 0) last = s->name();
  }
  if (last.empty() && !world.scenes().empty()) last = world.scenes().back()->name();
  return last;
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
  Session(engine::World& world, const WindowOptions& o, SDL_Window* window, Target& target)
      : world_(world), options_(o), window_(window), target_(target),
        renderer_(std::make_unique<Renderer>(target.sdl(), o.assets)), audio_(sound_) {
    if (auto* view = world.GetSystem<engine::ViewSystem>()) view->SetBuildDrawList(true);
    input_ = world.GetSystem<engine::InputSystem>();
    pad_ = OpenAccelerometer();
    if (SDL_NumHaptics() > 0) {
      haptic_ = SDL_HapticOpen(0);
      if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
      }
    }
    engine::Log::SetSink([this](std::string_view line) {
      std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
      // Error lines are for whoever works on the game: they show on screen only
      // with the F3 overlay on, never over a player's game.
      if (overlay_ && line.rfind("error", 0) == 0) Notice(std::string(line));
    });
  }
  ~Session() {
    engine::Log::SetSink({});
    if (haptic_) SDL_HapticClose(haptic_);
    if (pad_) SDL_GameControllerClose(pad_);
  }

  int Loop() {
    auto last = Clock::now();
    while (!quit_) {
      auto start = Clock::now();
      float dt = std::chrono::duration<float>(start - last).count();
      last = start;
      PumpEvents();
      if (target_.Stale() && !Reopen()) break;
      Letterbox box = Box();
      engine::Screen::SetSize(box.box.w, box.box.h);
      if (input_) input_->next() = pointers_.fingers().Take(Acceleration(dt));
      auto stepStart = Clock::now();
      world_.Step(dt);
      stepMicros_ = std::chrono::duration<double, std::micro>(Clock::now() - stepStart).count();
      FingersHint();
      Shake(dt);
      Draw(box, dt);
      audio_.Follow();
      Pace(start);
    }
    world_.services().prefs().Save();
    return quit_ ? 0 : 1;
  }

 private:
  using Clock = std::chrono::steady_clock;

  // Draws what changed (the scene's list, then the notices over it) into the
  // box and sends it, with the bars around the box where they need drawing.
  void Draw(const Letterbox& box, float dt) {
    auto* view = world_.GetSystem<engine::ViewSystem>();
    static const engine::DrawList nothing;
    int w = box.box.w, h = box.box.h;
    BuildNotes(w, h, dt);
    if (!SDL_RectEquals(&box.box, &lastBox_)) {  // the box moved: every pixel is elsewhere
      renderer_->Forget();
      barsStale_ = true;
      lastBox_ = box.box;
    }
    if (shotAsked_ && !target_.kept()) renderer_->Forget();  // read before the present, drawn whole
    SDL_RenderSetViewport(target_.sdl(), &box.box);
    const std::vector<SDL_Rect>& drawn = renderer_->DrawChanges({view ? &view->drawList() : &nothing, &notesList_}, w, h,
                                                                target_.kept());
    sent_.clear();
    for (const SDL_Rect& r : drawn) sent_.push_back(box.ToOutput(r));
    // An accelerated back buffer holds nothing from before; a kept surface
    // needs its bars again only after it lost its pixels.
    if (target_.kept() ? barsStale_ : !drawn.empty()) {
      std::vector<SDL_Rect> bars = PaintBars(box);
      if (target_.kept()) sent_.insert(sent_.end(), bars.begin(), bars.end());
      barsStale_ = false;
    }
    if (shotAsked_) Screenshot(w, h);
    shotAsked_ = false;
    if (!sent_.empty() && !target_.Present(sent_)) {
      renderer_->Forget();
      barsStale_ = true;
    }
    double area = 0;
    for (const SDL_Rect& r : drawn) area += double(r.w) * r.h;
    drawnShare_ = area / std::max(1.0, double(w) * h);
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
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
          // The window's pixels were lost or moved: draw the next frame whole, bars too.
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              e.window.event == SDL_WINDOWEVENT_RESTORED) {
            renderer_->Forget();
            barsStale_ = true;
          }
          break;
        case SDL_KEYDOWN: Key(e.key.keysym.sym); break;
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

  void Key(SDL_Keycode key) {
    switch (key) {
      case SDLK_F11: {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
      }
      case SDLK_F3: overlay_ = !overlay_; break;
      case SDLK_F5: Reload(); break;
      case SDLK_F12: shotAsked_ = true; break;
      default: break;
    }
  }

  Vec3 Acceleration(float dt) {
    if (pad_) return padAccel_;
    if (engine::Input::accelerationWasRead() && !tiltHintShown_) {
      tiltHintShown_ = true;
      Notice("tilt: arrow keys (Shift: all the way, Page Down: face down)");
    }
    return tilt_.Step(TiltKeys::FromKeyboard(), dt);
  }

  // Once a stage wants two fingers, a player with only a mouse learns how.
  void FingersHint() {
    if (fingersHintShown_ || !engine::Input::multiTouchWasAsked() || SDL_GetNumTouchDevices() > 0) return;
    fingersHintShown_ = true;
    Notice("two fingers: the right mouse button holds a second finger where it is pressed");
  }

  void Reload() {
    std::string name = StageScene(world_);
    if (name.empty()) return;
    std::vector<std::string> problems;
    world_.files().Clear();  // templates are read again too
    auto data = world_.files().ReadScene(name, &problems);
    if (!data || !problems.empty()) {
      for (const auto& p : problems) Notice(p);
      return;
    }
    if (world_.scenes().size() == 1) {
      world_.LoadScene(name);
    } else {
      world_.UnloadSceneAsync(name);
      world_.LoadSceneAsync(name, engine::LoadMode::Additive);
    }
    Notice("reloaded " + name);
  }

  // The frame just drawn, before it is presented.
  void Screenshot(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    std::string path = options_.dataDir + "/screenshot-" + Stamp() + ".png";
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (SDL_RenderReadPixels(target_.sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
        IMG_SavePNG(s, path.c_str()) == 0)
      Notice("saved " + path);
    else
      Notice("error cannot save " + path + ": " + SDL_GetError());
    SDL_FreeSurface(s);
  }

  void Shake(float dt) {
    int asked = engine::Vibration::TakeRequests();
    if (asked > 0) {
      if (haptic_) SDL_HapticRumblePlay(haptic_, 0.6f, 200);
      else shakeLeft_ = 0.25f;
    }
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    float a = shakeLeft_ > 0 ? 6 * shakeLeft_ / 0.25f : 0;
    renderer_->SetShake({a * std::sin(shakeLeft_ * 120), a * std::cos(shakeLeft_ * 97)});
  }

  // A few lines of text over the game: the overlay and the notices.
  void Notice(std::string line) {
    notes_.push_back({std::move(line), 4.0f});
    if (notes_.size() > 8) notes_.pop_front();
  }
  // The lines as draw commands at the bottom left, just above the banner and
  // below the stages' lowest controls, away from the buttons at the top and the
  // question (a stage's control in a bottom corner stays clear on the right).
  void BuildNotes(int w, int h, float dt) {
    notesList_.commands.clear();
    std::vector<std::pair<std::string, TextPicture>> shown;
    int px = std::max(12, h / 60), wrap = std::max(200, w * 3 / 5);
    for (std::string& line : NoteLines(dt)) {
      TextPicture t = renderer_->fonts().Text(line, "", px, wrap, 0);
      if (t.texture) shown.push_back({std::move(line), t});
    }
    float y = h / 12.0f + 8;  // the banner is a twelfth of the height
    for (const auto& [line, t] : shown) y += t.h + 2;
    for (const auto& [line, t] : shown) {
      y -= t.h + 2;
      bool error = line.rfind("error", 0) == 0;
      notesList_.commands.push_back(NoteCommand(engine::DrawCommand::Kind::Sprite, {4, y, t.w + 8.0f, float(t.h)},
                                                {0, 0, 0, 0.6f}, w, h));
      engine::DrawCommand text = NoteCommand(engine::DrawCommand::Kind::Text, {8, y, float(wrap), float(t.h)},
                                             error ? engine::Color{1, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1}, w, h);
      text.text = line;
      text.fontPixels = float(px);
      notesList_.commands.push_back(std::move(text));
    }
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
  std::vector<std::string> NoteLines(float dt) {
    std::vector<std::string> lines;
    frameMicros_ = frameMicros_ * 0.9 + dt * 1e6 * 0.1;
    if (overlay_) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "step %.0f us  frame %.0f us  %.0f fps  %zu objects", stepMicros_, frameMicros_,
                    frameMicros_ > 0 ? 1e6 / frameMicros_ : 0.0, world_.objectCount());
      lines.push_back(buf);
      std::snprintf(buf, sizeof buf, "drawn %.0f%% of the %s", drawnShare_ * 100,
                    target_.kept() ? "window surface (software)" : "frame (accelerated)");
      lines.push_back(buf);
      std::string scenes = "scenes:";
      for (const auto& s : world_.scenes()) scenes += " " + s->name();
      lines.push_back(scenes);
    }
    for (auto& n : notes_) {
      lines.push_back(n.text);
      n.left -= dt;
    }
    while (!notes_.empty() && notes_.front().left <= 0) notes_.pop_front();
    return lines;
  }

  void Pace(Clock::time_point start) {
    int fps = world_.time().targetFrameRate;
    if (fps <= 0) fps = 60;
    auto next = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    auto now = Clock::now();
    if (next > now) SDL_Delay(Uint32(std::chrono::duration<double, std::milli>(next - now).count()));
  }

  struct Note {
    std::string text;
    float left;
  };
  engine::World& world_;
  WindowOptions options_;
  SDL_Window* window_;
  Target& target_;
  std::unique_ptr<Renderer> renderer_;
  engine::DrawList notesList_;
  Sound sound_;
  AudioBridge audio_;
  engine::InputSystem* input_ = nullptr;
  Pointers pointers_;
  KeyTilt tilt_;
  SDL_GameController* pad_ = nullptr;
  Vec3 padAccel_{0, 0, -1};
  SDL_Haptic* haptic_ = nullptr;
  bool quit_ = false, overlay_ = false, tiltHintShown_ = false, fingersHintShown_ = false, shotAsked_ = false;
  bool barsStale_ = true;
  SDL_Rect lastBox_{};
  std::vector<SDL_Rect> sent_;  // what this frame sends to the window (output pixels)
  float shakeLeft_ = 0;
  double stepMicros_ = 0, frameMicros_ = 0, drawnShare_ = 0;
  std::deque<Note> notes_;
};

}  // namespace

bool CanOpenWindow(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = SDL_GetError();
    return false;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

int RunWindow(engine::World& world, const WindowOptions& o) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) {
    engine::Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  int code = 1;
  if (window) {
    Target target(window);
    if (!target.sdl()) {
      engine::Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
    } else {
      Session session(world, o, window, target);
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
