#pragma once

#include "platform/core/Component.h"

namespace engine {

// Where sound is heard from: sits on the camera. The last listener enabled is the one used.
class AudioListener : public Component {
public:
    static void reflect(TypeBuilder<AudioListener>&) {}

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
