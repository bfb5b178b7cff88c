/*
 * Writes the dungeon as one JSON document with rapidjson, streaming it to an atomic file as it
 * grows. The calls must come in order: BeginDungeon opens the file, writes the title, answers,
 * monsters and map, and leaves the "levels" array open. Each AddLevel appends one level object and
 * may flush; EndLevels closes the array; EndDungeon writes the appendices and closes the root;
 * Commit adds a final newline, flushes and closes. The Json wrapper writes each key before its
 * value, repairs invalid UTF-8 and refuses numbers JSON cannot hold. LevelJson and DrawingJson use
 * the same writers to make a separate string for one level or one drawing.
 */
#include "export/JsonExport.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <optional>

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/Utf8.h"
#include "rtf/Windows1252.h"

namespace mirvex {

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// The written text is handed to the file in pieces of about this size.
constexpr std::size_t kFlushSize = 1 << 16;

// Texts from the database or the person may hold bytes that are not UTF-8; the
// document shows them as U+FFFD, and so does the JSON, which must be UTF-8.
std::string ValidUtf8(std::string_view text) {
    // Each sequence NextCodePoint cannot decode becomes U+FFFD; valid code points are re-encoded
    // as they were.
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<std::uint32_t> codePoint = NextCodePoint(text, i);
        AppendUtf8(valid, codePoint.value_or(kReplacementCharacter));
    }
    return valid;
}

class Json {
  public:
    explicit Json(JsonWriter& writer) : mWriter(writer) {}

    void Key(const char* name) { mWriter.Key(name); }
    void Text(std::string_view text) {
        // Valid text is passed straight to the writer; only invalid text costs a repaired copy.
        if (IsValidUtf8(text)) {
            mWriter.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        } else {
            const std::string valid = ValidUtf8(text);
            mWriter.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
        }
    }
    void Text(const char* name, std::string_view text) {
        Key(name);
        Text(text);
    }
    // An absent text is written as null, while a present one, even an empty one, is written as a
    // string.
    void OptionalText(const char* name, const std::optional<std::string>& text) {
        Key(name);
        if (text) {
            Text(*text);
        } else {
            mWriter.Null();
        }
    }
    void Int(const char* name, std::int64_t value) {
        Key(name);
        mWriter.Int64(value);
    }
    // Whole amounts are written without a fraction. JSON has no infinity and
    // no NaN: such a number is refused rather than written as nothing, which
    // would leave the file unreadable.
    void Number(const char* name, double value) {
        if (!std::isfinite(value)) {
            throw MirvexError(std::string("The JSON cannot hold the number ") +
                                  (std::isnan(value) ? "NaN" : "infinity") + " of \"" + name +
                                  "\"; the values it came from are out of range.",
                              ErrorNumber::Overflow, "JsonExport");
        }
        Key(name);
        // 9.0e15 is below 2^53, so every whole double under it is exact and fits an int64: 3.0 is
        // written 3, 2.5 stays 2.5, and 1e16 is written as a double.
        if (std::trunc(value) == value && std::fabs(value) < 9.0e15) {
            mWriter.Int64(static_cast<std::int64_t>(value));
        } else {
            mWriter.Double(value);
        }
    }
    void Bool(const char* name, bool value) {
        Key(name);
        mWriter.Bool(value);
    }
    void Null(const char* name) {
        Key(name);
        mWriter.Null();
    }
    JsonWriter& Writer() { return mWriter; }

  private:
    JsonWriter& mWriter;
};

// An enumerator outside this switch gives an empty name rather than failing.
const char* PartName(MapPart part) {
    switch (part) {
        case MapPart::GridLine:
            return "grid";
        case MapPart::Room:
            return "room";
        case MapPart::HallWall:
            return "hall wall";
        case MapPart::StairsRung:
            return "stairs rung";
        case MapPart::DoorSquare:
            return "door square";
        case MapPart::DoorLine:
            return "door line";
        case MapPart::Opening:
            return "opening";
        case MapPart::WallPiece:
            return "wall piece";
        case MapPart::TrapLetter:
            return "trap letter";
    }
    return "";
}

const char* CellKindName(CellKind kind) {
    switch (kind) {
        case CellKind::Nothing:
            return "nothing";
        case CellKind::Room:
            return "room";
        case CellKind::Hall:
            return "hall";
        case CellKind::Stairs:
            return "stairs";
    }
    return "";
}

const char* DoorKindName(DoorKind kind) {
    switch (kind) {
        case DoorKind::Door:
            return "door";
        case DoorKind::Opening:
            return "opening";
        case DoorKind::WallPiece:
            return "wall piece";
    }
    return "";
}

