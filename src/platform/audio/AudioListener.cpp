/*
 * Registers the listener with the audio module while it is enabled; disabling copes with an engine
 * or module that is already gone.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"

namespace engine {

GF_REGISTER_COMPONENT(AudioListener, "AudioListener");

void AudioListener::onEnable() { AudioModule::current().add(this); }

void AudioListener::onDisable() {
    Engine* e = Engine::currentOrNull();
    if (AudioModule* m = e ? e->findModule<AudioModule>() : nullptr)
        m->remove(this);
}

} // namespace engine
