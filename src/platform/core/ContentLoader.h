#pragma once
#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace engine {

class Engine;
class GameObject;

/// Builds object trees from scene and template JSON (see ARCHITECTURE §5). Objects come out
/// detached: nothing runs until the caller attaches them to the world.
class ContentLoader {
 public:
  explicit ContentLoader(Engine& engine) : engine_(engine) {}

  /// Builds the roots of a content file; throws ContentError naming file, object and field.
  std::vector<GameObject*> loadFile(const std::string& path);
  std::vector<GameObject*> loadJson(const Json& document, const std::string& fileName);

 private:
  Engine& engine_;
};

}  // namespace engine
