/*
 * Polls an inbox in the data folder at two-second intervals and shows the messages it takes out as
 * toasts. start() creates the inbox, and update() does nothing until that has happened.
 */
#include "services/PushMessageListener.h"

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/ui/Toast.h"

namespace {
constexpr float kCheckSeconds = 2.0f;
}

void PushMessageListener::reflect(engine::TypeBuilder<PushMessageListener>&) {}

void PushMessageListener::start() {
  inbox_ = std::make_unique<engine::PushInbox>(engine::Application::dataDir());
  OnTokenReceived("desktop");
}

void PushMessageListener::update() {
  const float now = engine::Time::realtimeSinceStartup();
  if (!inbox_ || now < nextCheck_) return;
  nextCheck_ = now + kCheckSeconds;
  for (const engine::PushMessage& m : inbox_->take()) OnMessageReceived(m);
}

// The token is not used further and never logged.
void PushMessageListener::OnTokenReceived(const std::string&) {}

void PushMessageListener::OnMessageReceived(const engine::PushMessage& message) {
  engine::Log::info("Received a new message from: " + message.from);
  // A message with neither title nor body is logged but not shown. A body alone appears as it is;
  // title "Gift" with body "Open it" appears as "Gift: Open it".
  if (!message.title.empty() || !message.body.empty())
    engine::Toast::show(message.title.empty() ? message.body : message.title + ": " + message.body, 4.0f);
}

GF_REGISTER_COMPONENT(PushMessageListener, "PushMessageListener");
