// The core as the web page's worker calls it (Embind). The page hands over the
// wizard's answers as a plain object and gets back texts (UTF-8) and bytes
// (Uint8Array). Every run uses a generator, random source and query cache of
// its own, as each mirvex-cli process does, so the page's document for some
// answers and seed is byte for byte the command line's.
//
// Files live in the module's memory file system: the page writes the reference
// database there, and the document, JSON and profiles are written there by the
// core's own writers and read back as bytes.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/NumberText.h"
#include "base/RandomSource.h"
#include "export/FileSlug.h"
#include "export/JsonExport.h"
#include "export/MapFrame.h"
#include "export/MapLayout.h"
#include "export/MapOptions.h"
#include "export/VttSceneJson.h"
#include "generator/DocumentWriter.h"
#include "generator/GenerationOptions.h"
#include "generator/Generator.h"
#include "generator/LevelPreview.h"
#include "generator/MapPictures.h"
#include "generator/OptionReading.h"
#include "generator/RunControl.h"
#include "refdata/Database.h"
#include "refdata/GenerationQueries.h"
#include "refdata/MonsterSelection.h"
#include "refdata/ReferenceData.h"
#include "settings/DungeonProfile.h"

using emscripten::val;

namespace mirvex {
namespace {

// Where the outputs of a run are written before they are read back.
constexpr const char* kWorkFolder = "/mirvex-work";

// ---- answers ---------------------------------------------------------------------------

// A field given as a text or a number, as a text; missing or null keeps the default.
std::string Text(const val& answers, const char* name, const std::string& fallback) {
    const val value = answers[name];
    if (value.isUndefined() || value.isNull()) return fallback;
    if (value.isString()) return value.as<std::string>();
    return val::global("String")(value).as<std::string>();
}

bool Flag(const val& answers, const char* name, bool fallback) {
    const val value = answers[name];
    if (value.isUndefined() || value.isNull()) return fallback;
    return value.as<bool>();
}

std::vector<std::string> Texts(const val& list) {
    std::vector<std::string> texts;
    if (list.isUndefined() || list.isNull()) return texts;
    const auto count = list["length"].as<std::size_t>();
    for (std::size_t i = 0; i < count; ++i) texts.push_back(list[i].as<std::string>());
    return texts;
}

val TextArray(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts) array.call<void>("push", text);
    return array;
}

val Bytes(const std::string& bytes) {
    const val view = val(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data())));
    // A copy: the view points into the module's memory, which the next run reuses.
    return val::global("Uint8Array").new_(view);
}

std::string BytesOf(const val& array) {
    return array.isUndefined() || array.isNull() ? std::string() : array.as<std::string>();
}

// The seed box's text: digits only, as the wizard reads it; "" for a new seed.
std::optional<std::uint64_t> SeedFromText(const std::string& digits) {
    std::uint64_t seed = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (digits.empty() || problem != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return seed;
}

std::string BadSeedMessage(const std::string& typed) {
    return "The seed \"" + typed + "\" is not a whole number from 0 to " +
           std::to_string(std::numeric_limits<std::uint64_t>::max()) +
           ". Correct it, or empty the box for a new seed.";
}

// The answers besides GenerationOptions that choose the outputs.
struct WebAnswers {
    GenerationOptions Options;
    std::string SeedText;
    bool PictureMaps = false;
    bool Json = false;
    // As typed: checked against the allowed range before it is used.
    double PixelsPerGrid = kPixelsPerGridDefault;
};

WebAnswers ReadAnswers(const val& answers) {
    WebAnswers read;
    GenerationOptions& options = read.Options;
    const GenerationOptions defaults;
    options.DMName = Text(answers, "dmName", defaults.DMName);
    options.Dungeon = Text(answers, "dungeon", defaults.Dungeon);
    options.Adventure = Text(answers, "adventure", defaults.Adventure);
    options.Levels = Text(answers, "levels", defaults.Levels);
    options.MaxRooms = Text(answers, "maxRooms", defaults.MaxRooms);
    options.AdventurersGrid = Flag(answers, "adventurersGrid", defaults.AdventurersGrid);
    // The level boxes keep the decimal rendering of their text's leading number.
    options.MonFromLevel =
        FormatNumber(ReadLeadingNumber(Text(answers, "monFromLevel", defaults.MonFromLevel)));
    options.MonToLevel =
        FormatNumber(ReadLeadingNumber(Text(answers, "monToLevel", defaults.MonToLevel)));
    options.Terrain = Text(answers, "terrain", defaults.Terrain);
    options.Climate = Text(answers, "climate", defaults.Climate);
    options.Subterranean = Flag(answers, "subterranean", defaults.Subterranean);
    options.EveryRoomEncounter = Flag(answers, "everyRoomEncounter", defaults.EveryRoomEncounter);
    options.JoinEveryRoom = Flag(answers, "joinEveryRoom", defaults.JoinEveryRoom);
    // The chosen list: sorted, each name once, as the wizard's list keeps it.
    for (const std::string& name : Texts(answers["monsters"]))
        AddToChosenList(options.Monsters, name);
    read.SeedText = Text(answers, "seed", "");
    read.PictureMaps = Text(answers, "mapStyle", "shapes") == "picture";
    read.Json = Flag(answers, "json", false);
    read.PixelsPerGrid =
        ReadLeadingNumber(Text(answers, "pixelsPerGrid", std::to_string(kPixelsPerGridDefault)));
    return read;
}

// ---- files -----------------------------------------------------------------------------

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw MirvexError("Cannot read \"" + path + "\".", ErrorNumber::FileNotFound, "Mirvex");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw MirvexError("Cannot write \"" + path + "\".", ErrorNumber::General, "Mirvex");
}

