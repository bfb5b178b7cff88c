// The settings store: text values under keys whose levels are separated by "\",
// kept in one of two back ends chosen by Init_Class. Registry mode keeps each
// value as the default value of the key base\key in the per-user key store
// (RegistryStore.h); INI mode keeps it in an INI file, the key split at its last
// backslash into section and entry (PrivateProfile.h). The program keeps one
// registry-mode store for the paths it remembers and makes an INI-mode one for
// each profile it reads or writes.
//
// Nothing is cached between calls: every call reads the file afresh and every
// change replaces it in one step. As with the platform functions this store was
// first built on, a failing file is not reported: a read gives "", a write or
// delete does nothing. Texts that an INI line cannot hold (a line break, an entry
// name with "=") are not a file failure but a caller's mistake, and raise a
// MirvexError naming the key and the file. Like the platform calls, the store
// takes texts up to their first NUL character.
//
// Reading is limited to 255 characters, as the fixed-size read buffer has
// always done: a longer INI value comes back cut to its first 255 characters
// (and trimmed at both ends). A longer registry value comes back as "": the
// registry call fails on a value that does not fit and leaves the buffer empty,
// and a value cut in the middle (a remembered path, say) would point somewhere
// it never pointed, so no value is safer than a wrong one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/ProfileDocument.h"
#include "settings/RegistryDocument.h"

namespace mirvex {

// The numbers RegIni raises: the object-error base 0x80040000 plus the class's
// own offset, so 513 is 0x80040201 (-2147220991).
inline constexpr std::int32_t kObjectErrorBase = static_cast<std::int32_t>(0x80040000u);
inline constexpr std::int32_t kRegIniNoParameter = kObjectErrorBase + 513;
inline constexpr std::int32_t kRegIniTooManyParameters = kObjectErrorBase + 514;
inline constexpr std::int32_t kRegIniInvalidBaseKey = kObjectErrorBase + 515;
inline constexpr std::int32_t kRegIniInvalidFileName = kObjectErrorBase + 516;
inline constexpr std::int32_t kRegIniNotInitialized = kObjectErrorBase + 550;
inline constexpr const char* kRegIniSource = "RegIni Class";

class RegIni {
  public:
    static constexpr std::size_t kReadLimit = 255;
    // List positions are 16-bit signed numbers.
    static constexpr std::size_t kMaxListElements = 32767;

    struct SplitKeyResult {
        std::string section;
        std::string entry;
    };

    // The registry-mode store is looked for where this process's environment
    // says (DefaultRegistryFolder); the other constructor names the folder, for
    // tests and for programs that keep their settings elsewhere.
    RegIni();
    explicit RegIni(std::filesystem::path registryFolder);

    // mFileName; error 550 unless in INI mode.
    std::string FileName() const;
    // mBaseKey; error 550 unless in registry mode.
    std::string BaseKey() const;
    // mKey: the key of the latest Value, SetValue, Delete or SetList call, those
    // made by SetList, GetList and SelfTest included.
    std::string Key() const { return mKey; }

    std::string Value(const std::string& Key);
    void SetValue(const std::string& Key, const std::string& Value);
    // A key ending in "\" removes the whole INI section; in registry mode the key
    // and every key below it go.
    void Delete(const std::string& Key);
    // Writes Key\1, Key\2, ... Entries past the end of the list that a longer,
    // earlier list left are kept. More than 32767 elements raise the overflow
    // error before anything is written.
    void SetList(const std::string& Key, const std::vector<std::string>& theList);
    // Reads Key\1, Key\2, ... up to the first empty or missing one (at most
    // 32767); list position n is theList[n - 1].
    void GetList(const std::string& Key, std::vector<std::string>& theList);

    // Exactly one of the two must be given: errors 513 (neither), 514 (both),
    // 515 (an empty base key) and 516 (an empty file name) leave the object
    // uninitialised. Texts of an earlier mode stay but are not used.
    void Init_Class(const std::optional<std::string>& BaseKey = std::nullopt,
                    const std::optional<std::string>& INIFileName = std::nullopt);

    // Writes, reads back and deletes test values in the current back end (they
    // stay in the store except those it deletes); returns one line per failed
    // check, "" when all pass.
    std::string SelfTest();

    // Section (everything before the last backslash) and entry (everything after).
    static SplitKeyResult SplitKey(const std::string& key);
    // The text before its first NUL; without a NUL, the text without the blanks
    // at either end.
    static std::string StripNulls(const std::string& text);

  private:
    [[noreturn]] static void Raise(std::int32_t number, const char* description);
    void RequireInitialized() const;
    std::optional<std::string> ReadStored(const std::string& key) const;
    void ChangeProfile(const std::function<bool(ProfileDocument&)>& change);
    void ChangeRegistry(const std::function<bool(RegistryDocument&)>& change);

    std::string mBaseKey;
    std::string mKey;
    std::string mFileName;
    std::int32_t mMode = 0;  // 0 not initialised, 1 registry mode, 2 INI mode
    std::filesystem::path mRegistryFolder;
};

}  // namespace mirvex
