#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

/// Keeps its object only in the play modes listed, so a panel shared by several modes shows the
/// rows that belong to the mode being played (a zombie count only in zombie mode).
class ModeShown : public engine::Component {
 public:
  /// Values of "Mode" in which the object stays.
  std::vector<std::string> modes;

  static void reflect(engine::TypeBuilder<ModeShown>& t);
  void awake() override;
};
