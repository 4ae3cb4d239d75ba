/*
 * Checks which folders are chosen for data and cache as the XDG variables, HOME and the account's
 * home change. Each case sets its variables through scoped guards, asks for the path and compares
 * the text, and the guards then put the environment back for the next case.
 */
#include "platform/store/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string because getenv's pointer may not survive the
        // setenv or unsetenv below. A variable that was unset stays nullopt, which the destructor
        // tells apart from one set to empty.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers here pass
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// The user's home in the password database: the home without HOME.
std::string accountHome() {
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

TEST(DataDir, FollowsXdgThenHomeThenTheAccountsHome) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    // A relative or empty XDG value is passed over just like an unset one, and an empty HOME
    // counts as no HOME.
    const Case cases[] = {
        {"/xdg/data", "/home/p", "/xdg/data/gunfront"},
        {"relative/data", "/home/p", "/home/p/.local/share/gunfront"},
        {"", "/home/p", "/home/p/.local/share/gunfront"},
        {std::nullopt, "/home/p", "/home/p/.local/share/gunfront"},
        {std::nullopt, std::nullopt, accountHome() + "/.local/share/gunfront"},
        {std::nullopt, "", accountHome() + "/.local/share/gunfront"},
    };
    for (const Case& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(defaultDataDir().string(), c.expected)
            << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

TEST(DataDir, AHomeThatIsMissingIsSaidNotMade) {
    EnvVar xdg("XDG_DATA_HOME", std::nullopt);
    {
        EnvVar home("HOME", "/nonexistent-home-of-a-test");
        EXPECT_EQ(defaultDataDirProblem(), "the home folder /nonexistent-home-of-a-test does not exist");
    }
    {
        // The root folder always exists, so no problem is reported.
        EnvVar home("HOME", "/");
        EXPECT_EQ(defaultDataDirProblem(), "");
    }
    // This second guard on the same variable saves the unset state left by the first. Destruction
    // runs in reverse order, so the value from before the test is restored last.
    EnvVar absoluteXdg("XDG_DATA_HOME", "/xdg/data");
    EnvVar home("HOME", "/nonexistent-home-of-a-test");
    EXPECT_EQ(defaultDataDirProblem(), "");  // the XDG folder is the game's to make
}

TEST(DataDir, CacheLivesUnderAChosenDataFolderElseFollowsXdg) {
    struct Case {
        std::string chosen;
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    // A chosen folder wins even over an absolute XDG path and gets a plain "cache" subfolder,
    // without the game's name.
    const Case cases[] = {
        {"/tmp/run", "/xdg/cache", "/home/p", "/tmp/run/cache"},
        {"", "/xdg/cache", "/home/p", "/xdg/cache/gunfront"},
        {"", "relative", "/home/p", "/home/p/.cache/gunfront"},
        {"", std::nullopt, std::nullopt, accountHome() + "/.cache/gunfront"},
    };
    for (const Case& c : cases) {
        EnvVar xdg("XDG_CACHE_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(cacheDirFor(c.chosen).string(), c.expected) << "chosen=" << c.chosen;
    }
}

} // namespace
} // namespace engine
