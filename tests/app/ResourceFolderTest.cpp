/*
 * Checks which resource folder is chosen and how an unusable one is described. Each test gets its
 * own temporary install layout, and With builds the candidates from it, so removing folders one by
 * one shows the order of preference.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "app/ResourceFolder.h"

namespace fs = std::filesystem;

namespace {

// A prefix laid out like an install: bin/barnstack, maybe bin/resources, maybe share/barnstack.
class ResourceFolderTest : public ::testing::Test {
  protected:
    ResourceFolderTest() {
        std::string pattern = (fs::temp_directory_path() / "barnstack-res-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer of
        // `pattern`; the resulting path is copied into root_.
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "bin");
    }
    ~ResourceFolderTest() override { fs::remove_all(root_); }

    ResourceFolder::Candidates With(std::string flag, std::string env) const {
        return {std::move(flag), std::move(env), root_ / "bin" / "barnstack", "/src/resources"};
    }

    fs::path root_;
};

TEST_F(ResourceFolderTest, ChoosesInThePackagedOrder) {
    fs::create_directories(root_ / "bin" / "resources");
    fs::create_directories(root_ / "share" / "barnstack");
    // Neither /flag nor /env is created here, so an explicit choice is returned without falling
    // back to a folder that exists.
    EXPECT_EQ(ResourceFolder::Choose(With("/flag", "/env")), "/flag");
    EXPECT_EQ(ResourceFolder::Choose(With("", "/env")), "/env");
    EXPECT_EQ(ResourceFolder::Choose(With("", "")), root_ / "bin" / "resources");
    // Removing the preferred folder exposes the next candidate. fs::remove deletes a directory
    // only when it is empty, as this one is.
    fs::remove(root_ / "bin" / "resources");
    EXPECT_EQ(ResourceFolder::Choose(With("", "")), root_ / "share" / "barnstack");
    fs::remove(root_ / "share" / "barnstack");
    EXPECT_EQ(ResourceFolder::Choose(With("", "")), "/src/resources");
}

TEST_F(ResourceFolderTest, NamesWhatIsMissing) {
    EXPECT_EQ(ResourceFolder::Problem(root_ / "nowhere"), "no such folder");
    // The root exists but holds no refdata, so the message names the file that could not be read.
    EXPECT_EQ(ResourceFolder::Problem(root_), "cannot read refdata/world.txt");
    const char* shipped = std::getenv("BARNSTACK_RESOURCES");
    // getenv gives null for an unset variable, so this must hold before the pointer is used as a
    // path.
    ASSERT_TRUE(shipped);
    EXPECT_EQ(ResourceFolder::Problem(shipped), std::nullopt);
}

}  // namespace
