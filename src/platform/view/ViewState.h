#pragma once
// What the view keeps for each world, behind its small front doors (Screen,
// Vibration, Camera::main, Canvas, AudioSource, DrawList::Recording): a part of the
// world (World::part), so the engine knows none of it and the outside services hold
// none of it. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace engine {

class Camera;
class Canvas;
class AudioSource;
struct DrawList;

struct ViewState : WorldPart {
  // The current world's. There must be a current world.
  static ViewState& Get();
  static ViewState& Of(World& world) { return world.part<ViewState>(); }

  // Screen (or window) size in pixels; Screen::SetSize checks what goes in.
  int screenWidth = 540;
  int screenHeight = 960;
  // Vibrations asked for and not yet taken by the platform (Vibration).
  int vibrationRequests = 0;
  // Enabled cameras in the order they were enabled; dead entries are dropped on read.
  std::vector<Ref<Camera>> cameras;
  // Enabled canvases in the order they were enabled; dead entries are dropped on read.
  std::vector<Ref<Canvas>> canvases;
  // Audio sources in the order first played, and the volume of each group that has
  // one set (AudioSource::Voices, SetGroupVolume); the platform mixes what they say.
  std::vector<Ref<AudioSource>> audioSources;
  std::map<std::string, float, std::less<>> groupVolumes;
  // The draw list being built right now (DrawList::Recording), or null.
  DrawList* recording = nullptr;
};

}  // namespace engine
