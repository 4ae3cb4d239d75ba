#pragma once
#include <string>

#include "platform/render/TextureStore.h"

namespace engine {

/// The interface's icons, painted at load from distance functions: "icon-health" (a cross),
/// "icon-ammo" (a cartridge), "icon-grenade", "icon-coin", "icon-kills" (a skull) and
/// "icon-lock". White with a dark rim, so that a tint colours them and they read on any
/// background.
bool isUiIcon(const std::string& name);
/// An empty image for a name that is no icon.
TextureImage paintUiIcon(const std::string& name);

}  // namespace engine
