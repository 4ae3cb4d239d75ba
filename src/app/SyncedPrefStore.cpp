/*
 * Passes each write or delete to the inner store first and pushes second, so the push finds the
 * change already made. The push runs once per call, even for an unchanged value, so `push` must
 * hold a callable.
 */
#include "app/SyncedPrefStore.h"

namespace gunfront {

SyncedPrefStore::SyncedPrefStore(std::unique_ptr<engine::PrefStore> inner, std::function<void()> push)
    : inner_(std::move(inner)), push_(std::move(push)) {}

void SyncedPrefStore::setInt(std::string_view key, int value) {
  inner_->setInt(key, value);
  push_();
}

void SyncedPrefStore::setFloat(std::string_view key, float value) {
  inner_->setFloat(key, value);
  push_();
}

void SyncedPrefStore::setString(std::string_view key, std::string_view value) {
  inner_->setString(key, value);
  push_();
}

void SyncedPrefStore::deleteKey(std::string_view key) {
  inner_->deleteKey(key);
  push_();
}

void SyncedPrefStore::deleteAll() {
  inner_->deleteAll();
  push_();
}

}  // namespace gunfront
