/*
 * Reads page addresses from the services configuration at each call and hands opening and sharing
 * to the platform shell. Button components go through these functions, which keeps the
 * empty-address check and the toasts in one place.
 */
#include "services/StoreLinks.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/ServicesModule.h"
#include "platform/ui/Toast.h"

namespace StoreLinks {

namespace {
engine::ServicesModule& services() { return engine::Engine::current().module<engine::ServicesModule>(); }
}  // namespace

std::string appPage() { return services().config().storePageFor(engine::Application::identifier()); }
std::string developerPage() { return services().config().developerPage; }
std::string privacyPage() { return services().config().privacyPage; }

void open(const std::string& url) {
  // An address left empty in the configuration ends in a log line, and the shell is not called.
  if (url.empty()) {
    engine::Log::info("links: no address configured");
    return;
  }
  services().shell().openUrl(url);
}

void share(const std::string& subject, const std::string& text) {
  if (services().shell().share(subject, text)) engine::Toast::show("Copied to the clipboard: paste it to share", 3.0f);
  else engine::Toast::show("Sharing is not available here", 2.5f);
}

}  // namespace StoreLinks
