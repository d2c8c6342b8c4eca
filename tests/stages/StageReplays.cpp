// stage-replays: plays stage replays one after another in this one process, each as
// its own tarvessa-play run would, and prints what failed.
#include <cstdio>
#include <cstring>
#include <string>

#include "stages/StageReplay.h"

int main(int argc, char** argv) {
  if (argc < 3 || std::strcmp(argv[1], "--help") == 0) {
    std::printf("usage: stage-replays BUILD_DIR REPLAY...\n\n"
                "Plays each REPLAY (stages/NNN-title/solve or wrong) in the main scene, in this\n"
                "process, as tarvessa-play --stage N --script REPLAY --trace --expect-clear 1|0\n"
                "would, with the data folder BUILD_DIR/stage-data/StageN.solve (or .wrong). Run it\n"
                "from the source folder.\n"
                "Exit code 1 when any replay failed its checks.\n");
    return argc < 3 ? 2 : 0;
  }
  std::string dataRoot = std::string(argv[1]) + "/stage-data";
  int failed = 0;
  for (int i = 2; i < argc; ++i) {
    stagereplay::Outcome o = stagereplay::Play(argv[i], dataRoot);
    if (o.failures.empty()) continue;
    ++failed;
    std::fputs(stagereplay::Report(o).c_str(), stdout);
  }
  std::printf("%d replays played, %d of them failed\n", argc - 2, failed);
  return failed == 0 ? 0 : 1;
}
