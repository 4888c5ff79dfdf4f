/*
 * Checks how a folder meant for one user is created, accepted and refused. Each fixture test works
 * in a fresh temporary folder and prepares "p" or "link" below it, the two names TearDown()
 * removes. The refusal cases start from a folder that would be accepted and change one property:
 * mode, symlink or owner.
 */
#include "platform/system/private_folder.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using cbl::platform::FolderCheck;

namespace {

class PrivateFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vx_private_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
    }
    // The entries have to go before base, since rmdir() needs an empty folder. Calls for an entry
    // the test never made just fail, and their results are not looked at.
    void TearDown() override
    {
        ::unlink((base + "/link").c_str());
        ::rmdir((base + "/p").c_str());
        ::rmdir(base.c_str());
    }
    std::string base;
};

} // namespace

TEST_F(PrivateFolder, IsCreatedOwnerOnlyAndAcceptedAgain)
{
    const std::string path = base + "/p";
    EXPECT_EQ(cbl::platform::checkPrivateFolder(path), FolderCheck::missing);
    ASSERT_EQ(cbl::platform::makePrivateFolder(path), FolderCheck::ok);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file-type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(cbl::platform::makePrivateFolder(path), FolderCheck::ok);
    // Only the last part of a path is created; a missing parent is reported, not made.
    EXPECT_EQ(cbl::platform::makePrivateFolder(base + "/no/such/parent"), FolderCheck::missing);
}

TEST_F(PrivateFolder, RefusesWhatOthersCouldReach)
{
    const std::string path = base + "/p";
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    struct Case { const char* what; mode_t mode; FolderCheck result; };
    const Case cases[] = {
        {"group-writable", 0770, FolderCheck::openToOthers},
        {"world-readable", 0704, FolderCheck::openToOthers},
        {"group-readable", 0740, FolderCheck::openToOthers},
        {"private", 0700, FolderCheck::ok},
    };
    for (const Case& c : cases) {
        // The mode is set with chmod() because mkdir() filters its mode through the umask: 0770
        // under umask 022 would become 0750.
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        EXPECT_EQ(cbl::platform::makePrivateFolder(path), c.result) << c.what;
    }
    // The loop ends on the accepted mode 0700, so the folder is opened up again for the check that
    // a refusal does not repair it.
    ASSERT_EQ(::chmod(path.c_str(), 0770), 0);
    cbl::platform::makePrivateFolder(path);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0770u) << "a refused folder is left as it is";
}

TEST_F(PrivateFolder, RefusesASymlinkEvenToAPrivateFolder)
{
    const std::string path = base + "/p";
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    // The target is an owner-only folder that would pass by itself, so the refusal can only come
    // from the link.
    ASSERT_EQ(::symlink(path.c_str(), (base + "/link").c_str()), 0);
    EXPECT_EQ(cbl::platform::checkPrivateFolder(base + "/link"), FolderCheck::notFolder);
    EXPECT_EQ(cbl::platform::makePrivateFolder(base + "/link"), FolderCheck::notFolder);
}

TEST_F(PrivateFolder, RefusesAnotherOwner)
{
    const std::string path = base + "/p";
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    // Any user id other than the caller's own will do; no such account has to exist.
    if (::chown(path.c_str(), ::geteuid() + 1000, ::getegid()) != 0) {
        GTEST_SKIP() << "changing the owner needs root";
    }
    EXPECT_EQ(cbl::platform::makePrivateFolder(path), FolderCheck::otherOwner);
}

TEST(PrivateFolderPath, IsPerUserUnderTheTempFolder)
{
    const std::string path = cbl::platform::defaultPrivateFolderPath();
    const std::string name = "pano_temp-" + std::to_string(::geteuid());
    EXPECT_EQ(cbl::platform::privateFolderName(), name);
    // Keeps the unsigned subtraction below from wrapping around when the path is shorter than the
    // name.
    ASSERT_GE(path.size(), name.size() + 1);
    EXPECT_EQ(path.substr(path.size() - name.size() - 1), "/" + name);
}
