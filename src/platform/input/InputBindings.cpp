#include "platform/input/InputBindings.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_mouse.h>

namespace engine {

InputBindings InputBindings::defaults() {
  InputBindings b;
  b.keys = {
      {SDL_SCANCODE_A, "Horizontal", -1.0f},     {SDL_SCANCODE_D, "Horizontal", 1.0f},
      {SDL_SCANCODE_LEFT, "Horizontal", -1.0f},  {SDL_SCANCODE_RIGHT, "Horizontal", 1.0f},
      {SDL_SCANCODE_S, "Vertical", -1.0f},       {SDL_SCANCODE_W, "Vertical", 1.0f},
      {SDL_SCANCODE_DOWN, "Vertical", -1.0f},    {SDL_SCANCODE_UP, "Vertical", 1.0f},
      {SDL_SCANCODE_SPACE, "Jump", 1.0f},        {SDL_SCANCODE_C, "Crouch", 1.0f},
      {SDL_SCANCODE_R, "Reload", 1.0f},          {SDL_SCANCODE_G, "ThrowGrenade", 1.0f},
      {SDL_SCANCODE_V, "Melee", 1.0f},           {SDL_SCANCODE_F, "Knife", 1.0f},
      {SDL_SCANCODE_LSHIFT, "Sprint", 1.0f},     {SDL_SCANCODE_ESCAPE, "Cancel", 1.0f},
      {SDL_SCANCODE_AC_BACK, "Cancel", 1.0f},    {SDL_SCANCODE_E, "PickUp", 1.0f},
      // Menus and panels (see UiNavigator). The arrows and Space also walk and jump, but the
      // navigator keeps out while play is on; Enter is no play key and Alt+Enter is the window's.
      {SDL_SCANCODE_UP, "UiUp", 1.0f},           {SDL_SCANCODE_DOWN, "UiDown", 1.0f},
      {SDL_SCANCODE_LEFT, "UiLeft", 1.0f},       {SDL_SCANCODE_RIGHT, "UiRight", 1.0f},
      {SDL_SCANCODE_RETURN, "UiSubmit", 1.0f},   {SDL_SCANCODE_KP_ENTER, "UiSubmit", 1.0f},
      {SDL_SCANCODE_SPACE, "UiSubmit", 1.0f},    {SDL_SCANCODE_BACKSPACE, "UiBack", 1.0f},
  };
  b.mouse = {
      {SDL_BUTTON_LEFT, "Fire1"},
      {SDL_BUTTON_RIGHT, "Aim"},
      {SDL_BUTTON_RIGHT, "Fire2"},
  };
  b.padButtons = {
      {SDL_CONTROLLER_BUTTON_A, "Jump"},          {SDL_CONTROLLER_BUTTON_B, "Crouch"},
      {SDL_CONTROLLER_BUTTON_X, "Reload"},        {SDL_CONTROLLER_BUTTON_Y, "ThrowGrenade"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Melee"}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Knife"},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, "Sprint"},    {SDL_CONTROLLER_BUTTON_BACK, "Cancel"},
      // Through a scope the shoulders step the zoom instead (the rifle at the eye swings nothing).
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "ZoomIn"}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "ZoomOut"},
      {SDL_CONTROLLER_BUTTON_START, "Cancel"},
      // Menus and panels: the D-pad moves the focus, A clicks (see UiNavigator; kept out in play).
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "UiUp"},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "UiDown"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "UiLeft"},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "UiRight"},
      {SDL_CONTROLLER_BUTTON_A, "UiSubmit"},         {SDL_CONTROLLER_BUTTON_B, "UiBack"},
      {SDL_CONTROLLER_BUTTON_START, "Cancel"},        {SDL_CONTROLLER_BUTTON_DPAD_UP, "PickUp"},
  };
  b.padAxes = {
      {SDL_CONTROLLER_AXIS_LEFTX, "Horizontal", PadAxisUse::Move, 1.0f, {}},
      {SDL_CONTROLLER_AXIS_LEFTY, "Vertical", PadAxisUse::Move, -1.0f, {}},
      // The stick alone moves the menu focus: the arrows reach it as the Ui* buttons.
      {SDL_CONTROLLER_AXIS_LEFTX, "UiHorizontal", PadAxisUse::Move, 1.0f, {}},
      {SDL_CONTROLLER_AXIS_LEFTY, "UiVertical", PadAxisUse::Move, -1.0f, {}},
      {SDL_CONTROLLER_AXIS_RIGHTX, "Mouse X", PadAxisUse::Look, 40.0f, {}},
      {SDL_CONTROLLER_AXIS_RIGHTY, "Mouse Y", PadAxisUse::Look, -40.0f, {}},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "Fire1", PadAxisUse::Trigger, 1.0f, {}},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "Aim", PadAxisUse::Trigger, 1.0f, "Fire2"},
  };
  return b;
}

// Exact float comparison works for the default rows, whose values are the literals 1 and -1. With
// them, Horizontal at -1 yields the names of A and Left, in that order; a control with no match
// yields an empty list.
std::vector<std::string> InputBindings::keyNames(Name control, float value) const {
  std::vector<std::string> names;
  for (const KeyBinding& k : keys)
    if (k.control == control && k.value == value) names.emplace_back(SDL_GetScancodeName(k.key));
  return names;
}

std::vector<std::string> InputBindings::mouseNames(Name control) const {
  static const char* const kButtons[] = {"", "Left Mouse", "Middle Mouse", "Right Mouse", "Mouse 4", "Mouse 5"};
  std::vector<std::string> names;
  for (const MouseBinding& m : mouse) {
    if (m.control != control) continue;
    // SDL numbers buttons from 1, so slot 0 is only a filler. The range check keeps the index
    // inside the array; button 7 becomes "Mouse 7".
    names.emplace_back(m.button > 0 && m.button < 6 ? kButtons[m.button] : "Mouse " + std::to_string(m.button));
  }
  return names;
}

}  // namespace engine
