/*
 * Logs each toast's text, then passes it to the current UiModule, which holds the list.
 */
#include "platform/ui/Toast.h"

#include "platform/core/Log.h"
#include "platform/ui/UiModule.h"

namespace engine {

void Toast::show(const std::string& text, float seconds) {
  Log::info("toast: " + text);
  UiModule::current().showToast(text, seconds);
}

void Toast::clear() { UiModule::current().clearToasts(); }

}  // namespace engine