// "#e6e6e6" from the document's red + 256 green + 65536 blue.
std::string ColourName(std::int32_t colour) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto value = static_cast<std::uint32_t>(colour);
    std::string name = "#";
    for (const std::uint32_t channel : {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF}) {
        name += kDigits[channel >> 4];
        name += kDigits[channel & 0xF];
    }
    return name;
}

// The font size is written as half its stored value, so a stored 20 becomes 10.
void WriteGeometry(Json& json, const MapGeometry& geometry) {
    json.Writer().StartObject();
    json.Int("grid_size", geometry.GridSize);
    json.Int("cell_size", geometry.CellSize);
    json.Int("offset", geometry.MapOffset);
    json.Int("draw_scale", MapGeometry::DrawScale);
    json.Number("font_size", geometry.MapFontSize / 2.0);
    json.Writer().EndObject();
}

void WriteAnswers(Json& json, const DungeonHeader& header) {
    const DungeonAnswers& answers = header.Answers;
    json.Writer().StartObject();
    json.Text("levels", answers.Levels);
    json.Int("level_count", header.LevelCount);
    json.Text("max_rooms", answers.MaxRooms);
    json.Int("room_limit", header.RoomLimit);
    json.Bool("players_grid", answers.AdventurersGrid);
    json.Text("monster_level_from", answers.MonFromLevel);
    json.Text("monster_level_to", answers.MonToLevel);
    json.Text("terrain", answers.Terrain);
    json.Text("climate", answers.Climate);
    json.Bool("subterranean", answers.Subterranean);
    json.Bool("every_room_encounter", answers.EveryRoomEncounter);
    json.Bool("join_every_room", answers.JoinEveryRoom);
    json.Key("seed");
    if (answers.Seed) {
        // The seed is written as an unsigned 64-bit number when present and as null otherwise.
        json.Writer().Uint64(*answers.Seed);
    } else {
        json.Writer().Null();
    }
    json.Writer().EndObject();
}

void WriteRooms(Json& json, const Level& level) {
    json.Writer().StartArray();
    for (const LevelRoom& room : level.Rooms) {
        json.Writer().StartObject();
        json.Int("number", room.Number);
        json.Int("row", room.Row);
        json.Int("column", room.Column);
        json.Int("height", room.Height);
        json.Int("width", room.Width);
        json.Key("joins");
        json.Writer().StartArray();
        for (const std::int32_t joined : room.Joins) json.Writer().Int(joined);
        json.Writer().EndArray();
        json.Bool("reachable", room.Reachable);
        // Entry n of the room key is room n's; a room key that stopped early
        // leaves the later rooms without a type.
        const auto index = static_cast<std::size_t>(room.Number - 1);
        if (index < level.RoomKey.size()) {
            const RoomEntry* entry = &level.RoomKey[index];
            json.Text("type", entry->Type);
            json.Text("heading", RoomHeading(*entry));
            json.Text("bookmark", entry->Bookmark);
        } else {
            json.Null("type");
            json.Null("heading");
            json.Null("bookmark");
        }
        json.Writer().EndObject();
    }
    json.Writer().EndArray();
}

// Runs of equal cells along each row; empty cells are left out.
void WriteCells(Json& json, const LevelCells& cells) {
    // Rows and columns run from 1 to Size. For example, a row holding nothing, room 2, room 2,
    // then a hall gives two runs: room 2 from column 2 to 3, and the hall at column 4 with room
    // null.
    json.Writer().StartArray();
    for (std::int32_t row = 1; row <= cells.Size(); ++row) {
        std::int32_t column = 1;
        while (column <= cells.Size()) {
            const LevelCell& first = cells(row, column);
            std::int32_t last = column;
            // A run grows while the next cell has both the same kind and the same room, so two
            // adjacent rooms of the same kind stay separate runs.
            while (last < cells.Size() && cells(row, last + 1).Kind == first.Kind &&
                   cells(row, last + 1).Room == first.Room) {
                ++last;
            }
            if (first.Kind != CellKind::Nothing) {
                json.Writer().StartObject();
                json.Int("row", row);
                json.Int("from_column", column);
                json.Int("to_column", last);
                json.Text("kind", CellKindName(first.Kind));
                if (first.Room != 0) {
                    json.Int("room", first.Room);
                } else {
                    json.Null("room");
                }
                json.Writer().EndObject();
            }
            // The next run starts after this one, so each cell belongs to exactly one run.
            column = last + 1;
        }
    }
    json.Writer().EndArray();
}

