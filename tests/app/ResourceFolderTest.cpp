/*
 * Checks how the game picks its resource folder and how it explains an unusable one. Each test
 * gets its own temporary install prefix, and the folders in it are created or removed to make one
 * candidate after another drop out.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "app/cli/ResourceFolder.h"

namespace fs = std::filesystem;

namespace {

// A prefix laid out like an install: games/barnstack, maybe games/resources, maybe
// share/games/barnstack.
class ResourceFolderTest : public ::testing::Test {
protected:
    ResourceFolderTest() {
        std::string pattern = (fs::temp_directory_path() / "barnstack-res-XXXXXX").string();
        // mkdtemp creates the directory and overwrites the six X characters in place, so the
        // pattern must be a writable string.
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "games");
    }
    ~ResourceFolderTest() override { fs::remove_all(root_); }

    ResourceFolder::Candidates With(std::string flag, std::string env) const {
        // The third value is the path of the executable, from which the installed folders are
        // found; no such file is created. The last is the fallback when nothing else applies.
        return {std::move(flag), std::move(env), root_ / "games" / "barnstack", "/src/resources"};
    }

    fs::path root_;
};

TEST_F(ResourceFolderTest, ChoosesInThePackagedOrder) {
    fs::create_directories(root_ / "games" / "resources");
    fs::create_directories(root_ / "share" / "games" / "barnstack");
    // Neither /flag nor /env is created here: a path given explicitly is returned as it stands,
    // and a non-empty flag beats the environment.
    EXPECT_EQ(ResourceFolder::Choose(With("/flag", "/env")), "/flag");
    EXPECT_EQ(ResourceFolder::Choose(With("", "/env")), "/env");
    EXPECT_EQ(ResourceFolder::Choose(With("", "")), root_ / "games" / "resources");
    fs::remove(root_ / "games" / "resources");
    EXPECT_EQ(ResourceFolder::Choose(With("", "")), root_ / "share" / "games" / "barnstack");
    fs::remove(root_ / "share" / "games" / "barnstack");
    EXPECT_EQ(ResourceFolder::Choose(With("", "")), "/src/resources");
}

TEST_F(ResourceFolderTest, NamesWhatIsMissing) {
    EXPECT_EQ(ResourceFolder::Problem(root_ / "nowhere"), "no such folder");
    EXPECT_EQ(ResourceFolder::Problem(root_), "cannot read refdata/world.txt");
    // This test needs BARNSTACK_RESOURCES to be set to a complete resource folder, otherwise it
    // fails here.
    const char* shipped = std::getenv("BARNSTACK_RESOURCES");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(ResourceFolder::Problem(shipped), std::nullopt);
}

}  // namespace
