#pragma once
#include <string>

#include "platform/core/Component.h"

/// A stand-in main menu: one button per play mode, each starting that mode's level 1.
class QuickStartMenu : public engine::Component {
 public:
  /// The campaign map the campaign button plays.
  std::string campaignMap = "NukeArea";
  /// The team-deathmatch map the team-deathmatch button plays.
  std::string multiPlayerMap = "Map1";

  void PlayCampaign();
  void PlaySniper();
  void PlayZombie();
  void PlayMultiPlayer();

  static void reflect(engine::TypeBuilder<QuickStartMenu>& t);

 private:
  void play(std::string_view mode, std::string_view map);
};