// Lines carry end points and a colour; boxes carry their corners, text, font size and blank flag
// instead.
void WriteDrawing(Json& json, const MapDrawing& drawing) {
    json.Writer().StartArray();
    for (const MapShape& shape : drawing.Shapes()) {
        json.Writer().StartObject();
        if (shape.Kind == MapShapeKind::Line) {
            json.Text("shape", "line");
            json.Text("part", PartName(shape.Part));
            json.Int("x1", shape.From.X);
            json.Int("y1", shape.From.Y);
            json.Int("x2", shape.To.X);
            json.Int("y2", shape.To.Y);
            json.Text("colour", ColourName(shape.Color));
        } else {
            json.Text("shape", "box");
            json.Text("part", PartName(shape.Part));
            json.Int("left", shape.From.X);
            json.Int("top", shape.From.Y);
            json.Int("right", shape.To.X);
            json.Int("bottom", shape.To.Y);
            json.Text("text", shape.Text);
            // A font size of 0 is written as if it were 20, that is as 10.
            json.Number("font_size", (shape.FontSize == 0 ? 20 : shape.FontSize) / 2.0);
            json.Bool("blank", shape.Blank);
        }
        json.Writer().EndObject();
    }
    json.Writer().EndArray();
}

void WriteEncounterRow(Json& json, const EncounterRow& row) {
    json.Writer().StartObject();
    json.Text("monster", row.Monster);
    json.Text("xp", row.XP);
    json.Text("treasure", row.Treasure);
    json.Bool("in_lair", row.InLair);
    json.Text("ac", row.AC);
    json.Text("attacks", row.Attacks);
    json.Text("move", row.Move);
    json.Text("damage", row.Damage);
    json.Text("thac0", row.THAC0);
    json.Text("hit_dice", row.HitDice);
    json.Int("hit_points", row.HitPoints);
    json.Writer().EndObject();
}

// Bonus is written only for magical pieces and value_gp only for a positive value; otherwise each
// is null, so every piece has the same keys.
void WriteHoard(Json& json, const Hoard& hoard) {
    json.Writer().StartObject();
    json.Key("entries");
    json.Writer().StartArray();
    for (const HoardEntryLine& entry : hoard.Entries) {
        json.Writer().StartObject();
        json.Text("description", entry.Description);
        json.Bool("coins", entry.Coins);
        json.Number("count", entry.Count);
        json.Key("pieces");
        json.Writer().StartArray();
        for (const HoardPiece& piece : entry.Pieces) {
            json.Writer().StartObject();
            json.Bool("magical", piece.Magical);
            if (piece.Magical) {
                json.Number("bonus", piece.Bonus);
            } else {
                json.Null("bonus");
            }
            if (piece.Value > 0) {
                json.Number("value_gp", piece.Value);
            } else {
                json.Null("value_gp");
            }
            json.Writer().EndObject();
        }
        json.Writer().EndArray();
        json.Writer().EndObject();
    }
    json.Writer().EndArray();
    // "None" is compared as literal text; only another container gets a name and a sentence, and
    // the sentence has no final stop.
    if (hoard.Container != "None") {
        json.Text("container", hoard.Container);
        json.Text("container_sentence", "The treasure is contained in " + hoard.Container);
    } else {
        json.Null("container");
        json.Null("container_sentence");
    }
    json.Writer().EndObject();
}

void WriteRoomEntry(Json& json, const RoomEntry& entry) {
    json.Writer().StartObject();
    json.Int("room", entry.Number);
    json.Text("type", entry.Type);
    json.OptionalText("description", entry.Description);
    json.Key("features");
    json.Writer().StartArray();
    for (const std::string& feature : entry.Features) json.Text(feature);
    json.Writer().EndArray();
    json.Key("items");
    if (entry.Items) {
        json.Writer().StartArray();
        for (const std::string& item : *entry.Items) json.Text(item);
        json.Writer().EndArray();
    } else {
        json.Writer().Null();
    }
    json.Key("encounter");
    json.Writer().StartArray();
    // A missing encounter is written as an empty array, whereas missing items and treasure are
    // written as null.
    if (entry.Encounter) {
        for (const EncounterRow& row : *entry.Encounter) WriteEncounterRow(json, row);
    }
    json.Writer().EndArray();
    json.Key("treasure");
    if (entry.Treasure) {
        WriteHoard(json, *entry.Treasure);
    } else {
        json.Writer().Null();
    }
    // Kept for readers of the format: an entry is whole, as a fault ends the run.
    json.Bool("complete", true);
    json.Writer().EndObject();
}

