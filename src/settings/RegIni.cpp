/*
 * Implements RegIni as a switch between two stores chosen by mMode, which Init_Class sets. Value,
 * SetValue and Delete first check the mode, then route to the INI functions or the registry store.
 * Reads pass through ReadStored and then ReadThroughBuffer, which gives the fixed-size buffer's
 * trimming. Writes pass through ChangeProfile or ChangeRegistry, which apply a change function and
 * swallow MirvexError. SetList and GetList are built on SetValue and Value, one position per call.
 */
#include "settings/RegIni.h"

#include <algorithm>
#include <utility>

#include "base/Error.h"
#include "settings/PrivateProfile.h"
#include "settings/RegistryStore.h"
#include "settings/SettingsText.h"

namespace mirvex {

namespace {

constexpr int kRegistryMode = 1;
constexpr int kIniMode = 2;

// The platform calls take C strings, so a text ends at its first NUL there.
std::string UpToNul(const std::string& text) {
    // Without a NUL, find gives npos and the whole text is kept.
    return text.substr(0, text.find('\0'));
}

// The blank trimming of the read buffer removes spaces only.
std::string TrimSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only spaces are removed. "  ab  " gives "ab", an all-space text gives "", and tabs stay.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The read buffer is 255 blanks; the call copies at most 255 characters into it
// and a NUL after them when that still fits. Trimming the whole buffer and then
// stripping at the NUL leaves the value without its leading blanks (a full buffer
// has no NUL, and loses its trailing blanks as well). nullopt leaves the buffer
// untouched, which reads as "".
std::string ReadThroughBuffer(const std::optional<std::string>& stored) {
    std::string buffer(RegIni::kReadLimit, ' ');
    if (stored) {
        const std::string_view copied = FirstCharacters(*stored, RegIni::kReadLimit);
        const std::size_t characters = CharacterCount(copied);
        buffer = std::string(copied);
        // Example: "abc  " becomes "abc  ", NUL and 249 spaces. TrimSpaces stops at the NUL, and
        // StripNulls cuts there, giving "abc  " with its trailing blanks kept. "  abc" loses its
        // leading blanks and gives "abc". Nothing stored gives 255 spaces, which trim to "".
        if (characters < RegIni::kReadLimit) {
            buffer += '\0';
            buffer.append(RegIni::kReadLimit - characters - 1, ' ');
        }
    }
    return RegIni::StripNulls(TrimSpaces(buffer));
}

}  // namespace

RegIni::RegIni() : RegIni(DefaultRegistryFolder()) {}

RegIni::RegIni(std::filesystem::path registryFolder) : mRegistryFolder(std::move(registryFolder)) {}

void RegIni::Raise(std::int32_t number, const char* description) {
    throw MirvexError(description, number, kRegIniSource);
}

void RegIni::RequireInitialized() const {
    if (mMode != kRegistryMode && mMode != kIniMode) {
        Raise(kRegIniNotInitialized, "Object not initialized or not initialized properly.");
    }
}

std::string RegIni::FileName() const {
    // This raises in registry mode as well, not only before Init_Class.
    if (mMode != kIniMode)
        Raise(kRegIniNotInitialized, "Object not initialized or not initialized properly.");
    return mFileName;
}

std::string RegIni::BaseKey() const {
    if (mMode != kRegistryMode) {
        Raise(kRegIniNotInitialized, "Object not initialized or not initialized properly.");
    }
    return mBaseKey;
}

RegIni::SplitKeyResult RegIni::SplitKey(const std::string& key) {
    SplitKeyResult result;
    std::string rest = key;
    // Everything up to the last backslash becomes the section. "A\B\C" collects "A\B\" and leaves
    // entry "C", and pop_back drops the final backslash. "Key" gives an empty section, and "Sec\"
    // gives section "Sec" with an empty entry.
    for (std::size_t slash = rest.find('\\'); slash != std::string::npos; slash = rest.find('\\')) {
        result.section += rest.substr(0, slash + 1);
        rest.erase(0, slash + 1);
    }
    result.entry = rest;
    if (!result.section.empty()) result.section.pop_back();
    return result;
}

std::string RegIni::StripNulls(const std::string& text) {
    const std::size_t nul = text.find('\0');
    // Text before a NUL comes back untrimmed, while text without one is trimmed of spaces at both
    // ends.
    if (nul != std::string::npos) return text.substr(0, nul);
    return TrimSpaces(text);
}

std::optional<std::string> RegIni::ReadStored(const std::string& key) const {
    try {
        if (mMode == kIniMode) {
            const SplitKeyResult split = SplitKey(UpToNul(key));
            // GetProfileString gives "" for a missing section or entry, so in INI mode a missing
            // value and an empty one both return a string.
            return GetProfileString(split.section, split.entry, mFileName);
        }
        const std::vector<std::string> path = RegistryPath(mBaseKey, UpToNul(key));
        return ReadRegistryStore(mRegistryFolder).Get(path);
    } catch (const MirvexError&) {
        return std::nullopt;  // an unreadable store reads as nothing stored
    }
}

void RegIni::ChangeProfile(const std::function<bool(ProfileDocument&)>& change) {
    try {
        ProfileDocument document = ReadProfileFile(mFileName);
        if (change(document)) WriteProfileFile(mFileName, document);
    } catch (const MirvexError&) {
        // A file that cannot be read or written is left as it is, unreported.
    }
}

void RegIni::ChangeRegistry(const std::function<bool(RegistryDocument&)>& change) {
    try {
        UpdateRegistryStore(mRegistryFolder, change);
    } catch (const MirvexError&) {
        // As with INI files: a store that cannot be written stays as it is.
    }
}

std::string RegIni::Value(const std::string& Key) {
    // mKey is set before the mode check, so even a call that raises records its key.
    mKey = Key;
    RequireInitialized();
    std::optional<std::string> stored = ReadStored(Key);
    // Only registry mode drops an over-long value here. In INI mode ReadThroughBuffer cuts it to
    // its first kReadLimit characters instead.
    if (mMode == kRegistryMode && stored && CharacterCount(UpToNul(*stored)) > kReadLimit) {
        stored.reset();  // does not fit the buffer: see the header
    }
    return ReadThroughBuffer(stored);
}

void RegIni::SetValue(const std::string& Key, const std::string& Value) {
    mKey = Key;
    RequireInitialized();
    const std::string value = UpToNul(Value);
    if (mMode == kIniMode) {
        const SplitKeyResult split = SplitKey(UpToNul(Key));
        // The check runs here because ChangeProfile catches every MirvexError, so a refusal raised
        // by Set inside it would be swallowed silently. The value is already cut at its first NUL,
        // so the NUL check never applies to it.
        if (const std::string problem = ProfileTextProblem(split.section, split.entry, value);
            !problem.empty()) {
            throw MirvexError(
                "Cannot store \"" + Key + "\" in \"" + mFileName + "\": " + problem + ".",
                ErrorNumber::BadInput, kRegIniSource);
        }
        ChangeProfile([split, value](ProfileDocument& document) {
            return document.Set(split.section, split.entry, value);
        });
    } else {
        const std::vector<std::string> path = RegistryPath(mBaseKey, UpToNul(Key));
        ChangeRegistry(
            [path, value](RegistryDocument& document) { return document.Set(path, value); });
    }
}

void RegIni::Delete(const std::string& Key) {
    mKey = Key;
    RequireInitialized();
    if (mMode == kIniMode) {
        const SplitKeyResult split = SplitKey(UpToNul(Key));
        // An empty or blank entry, as from a key ending in a backslash like "Test\SectionOne\",
        // removes the whole section instead.
        if (!TrimBlanks(split.entry).empty()) {
            ChangeProfile([split](ProfileDocument& document) {
                return document.DeleteEntry(split.section, split.entry);
            });
        } else {
            ChangeProfile([split](ProfileDocument& document) {
                return document.DeleteSection(split.section);
            });
        }
    } else {
        const std::vector<std::string> path = RegistryPath(mBaseKey, UpToNul(Key));
        ChangeRegistry([path](RegistryDocument& document) { return document.DeleteTree(path); });
    }
}

void RegIni::SetList(const std::string& Key, const std::vector<std::string>& theList) {
    mKey = Key;
    if (theList.size() > kMaxListElements) {
        throw MirvexError("A list holds at most 32767 elements; \"" + Key + "\" was given " +
                              std::to_string(theList.size()) + ", so nothing was written.",
                          ErrorNumber::Overflow, kRegIniSource);
    }
    std::size_t position = 1;
    for (const std::string& element : theList) {
        // Each element goes through SetValue, so in INI mode the file is read and rewritten once
        // per element. An element SetValue refuses raises after the earlier ones are stored.
        SetValue(Key + "\\" + std::to_string(position), element);
        ++position;
    }
}

void RegIni::GetList(const std::string& Key, std::vector<std::string>& theList) {
    std::vector<std::string> list;
    for (std::size_t position = 1; position <= kMaxListElements; ++position) {
        std::string element = Value(Key + "\\" + std::to_string(position));
        if (element.empty()) break;
        list.push_back(std::move(element));
    }
    // The list is built apart and moved in at the end, so when Value raises on an uninitialised
    // object, theList keeps what it held.
    theList = std::move(list);
}

void RegIni::Init_Class(const std::optional<std::string>& BaseKey,
                        const std::optional<std::string>& INIFileName) {
    // Clearing the mode first makes each Raise below leave the object uninitialised. Both-missing
    // is checked before both-present.
    mMode = 0;
    if (!BaseKey && !INIFileName)
        Raise(kRegIniNoParameter, "No parameter supplied on initialization");
    if (BaseKey && INIFileName) {
        Raise(kRegIniTooManyParameters,
              "Too many parameters supplied on initialization. Only one is allowed.");
    }
    if (BaseKey) {
        if (BaseKey->empty()) Raise(kRegIniInvalidBaseKey, "Invalid Base Key");
        mBaseKey = *BaseKey;
        mMode = kRegistryMode;
    } else {
        if (INIFileName->empty()) Raise(kRegIniInvalidFileName, "Invalid INIFileName");
        mFileName = *INIFileName;
        mMode = kIniMode;
    }
}

std::string RegIni::SelfTest() {
    RequireInitialized();
    std::string failures;
    const auto check = [&failures](int number, bool passed, const char* name = "SelfTest") {
        if (!passed)
            failures +=
                std::string("Error in Regini ") + name + ", " + std::to_string(number) + "\n";
    };
    const auto setAndRead = [this, &check](int number, const std::string& key,
                                           const std::string& value) {
        SetValue(key, value);
        check(number, Value(key) == value);
    };
    const std::vector<std::string> expected = {"One", "Two", "Three"};
    const auto listMatches = [&expected](const std::vector<std::string>& list) {
        // A longer list is accepted because SetList keeps entries past its end, so positions from
        // an earlier, longer list may still be read back.
        return list.size() >= expected.size() &&
               std::equal(expected.begin(), expected.end(), list.begin());
    };

    if (mMode == kIniMode) {
        setAndRead(1, "INITest\\SectionOne\\KeyOne", "Test String");
        setAndRead(2, "INITest\\SectionOne\\KeyTwo", "20");
        setAndRead(3, "INITest\\SectionOne\\KeyThree", "30");
        setAndRead(5, "Test\\SectionOne\\KeyB", "1,2,1,2,1,3");
        Delete("INITest\\SectionOne\\KeyTwo");
        check(6, Value("INITest\\SectionOne\\KeyTwo").empty());
        Delete("Test\\SectionOne\\");
        check(7, Value("Test\\SectionOne\\KeyOne").empty());
        SetList("ListKey", expected);
        std::vector<std::string> readBack;
        GetList("ListKey", readBack);
        check(8, listMatches(readBack), "SelfText");
    } else {
        setAndRead(10, "TestKeyA", "Test Registry Value");
        setAndRead(11, "TestKeyB", "10");
        setAndRead(12, "TestKey3", "C");
        Delete("TestKeyA");
        check(13, Value("TestKeyA").empty());
        std::vector<std::string> list = expected;
        SetList("ListKey", list);
        for (std::string& element : list) element.clear();
        GetList("ListKey", list);
        check(14, listMatches(list), "SelfText");
    }
    return failures;
}

}  // namespace mirvex
