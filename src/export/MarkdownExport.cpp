#include "export/MarkdownExport.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "appendices/Quillbook.h"
#include "base/AtomicFile.h"
#include "base/OutputTarget.h"
#include "export/FileSlug.h"
#include "export/HtmlText.h"
#include "export/MarkdownText.h"
#include "generator/DocumentTexts.h"

namespace mirvex {

namespace {

// The anchors the notes link to: the HTML page's own scheme where it has one.
std::string RoomAnchor(std::int32_t room) { return "room-" + std::to_string(room); }
std::string MonsterAnchor(std::string_view creature) { return HtmlId("appendix-monster", creature); }
std::string TrapTypeAnchor(std::string_view name) { return HtmlId("appendix-trap", name); }

// "## <a id="room-3"></a>Room # 3 - Storage": a heading with an anchor that
// stays the same whatever its text says.
void Heading(std::string& out, int depth, const std::string& anchor, std::string_view text) {
    out.append(static_cast<std::size_t>(depth), '#');
    out += ' ';
    if (!anchor.empty()) out += "<a id=\"" + anchor + "\"></a>";
    AppendMarkdownText(out, text);
    out += "\n\n";
}

void Paragraph(std::string& out, std::string_view text) {
    AppendMarkdownText(out, text);
    out += "\n\n";
}

// "[text](target)", the text escaped; the target is the program's own.
void Link(std::string& out, std::string_view text, const std::string& target) {
    out += '[';
    AppendMarkdownText(out, text);
    out += "](" + target + ")";
}

// Whether the file is a level's notes of the dungeon of `slug`, of any level.
bool IsLevelNotesOf(std::string_view slug, std::string_view name) {
    const std::string prefix = std::string(slug) + "-level-";
    if (name.substr(0, prefix.size()) != prefix) return false;
    std::string_view rest = name.substr(prefix.size());
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    return digits >= 2 && rest.substr(digits) == ".md";
}

void WriteEncounter(std::string& out, const std::vector<EncounterRow>& rows, const std::string& appendices) {
    out += "**Encounter:**\n\n";
    if (rows.empty()) return;
    out += '|';
    for (const char* heading : kEncounterHeadings) {
        out += ' ';
        AppendMarkdownCell(out, heading);
        out += " |";
    }
    out += "\n|";
    for (std::size_t column = 0; column < kEncounterHeadings.size(); ++column) out += " --- |";
    out += '\n';
    for (const EncounterRow& row : rows) {
        const std::array<std::string, 10> cells = EncounterCells(row);
        out += "| ";
        out += '[';
        AppendMarkdownCell(out, cells[0]);
        out += "](" + appendices + "#" + MonsterAnchor(row.Monster) + ") |";
        for (std::size_t column = 1; column < cells.size(); ++column) {
            out += ' ';
            AppendMarkdownCell(out, cells[column]);
            out += " |";
        }
        out += '\n';
    }
    out += '\n';
}

void WriteHoard(std::string& out, const Hoard& hoard) {
    out += "**Treasure:**\n\n";
    std::string list;
    for (const std::string& piece : HoardPieces(hoard)) list += (list.empty() ? "" : ", ") + piece;
    if (!list.empty()) Paragraph(out, list);
    if (hoard.Container != "None") Paragraph(out, "The treasure is contained in " + hoard.Container);
}

// A room's entry as the document writes it, each part only when the entry
// holds it.
void WriteRoom(std::string& out, const RoomEntry& entry, const std::string& appendices) {
    Heading(out, 2, RoomAnchor(entry.Number), RoomHeading(entry));
    if (entry.Description) {
        Paragraph(out, *entry.Description);
        for (const std::string& feature : entry.Features) Paragraph(out, feature);
    }
    if (!entry.Items) return;
    out += "**Contents:**\n\n";
    Paragraph(out, "Items in this room:  " + ItemsText(*entry.Items));
    if (entry.Encounter) WriteEncounter(out, *entry.Encounter, appendices);
    if (entry.HasMonsters() && entry.Treasure) WriteHoard(out, *entry.Treasure);
}

}  // namespace

std::string MarkdownLevelFileName(const std::string& slug, std::int32_t level) {
    return LevelFileStem(slug, level) + ".md";
}
std::string MarkdownAppendicesFileName(const std::string& slug) { return slug + "-appendices.md"; }
std::string MarkdownIndexFileName(const std::string& slug) { return slug + ".md"; }

MarkdownExport::MarkdownExport(std::string folder, SlugRule slugOf)
    : mFolder(std::move(folder)), mSlugOf(slugOf) {}

std::string MarkdownExport::PathOf(const std::string& name) const {
    return (std::filesystem::path(mFolder) / name).string();
}

void MarkdownExport::BeginDungeon(const DungeonHeader& header) {
    if (mFiles.Own()) mFiles.Renew();
    mSlug = mSlugOf(header.Answers.Dungeon, header.Answers.Seed);
    // Every file is claimed before any level is made, so a folder that cannot
    // take them fails the run at once.
    mIndexClaim = mFiles->Claim(PathOf(MarkdownIndexFileName(mSlug)));
    mLevelClaims.clear();
    for (std::int32_t level = 1; level <= header.LevelCount; ++level) {
        mLevelClaims.push_back(mFiles->Claim(PathOf(MarkdownLevelFileName(mSlug, level))));
    }
    mAppendicesClaim = mFiles->Claim(PathOf(MarkdownAppendicesFileName(mSlug)));
    // The notes of the levels an older, deeper dungeon of this name had, and
    // what a killed run of it left, go with this run's set.
    RemoveLeftovers(mFolder, [this](std::string_view name, bool cut) { return !cut && IsLevelNotesOf(mSlug, name); });
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(mFolder, error)) {
        if (IsLevelNotesOf(mSlug, entry.path().filename().string())) mFiles->Remove(entry.path().string());
    }

