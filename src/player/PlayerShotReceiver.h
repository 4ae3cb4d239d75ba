#pragma once

/// What a player shot hands its damage to after the "Damage" message: soldiers' hit boxes.
class PlayerShotReceiver {
 public:
  virtual ~PlayerShotReceiver() = default;
  /// One bullet's damage, after the "Damage" message has gone up the hierarchy.
  virtual void DamageByPlayer(float damage) = 0;
  /// On the other side from the player: the crosshair's enemy colour and auto-shoot are for it.
  virtual bool hostileToPlayer() const { return true; }
};

