#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/PushInbox.h"

/// Listens to the push-messaging service (on the desktop, the inbox file in the data folder).
class PushMessageListener : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<PushMessageListener>& t);
  void start() override;
  void update() override;

  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const engine::PushMessage& message);

 private:
  std::unique_ptr<engine::PushInbox> inbox_;
  float nextCheck_ = 0.0f;
};
