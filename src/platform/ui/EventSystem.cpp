/*
 * Forwards selection reads and writes to the current UiModule and keeps no state of its own.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/UiModule.h"

namespace engine {

GameObject* EventSystem::currentSelectedGameObject() { return UiModule::current().selectedGameObject(); }
void EventSystem::setSelectedGameObject(GameObject* object) { UiModule::current().setSelectedGameObject(object); }

}  // namespace engine
