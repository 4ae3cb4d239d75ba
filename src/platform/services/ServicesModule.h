#pragma once
#include <optional>

#include "platform/core/EngineModule.h"
#include "platform/services/ServicesConfig.h"

namespace engine {

/// The services' configuration for one engine, read from the content on first use. Tests may
/// replace it before anything asks.
class ServicesModule : public EngineModule {
 public:
  explicit ServicesModule(Engine& engine) : engine_(engine) {}
  /// Throws ContentError on a broken file (the first use is in the start-up scene's load).
  const ServicesConfig& config();
  void setConfig(ServicesConfig config) { config_ = std::move(config); }

 private:
  Engine& engine_;
  std::optional<ServicesConfig> config_;
};

}  // namespace engine
