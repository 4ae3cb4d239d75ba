#pragma once
#include <string>

#include "platform/core/Component.h"

/// Store, share, developer and privacy buttons.
class Links : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<Links>& t);
  void Rate();
  void Share();
  void More();
  void Policy();
  /// "I AM PLAYING <PRODUCT> GAME, Downlaod it From : <store page>".
  static std::string shareText();
};
