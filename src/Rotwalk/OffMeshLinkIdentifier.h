#pragma once
#include <string>

#include "platform/core/Component.h"

namespace Rotwalk {

/// Which traversal animation a link plays, by the end it is entered from.
class OffMeshLinkIdentifier : public engine::Component {
 public:
  std::string startBoolName = "Vault";
  std::string endBoolName = "Vault";

  static void reflect(engine::TypeBuilder<OffMeshLinkIdentifier>& t) {
    t.field("startBoolName", &OffMeshLinkIdentifier::startBoolName)
        .field("endBoolName", &OffMeshLinkIdentifier::endBoolName);
  }
};

}  // namespace Rotwalk
