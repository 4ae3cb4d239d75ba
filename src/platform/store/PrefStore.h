#pragma once

#include <string>
#include <string_view>

namespace engine {

// The flat key-value store that keeps the game's state between launches. Keys hold one kind
// of value (int, float or string); a read of an absent key, or of a key stored with another
// kind, gives the caller's default. Main thread only.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    // The int stored under key, or def.
    virtual int getInt(std::string_view key, int def = 0) = 0;
    // The float stored under key, or def.
    virtual float getFloat(std::string_view key, float def = 0.0f) = 0;
    // The string stored under key, or def.
    virtual std::string getString(std::string_view key, std::string_view def = "") = 0;

    // Stores value under key, replacing whatever the key held (of any kind).
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    // Whether key holds a value of any kind.
    virtual bool hasKey(std::string_view key) = 0;
    // Removes key; absent keys are fine.
    virtual void deleteKey(std::string_view key) = 0;
    // Removes every key.
    virtual void deleteAll() = 0;

    // The changes made between these two calls reach the disk together or not at all (a store
    // without a file has nothing to do). Calls nest; the outermost end commits.
    virtual void beginChanges() {}
    virtual void endChanges() {}
};

} // namespace engine