// A file of the work folder, removed when done with, whatever happened.
class WorkFile {
  public:
    explicit WorkFile(const std::string& name) : mPath(std::string(kWorkFolder) + "/" + name) {
        std::filesystem::create_directories(kWorkFolder);
        std::filesystem::remove(mPath);
    }
    ~WorkFile() {
        std::error_code ignored;
        std::filesystem::remove(mPath, ignored);
    }
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;
    const std::string& Path() const { return mPath; }

  private:
    std::string mPath;
};

// ---- pictures --------------------------------------------------------------------------

// The document's pictures in the order the document asks for them: the
// players' empty grid when the dungeon begins, then each level's map.
std::string PictureKey(std::size_t index) {
    if (index == 0) return "grid";
    char key[16];
    std::snprintf(key, sizeof key, "map-%02zu", index);
    return key;
}

// Each box's text as the desktop's pictures set it: its lines' starts and
// baselines in map units, and the size of the face.
val TextLines(const MapLayout& layout) {
    val lines = val::array();
    for (const MapItem& item : layout.Items) {
        for (const BoxTextLine& line : item.Text.Lines) {
            val entry = val::object();
            entry.set("x", line.X);
            entry.set("baseline", line.Baseline);
            entry.set("size", item.Text.FontSize);
            entry.set("text", line.Text);
            lines.call<void>("push", entry);
        }
    }
    return lines;
}

// The pictures the page drew, handed in by key; a picture not handed in is
// noted (with its drawing) so the page can draw it. The players' grid is
// wanted only when the document has grid pages.
class PagePictures : public MapPictureMaker {
  public:
    PagePictures(val given, bool gridPages) : mGiven(std::move(given)), mGridPages(gridPages) {}

    MapPicture Draw(const MapDrawing& drawing, const MapGeometry& geometry) const override {
        const std::string key = PictureKey(mDrawn++);
        // The frame the desktop's picture of this drawing has.
        const MapLayout layout = LayOutMap(drawing, geometry, MapVariant::GameMaster);
        const MapFrame frame = PrintedMapFrame(layout.WholeMap);
        MapPicture picture = PrintedMapPlace(frame);
        if (key == "grid" && !mGridPages) return picture;
        const val png = mGiven.isUndefined() || mGiven.isNull() ? val::undefined() : mGiven[key];
        if (png.isUndefined() || png.isNull()) {
            val needed = val::object();
            needed.set("key", key);
            needed.set("width", picture.PixelWidth);
            needed.set("height", picture.PixelHeight);
            // The part of the map the picture shows, in the drawing's units.
            needed.set("left", picture.TopLeft.X);
            needed.set("top", picture.TopLeft.Y);
            needed.set("right", picture.BottomRight.X);
            needed.set("bottom", picture.BottomRight.Y);
            needed.set("pixelsPerUnit", frame.PixelsPerUnit);
            needed.set("drawing", DrawingJson(drawing));
            needed.set("texts", TextLines(layout));
            mMissing.call<void>("push", needed);
        } else {
            picture.Png = BytesOf(png);
        }
        return picture;
    }

    const val& Missing() const { return mMissing; }

  private:
    val mGiven;
    bool mGridPages = true;
    mutable std::size_t mDrawn = 0;
    mutable val mMissing = val::array();
};

