// The profile reader over arbitrary file contents. In memory: every byte
// sequence is a document, writing it back keeps every line's text, and a value
// set is the value read. Through the settings store in INI mode on a real file:
// single values, lists and a whole profile open read without failing, and a
// value the store can hold (one line, at most its read limit, no blanks at the
// ends) is read back as it was stored.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "base/Error.h"
#include "base/TextLength.h"
#include "rtf/Windows1252.h"
#include "settings/DungeonProfile.h"
#include "settings/ProfileDocument.h"
#include "settings/RegIni.h"

namespace {

using mirvex::ProfileDocument;
using mirvex::fuzz::Check;
using mirvex::fuzz::Visible;

std::string Describe(const std::string& bytes, const std::string& section, const std::string& entry,
                     const std::string& value) {
    return "file " + Visible(bytes) + "\nsection " + Visible(section) + "\nentry " +
           Visible(entry) + "\nvalue " + Visible(value);
}

// Texts as the program's callers hand them over: UTF-8 without NUL.
bool ProgramText(const std::string& text) {
    return mirvex::IsValidUtf8(text) && text.find('\0') == std::string::npos;
}

void CheckInMemory(const std::string& bytes, const std::string& section, const std::string& entry,
                   const std::string& value) {
    const std::string detail = Describe(bytes, section, entry, value);
    const ProfileDocument document = ProfileDocument::FromBytes(bytes);
    const ProfileDocument reread = ProfileDocument::FromBytes(document.ToBytes());
    Check(reread.Lines() == document.Lines(), "writing a profile back keeps every line", detail);
    (void)document.Get(section, entry);

    if (!ProgramText(section) || !ProgramText(entry) || !ProgramText(value) ||
        !mirvex::ProfileTextProblem(section, entry, value).empty()) {
        return;
    }
    ProfileDocument changed = document;
    changed.Set(section, entry, value);
    Check(changed.Get(section, entry) == value, "a value set is the value read", detail);
    const ProfileDocument written = ProfileDocument::FromBytes(changed.ToBytes());
    Check(written.Lines() == changed.Lines(), "a changed profile is written as it reads", detail);
    Check(written.Get(section, entry) == value, "a value set is read from the file", detail);
}

void CheckThroughStore(const std::string& bytes, const std::string& section,
                       const std::string& entry, const std::string& value) {
    const std::string path = mirvex::fuzz::ScratchPath("profile.mvx");
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << bytes;
    }
    mirvex::RegIni store;
    store.Init_Class(std::nullopt, path);
    const std::string key = section + "\\" + entry;
    (void)store.Value(key);
    std::vector<std::string> list;
    store.GetList("Monsters", list);
    try {
        (void)mirvex::ReadProfileEntries(path);
    } catch (const mirvex::MirvexError&) {
        // Not a profile: told, never a crash.
    }

    const bool storable = ProgramText(section) && ProgramText(entry) && ProgramText(value) &&
                          entry.find('\\') == std::string::npos &&
                          mirvex::ProfileTextProblem(section, entry, value).empty() &&
                          mirvex::CharacterCount(value) <= mirvex::RegIni::kReadLimit &&
                          value.find_first_of(" ") != 0 && (value.empty() || value.back() != ' ');
    if (storable) {
        store.SetValue(key, value);
        Check(store.Value(key) == value, "the store reads back what it stored",
              Describe(bytes, section, entry, value));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(40);
    const std::string entry = input.ConsumeRandomLengthString(40);
    const std::string value = input.ConsumeRandomLengthString(300);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    CheckInMemory(bytes, section, entry, value);
    CheckThroughStore(bytes, section, entry, value);
    return 0;
}
