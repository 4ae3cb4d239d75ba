/*
 * Loads the project settings from JSON and answers lookups of layers, tags and scenes. Each
 * section is optional, and an absent one leaves the current values alone. Layers are read before
 * layerCollisions because the pairs may use names just declared. A broken section throws, with the
 * sections before it already applied. The LayerMask functions ask the current engine's project.
 */
#include "platform/core/Project.h"

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonBrief.h"
#include "platform/core/RegularFile.h"

namespace engine {

namespace {
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
  throw ContentError(file.string() + ": " + what);
}
}  // namespace

void Project::load(const std::filesystem::path& file) {
  const FileRead read = readRegularFile(file, FileLimit::kContent);
  if (!read.bytes) fail(file, read.error);
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(*read.bytes);
  } catch (const nlohmann::json::exception& e) {
    fail(file, std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object()) fail(file, "expected a JSON object");
  if (j.contains("layers")) {
    const auto& layers = j["layers"];
    if (!layers.is_array() || layers.size() > 32) fail(file, "field 'layers': expected a list of at most 32 names");
    // Overwrites by position only: a list of four names replaces layers 0 to 3, and layers 4 and 5
    // keep "Water" and "UI" if those were set.
    for (size_t i = 0; i < layers.size(); ++i) {
      if (!layers[i].is_string()) fail(file, "field 'layers[" + std::to_string(i) + "]': expected a name");
      layers_[i] = layers[i].get<std::string>();
    }
  }
  if (j.contains("tags")) {
    const auto& tags = j["tags"];
    if (!tags.is_array()) fail(file, "field 'tags': expected a list of names");
    // Replaces the earlier tags, including those from addTag; an empty list makes tagsDeclared()
    // false.
    tags_.clear();
    for (const auto& t : tags) {
      if (!t.is_string()) fail(file, "field 'tags': expected names");
      tags_.push_back(t.get<std::string>());
    }
  }
  if (j.contains("scenes")) {
    const auto& scenes = j["scenes"];
    if (!scenes.is_array()) fail(file, "field 'scenes': expected a list of scene files by build index");
    scenes_.clear();
    for (const auto& s : scenes) {
      if (!s.is_string()) fail(file, "field 'scenes': expected file names");
      scenes_.push_back(s.get<std::string>());
    }
  }
  if (j.contains("layerCollisions")) {
    const auto& pairs = j["layerCollisions"];
    if (!pairs.is_array()) fail(file, "field 'layerCollisions': expected a list of [layer, layer] pairs");
    ignored_.clear();
    for (size_t i = 0; i < pairs.size(); ++i) {
      const auto& p = pairs[i];
      if (!p.is_array() || p.size() != 2) fail(file, "field 'layerCollisions[" + std::to_string(i) + "]': expected a pair");
      int ab[2];
      for (int k = 0; k < 2; ++k) {
        // Takes a name or an integer; -1 stands for either kind of failure. The range is checked
        // on the JSON number before get<int> can narrow it. With the default names, ["Water", 8]
        // becomes the pair (4, 8).
        ab[k] = p[k].is_string() ? layerIndex(p[k].get<std::string>()) : p[k].is_number_integer() && p[k] >= 0 && p[k] <= 31 ? p[k].get<int>() : -1;
        if (ab[k] < 0 || ab[k] > 31)
          fail(file, "field 'layerCollisions[" + std::to_string(i) + "]': unknown layer " + jsonBrief(p[k]));
      }
      ignored_.emplace_back(ab[0], ab[1]);
    }
  }
}

int Project::layerIndex(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& Project::layerName(int index) const {
  // Static, so the returned reference outlives the call.
  static const std::string none;
  return index >= 0 && index < 32 ? layers_[static_cast<size_t>(index)] : none;
}

bool Project::hasTag(std::string_view tag) const {
  if (tag == "Untagged") return true;
  for (const auto& t : tags_)
    if (t == tag) return true;
  return false;
}

std::string Project::scenePath(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCount()) return {};
  return scenes_[static_cast<size_t>(buildIndex)];
}

void Project::setLayerName(int index, std::string name) {
  if (index >= 0 && index < 32) layers_[static_cast<size_t>(index)] = std::move(name);
}

namespace LayerMask {
int nameToLayer(std::string_view name) { return Engine::current().project().layerIndex(name); }
int getMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names) {
    const int l = nameToLayer(n);
    // Skips unknown names, whose -1 is no valid shift. With the default names, "Default" and
    // "Water" give 1 | 16 = 17.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}
}  // namespace LayerMask

}  // namespace engine
