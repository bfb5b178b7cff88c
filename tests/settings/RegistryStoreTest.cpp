// The per-user key store behind registry mode, and the two remembered paths kept
// in it: where the file lives, what it looks like, and that it is always whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Error.h"

#include "settings/RegIni.h"
#include "settings/RegistryStore.h"
#include "settings/RememberedPaths.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

namespace fs = std::filesystem;

// EntriesIn counts the direct entries of a folder, without descending into subfolders.
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(RegistryStore, TheFolderFollowsXdgConfigHomeThenHome) {
    // An absolute XDG_CONFIG_HOME gets "Mirvex" appended; a null, empty or relative one falls back
    // to .config/Mirvex under the home folder.
    EXPECT_EQ(RegistryFolderFrom("/xdg", "/home/ann"), fs::path("/xdg/Mirvex"));
    EXPECT_EQ(RegistryFolderFrom(nullptr, "/home/ann"), fs::path("/home/ann/.config/Mirvex"));
    EXPECT_EQ(RegistryFolderFrom("", "/home/ann"), fs::path("/home/ann/.config/Mirvex"));
    EXPECT_EQ(RegistryFolderFrom("relative/cfg", "/home/ann"), fs::path("/home/ann/.config/Mirvex"))
        << "a relative XDG_CONFIG_HOME is ignored";
    EXPECT_EQ(RegistryFile("/xdg/Mirvex"), fs::path("/xdg/Mirvex/settings.txt"));
}

TEST(RegistryStore, EachKeyIsOneLineAndAnyValueReadsBackExactly) {
    test::TempDir dir;
    // The folder does not exist yet, so the first write has to create it along with its parents.
    const fs::path folder = dir.Path() / "deep" / "Mirvex";
    RegIni store(folder);
    store.Init_Class("Software\\Mirvex");
    // The value holds a newline, a tab, a percent sign, a backslash and a CR.
    const std::string awkward = "/a\nb\tc%d\\e\r";
    store.SetValue("Paths\\Odd", awkward);
    store.SetValue("Plain", "/home/ann/keep.mvx");
    const std::string text = test::ReadFile((folder / "settings.txt").string());
    // Each line holds the base key joined to the key, a tab, then the value. Newline, tab, percent
    // and CR become %XX escapes, while the backslash stays as it is.
    EXPECT_NE(text.find("\nSoftware\\Mirvex\\Paths\\Odd\t/a%0Ab%09c%25d\\e%0D\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nSoftware\\Mirvex\\Plain\t/home/ann/keep.mvx\n"), std::string::npos)
        << text;
    EXPECT_TRUE(text.starts_with("# ")) << "a new store says what its lines mean";

    RegIni other(folder);
    // The base key and the key names match without regard to letter case.
    other.Init_Class("software\\MIRVEX");
    EXPECT_EQ(other.Value("paths\\odd"), awkward);
    EXPECT_EQ(EntriesIn(folder), 1u) << "no temporary or lock file is left";
}

TEST(RegistryStore, DeletingAKeyTakesEverythingBelowItAndKeepsHandEdits) {
    test::TempDir dir;
    // A hand-edited file with a comment, a key line with a stray "%zz", and a line that is no key
    // at all.
    test::WriteFile(dir.File("settings.txt"), "# my note\nMirvex\\A\tkept%zz\nnot a key line\n");
    RegIni store(dir.Path());
    store.Init_Class("Mirvex");
    EXPECT_EQ(store.Value("A"), "kept%zz") << "a stray % stands for itself";
    store.SetValue("A\\B", "1");
    store.SetValue("A\\B\\C", "2");
    store.SetValue("AB", "3");
    // Delete("A") takes "A" and everything below "A\", but not "AB", which only shares the prefix.
    store.Delete("A");
    EXPECT_EQ(store.Value("A"), "");
    EXPECT_EQ(store.Value("A\\B\\C"), "");
    EXPECT_EQ(store.Value("AB"), "3");
    // The other lines keep their order, and the surviving key line is written at the end.
    EXPECT_EQ(test::ReadFile(dir.File("settings.txt")),
              "# my note\nnot a key line\nMirvex\\AB\t3\n");

    RegIni elsewhere(dir.Path());
    elsewhere.Init_Class("Other");
    // Values are stored under their base key, so "Other" does not see Mirvex's "AB".
    EXPECT_EQ(elsewhere.Value("AB"), "") << "each base key has its own values";
}

