#pragma once
#include <string>

#include "platform/core/Assets.h"
#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A tinted rectangle, a procedural shape or a picture. `sprite` is empty (plain), one of the
/// built-in shapes "circle", "ring", "rim" (a thin circle), "rounded" and "pill" (both sliced: corners keep their
/// radius at any size), "arrow" (pointing up), "crosshair-line", an icon ("icon-health",
/// "icon-ammo", "icon-grenade", "icon-coin", "icon-kills", "icon-lock"), or a picture path
/// under the content folder. Filled images show `fillAmount` of themselves:
/// horizontally from the left (fillOrigin 0) or right (1), vertically from the bottom (0) or
/// top (1), or radially from the bottom (0), right (1), top (2) or left (3), clockwise unless
/// told otherwise.
class Image : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  bool preserveAspect = false;
  /// Touches pass through where the image's alpha (tint times picture) is below this; 0 catches
  /// every touch on the rect.
  float alphaHitTestMinimumThreshold = 0.0f;
  /// Optional shading of the image by named floats: "_Fillpercentage" fills it from the left,
  /// "_Globalopacity" scales its alpha, "_Radius" (0..1) spreads a glow around it and
  /// "_Rotation" turns it (degrees clockwise). Shared content: changes show on every image.
  AssetRef<Material> material;
  /// Sliced shapes only: the opacity of a soft shadow cast down-screen (0: none), and a rim
  /// drawn around the shape (transparent: none). Buttons always cast a shadow.
  float shadow = 0.0f;
  Color borderColor = Color::clear();

  static void reflect(TypeBuilder<Image>& t);
};

}  // namespace engine

GF_ENUM_NAMES(engine::ImageType, {engine::ImageType::Simple, "Simple"}, {engine::ImageType::Filled, "Filled"});
GF_ENUM_NAMES(engine::FillMethod, {engine::FillMethod::Horizontal, "Horizontal"},
              {engine::FillMethod::Vertical, "Vertical"}, {engine::FillMethod::Radial360, "Radial360"});
