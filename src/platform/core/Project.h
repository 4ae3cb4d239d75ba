#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// content/project.json: layer and tag names, the scenes by build index, and layer pairs
/// that do not collide.
class Project {
 public:
  /// Reads project.json; throws ContentError naming the file and field when it is broken.
  void load(const std::filesystem::path& file);

  /// Layer index of a name, or -1.
  int layerIndex(std::string_view name) const;
  const std::string& layerName(int index) const;
  bool hasTag(std::string_view tag) const;
  bool tagsDeclared() const { return !tags_.empty(); }
  /// Scene file relative to the content folder, or empty when the index has none.
  std::string scenePath(int buildIndex) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  const std::vector<std::pair<int, int>>& ignoredLayerPairs() const { return ignored_; }

  void setLayerName(int index, std::string name);
  void addTag(std::string tag) { tags_.push_back(std::move(tag)); }
  void setScenes(std::vector<std::string> scenes) { scenes_ = std::move(scenes); }

 private:
  std::array<std::string, 32> layers_{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  std::vector<std::string> tags_;
  std::vector<std::string> scenes_;
  std::vector<std::pair<int, int>> ignored_;
};

/// Layer names and masks of the current engine's project.
namespace LayerMask {
int nameToLayer(std::string_view name);
/// Mask with the bits of the named layers; unknown names add nothing.
int getMask(std::initializer_list<std::string_view> names);
inline constexpr int kAll = ~0;
}  // namespace LayerMask

}  // namespace engine
