#include "platform/sdl/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <deque>
#include <filesystem>

#include "platform/engine/SceneFiles.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/AudioBridge.h"
#include "platform/sdl/Fingers.h"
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

// The arrow keys as an accelerometer: x and y ease towards the tilt held (0.7,
// or all the way with Shift); z eases to face down while Page Down is held.
class KeyTilt {
 public:
  Vec3 Step(float dt) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    float full = keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT] ? 1.0f : 0.7f;
    float tx = full * (keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]);
    float ty = full * (keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]);
    float tz = keys[SDL_SCANCODE_PAGEDOWN] ? 1.0f : -1.0f;
    float k = std::min(1.0f, dt * 6);
    value_.x += (tx - value_.x) * k;
    value_.y += (ty - value_.y) * k;
    value_.z += (tz - value_.z) * k;
    return value_;
  }

 private:
  Vec3 value_{0, 0, -1};  // lying flat, face up
};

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

class Session {
 public:
  Session(engine::World& world, const WindowOptions& o, SDL_Window* window, SDL_Renderer* renderer)
      : world_(world), options_(o), window_(window), sdl_(renderer), renderer_(renderer, o.assets), audio_(sound_) {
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
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(sdl_, &w, &h);
      engine::Screen::SetSize(std::max(w, 1), std::max(h, 1));
      if (input_) input_->next() = fingers_.Take(Acceleration(dt));
      auto stepStart = Clock::now();
      world_.Step(dt);
      stepMicros_ = std::chrono::duration<double, std::micro>(Clock::now() - stepStart).count();
      Shake(dt);
      if (auto* view = world_.GetSystem<engine::ViewSystem>()) renderer_.Draw(view->drawList(), w, h);
      DrawNotes(w, h, dt);
      SDL_RenderPresent(sdl_);
      audio_.Follow();
      Pace(start);
    }
    world_.services().prefs().Save();
    return 0;
  }

 private:
  using Clock = std::chrono::steady_clock;

  Vec2 ToScreen(float windowX, float windowY) {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    float sx = float(pw) / std::max(ww, 1), sy = float(ph) / std::max(wh, 1);
    return {windowX * sx, ph - windowY * sy};
  }
  Vec2 FromTouch(float nx, float ny) {
    int pw = 1, ph = 1;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    return {nx * pw, ph - ny * ph};
  }

  void PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN: Key(e.key.keysym.sym); break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            fingers_.Press(0, ToScreen(e.button.x, e.button.y));
          // The right button pins a second finger where it was pressed, so two
          // things can be held with a mouse (the last slot: touch fingers take the first).
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT)
            fingers_.Press(Fingers::kSlots - 1, ToScreen(e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) fingers_.Move(0, ToScreen(e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            fingers_.Release(0, ToScreen(e.button.x, e.button.y));
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT)
            fingers_.Release(Fingers::kSlots - 1, ToScreen(e.button.x, e.button.y));
          break;
        case SDL_FINGERDOWN: fingers_.Press(fingers_.SlotOf(int64_t(e.tfinger.fingerId), true), FromTouch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: fingers_.Move(fingers_.SlotOf(int64_t(e.tfinger.fingerId), false), FromTouch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: {
          int slot = fingers_.SlotOf(int64_t(e.tfinger.fingerId), false);
          fingers_.Release(slot, FromTouch(e.tfinger.x, e.tfinger.y));
          fingers_.Free(slot);
          break;
        }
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
      case SDLK_F12: Screenshot(); break;
      default: break;
    }
  }

  Vec3 Acceleration(float dt) {
    if (pad_) return padAccel_;
    if (engine::Input::accelerationWasRead() && !tiltHintShown_) {
      tiltHintShown_ = true;
      Notice("tilt: arrow keys (Shift: all the way, Page Down: face down)");
    }
    return tilt_.Step(dt);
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

  void Screenshot() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    std::string path = options_.dataDir + "/screenshot-" + Stamp() + ".png";
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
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
    renderer_.SetShake({a * std::sin(shakeLeft_ * 120), a * std::cos(shakeLeft_ * 97)});
  }

  // A few lines of text over the game: the overlay and the notices.
  void Notice(std::string line) {
    notes_.push_back({std::move(line), 4.0f});
    if (notes_.size() > 8) notes_.pop_front();
  }
  void DrawNotes(int w, int h, float dt) {
    std::vector<std::string> lines;
    frameMicros_ = frameMicros_ * 0.9 + dt * 1e6 * 0.1;
    if (overlay_) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "step %.0f us  frame %.0f us  %.0f fps  %zu objects", stepMicros_, frameMicros_,
                    frameMicros_ > 0 ? 1e6 / frameMicros_ : 0.0, world_.objectCount());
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
    if (lines.empty()) return;
    int px = std::max(12, h / 60);
    float y = 4;
    Painter paint(sdl_);
    for (const auto& line : lines) {
      TextPicture t = renderer_.fonts().Text(line, "", px, w - 16, 0);
      if (!t.texture) continue;
      paint.Shape(ShapeKind::Rect, Affine{{8 + t.w / 2.0f, y + t.h / 2.0f}, {t.w + 8.0f, 0}, {0, float(t.h)}}, {0, 0, 0, 0.6f});
      bool error = line.rfind("error", 0) == 0;
      paint.Picture(t.texture, Affine{{8 + t.w / 2.0f, y + t.h / 2.0f}, {float(t.w), 0}, {0, float(t.h)}},
                    error ? engine::Color{1, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1});
      y += t.h + 2;
    }
    paint.Flush();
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
  SDL_Renderer* sdl_;
  Renderer renderer_;
  Sound sound_;
  AudioBridge audio_;
  engine::InputSystem* input_ = nullptr;
  Fingers fingers_;
  KeyTilt tilt_;
  SDL_GameController* pad_ = nullptr;
  Vec3 padAccel_{0, 0, -1};
  SDL_Haptic* haptic_ = nullptr;
  bool quit_ = false, overlay_ = false, tiltHintShown_ = false;
  float shakeLeft_ = 0;
  double stepMicros_ = 0, frameMicros_ = 0;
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
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  int code = 1;
  if (!renderer) {
    engine::Log::Error(std::string("cannot open a window: ") + SDL_GetError());
  } else {
    Session session(world, o, window, renderer);
    code = session.Loop();
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

}  // namespace sdl
