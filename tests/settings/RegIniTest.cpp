// The settings store in both back ends: its numbered errors, key splitting, the
// read buffer's rules, lists, deleting, the self test and batches of changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Error.h"
#include "settings/RegIni.h"
#include "support/TestFiles.h"

namespace mirvex {
namespace {

namespace fs = std::filesystem;

// Caught runs the call and returns the MirvexError it threw. If nothing is thrown, it records a
// test failure and returns an error made from "none", so the caller's checks still run.
MirvexError Caught(const std::function<void()>& call) {
    try {
        call();
    } catch (const MirvexError& error) {
        return error;
    }
    ADD_FAILURE() << "no MirvexError raised";
    return MirvexError("none");
}

void ExpectNotInitialized(const std::function<void()>& call) {
    const MirvexError error = Caught(call);
    // The exact number, description and source are all part of the contract checked here.
    EXPECT_EQ(error.Number(), -2147220954);
    EXPECT_EQ(error.Description(), "Object not initialized or not initialized properly.");
    EXPECT_EQ(error.Source(), "RegIni Class");
}

// Every operation that checks the mode refuses an object that is not usable.
void ExpectUnusable(RegIni& store) {
    ExpectNotInitialized([&] { store.Value("DMName"); });
    ExpectNotInitialized([&] { store.SetValue("DMName", "x"); });
    ExpectNotInitialized([&] { store.Delete("DMName"); });
    ExpectNotInitialized([&] { store.SelfTest(); });
    ExpectNotInitialized([&] { store.FileName(); });
    ExpectNotInitialized([&] { store.BaseKey(); });
    ExpectNotInitialized([&] { store.SetList("L", {"a"}); });
    // GetList writes into a caller's vector, so the lambda supplies one.
    ExpectNotInitialized([&] {
        std::vector<std::string> list;
        store.GetList("L", list);
    });
}

// Exactly one of the base key and the file name must be given, and it must not be empty; each case
// breaks that rule in one way.
TEST(RegIniInit, EachArgumentErrorHasItsNumberDescriptionAndSourceAndLeavesTheObjectUnusable) {
    struct Case {
        std::optional<std::string> baseKey;
        std::optional<std::string> fileName;
        std::int32_t number;
        std::string description;
    };
    // The four cases are: neither argument given, both given, an empty base key, and an empty file
    // name.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, -2147220991, "No parameter supplied on initialization"},
        {"Mirvex", "a.ini", -2147220990,
         "Too many parameters supplied on initialization. Only one is allowed."},
        {"", std::nullopt, -2147220989, "Invalid Base Key"},
        {std::nullopt, "", -2147220988, "Invalid INIFileName"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // The folder passed to the constructor is where the registry-mode store is kept.
        RegIni store(dir.Path());
        store.Init_Class("Mirvex");  // a working object first: a failed re-initialisation undoes it
        const MirvexError error = Caught([&] { store.Init_Class(c.baseKey, c.fileName); });
        EXPECT_EQ(error.Number(), c.number);
        EXPECT_EQ(error.Description(), c.description);
        EXPECT_EQ(error.Source(), "RegIni Class");
        ExpectUnusable(store);
    }
    // The named constants must equal the numbers the cases check.
    EXPECT_EQ(kRegIniNoParameter, -2147220991);
    EXPECT_EQ(kRegIniNotInitialized, -2147220954);
}

TEST(RegIniInit, NewObjectIsUnusableAndPropertiesFollowTheMode) {
    test::TempDir dir;
    RegIni store(dir.Path());
    // A new object's Key is empty.
    EXPECT_EQ(store.Key(), "");
    ExpectUnusable(store);
    // ExpectUnusable ends with the list calls on "L", which record the element key "L\1" even
    // though they throw.
    EXPECT_EQ(store.Key(), "L\\1") << "the key is taken before the mode is checked";
    EXPECT_NO_THROW(store.SetList("Empty", {})) << "an empty list makes no call that could fail";

    // A base key selects registry mode, in which FileName is refused; a file name selects INI
    // mode, in which BaseKey is refused.
    store.Init_Class("Mirvex");
    EXPECT_EQ(store.BaseKey(), "Mirvex");
    ExpectNotInitialized([&] { store.FileName(); });
    store.Init_Class(std::nullopt, dir.File("p.mvx"));
    EXPECT_EQ(store.FileName(), dir.File("p.mvx"));
    ExpectNotInitialized([&] { store.BaseKey(); });
    store.Init_Class("Other");
    EXPECT_EQ(store.BaseKey(), "Other");
}

TEST(RegIniKeys, SplitKeyAndStripNulls) {
    struct Split {
        std::string key, section, entry;
    };
    // SplitKey splits at the last backslash. A key without one has an empty section, and a key
    // ending in one has an empty entry.
    for (const Split& s : std::vector<Split>{{"a\\b\\c", "a\\b", "c"},
                                             {"c", "", "c"},
                                             {"a\\", "a", ""},
                                             {"\\", "", ""},
                                             {"\\x", "", "x"},
                                             {"", "", ""}}) {
        const RegIni::SplitKeyResult result = RegIni::SplitKey(s.key);
        EXPECT_EQ(result.section, s.section) << s.key;
        EXPECT_EQ(result.entry, s.entry) << s.key;
    }
    // With a NUL present, the text is cut before the first NUL and its trailing blanks stay;
    // without one, blanks go from both ends.
    EXPECT_EQ(RegIni::StripNulls(std::string("ab \0cd  ", 8)), "ab ");
    EXPECT_EQ(RegIni::StripNulls("  ab  "), "ab");
    EXPECT_EQ(RegIni::StripNulls(std::string("\0x", 2)), "");
}

enum class Mode { Registry, Ini };

class RegIniBothModes : public ::testing::TestWithParam<Mode> {
  protected:
    // Make returns a store in registry mode under the base key MirvexTest, kept in Folder, or in
    // INI mode on store.ini, according to the test parameter.
    RegIni Make() {
        RegIni store(Folder());
        if (GetParam() == Mode::Registry) {
            store.Init_Class("MirvexTest");
        } else {
            store.Init_Class(std::nullopt, mDir.File("store.ini"));
        }
        return store;
    }
    fs::path Folder() const { return mDir.Path() / "config"; }
    // StoreFile is the file each mode writes, used to check that nothing was written.
    std::string StoreFile() const {
        return GetParam() == Mode::Registry ? (Folder() / "settings.txt").string()
                                            : mDir.File("store.ini");
    }
    test::TempDir mDir;
};

TEST_P(RegIniBothModes, MissingValuesReadEmptyAndBlanksFollowTheReadBuffer) {
    RegIni store = Make();
    EXPECT_EQ(store.Value("Nothing"), "");
    EXPECT_EQ(store.Value("No\\Such\\Key"), "");
    // Key holds the last key read, even when that read found nothing.
    EXPECT_EQ(store.Key(), "No\\Such\\Key");

    store.SetValue("Padded", "   leading gone, trailing kept   ");
    // The read buffer ends in a NUL, so StripNulls keeps the trailing blanks and only the leading
    // ones go.
    EXPECT_EQ(store.Value("Padded"), "leading gone, trailing kept   ");
    store.SetValue("Blank", "    ");
    EXPECT_EQ(store.Value("Blank"), "");

    store.SetValue("Mixed\\Case", "v");
    EXPECT_EQ(store.Value("MIXED\\case"), "v") << "key names ignore letter case";
    // The explicit length of 12 keeps the NUL inside the value, and the read stops there.
    store.SetValue("Cut", std::string("before\0after", 12));
    EXPECT_EQ(store.Value("Cut"), "before");
}

TEST_P(RegIniBothModes, ReadsStopAt255Characters) {
    RegIni store = Make();
    const std::string exact(255, 'x');
    store.SetValue("Exact", exact);
    EXPECT_EQ(store.Value("Exact"), exact);

    std::string accented;
    // 300 characters of two bytes each make 600 bytes.
    for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";  // é, two bytes each
    store.SetValue("Long", accented);
    // A full buffer holds no NUL, so its trailing blanks go too.
    store.SetValue("LongWithBlank", std::string(250, 'x') + "     " + std::string(45, 'y'));
    if (GetParam() == Mode::Ini) {
        // 510 bytes are the first 255 two-byte characters.
        EXPECT_EQ(store.Value("Long"), accented.substr(0, 510)) << "255 characters, not bytes";
        // 250 x's and 5 blanks fill all 255 characters, so the buffer holds no NUL; both ends are
        // trimmed, and the 5 blanks go with the y's.
        EXPECT_EQ(store.Value("LongWithBlank"), std::string(250, 'x'));
    } else {
        EXPECT_EQ(store.Value("Long"), "") << "a registry value that does not fit reads as nothing";
        EXPECT_EQ(store.Value("LongWithBlank"), "");
    }
}

TEST_P(RegIniBothModes, ListsAreNumberedFromOneAndAShorterListLeavesTheRest) {
    RegIni store = Make();
    std::vector<std::string> list = {"stale"};
    // GetList empties the vector first, so a missing list leaves it empty.
    store.GetList("Nothing", list);
    EXPECT_TRUE(list.empty());

    store.SetList("Monsters", {"A1", "A2", "A3", "A4", "A5"});
    store.SetList("Monsters", {"B1", "B2", "B3"});
    // After SetList, Key is the last element written.
    EXPECT_EQ(store.Key(), "Monsters\\3");
    store.GetList("Monsters", list);
    // The second SetList writes only elements 1 to 3, so elements 4 and 5 of the first list
    // remain.
    EXPECT_EQ(list, (std::vector<std::string>{"B1", "B2", "B3", "A4", "A5"}));
    // GetList reads until a value comes back empty: elements 1 to 5 are found, and element 6 is
    // the first missing one.
    EXPECT_EQ(store.Key(), "Monsters\\6") << "the read that found the end";
    EXPECT_EQ(store.Value("Monsters\\2"), "B2");

    store.SetList("Gap", {"first", "", "third"});
    store.GetList("Gap", list);
    // Element 2 reads empty, so reading stops there and "third" is never reached.
    EXPECT_EQ(list, std::vector<std::string>{"first"}) << "an empty element ends the list";
}

TEST_P(RegIniBothModes, AListLongerThan32767IsRefusedBeforeAnythingIsWritten) {
    RegIni store = Make();
    const MirvexError error =
        Caught([&] { store.SetList("Huge", std::vector<std::string>(32768, "x")); });
    EXPECT_EQ(error.Number(), static_cast<std::int32_t>(ErrorNumber::Overflow));
    EXPECT_NE(error.Description().find("32767"), std::string::npos);
    // No store file exists afterwards, so the check comes before any write.
    EXPECT_FALSE(fs::exists(StoreFile()));
}

TEST_P(RegIniBothModes, DeleteRemovesTheValueAndWhatLiesBelow) {
    RegIni store = Make();
    store.SetValue("Keep", "k");
    store.SetValue("Sec\\One", "1");
    store.SetValue("Sec\\Two", "2");
    store.Delete("Sec\\One");
    EXPECT_EQ(store.Value("Sec\\One"), "");
    EXPECT_EQ(store.Value("Sec\\Two"), "2");
    // The trailing backslash gives SplitKey an empty entry, which means the whole section.
    store.Delete("Sec\\");
    EXPECT_EQ(store.Value("Sec\\Two"), "") << "a key ending in a backslash takes the whole section";
    EXPECT_EQ(store.Value("Keep"), "k");
    // Deleting a key that was never written does not throw.
    EXPECT_NO_THROW(store.Delete("Never\\Written"));
}

TEST_P(RegIniBothModes, SelfTestPassesAndReportsEveryFailedCheck) {
    RegIni store = Make();
    EXPECT_EQ(store.SelfTest(), "");

    // A store that can be neither read nor written: the checks that read back
    // what they wrote fail; those expecting "" after a delete pass.
    test::TempDir other;
    // A file sits where the store's folder should be, so the store can be neither created nor
    // read.
    RegIni broken(other.Path() / "blocked");
    test::WriteFile((other.Path() / "blocked").string(), "a file where the folder should be");
    if (GetParam() == Mode::Registry) {
        broken.Init_Class("MirvexTest");
        // Each failed check appears as its own line ending in a newline. Registry mode numbers its
        // checks 10 to 14, and INI mode numbers them 1 to 8.
        EXPECT_EQ(broken.SelfTest(),
                  "Error in Regini SelfTest, 10\nError in Regini SelfTest, 11\n"
                  "Error in Regini SelfTest, 12\nError in Regini SelfText, 14\n");
    } else {
        broken.Init_Class(std::nullopt, other.File("blocked/store.ini"));
        EXPECT_EQ(broken.SelfTest(),
                  "Error in Regini SelfTest, 1\nError in Regini SelfTest, 2\n"
                  "Error in Regini SelfTest, 3\nError in Regini SelfTest, 5\n"
                  "Error in Regini SelfText, 8\n");
    }
}

// Two objects on the same store see each other's writes and deletes at their next call, with no
// reopening.
TEST_P(RegIniBothModes, AnotherObjectSeesAWriteAtItsNextCall) {
    RegIni first = Make();
    RegIni second = Make();
    EXPECT_EQ(second.Value("Shared"), "");
    first.SetValue("Shared", "one");
    EXPECT_EQ(second.Value("Shared"), "one");
    second.SetValue("Shared", "two");
    EXPECT_EQ(first.Value("Shared"), "two");
    second.Delete("Shared");
    EXPECT_EQ(first.Value("Shared"), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, RegIniBothModes, ::testing::Values(Mode::Registry, Mode::Ini),
                         [](const auto& info) {
                             return info.param == Mode::Registry ? "Registry" : "Ini";
                         });

TEST(RegIniIniMode, PlainKeysGoToTheEmptySectionAndListsToTheirOwn) {
    test::TempDir dir;
    RegIni store(dir.Path());
    store.Init_Class(std::nullopt, dir.File("p.ini"));
    store.SetValue("DMName", "Ann");
    store.SetList("Monsters", {"Orc", "Troll"});
    store.SetValue("A\\B\\C", "deep");
    // A plain key goes to the "[]" section, and a list gets its own section numbered from 1.
    // "A\B\C" splits into section "A\B" and entry "C".
    EXPECT_EQ(test::ReadFile(dir.File("p.ini")),
              "[]\r\nDMName=Ann\r\n[Monsters]\r\n1=Orc\r\n2=Troll\r\n[A\\B]\r\nC=deep\r\n");
}

TEST(RegIniIniMode, TextsALineCannotHoldAreRefusedNamingKeyAndFile) {
    test::TempDir dir;
    const std::string path = dir.File("p.ini");
    test::WriteFile(path, "[]\r\nDMName=Ann\r\n");
    RegIni store(dir.Path());
    store.Init_Class(std::nullopt, path);
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"DMName", "two\nlines"}, {"Sec\\", "x"}, {"a=b", "x"}, {";note", "x"}}) {
        const MirvexError error = Caught([&] { store.SetValue(key, value); });
        EXPECT_EQ(error.Number(), static_cast<std::int32_t>(ErrorNumber::BadInput)) << key;
        EXPECT_NE(error.Description().find(path), std::string::npos) << error.Description();
        EXPECT_NE(error.Description().find(key), std::string::npos) << error.Description();
    }
    // Every refusal left the file byte for byte as it was.
    EXPECT_EQ(test::ReadFile(path), "[]\r\nDMName=Ann\r\n");
}

TEST(RegIniIniMode, AFileThatCannotBeReadReadsEmptyAndIsNotWrittenOver) {
    test::TempDir dir;
    // A folder stands at the INI file's path.
    fs::create_directory(dir.File("folder.ini"));
    RegIni store(dir.Path());
    store.Init_Class(std::nullopt, dir.File("folder.ini"));
    EXPECT_EQ(store.Value("DMName"), "");
    EXPECT_NO_THROW(store.SetValue("DMName", "Ann"));
    // The failed write is swallowed, and the folder is still there.
    EXPECT_TRUE(fs::is_directory(dir.File("folder.ini")));
}

}  // namespace
}  // namespace mirvex
