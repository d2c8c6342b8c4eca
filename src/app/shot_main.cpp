// tarvessa-shot: a scene rendered after N frames to a PNG, with no display.
//   tarvessa-shot --scene NAME ... --frames N [--script FILE] [--screen WxH] --out FILE.png
#include <cstdio>
#include <string>
#include <vector>

#include "app/lib/Runner.h"
#include "platform/sdl/Shot.h"
#include "platform/view/Screen.h"
#include "platform/view/ViewSystem.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--out" && i + 1 < argc) out = argv[++i];
    else args.push_back(argv[i]);
  }
  app::RunOptions options;
  std::string error;
  if (out.empty()) error = "give --out FILE.png";
  if (!error.empty() || !app::ParseRunOptions(args, &options, &error)) {
    std::fprintf(stderr, "tarvessa-shot: %s\n%s       --out FILE.png\n", error.c_str(), app::kPlayUsage);
    return 2;
  }
  app::Session session(options);
  if (auto* view = session.world().GetSystem<engine::ViewSystem>()) view->SetBuildDrawList(true);
  session.Frames(options.frames);
  int code = session.Finish();
  if (code != 0) return code;
  if (!sdl::SaveShot(session.world(), engine::Screen::width(), engine::Screen::height(), options.assets, out, &error)) {
    std::fprintf(stderr, "tarvessa-shot: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
