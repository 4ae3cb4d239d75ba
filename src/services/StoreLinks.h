#pragma once
#include <string>

/// The store page, developer page, privacy page and share text, from content/services.json
/// and the app's identity; shared by the link buttons.
namespace StoreLinks {
std::string appPage();
std::string developerPage();
std::string privacyPage();
/// Opens `url` in the browser (nothing for an empty one).
void open(const std::string& url);
/// Hands `text` to the share target; on the desktop it is copied and a toast says so.
void share(const std::string& subject, const std::string& text);
}  // namespace StoreLinks
