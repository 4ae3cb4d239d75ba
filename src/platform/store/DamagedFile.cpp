/*
 * Moves a damaged file and its journal siblings to an unused name built from the local time. The
 * name is chosen first, then the main file is renamed, then each sibling that exists.
 */
#include "platform/store/DamagedFile.h"

#include <array>
#include <string>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kSiblings{"-journal", "-wal", "-shm"};

std::string timeStamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &local);
    return text;
}

bool taken(const fs::path& p) {
    std::error_code ec;
    // Looks at the link itself, so a dangling symlink still counts as taken.
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// The siblings' names must be free as well, because rename silently replaces an existing file.
bool baseFree(const fs::path& base) {
    if (taken(base))
        return false;
    for (const char* s : kSiblings)
        if (taken(fs::path(base.native() + s)))
            return false;
    return true;
}

fs::path freeBase(const fs::path& file, std::time_t when) {
    const std::string stem = file.native() + ".damaged-" + timeStamp(when);
    fs::path candidate = stem;
    // A second move within the same second gets "-2", a third "-3".
    for (int n = 2; !baseFree(candidate); ++n)
        candidate = stem + "-" + std::to_string(n);
    return candidate;
}

} // namespace

fs::path moveAsideDamaged(const fs::path& file, std::time_t when, std::error_code& ec) {
    const fs::path target = freeBase(file, when);
    fs::rename(file, target, ec);
    if (ec)
        return {};
    for (const char* s : kSiblings) {
        const fs::path from(file.native() + s);
        std::error_code siblingEc;
        if (taken(from))
            fs::rename(from, fs::path(target.native() + s), siblingEc);
        // A journal left at the old path would be played back into the fresh file.
        if (siblingEc) {
            // The main file already sits at target here and is not moved back, despite the empty
            // result.
            ec = siblingEc;
            return {};
        }
    }
    return target;
}

} // namespace engine
