/*
 * Checks that AtomicFile leaves the target untouched until Commit, keeps the old file and leaves
 * no stray file when abandoned, refuses writes after committing, and names the path when it cannot
 * open one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

TEST(AtomicFile, TargetAppearsOnlyOnCommitAndOldFileSurvivesAnAbandonedWrite) {
    test::TempDir dir;
    const std::string target = dir.File("doc.rtf");
    test::WriteFile(target, "old");
    {
        AtomicFile file(target);
        file.Write("new contents");
        EXPECT_EQ(test::ReadFile(target), "old");
    }  // abandoned: no commit
    EXPECT_EQ(test::ReadFile(target), "old");
    // A single entry in the folder means the abandoned write left only the target behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no temporary left";

    AtomicFile file(target);
    file.Write("new contents");
    file.Commit();
    EXPECT_EQ(test::ReadFile(target), "new contents");
    // Once committed, the file takes no further writes.
    EXPECT_THROW(file.Write("more"), MirvexError);
}

TEST(AtomicFile, UnwritablePathsNameThePath) {
    test::TempDir dir;
    // The first path sits inside a folder that does not exist; the second is itself a folder.
    for (const std::string& path : {dir.File("missing/doc.rtf"), dir.Path().string()}) {
        try {
            AtomicFile file(path);
            FAIL() << path;
        } catch (const MirvexError& error) {
            EXPECT_NE(error.Description().find(path), std::string::npos) << error.Description();
        }
    }
    // A failed open must not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

}  // namespace
}  // namespace mirvex
