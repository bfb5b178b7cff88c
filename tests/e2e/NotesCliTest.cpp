// mirvex-cli --markdown end to end, read by pandoc (GitHub's Markdown, the
// CommonMark that notes apps read, with its tables): a file for every level
// with a heading for every room of the key, its encounter tables of ten
// columns, its map's SVG beside it; one for the appendices holding every
// anchor the levels link to; one linking them all. A folder that cannot be
// made is refused before anything is written.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <filesystem>
#include <set>

#include "support/TestFiles.h"

namespace mirvex {
namespace {

using test::Quote;
using test::RunCommand;

// The plain text of inlines, raw HTML (the anchors) left out.
std::string InlineText(const rapidjson::Value& inlines) {
    std::string text;
    for (const auto& node : inlines.GetArray()) {
        const std::string type = node["t"].GetString();
        if (type == "Str") text += node["c"].GetString();
        if (type == "Space" || type == "SoftBreak") text += ' ';
        if (type == "Link" || type == "Emph" || type == "Strong") {
            text += InlineText(type == "Link" ? node["c"][1] : node["c"]);
        }
    }
    return text;
}

// What pandoc reads in a file: its level 2 headings, the columns of each
// table, the targets of its links and images, and its anchors' identifiers.
struct Notes {
    std::vector<std::string> headings;
    std::vector<std::size_t> tableColumns;
    std::vector<std::string> targets;
    std::set<std::string> anchors;
};

void Collect(const rapidjson::Value& node, Notes& notes) {
    if (node.IsArray()) {
        for (const auto& item : node.GetArray()) Collect(item, notes);
        return;
    }
    if (!node.IsObject() || !node.HasMember("t")) return;
    const std::string type = node["t"].GetString();
    if (type == "Header" && node["c"][0].GetInt() == 2) notes.headings.push_back(InlineText(node["c"][2]));
    if (type == "Table") notes.tableColumns.push_back(node["c"][2].Size());
    if (type == "Link" || type == "Image") notes.targets.emplace_back(node["c"][2][0].GetString());
    if (type == "RawInline") {
        const std::string html = node["c"][1].GetString();
        const std::size_t at = html.find("<a id=\"");
        if (at != std::string::npos) notes.anchors.insert(html.substr(at + 7, html.find('"', at + 7) - at - 7));
    }
    if (node.HasMember("c")) Collect(node["c"], notes);
}

Notes ReadNotes(const std::string& path) {
    const auto read = RunCommand("pandoc -f gfm -t json " + Quote(path) + " 2>&1");
    EXPECT_EQ(read.exitCode, 0) << read.output;
    rapidjson::Document document;
    document.Parse(read.output.c_str());
    Notes notes;
    if (!document.HasParseError()) Collect(document["blocks"], notes);
    return notes;
}

TEST(NotesCli, PandocReadsEveryRoomTableMapAndLink) {
    test::TempDir dir;
    const std::string folder = dir.File("notes/crypt");
    const auto run = RunCommand(Quote(MIRVEX_CLI_PATH) + " --markdown " + Quote(folder) + " --json " +
                                Quote(dir.File("d.json")) +
                                " --dungeon 'The Crypt' --levels 2 --max-rooms 40 --seed 8 --every-room-encounter"
                                " --all-monsters --from-level 1 --to-level 10");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("the Markdown notes in " + folder), std::string::npos) << run.output;
    rapidjson::Document dungeon;
    dungeon.Parse(test::ReadFile(dir.File("d.json")).c_str());
    ASSERT_FALSE(dungeon.HasParseError());

    const Notes appendices = ReadNotes(folder + "/the-crypt-appendices.md");
    EXPECT_EQ(appendices.headings.size(),
              dungeon["appendices"]["monsters"].Size() + dungeon["appendices"]["traps"].Size());
    const Notes index = ReadNotes(folder + "/the-crypt.md");
    EXPECT_EQ(index.targets, (std::vector<std::string>{"the-crypt-level-01.md", "the-crypt-level-02.md",
                                                       "the-crypt-appendices.md#appendix-monsters",
                                                       "the-crypt-appendices.md#appendix-traps"}));
    for (const auto& level : dungeon["levels"].GetArray()) {
        const int number = level["number"].GetInt();
        SCOPED_TRACE("level " + std::to_string(number));
        const Notes notes = ReadNotes(folder + "/the-crypt-level-0" + std::to_string(number) + ".md");
        std::vector<std::string> rooms;
        for (const auto& room : level["rooms"].GetArray()) rooms.emplace_back(room["heading"].GetString());
        std::vector<std::string> headings;
        for (const std::string& heading : notes.headings) {
            if (heading.starts_with("Room # ")) headings.push_back(heading);
        }
        EXPECT_EQ(headings, rooms);
        EXPECT_EQ(notes.anchors.size(), rooms.size()) << "an anchor a room";
        ASSERT_FALSE(notes.tableColumns.empty());
        for (const std::size_t columns : notes.tableColumns) EXPECT_EQ(columns, 10u);
        // The map beside it, and every link to the appendices finds its anchor.
        ASSERT_FALSE(notes.targets.empty());
        EXPECT_EQ(notes.targets.front(), "the-crypt-level-0" + std::to_string(number) + ".svg");
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + notes.targets.front()));
        for (const std::string& target : notes.targets) {
            const std::size_t hash = target.find('#');
            if (hash == std::string::npos) continue;
            EXPECT_EQ(target.substr(0, hash), "the-crypt-appendices.md");
            EXPECT_TRUE(appendices.anchors.contains(target.substr(hash + 1))) << target;
        }
    }
}

TEST(NotesCli, AFolderThatCannotBeMadeIsRefusedBeforeAnything) {
    test::TempDir dir;
    test::WriteFile(dir.File("taken"), "a file\n");
    const auto run = RunCommand(Quote(MIRVEX_CLI_PATH) + " --markdown " + Quote(dir.File("taken")) + " -o " +
                                Quote(dir.File("d.rtf")) + " --levels 1 --seed 1 --no-monsters");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(dir.File("taken")), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.File("d.rtf")));
}

}  // namespace
}  // namespace mirvex
