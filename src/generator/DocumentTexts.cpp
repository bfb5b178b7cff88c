/*
 * Builds the plain, unescaped texts the document prints from model records: trap entries, item
 * lists, hoard pieces, encounter table cells and monster statistic blocks. Each function returns
 * new strings and leaves escaping to whichever writer prints them. Values pass through
 * WithoutTrailingLineBreaks, so the line breaks at a value's end never turn into blank lines,
 * while breaks inside it stay.
 */
#include "generator/DocumentTexts.h"

#include "base/NumberText.h"

namespace mirvex {

std::string_view WithoutTrailingLineBreaks(std::string_view text) {
    // "ab\r\n" gives end 1 and so "ab". An empty text, or one made only of CR and LF, finds npos
    // and gives an empty view.
    const std::size_t end = text.find_last_not_of("\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string TrapEntryText(const LevelTrap& trap) {
    return std::string(1, trap.Label) + ". " + trap.Name + " (" + trap.Where + ")";
}

std::string ItemsText(const std::vector<std::string>& items) {
    std::string line;
    for (const std::string& item : items) {
        // The separator goes only between items, so an empty list gives "" and a single item has
        // no "; ".
        if (!line.empty()) line += "; ";
        line += item;
    }
    return line;
}

std::vector<std::string> HoardPieces(const Hoard& hoard) {
    std::vector<std::string> pieces;
    for (const HoardEntryLine& entry : hoard.Entries) {
        // A coin entry yields one text for the whole entry. Any other entry yields one text per
        // piece, each repeating the entry's description.
        if (entry.Coins) {
            pieces.push_back(FormatNumber(entry.Count) + " " + entry.Description);
            continue;
        }
        for (const HoardPiece& piece : entry.Pieces) {
            std::string text = entry.Description;
            // A positive bonus gets an explicit "+"; other bonuses get none added. Bonus 1 on "a
            // sword" gives "a sword(+1)", and a Value of 0 adds no gp part.
            if (piece.Magical) text += "(" + std::string(piece.Bonus > 0 ? "+" : "") + FormatNumber(piece.Bonus) + ")";
            if (piece.Value > 0) text += " (" + FormatNumber(piece.Value) + " gp)";
            pieces.push_back(std::move(text));
        }
    }
    return pieces;
}

std::array<std::string, 10> EncounterCells(const EncounterRow& row) {
    std::string treasure(WithoutTrailingLineBreaks(row.Treasure));
    // Treasure "A\r\n" becomes "A\nIn Lair"; an empty treasure becomes just "In Lair", with no
    // leading break.
    if (row.InLair) treasure += treasure.empty() ? "In Lair" : "\nIn Lair";
    // The cell order must match kEncounterHeadings column for column.
    return {row.Monster, row.XP,     treasure,  row.AC,      row.Attacks,
            row.Move,    row.Damage, row.THAC0, row.HitDice, std::to_string(row.HitPoints)};
}

namespace {

std::string Labelled(std::string_view label, const std::optional<std::string>& value) {
    // A missing value leaves the label alone, for example "AC:   ".
    return std::string(label) + std::string(WithoutTrailingLineBreaks(value.value_or("")));
}

std::string HitDiceLine(const MonsterBlock& monster) {
    // These HDValue markers replace the whole line, so HDSides and HD are not read for them.
    if (monster.HDValue == -1.0) return "HD: Special";
    if (monster.HDValue == -2.0) return "HD: Varies";
    if (monster.HDValue == -3.0) return "HD: Same as Level";
    std::string line = "HD(" + std::string(WithoutTrailingLineBreaks(monster.HDSides.value_or(""))) +
                       "): " + std::string(WithoutTrailingLineBreaks(monster.HD.value_or("")));
    // A Null bonus counts as no bonus, like 0.
    if (monster.HdPlusValue.has_value() && *monster.HdPlusValue != 0.0) {
        // HDSides "8", HD "3" and HdPlus "1" give "HD(8): 3+1".
        line += "+" + std::string(WithoutTrailingLineBreaks(monster.HdPlus.value_or("")));
    }
    return line;
}

}  // namespace

MonsterText MonsterLines(const MonsterBlock& monster) {
    MonsterText text;
    // All eleven statistics lines are always present and in this order, even when their values are
    // missing.
    text.Statistics = {Labelled("AC:   ", monster.AC),       Labelled("Att#: ", monster.Attacks),
                       Labelled("Damage: ", monster.Damage), Labelled("Move: ", monster.Move),
                       Labelled("Size: ", monster.Size),     Labelled("XP ", monster.XP),
                       HitDiceLine(monster),                 Labelled("Treasure: ", monster.Treasure),
                       Labelled("Align: ", monster.Align),   Labelled("Climate: ", monster.Climate),
                       Labelled("Terrain: ", monster.Terrain)};
    // Only the texts that are present are added, always in the order description, remarks, notes.
    for (const auto* value : {&monster.Description, &monster.Remarks, &monster.Notes}) {
        if (value->has_value()) text.Texts.emplace_back(WithoutTrailingLineBreaks(**value));
    }
    return text;
}

}  // namespace mirvex
