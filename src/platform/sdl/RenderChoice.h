#pragma once
// Which renderer a window should draw with.

namespace sdl {

// Whether a GPU may drive a hardware renderer here. On Linux that needs a DRM
// render node (/dev/dri/renderD*): without one, OpenGL is Mesa's software
// rasterizer, slower than SDL's own software renderer and tens of MB larger.
// SDL_RENDER_DRIVER=software says no too. Elsewhere, yes.
bool HardwareRendererLikely();

}  // namespace sdl
