#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

/// Six link texts of other apps for a promotion list; nothing reads them yet.
struct UTM_Data {
  std::vector<std::string> links;
  static void reflect(engine::RecordBuilder<UTM_Data>& r);
};

/// Promotion buttons: share the store link, rate, the developer's page.
class UTM_Manager : public engine::Component {
 public:
  UTM_Data container;

  static void reflect(engine::TypeBuilder<UTM_Manager>& t);
  void start() override;
  void Share();
  void RateUs();
  void More();

 private:
  std::string subject, shareMessage;
};
