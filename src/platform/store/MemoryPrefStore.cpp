/*
 * Keeps every value in one ordered map of variants, so a key has a single kind at a time. Typed
 * getters go through find and setters through put.
 */
#include "platform/store/MemoryPrefStore.h"

namespace engine {

template <class T>
const T* MemoryPrefStore::find(std::string_view key) const {
    auto it = values_.find(key);
    // get_if gives null for another kind, so after setFloat("a", 1.5f), getInt("a", 7) returns 7.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

// Looks up by view first, so a key string is built only for a new entry; assigning to an existing
// one may change its kind.
void MemoryPrefStore::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int MemoryPrefStore::getInt(std::string_view key, int def) {
    const int* v = find<int>(key);
    return v ? *v : def;
}

float MemoryPrefStore::getFloat(std::string_view key, float def) {
    const float* v = find<float>(key);
    return v ? *v : def;
}

std::string MemoryPrefStore::getString(std::string_view key, std::string_view def) {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(def);
}

void MemoryPrefStore::setInt(std::string_view key, int value) { put(key, value); }

void MemoryPrefStore::setFloat(std::string_view key, float value) { put(key, value); }

void MemoryPrefStore::setString(std::string_view key, std::string_view value) {
    // The variant owns its text, so the caller's view may end after the call.
    put(key, std::string(value));
}

bool MemoryPrefStore::hasKey(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryPrefStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end())
        values_.erase(it);
}

void MemoryPrefStore::deleteAll() { values_.clear(); }

} // namespace engine
