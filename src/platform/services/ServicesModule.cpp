#include "platform/services/ServicesModule.h"

namespace engine {

const ServicesConfig& ServicesModule::config() {
  if (!config_) config_ = ServicesConfig::load(engine_);
  return *config_;
}

}  // namespace engine
