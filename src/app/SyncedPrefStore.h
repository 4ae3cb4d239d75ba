#pragma once
#include <functional>
#include <memory>

#include "platform/store/PrefStore.h"

namespace gunfront {

/// The player's store where its file lives in memory until pushed somewhere lasting (the
/// browser's IndexedDB): every write goes to the inner store, then `push` runs.
class SyncedPrefStore : public engine::PrefStore {
 public:
  SyncedPrefStore(std::unique_ptr<engine::PrefStore> inner, std::function<void()> push);

  int getInt(std::string_view key, int def = 0) override { return inner_->getInt(key, def); }
  float getFloat(std::string_view key, float def = 0.0f) override { return inner_->getFloat(key, def); }
  std::string getString(std::string_view key, std::string_view def = "") override {
    return inner_->getString(key, def);
  }
  bool hasKey(std::string_view key) override { return inner_->hasKey(key); }

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;

 private:
  std::unique_ptr<engine::PrefStore> inner_;
  std::function<void()> push_;
};

}  // namespace gunfront
