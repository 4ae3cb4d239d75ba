/*
 * Empties every list of the frame but leaves `environment` as it was.
 */
#include "platform/render/FrameDesc.h"

namespace engine {

void FrameDesc::clear() {
  cameras.clear();
  lights.clear();
  items.clear();
  lines.clear();
  debugLines.clear();
  billboards.clear();
  overlay.clear();
}

}  // namespace engine