void WriteLevel(Json& json, const Level& level) {
    json.Writer().StartObject();
    json.Int("number", level.Number);
    json.Key("map");
    WriteGeometry(json, level.Geometry);
    json.Key("rooms");
    WriteRooms(json, level);
    json.Key("cells");
    WriteCells(json, level.Cells);
    json.Key("stairs");
    // A stairs row below 1 means the level has no stairs, and null is written.
    if (level.Stairs.Row >= 1) {
        json.Writer().StartObject();
        json.Int("row", level.Stairs.Row);
        json.Int("column", level.Stairs.Column);
        json.Int("length", level.Stairs.Length);
        json.Writer().EndObject();
    } else {
        json.Writer().Null();
    }
    json.Key("doors");
    json.Writer().StartArray();
    for (const LevelDoor& door : level.Doors) {
        json.Writer().StartObject();
        json.Int("row", door.Row);
        json.Int("column", door.Column);
        // Every side other than West is written as "north".
        json.Text("side", door.Side == DoorSide::West ? "west" : "north");
        json.Text("kind", DoorKindName(door.Kind));
        json.Writer().EndObject();
    }
    json.Writer().EndArray();
    json.Key("traps");
    json.Writer().StartArray();
    for (const LevelTrap& trap : level.Traps) {
        json.Writer().StartObject();
        // The label character is written as a one-character string.
        json.Text("label", std::string(1, trap.Label));
        json.Text("where", trap.Where);
        json.Int("row", trap.Row);
        json.Int("column", trap.Column);
        json.Text("name", trap.Name);
        json.Writer().EndObject();
    }
    json.Writer().EndArray();
    json.Bool("players_grid", level.PlayersGrid);
    json.Key("drawing");
    WriteDrawing(json, level.Drawing);
    json.Key("room_key");
    json.Writer().StartArray();
    for (const RoomEntry& entry : level.RoomKey) WriteRoomEntry(json, entry);
    json.Writer().EndArray();
    json.Key("contributions");
    json.Writer().StartArray();
    for (const Contribution& contribution : level.Contributions) {
        json.Writer().StartObject();
        json.Text("author", contribution.Author);
        json.Text("text", contribution.Text);
        json.Writer().EndObject();
    }
    json.Writer().EndArray();
    // Kept for readers of the format: a fault in a level ends the run instead.
    json.Key("problems");
    json.Writer().StartArray();
    json.Writer().EndArray();
    json.Writer().EndObject();
}

// "HD(8): 4+1", or "HD: Special": the hit dice as the appendix shows them.
std::string HitDiceLine(const MonsterBlock& monster) {
    // HDValue -1, -2 and -3 pick fixed texts. Otherwise, with HDSides "8", HD "4", a nonzero
    // HdPlusValue and HdPlus "1", the line is "HD(8): 4+1"; an absent part is written as empty
    // text.
    if (monster.HDValue == -1.0) return "HD: Special";
    if (monster.HDValue == -2.0) return "HD: Varies";
    if (monster.HDValue == -3.0) return "HD: Same as Level";
    std::string line = "HD(" + monster.HDSides.value_or("") + "): " + monster.HD.value_or("");
    if (monster.HdPlusValue.has_value() && *monster.HdPlusValue != 0.0)
        line += "+" + monster.HdPlus.value_or("");
    return line;
}

void WriteAppendices(Json& json, const Appendices& appendices) {
    json.Writer().StartObject();
    json.Key("monsters");
    json.Writer().StartArray();
    for (const MonsterBlock& monster : appendices.Monsters) {
        json.Writer().StartObject();
        json.Text("creature", monster.Creature);
        json.OptionalText("ac", monster.AC);
        json.OptionalText("attacks", monster.Attacks);
        json.OptionalText("damage", monster.Damage);
        json.OptionalText("move", monster.Move);
        json.OptionalText("size", monster.Size);
        json.OptionalText("xp", monster.XP);
        json.OptionalText("hit_dice", monster.HD);
        json.OptionalText("hit_dice_sides", monster.HDSides);
        json.OptionalText("hit_dice_bonus", monster.HdPlus);
        json.Text("hit_dice_line", HitDiceLine(monster));
        json.OptionalText("treasure", monster.Treasure);
        json.OptionalText("alignment", monster.Align);
        json.OptionalText("climate", monster.Climate);
        json.OptionalText("terrain", monster.Terrain);
        json.OptionalText("description", monster.Description);
        json.OptionalText("remarks", monster.Remarks);
        json.OptionalText("notes", monster.Notes);
        json.Writer().EndObject();
    }
    json.Writer().EndArray();
    json.Key("traps");
    json.Writer().StartArray();
    for (const TrapDescription& trap : appendices.Traps) {
        json.Writer().StartObject();
        json.Text("name", trap.Name);
        json.Text("context", trap.Context);
        json.Text("description", trap.Description);
        json.Writer().EndObject();
    }
    json.Writer().EndArray();
    json.Writer().EndObject();
}

}  // namespace