// ---- the session -----------------------------------------------------------------------

// Keeps each level made: its file name, its JSON as the export writes it, and
// its Universal VTT scene as mirvex-cli writes it, with kScenePicture where the
// base64 text of the players' map goes (the page draws it, over the frame the
// scene gives).
constexpr const char* kScenePicture = "@IMAGE@";

class LevelCollector : public DungeonListener {
  public:
    LevelCollector(std::string slug, std::int32_t pixelsPerGrid)
        : mSlug(std::move(slug)), mPixelsPerGrid(pixelsPerGrid) {}

    void AddLevel(const Level& level) override {
        val entry = val::object();
        entry.set("number", level.Number);
        entry.set("slug", LevelFileStem(mSlug, level.Number));
        entry.set("level", LevelJson(level));
        std::string scene;
        WriteVttSceneJson(
            level, mPixelsPerGrid, [&](std::string_view bytes) { scene.append(bytes); },
            [](const MapFrame&, const ByteSink& base64) { base64(kScenePicture); });
        entry.set("scene", scene);
        mLevels.call<void>("push", entry);
    }
    const val& Levels() const { return mLevels; }

  private:
    std::string mSlug;
    std::int32_t mPixelsPerGrid;
    val mLevels = val::array();
};

class Session {
  public:
    void Open(const std::string& path) {
        // Everything the wizard reads at start-up, so a database the generator
        // could not use fails here, before the page offers its answers.
        auto database = std::make_unique<Database>(path);
        ReferenceData data = ReferenceData::Load(*database);
        mPreviews.clear();
        mData = std::move(data);
        mDatabase = std::move(database);
        mPendingSeed = SeededRandomSource::FreshSeed();
    }

    val Terrains() const { return TextArray(Data().Terrains); }
    val Climates() const { return TextArray(Data().Climates); }

    val SelectMonsters(const val& answers) const {
        const GenerationOptions options = ReadAnswers(answers).Options;
        std::vector<std::string> candidates = SelectMonsterCandidates(
            Connection(), {options.Terrain, options.Climate, options.Subterranean,
                           options.MonFromLevel, options.MonToLevel});
        SortPickList(candidates);
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        return TextArray(candidates);
    }

    // The message the wizard shows for answers its Generate refuses, or "".
    std::string CheckAnswers(const val& answers) const {
        const WebAnswers read = ReadAnswers(answers);
        if (!read.SeedText.empty() && !SeedFromText(read.SeedText))
            return BadSeedMessage(read.SeedText);
        try {
            ValidateOptions(read.Options);
        } catch (const MirvexError& error) {
            return "The dungeon could not be generated.\n\n" + error.Description();
        }
        if (read.PixelsPerGrid < kPixelsPerGridLowest ||
            read.PixelsPerGrid > kPixelsPerGridHighest) {
            return "Pixels a grid square: " + FormatNumber(read.PixelsPerGrid) +
                   " is out of range; enter a number from " + std::to_string(kPixelsPerGridLowest) +
                   " to " + std::to_string(kPixelsPerGridHighest) + ".";
        }
        return "";
    }

    // The level's JSON as the export writes it. Each level shown is kept while
    // the answers and seed stay the same, so paging back and forth through the
    // levels makes nothing twice.
    std::string PreviewLevel(const val& answers, std::int32_t number) {
        GenerationOptions options = RunOptions(answers);
        if (!(options == mPreviewOptions)) {
            mPreviews.clear();
            mPreviewOptions = options;
        }
        const std::int32_t wanted = std::clamp(number, 1, std::max(1, LevelCount(options)));
        if (const auto kept = mPreviews.find(wanted); kept != mPreviews.end()) return kept->second;
        SeededRandomSource random(*options.Seed);
        DatabaseQueries queries(Connection());
        Generator generator(random, Data(), queries);
        const std::optional<PreviewedLevel> preview =
            mirvex::PreviewLevel(generator, options, wanted, {});
        if (!preview || preview->LevelCount < 1) return "null";
        return mPreviews[wanted] = LevelJson(preview->Map);
    }

    // The pictures the document of these answers needs in the picture map
    // style, for the page to draw before it calls Generate with them: for each
    // its key ("grid" for the players' grid pages, "map-01" for level 1's map),
    // its size in pixels (300 dots an inch of its printed size), the part of
    // the map it shows (left, top, right, bottom in the drawing's units, and
    // pixelsPerUnit), the drawing (as the JSON's "drawing") and each box's text
    // lines as the desktop's pictures set them. The same answers and seed make
    // the same dungeon again, so Generate places the pictures handed in where
    // these were measured.
    val PicturesNeeded(const val& answers) {
        const GenerationOptions options = RunOptions(answers);
        PagePictures pictures{val::undefined(), options.AdventurersGrid};
        WorkFile document("pictures.rtf");
        DocumentWriter writer(document.Path());
        writer.DrawMapsAsPictures(pictures);
        Run(options, writer, val::undefined());
        return pictures.Missing();
    }

