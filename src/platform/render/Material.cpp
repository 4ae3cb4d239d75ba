/*
 * Loads materials from JSON and converts their colour between the description's form and Color.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"

namespace engine {

std::shared_ptr<Material> Material::loadAsset(const std::string& path, Engine& engine) {
  std::string text = engine.assets().readText(path);
  // With exceptions off, a syntax error yields a discarded value, which lets the next line throw a
  // ContentError that names the file.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) throw ContentError(path + ": not valid JSON");
  MaterialParseResult r = parseMaterial(j, path);
  if (!r.material) throw ContentError(r.error);
  return std::make_shared<Material>(std::move(*r.material), path);
}

Color Material::color() const { return {desc_.colour.r, desc_.colour.g, desc_.colour.b, desc_.colour.a}; }

void Material::setColor(const Color& c) { desc_.colour = c.vec(); }

}  // namespace engine
