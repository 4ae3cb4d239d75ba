#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

/// A label drawn with the UI font (DejaVu Sans) inside its rect. `fontSize` is in canvas
/// units; with `bestFit` the size shrinks (down to minSize) or grows (up to maxSize) to the
/// largest that fits the rect. '\n' breaks lines.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  bool outline = false;
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 outlineDistance{1.0f, -1.0f};

  Text() { raycastTarget = false; }
  static void reflect(TypeBuilder<Text>& t);
};

}  // namespace engine

GF_ENUM_NAMES(engine::TextAnchor, {engine::TextAnchor::UpperLeft, "UpperLeft"},
              {engine::TextAnchor::UpperCenter, "UpperCenter"}, {engine::TextAnchor::UpperRight, "UpperRight"},
              {engine::TextAnchor::MiddleLeft, "MiddleLeft"}, {engine::TextAnchor::MiddleCenter, "MiddleCenter"},
              {engine::TextAnchor::MiddleRight, "MiddleRight"}, {engine::TextAnchor::LowerLeft, "LowerLeft"},
              {engine::TextAnchor::LowerCenter, "LowerCenter"}, {engine::TextAnchor::LowerRight, "LowerRight"});