TEST(RegistryStore, ASettingsFileThatIsNoFileIsRefusedAndLeftAsItIs) {
    // What a start of the wizard meets: a named pipe nobody writes would block
    // it, a link to /dev/zero would fill the memory.
    test::TempDir dir;
    // Each case makes settings.txt something other than a readable regular file of up to 1 MB; its
    // text is the reason expected in the error.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> cases = {
        {"it is a named pipe, not a file",
         [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"it is a device, not a file",
         [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"it holds more than 1 MB",
         [](const std::string& path) { test::WriteFile(path, std::string((1 << 20) + 1, '#')); }},
    };
    for (const auto& [why, make] : cases) {
        SCOPED_TRACE(why);
        // The folder is named after the number of entries made so far, so each case gets a fresh
        // one.
        const fs::path folder = dir.Path() / std::to_string(EntriesIn(dir.Path()));
        fs::create_directory(folder);
        const std::string file = (folder / "settings.txt").string();
        make(file);
        // symlink_status does not follow a link, so the type recorded is that of the link itself.
        const fs::file_type before = fs::symlink_status(file).type();
        try {
            // ReadRegistryStore must throw, naming the file and the reason.
            ReadRegistryStore(folder);
            ADD_FAILURE() << "read";
        } catch (const MirvexError& error) {
            EXPECT_NE(
                error.Description().find("Cannot read the settings file \"" + file + "\": " + why),
                std::string::npos)
                << error.Description();
        }
        // The remembered-path functions swallow that error: nothing is returned, and nothing is
        // written over the odd file.
        RegIni settings = OpenSettings(folder);
        EXPECT_EQ(LastProfilePath(settings), "") << "nothing remembered, quietly";
        RememberProfilePath(settings, "/home/ann/keep.mvx");
        EXPECT_EQ(fs::symlink_status(file).type(), before) << "not written over";
        EXPECT_EQ(EntriesIn(folder), 1u);
    }
}

TEST(RememberedPaths, TheTwoPathsLiveBelowMirvexAndForgettingIsQuiet) {
    test::TempDir dir;
    RegIni settings = OpenSettings(dir.Path());
    // OpenSettings opens registry mode under the base key "Mirvex".
    EXPECT_EQ(settings.BaseKey(), "Mirvex");
    EXPECT_EQ(LastProfilePath(settings), "");
    RememberProfilePath(settings, "/home/ann/keep.mvx");
    RememberOutputPath(settings, "/home/ann/keep.rtf");
    EXPECT_EQ(LastProfilePath(settings), "/home/ann/keep.mvx");
    EXPECT_EQ(LastOutputPath(settings), "/home/ann/keep.rtf");
    const std::string text = test::ReadFile(dir.File("settings.txt"));
    // The profile path is stored under LastFile and the output path under LastMirvexFile.
    EXPECT_NE(text.find("\nMirvex\\LastFile\t/home/ann/keep.mvx\n"), std::string::npos);
    EXPECT_NE(text.find("\nMirvex\\LastMirvexFile\t/home/ann/keep.rtf\n"), std::string::npos);

    // This path is longer than the 255 characters a read returns.
    const std::string longPath = "/" + std::string(300, 'd') + "/keep.rtf";
    RememberOutputPath(settings, longPath);
    EXPECT_EQ(LastOutputPath(settings), "")
        << "a path the read cannot hold whole is not offered cut";

    test::WriteFile(dir.File("blocked"), "a file where the folder should be");
    RegIni blocked = OpenSettings(dir.Path() / "blocked");
    // With a file where the folder should be, storing a path is quietly dropped and reading it
    // gives an empty string.
    EXPECT_NO_THROW(RememberProfilePath(blocked, "/x.mvx"));
    EXPECT_EQ(LastProfilePath(blocked), "");
}

}  // namespace
}  // namespace mirvex
