// tarvessa-shot: a scene rendered after N frames to a PNG, with no display.
//   tarvessa-shot --scene NAME ... --frames N [--script FILE] [--screen WxH] --out FILE.png
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/CommandLine.h"
#include "app/lib/Runner.h"
#include "platform/sdl/Shot.h"
#include "platform/view/Screen.h"
#include "platform/view/ViewSystem.h"

namespace {
const char* const kUsage = "usage: tarvessa-shot (--scene NAME)... | --boot --out FILE.png [--frames N] [more options]";

// Splits --out FILE from the options of the run.
bool TakeOut(const std::vector<std::string>& all, std::vector<std::string>* rest, std::string* out,
             std::string* error) {
  // Everything except --out and its value goes to `rest` in its original order. The argument after
  // --out is taken whatever it looks like, and when --out is repeated the last value wins.
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] != "--out") {
      rest->push_back(all[i]);
    } else if (i + 1 < all.size()) {
      *out = all[++i];
    } else {
      // The comma sets the message first and then returns false.
      return *error = "--out needs a value", false;
    }
  }
  // Catches both a missing --out and one given an empty value.
  if (out->empty()) return *error = "give --out FILE.png", false;
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> all(argv + 1, argv + argc), args;
  if (app::AsksForVersion(all)) {
    std::printf("%s\n", app::VersionLine("tarvessa-shot").c_str());
    return 0;
  }
  if (app::AsksForHelp(all)) {
    std::printf("%s\n\nRenders a scene after N frames to a PNG with SDL's software renderer; no display needed.\n\n"
                "  --out FILE.png   where the picture goes; an existing file is replaced only if it is a PNG\n%s",
                kUsage, app::kRunOptionsHelp);
    return 0;
  }
  std::string out, error;
  app::RunOptions options;
  // TakeOut has to run first, because it fills the `args` that ParseRunOptions reads. If it fails,
  // the parse is skipped and its message stays in `error`.
  if (!TakeOut(all, &args, &out, &error) || !app::ParseRunOptions(args, &options, &error)) {
    std::fprintf(stderr, "tarvessa-shot: %s\n%s\n", error.c_str(), kUsage);
    return 2;
  }
  // The output path is tested before the session starts, so a refused path costs no frames.
  if (std::string why = app::RefusePngOutput(out); !why.empty()) {
    std::fprintf(stderr, "tarvessa-shot: will not write %s: %s\n", out.c_str(), why.c_str());
    return 1;
  }
  app::Session session(options);
  // Must come before session.world(): a session that could not start has no world to refer to.
  if (session.exitCode() != 0) return session.exitCode();
  // The switch is set before Frames, so it is in force for each frame stepped. A world may lack a
  // view system, hence the null test.
  if (auto* view = session.world().GetSystem<engine::ViewSystem>()) view->SetBuildDrawList(true);
  // The result is not tested here; a scene that failed to load shows in the exit code that Finish
  // returns.
  session.Frames(options.frames);
  int code = session.Finish();
  // A failed run, such as one that missed its --expect-clear count, writes no picture.
  if (code != 0) return code;
  if (!sdl::SaveShot(session.world(), engine::Screen::width(), engine::Screen::height(), options.assets, out, &error)) {
    std::fprintf(stderr, "tarvessa-shot: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
