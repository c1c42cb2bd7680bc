#include "app/FrameGate.h"

#include "app/GameBase.h"
#include "graphics/DrawSignature.h"

bool FrameGate::Changed(CGameBase& scene) {
  cairo_t* cr = backBuffer_.Graphics();
  uint64_t value = 0;
  {
    DrawSignature signature(cr);
    // Anything drawn around the sprites is clipped away: the back buffer keeps
    // the frame on screen, which a question box shows behind itself.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 0, 0);
    cairo_clip(cr);
    scene.DrawFrame();
    cairo_restore(cr);
    value = signature.Value();
  }
  const bool changed = !onScreen_ || *onScreen_ != value || display_.NeedsFrame();
  onScreen_ = value;
  return changed;
}
