#pragma once

#include "platform/store/PrefStore.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// A store that lives only as long as the process: for tests, and as the session copy that the
// SQLite store keeps in front of its file.
class MemoryPrefStore : public PrefStore {
public:
    using Value = std::variant<int, float, std::string>;

    int getInt(std::string_view key, int def = 0) override;
    float getFloat(std::string_view key, float def = 0.0f) override;
    std::string getString(std::string_view key, std::string_view def = "") override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    // Number of keys held.
    std::size_t size() const { return values_.size(); }

private:
    template <class T>
    const T* find(std::string_view key) const;
    void put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

} // namespace engine
