/*
 * Writes a whole dungeon as one HTML page. BeginDungeon opens the output file and writes the head,
 * the title block and the contents list. AddLevel writes each level's map as SVG with links, its
 * trap list, an optional players' grid, its room entries and its contributions. EndDungeon adds
 * both appendices, and Commit writes out what is left and closes the file. The markup builds up in
 * mPage and goes to the file in pieces once it passes kFlushSize. BeginDungeon must come first
 * because it is the only place that sets mFile.
 */
#include "export/HtmlExport.h"

#include <algorithm>
#include <set>

#include "appendices/Quillbook.h"
#include "base/AtomicFile.h"
#include "base/Error.h"
#include "export/HtmlMapSvg.h"
#include "export/HtmlStyle.h"
#include "export/HtmlText.h"
#include "export/MapLayout.h"
#include "generator/DocumentTexts.h"
#include "layout/GridDrawing.h"

namespace mirvex {

namespace {

// The written page is handed to the file in pieces of about this size.
constexpr std::size_t kFlushSize = 1 << 16;

// Identifiers of the page's parts, one scheme for the links and their targets.
std::string LevelId(std::int32_t level) { return "level-" + std::to_string(level); }
std::string MapId(std::int32_t level) { return "map-" + std::to_string(level); }
// The level number is part of the id, so room 7 on level 1 ("room-1-7") and room 7 on level 2
// ("room-2-7") get different anchors on the one page.
std::string RoomId(std::int32_t level, std::int32_t room) {
    return "room-" + std::to_string(level) + "-" + std::to_string(room);
}
// A room's number on the map, which its entry links back to.
std::string MapRoomId(std::int32_t level, std::int32_t room) {
    // The anchor on the room's number in the map SVG, for example "map-2-room-7", which the
    // entry's "Back to the map" link targets.
    return MapId(level) + "-room-" + std::to_string(room);
}
std::string TrapLineId(std::int32_t level, char label) {
    return "trap-" + std::to_string(level) + "-" + std::string(1, label);
}
// Rows in the encounter table and entries in the monster appendix both take their ids from this
// function, so each link finds its target.
std::string MonsterId(std::string_view creature) { return HtmlId("appendix-monster", creature); }
std::string TrapTypeId(std::string_view name) { return HtmlId("appendix-trap", name); }

// <tag>text</tag>, the text escaped.
void Element(std::string& out, const char* tag, std::string_view text) {
    out += '<';
    out += tag;
    out += '>';
    AppendHtmlText(out, text);
    out += "</";
    out += tag;
    out += ">\n";
}

void Link(std::string& out, const std::string& target, std::string_view text) {
    out += "<a href=\"#";
    out += target;
    out += "\">";
    AppendHtmlText(out, text);
    out += "</a>";
}

// The room number a room's box shows (" 12"), or 0 for another box.
std::int32_t RoomNumberOf(const MapShape& box) {
    if (box.Part != MapPart::Room) return 0;
    std::int32_t number = 0;
    // Every digit in the text is read in order and anything else is skipped, so " 12" gives 12; a
    // room box with no digits gives 0, which the map's link callback treats as no room.
    for (const char c : box.Text) {
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    }
    return number;
}

// The page's title: the dungeon's name, else the adventure's.
std::string PageTitle(const DungeonAnswers& answers) {
    // An empty dungeon name falls back to the adventure's name, and when both are empty the page
    // is titled "Dungeon".
    if (!answers.Dungeon.empty()) return answers.Dungeon;
    if (!answers.Adventure.empty()) return answers.Adventure;
    return "Dungeon";
}

}  // namespace

HtmlExport::HtmlExport(std::string outputPath) : mOutputPath(std::move(outputPath)) {}

HtmlExport::~HtmlExport() = default;

void HtmlExport::Paragraph(std::string_view text) {
    mPage += "<p>";
    AppendHtmlLines(mPage, text);
    mPage += "</p>\n";
}

void HtmlExport::Flush(bool always) {
    // Unless forced, writing waits until at least 64 KiB has built up, so the file gets a few
    // large writes instead of many small ones.
    if (!always && mPage.size() < kFlushSize) return;
    mFile->Write(mPage);
    mPage.clear();
}

void HtmlExport::BeginDungeon(const DungeonHeader& header) {
    if (mFiles.Own()) mFiles.Renew();
    mFile = &mFiles->Open(mOutputPath);
    // The page is emptied so that a second dungeon does not carry over the markup of the first.
    mPage.clear();
    mGeometry = header.Geometry;
    // The empty players' grid is drawn once, from the header's geometry, and reused by every level
    // that prints one.
    mPlayersGrid.Clear();
    DrawGridLines(mPlayersGrid, mGeometry);

    const DungeonAnswers& answers = header.Answers;
    const std::string title = PageTitle(answers);
    mPage += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
             "<meta name=\"color-scheme\" content=\"light dark\">\n<title>";
    AppendHtmlText(mPage, title);
    mPage += "</title>\n<style>";
    mPage += DungeonPageStyle();
    mPage += "</style>\n</head>\n<body>\n<header class=\"title\">\n";
    // The title block as the document has it; a page needs a first heading
    // even when none of its three texts was given.
    if (!answers.Dungeon.empty()) {
        Element(mPage, "h1", answers.Dungeon);
        if (!answers.Adventure.empty()) Element(mPage, "p", answers.Adventure);
    } else {
        Element(mPage, "h1", title);
    }
    if (!answers.DMName.empty()) Element(mPage, "p", "A creation of: " + answers.DMName);
    mPage += "</header>\n<nav class=\"contents\" aria-label=\"Contents\">\n<ul>\n";
    for (std::int32_t level = 1; level <= header.LevelCount; ++level) {
        mPage += "<li>";
        // Each link targets LevelId(level), the same id AddLevel gives that level's section.
        Link(mPage, LevelId(level), "Level " + std::to_string(level));
        mPage += "</li>\n";
    }
    mPage += "<li>";
    Link(mPage, "appendix-monsters", "Appendix 1: Monsters");
    mPage += "</li>\n<li>";
    Link(mPage, "appendix-traps", "Appendix 2: Traps");
    mPage += "</li>\n</ul>\n</nav>\n<main>\n";
}

void HtmlExport::AddLevel(const Level& level) {
    const std::int32_t number = level.Number;
    const std::string heading = "Level " + std::to_string(number);
    // The section is labelled by its own h2 through aria-labelledby, so both ids are built from
    // LevelId.
    mPage += "<section class=\"level\" id=\"" + LevelId(number) + "\" aria-labelledby=\"" + LevelId(number) +
             "-heading\">\n<div class=\"map-page\">\n<h2 id=\"" + LevelId(number) + "-heading\">";
    AppendHtmlText(mPage, heading);
    mPage += "</h2>\n<figure class=\"map\" id=\"" + MapId(number) + "\">\n";

    // A room's number links to its entry when the room key holds one; a trap's
    // letter to its line in the trap list.
    std::set<std::int32_t> keyed;
    // The set of keyed room numbers lets a map number without an entry stay plain text instead of
    // linking to nothing.
    for (const RoomEntry& entry : level.RoomKey) keyed.insert(entry.Number);
    MapSvgOptions svg;
    svg.Title = "Map of level " + std::to_string(number);
    svg.TitleId = MapId(number) + "-title";
    // The callback captures level and keyed by reference and is only called during the
    // AppendMapSvg call below, while both still exist.
    svg.Link = [&](const MapShape& box) -> std::optional<MapSvgLink> {
        if (const std::int32_t room = RoomNumberOf(box); room > 0) {
            if (!keyed.contains(room)) return std::nullopt;
            // This search runs only for a number the set holds, so it always finds an entry in
            // RoomKey.
            const RoomEntry& entry = *std::find_if(level.RoomKey.begin(), level.RoomKey.end(),
                                                   [&](const RoomEntry& e) { return e.Number == room; });
            // The link holds the entry's anchor, the id on the map number that the entry's back
            // link targets, and the room's heading.
            return MapSvgLink{"#" + RoomId(number, room), MapRoomId(number, room), RoomHeading(entry)};
        }
        // Only a trap-letter box with exactly one character can link; it is matched to the first
        // trap with that label.
        if (box.Part != MapPart::TrapLetter || box.Text.size() != 1) return std::nullopt;
        for (const LevelTrap& trap : level.Traps) {
            if (trap.Label == box.Text[0]) {
                return MapSvgLink{"#" + TrapLineId(number, trap.Label),
                                  MapId(number) + "-trap-" + std::string(1, trap.Label),
                                  "Trap " + TrapEntryText(trap)};
            }
        }
        return std::nullopt;
    };
    AppendMapSvg(mPage, LayOutMap(level.Drawing, level.Geometry, MapVariant::GameMaster), svg);
    mPage += "</figure>\n";

    Element(mPage, "h3", "Traps");
    // The "Traps" heading is written even for a level without traps, but the list only appears
    // when there is at least one.
    if (!level.Traps.empty()) {
        mPage += "<ul class=\"traps\">\n";
        for (const LevelTrap& trap : level.Traps) {
            mPage += "<li id=\"" + TrapLineId(number, trap.Label) + "\">";
            AppendHtmlText(mPage, std::string(1, trap.Label) + ". ");
            Link(mPage, TrapTypeId(trap.Name), trap.Name);
            AppendHtmlText(mPage, " (" + trap.Where + ")");
            mPage += "</li>\n";
        }
        mPage += "</ul>\n";
    }
    mPage += "</div>\n";

    if (level.PlayersGrid) {
        // Printed on a page of its own, as the document's players' grid.
        mPage += "<section class=\"players-grid\">\n";
        Element(mPage, "h3", heading);
        mPage += "<figure class=\"map\">\n";
        MapSvgOptions grid;
        grid.Title = "Adventurer's grid of level " + std::to_string(number);
        grid.TitleId = MapId(number) + "-grid-title";
        // The grid is laid out from the shared empty drawing and the header's geometry, not from
        // this level's drawing.
        AppendMapSvg(mPage, LayOutMap(mPlayersGrid, mGeometry, MapVariant::EmptyGrid), grid);
        mPage += "</figure>\n</section>\n";
    }

    // Rooms are written in RoomKey order, and the page is offered to the file only after the whole
    // level is done.
    for (const RoomEntry& entry : level.RoomKey) WriteRoom(level, entry);
    WriteContributions(level);
    mPage += "</section>\n";
    Flush(false);
}

void HtmlExport::WriteRoom(const Level& level, const RoomEntry& entry) {
    const std::string id = RoomId(level.Number, entry.Number);
    mPage += "<article class=\"room\" id=\"" + id + "\">\n<h3><span>";
    AppendHtmlText(mPage, RoomHeading(entry));
    mPage += "</span> <a class=\"back\" href=\"#" + MapRoomId(level.Number, entry.Number) +
             "\">Back to the map</a></h3>\n";
    // The parts of an entry, each written only when the entry holds it, as the
    // document writes them.
    if (entry.Description) {
        // Features are written only together with a description; an entry without a description
        // shows neither.
        Paragraph(*entry.Description);
        for (const std::string& feature : entry.Features) Paragraph(feature);
    }
    // Items gate the whole contents part: an entry without them shows no encounter and no hoard.
    if (entry.Items) {
        Element(mPage, "h4", "Contents:");
        Paragraph("Items in this room:  " + ItemsText(*entry.Items));
        if (entry.Encounter) WriteEncounter(*entry.Encounter);
        if (entry.HasMonsters() && entry.Treasure) WriteHoard(*entry.Treasure);
    }
    mPage += "</article>\n";
}

void HtmlExport::WriteEncounter(const std::vector<EncounterRow>& rows) {
    Element(mPage, "h4", "Encounter:");
    // An empty encounter gets its heading but no table.
    if (rows.empty()) return;
    mPage += "<table>\n<thead><tr>";
    for (const char* heading : kEncounterHeadings) {
        mPage += "<th scope=\"col\">";
        mPage += heading;
        mPage += "</th>";
    }
    mPage += "</tr></thead>\n<tbody>\n";
    for (const EncounterRow& row : rows) {
        // The first of the ten cells is the monster's name, which links to its appendix entry; the
        // others may hold several lines.
        const std::array<std::string, 10> cells = EncounterCells(row);
        mPage += "<tr><td>";
        Link(mPage, MonsterId(row.Monster), cells[0]);
        mPage += "</td>";
        for (std::size_t column = 1; column < cells.size(); ++column) {
            mPage += "<td>";
            AppendHtmlLines(mPage, cells[column]);
            mPage += "</td>";
        }
        mPage += "</tr>\n";
    }
    mPage += "</tbody>\n</table>\n";
}

void HtmlExport::WriteHoard(const Hoard& hoard) {
    Element(mPage, "h4", "Treasure:");
    std::string list;
    // The pieces are joined with ", ", and a hoard with no pieces writes no paragraph.
    for (const std::string& piece : HoardPieces(hoard)) list += (list.empty() ? "" : ", ") + piece;
    if (!list.empty()) Paragraph(list);
    // A container of "None" means the sentence about the container is left out.
    if (hoard.Container != "None") Paragraph("The treasure is contained in " + hoard.Container);
}

void HtmlExport::WriteContributions(const Level& level) {
    mPage += "<section class=\"quillbook\">\n";
    Element(mPage, "h3", kQuillbookHeading);
    Element(mPage, "p", kQuillbookIntroduction);
    mPage += "<p>";
    AppendHtmlText(mPage, kQuillbookMore);
    mPage += "<a href=\"";
    AppendHtmlText(mPage, kQuillbookWebAddress);
    mPage += "\">";
    AppendHtmlText(mPage, kQuillbookWebAddress);
    mPage += "</a></p>\n";
    for (const Contribution& contribution : level.Contributions) {
        Element(mPage, "h4", "Author: " + contribution.Author);
        Paragraph(contribution.Text);
    }
    mPage += "</section>\n";
}

void HtmlExport::EndDungeon(const Appendices& appendices) {
    mPage += "<section class=\"appendix\" id=\"appendix-monsters\" aria-labelledby=\"appendix-monsters-heading\">\n"
             "<h2 id=\"appendix-monsters-heading\">Appendix 1: Monsters</h2>\n";
    WriteMonsterAppendix(appendices);
    mPage += "</section>\n<section class=\"appendix\" id=\"appendix-traps\" aria-labelledby=\"appendix-traps-heading\">\n"
             "<h2 id=\"appendix-traps-heading\">Appendix 2: Traps</h2>\n";
    WriteTrapAppendix(appendices);
    mPage += "</section>\n</main>\n</body>\n</html>\n";
}

namespace {

// An appendix entry's opening: its heading, with the entry's identifier
// unless an earlier entry took it (two names the database takes for one).
void OpenEntry(std::string& out, std::set<std::string>& ids, const std::string& id, std::string_view name) {
    // set::insert fails for an id already given out, so a later entry with the same id is written
    // without one. Ids stay unique on the page, and links reach the first entry.
    out += ids.insert(id).second ? "<article id=\"" + id + "\">\n" : std::string("<article>\n");
    Element(out, "h3", name);
}

}  // namespace

void HtmlExport::WriteMonsterAppendix(const Appendices& appendices) {
    std::set<std::string> ids;
    for (const MonsterBlock& monster : appendices.Monsters) {
        OpenEntry(mPage, ids, MonsterId(monster.Creature), monster.Creature);
        const MonsterText text = MonsterLines(monster);
        mPage += "<p class=\"stats\">";
        for (std::size_t i = 0; i < text.Statistics.size(); ++i) {
            if (i > 0) mPage += "<br>\n";
            AppendHtmlLines(mPage, text.Statistics[i]);
        }
        mPage += "</p>\n";
        for (const std::string& line : text.Texts) Paragraph(line);
        mPage += "</article>\n";
        // The page is offered to the file after each monster, since this appendix can be long; the
        // trap appendix is written out at Commit.
        Flush(false);
    }
}

void HtmlExport::WriteTrapAppendix(const Appendices& appendices) {
    std::set<std::string> ids;
    for (const TrapDescription& trap : appendices.Traps) {
        OpenEntry(mPage, ids, TrapTypeId(trap.Name), trap.Name);
        Paragraph(trap.Context);
        Paragraph(trap.Description);
        mPage += "</article>\n";
    }
}

void HtmlExport::Commit() {
    // The forced flush writes whatever remains, even less than kFlushSize, before the file is
    // closed and the files are committed.
    Flush(true);
    mFile->Close();
    mFiles.CommitIfOwn();
}

}  // namespace mirvex