    val Generate(const val& answers, const val& progress, const val& givenPictures) {
        const WebAnswers read = ReadAnswers(answers);
        const GenerationOptions options = RunOptions(answers);
        const bool pendingUsed = read.SeedText.empty();

        WorkFile document("dungeon.rtf");
        WorkFile json("dungeon.json");
        DocumentWriter writer(document.Path());
        std::optional<PagePictures> pictures;
        if (read.PictureMaps)
            writer.DrawMapsAsPictures(pictures.emplace(givenPictures, options.AdventurersGrid));
        std::optional<JsonExport> jsonExport;
        LevelCollector levels(DungeonFilesSlug(options.Dungeon, options.Seed),
                              static_cast<std::int32_t>(read.PixelsPerGrid));
        DungeonListeners listeners;
        listeners.Add(writer);
        if (read.Json) listeners.Add(jsonExport.emplace(json.Path()));
        listeners.Add(levels);
        Run(options, listeners, progress);
        if (pictures && pictures->Missing()["length"].as<std::size_t>() > 0) {
            throw MirvexError(
                "The document's map pictures were not all drawn: the page must draw every "
                "picture picturesNeeded lists.",
                ErrorNumber::General, "Mirvex");
        }

        val result = val::object();
        result.set("rtf", Bytes(ReadWholeFile(document.Path())));
        result.set("json", read.Json ? Bytes(ReadWholeFile(json.Path())) : val::null());
        result.set("levels", levels.Levels());
        result.set("seed", std::to_string(*options.Seed));
        // The next empty seed box draws a new dungeon, as the wizard's does.
        if (pendingUsed) mPendingSeed = SeededRandomSource::FreshSeed();
        return result;
    }

    val ReadProfile(const val& bytes, const val& answers, const std::string& fileName) const {
        // A message about the file names it as the person knows it.
        std::string name =
            std::filesystem::path(fileName.empty() ? "profile.mvx" : fileName).filename().string();
        if (name.empty() || name == "." || name == "..") name = "profile.mvx";
        WorkFile file(name);
        WriteWholeFile(file.Path(), BytesOf(bytes));
        // As the wizard opens a profile: its texts, its check box and its
        // monsters, each added once; the terrain and climate stay as they are.
        const WebAnswers read = ReadAnswers(answers);
        ProfileAnswers profile;
        profile.Monsters.clear();
        try {
            LoadProfileStrictly(file.Path(), profile);
        } catch (const MirvexError& error) {
            std::string message = error.Description();
            for (std::size_t at = message.find(file.Path()); at != std::string::npos;
                 at = message.find(file.Path(), at + name.size())) {
                message.replace(at, file.Path().size(), name);
            }
            throw MirvexError(message, ErrorNumber::BadInput, "Mirvex");
        }
        val updated = val::global("Object").call<val>("assign", val::object(), answers);
        updated.set("dmName", profile.DMName);
        updated.set("adventure", profile.Adventure);
        updated.set("dungeon", profile.Dungeon);
        updated.set("levels", profile.Levels);
        updated.set("monFromLevel", FormatNumber(ReadLeadingNumber(profile.MonFromLevel)));
        updated.set("monToLevel", FormatNumber(ReadLeadingNumber(profile.MonToLevel)));
        updated.set("subterranean", profile.Subterranean);
        updated.set("joinEveryRoom", profile.JoinEveryRoom);
        std::vector<std::string> monsters = read.Options.Monsters;
        for (const std::string& monster : profile.Monsters) AddToChosenList(monsters, monster);
        updated.set("monsters", TextArray(monsters));
        return updated;
    }

    val WriteProfile(const val& answers) const {
        const GenerationOptions options = ReadAnswers(answers).Options;
        WorkFile file("profile.mvx");
        SaveProfile(file.Path(),
                    {options.DMName, options.Adventure, options.Dungeon, options.Levels,
                     options.MonToLevel, options.MonFromLevel, options.Terrain, options.Climate,
                     options.Subterranean, options.Monsters, options.JoinEveryRoom});
        return Bytes(ReadWholeFile(file.Path()));
    }