    const DungeonAnswers& answers = header.Answers;
    std::string index;
    // The title block, as the document has it; a note needs a title even
    // when none of the three texts was given.
    Heading(index, 1, "", !answers.Dungeon.empty() ? answers.Dungeon
                          : !answers.Adventure.empty() ? answers.Adventure
                                                      : std::string("Dungeon"));
    if (!answers.Dungeon.empty() && !answers.Adventure.empty()) Paragraph(index, answers.Adventure);
    if (!answers.DMName.empty()) Paragraph(index, "A creation of: " + answers.DMName);
    for (std::int32_t level = 1; level <= header.LevelCount; ++level) {
        index += "- ";
        Link(index, "Level " + std::to_string(level), MarkdownLevelFileName(mSlug, level));
        index += '\n';
    }
    const std::string appendices = MarkdownAppendicesFileName(mSlug);
    index += "- ";
    Link(index, "Appendix 1: Monsters", appendices + "#appendix-monsters");
    index += "\n- ";
    Link(index, "Appendix 2: Traps", appendices + "#appendix-traps");
    index += '\n';
    WriteFile(mIndexClaim, index);
}

void MarkdownExport::AddLevel(const Level& level) {
    const std::string appendices = MarkdownAppendicesFileName(mSlug);
    std::string text;
    Heading(text, 1, "", "Level " + std::to_string(level.Number));
    // The level's map file beside the notes.
    text += "![";
    AppendMarkdownText(text, "Map of level " + std::to_string(level.Number));
    text += "](" + LevelFileStem(mSlug, level.Number) + ".svg)\n\n";

    Heading(text, 2, "", "Traps");
    for (const LevelTrap& trap : level.Traps) {
        // "- a. [Neck Wire](...) (Hall)", the document's "a. Neck Wire (Hall)".
        text += "- ";
        AppendMarkdownText(text, std::string(1, trap.Label) + ".");
        text += ' ';
        Link(text, trap.Name, appendices + "#" + TrapTypeAnchor(trap.Name));
        text += " (";
        AppendMarkdownText(text, trap.Where);
        text += ")\n";
    }
    if (!level.Traps.empty()) text += '\n';

    for (const RoomEntry& entry : level.RoomKey) WriteRoom(text, entry, appendices);

    Heading(text, 2, "", kQuillbookHeading);
    Paragraph(text, kQuillbookIntroduction);
    AppendMarkdownText(text, kQuillbookMore);
    text += std::string("<") + kQuillbookWebAddress + ">\n\n";
    for (const Contribution& contribution : level.Contributions) {
        Heading(text, 3, "", "Author: " + contribution.Author);
        Paragraph(text, contribution.Text);
    }
    WriteFile(mLevelClaims.at(static_cast<std::size_t>(level.Number - 1)), text);
}

void MarkdownExport::EndDungeon(const Appendices& appendices) {
    std::string text;
    std::set<std::string> anchors;
    // An entry's anchor, unless an earlier entry took it (two names the
    // database takes for one).
    const auto anchor = [&](const std::string& id) { return anchors.insert(id).second ? id : std::string(); };
    Heading(text, 1, "appendix-monsters", "Appendix 1: Monsters");
    for (const MonsterBlock& monster : appendices.Monsters) {
        Heading(text, 2, anchor(MonsterAnchor(monster.Creature)), monster.Creature);
        const MonsterText lines = MonsterLines(monster);
        for (std::size_t i = 0; i < lines.Statistics.size(); ++i) {
            AppendMarkdownText(text, lines.Statistics[i]);
            text += i + 1 < lines.Statistics.size() ? "\\\n" : "\n\n";
        }
        for (const std::string& line : lines.Texts) Paragraph(text, line);
    }
    Heading(text, 1, "appendix-traps", "Appendix 2: Traps");
    for (const TrapDescription& trap : appendices.Traps) {
        Heading(text, 2, anchor(TrapTypeAnchor(trap.Name)), trap.Name);
        Paragraph(text, trap.Context);
        Paragraph(text, trap.Description);
    }
    WriteFile(mAppendicesClaim, text);
}

void MarkdownExport::WriteFile(std::size_t claim, const std::string& text) {
    AtomicFile& file = mFiles->Open(claim);
    // A blank line at the end is one too many.
    file.Write(std::string_view(text).substr(0, text.find_last_not_of('\n') + 1));
    file.Write("\n");
    file.Close();
}

void MarkdownExport::Commit() { mFiles.CommitIfOwn(); }

}  // namespace mirvex