// The file, the writer and the text it has made but not yet handed to the file.
class JsonExport::Output {
  public:
    // Members are built in declaration order: the buffer before the writer that takes it, and the
    // writer before the Json that holds it. Reordering the fields would hand the writer an unbuilt
    // buffer.
    explicit Output(AtomicFile& file) : mFile(file), mWriter(mBuffer), mJson(mWriter) {}

    Json& Writer() { return mJson; }
    void Flush(bool always) {
        // Below 1 << 16 bytes (65536) nothing is written, unless always is set.
        if (!always && mBuffer.GetSize() < kFlushSize) return;
        mFile.Write(std::string_view(mBuffer.GetString(), mBuffer.GetSize()));
        mBuffer.Clear();
    }
    void Finish() {
        // The newline follows the closing brace, everything left is written, and the file is
        // closed last.
        mBuffer.Put('\n');
        Flush(true);
        mFile.Close();
    }

  private:
    AtomicFile& mFile;
    rapidjson::StringBuffer mBuffer;
    JsonWriter mWriter;
    Json mJson;
};

JsonExport::JsonExport(std::string outputPath) : mOutputPath(std::move(outputPath)) {}

JsonExport::~JsonExport() = default;

void JsonExport::BeginDungeon(const DungeonHeader& header) {
    if (mFiles.Own()) mFiles.Renew();
    // Assigning a new Output drops any writer from an earlier dungeon; the Output keeps the opened
    // file by reference.
    mOutput = std::make_unique<Output>(mFiles->Open(mOutputPath));
    Json& json = mOutput->Writer();
    json.Writer().StartObject();
    json.Text("format", "mirvex-dungeon");
    json.Int("format_version", 1);
    json.Key("title");
    json.Writer().StartObject();
    json.Text("dungeon", header.Answers.Dungeon);
    json.Text("adventure", header.Answers.Adventure);
    json.Text("dungeon_master", header.Answers.DMName);
    json.Writer().EndObject();
    json.Key("answers");
    WriteAnswers(json, header);
    json.Key("monsters");
    json.Writer().StartArray();
    for (const std::string& monster : header.Answers.Monsters) json.Text(monster);
    json.Writer().EndArray();
    json.Key("map");
    WriteGeometry(json, header.Geometry);
    json.Key("levels");
    // The array stays open across AddLevel calls until EndLevels closes it.
    json.Writer().StartArray();
}

void JsonExport::AddLevel(const Level& level) {
    // BeginDungeon must have run first, since mOutput is used without a check.
    WriteLevel(mOutput->Writer(), level);
    // Flushing after each level keeps the buffer to at most the threshold plus one level.
    mOutput->Flush(false);
}

void JsonExport::EndLevels() {
    // The first Writer is the Json wrapper and the second is the rapidjson writer inside it.
    mOutput->Writer().Writer().EndArray();
}

void JsonExport::EndDungeon(const Appendices& appendices) {
    Json& json = mOutput->Writer();
    json.Key("appendices");
    WriteAppendices(json, appendices);
    // Closes the root object opened in BeginDungeon.
    json.Writer().EndObject();
    // IsComplete is false while any object or array is still open, for example when EndLevels was
    // not called; this throws instead of letting the file be finished.
    if (!json.Writer().IsComplete()) {
        throw MirvexError("The JSON of \"" + mOutputPath + "\" was left unfinished.",
                          ErrorNumber::General, "JsonExport");
    }
}

void JsonExport::Commit() {
    // The file is finished and closed before CommitIfOwn, so a commit never sees a partly written
    // file.
    mOutput->Finish();
    mFiles.CommitIfOwn();
}

namespace {

template <typename Write>
std::string JsonText(const Write& write) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    Json json(writer);
    write(json);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace

// Gives the same object that the document writes inside its "levels" array.
std::string LevelJson(const Level& level) {
    return JsonText([&](Json& json) { WriteLevel(json, level); });
}

std::string DrawingJson(const MapDrawing& drawing) {
    return JsonText([&](Json& json) { WriteDrawing(json, drawing); });
}

}  // namespace mirvex