  private:
    const ReferenceData& Data() const {
        if (!mDatabase)
            throw MirvexError("No reference database is open.", ErrorNumber::General, "Mirvex");
        return mData;
    }
    const Database& Connection() const {
        Data();
        return *mDatabase;
    }

    // The answers a run reads, with the seed it starts from; refused as the
    // wizard refuses them.
    GenerationOptions RunOptions(const val& answers) const {
        const std::string problem = CheckAnswers(answers);
        if (!problem.empty()) throw MirvexError(problem, ErrorNumber::BadInput, "Mirvex");
        const WebAnswers read = ReadAnswers(answers);
        GenerationOptions options = read.Options;
        options.Seed = read.SeedText.empty() ? mPendingSeed : *SeedFromText(read.SeedText);
        return options;
    }

    // One run with a generator of its own; progress(done, count) returning
    // false cancels it.
    void Run(const GenerationOptions& options, DungeonListener& outputs,
             const val& progress) const {
        bool goOn = true;
        RunControl control([&] { return !goOn; },
                           [&](std::int32_t done, std::int32_t count) {
                               if (progress.isUndefined() || progress.isNull()) return;
                               // Only false cancels: a callback that answers
                               // nothing lets the run go on.
                               goOn = !progress(done, count).strictlyEquals(val(false));
                           });
        DungeonListeners listeners;
        listeners.Add(control);
        listeners.Add(outputs);
        SeededRandomSource random(*options.Seed);
        DatabaseQueries queries(Connection());
        Generator generator(random, Data(), queries);
        generator.Generate(options, listeners);
    }

    std::unique_ptr<Database> mDatabase;
    ReferenceData mData;
    std::uint64_t mPendingSeed = 0;
    GenerationOptions mPreviewOptions;
    std::map<std::int32_t, std::string> mPreviews;
};

Session& TheSession() {
    // The module is one page's worker: one session for its whole life.
    static Session session;
    return session;
}

// Every failure reaches the page as a JS Error carrying the core's message.
template <typename Call>
auto Guarded(const Call& call) -> decltype(call()) {
    try {
        return call();
    } catch (const MirvexError& error) {
        val::global("Error").new_(error.Description()).throw_();
    } catch (const RunCancelled& cancelled) {
        val failure = val::global("Error").new_(std::string(cancelled.what()));
        failure.set("name", std::string("Cancelled"));
        failure.throw_();
    } catch (const std::exception& error) {
        val::global("Error").new_(std::string(error.what())).throw_();
    }
}

void Open(const std::string& path) {
    Guarded([&] { TheSession().Open(path); });
}
val Terrains() {
    return Guarded([] { return TheSession().Terrains(); });
}
val Climates() {
    return Guarded([] { return TheSession().Climates(); });
}
val SelectMonsters(const val& answers) {
    return Guarded([&] { return TheSession().SelectMonsters(answers); });
}
std::string CheckAnswers(const val& answers) {
    return Guarded([&] { return TheSession().CheckAnswers(answers); });
}
std::string PreviewLevelJson(const val& answers, std::int32_t level) {
    return Guarded([&] { return TheSession().PreviewLevel(answers, level); });
}
val PicturesNeeded(const val& answers) {
    return Guarded([&] { return TheSession().PicturesNeeded(answers); });
}
val Generate(const val& answers, const val& progress, const val& pictures) {
    return Guarded([&] { return TheSession().Generate(answers, progress, pictures); });
}
val ReadProfile(const val& bytes, const val& answers, const val& fileName) {
    return Guarded([&] {
        return TheSession().ReadProfile(bytes, answers,
                                        fileName.isString() ? fileName.as<std::string>() : "");
    });
}
val WriteProfile(const val& answers) {
    return Guarded([&] { return TheSession().WriteProfile(answers); });
}

}  // namespace
}  // namespace mirvex

EMSCRIPTEN_BINDINGS(mirvex) {
    using namespace mirvex;
    emscripten::function("open", &Open);
    emscripten::function("terrains", &Terrains);
    emscripten::function("climates", &Climates);
    emscripten::function("selectMonsters", &SelectMonsters);
    emscripten::function("checkAnswers", &CheckAnswers);
    emscripten::function("previewLevel", &PreviewLevelJson);
    emscripten::function("picturesNeeded", &PicturesNeeded);
    emscripten::function("generateRun", &Generate);
    emscripten::function("readProfileFile", &ReadProfile);
    emscripten::function("writeProfile", &WriteProfile);
}
