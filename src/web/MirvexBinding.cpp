// The core as the web page's worker calls it (Embind). The page hands over the
// wizard's answers as a plain object and gets back texts (UTF-8) and bytes
// (Uint8Array). Every run uses a generator, random source and query cache of
// its own, as each mirvex-cli process does, so the page's document for some
// answers and seed is byte for byte the command line's.
//
// Files live in the module's memory file system: the page writes the reference
// database there, and profiles are written there by the core's own writers and
// read back as bytes. The document, the JSON and the HTML page are written by
// the same writers to devices whose bytes go to JavaScript as they come
// (binding-post.js), and reach the page as lists of byte arrays.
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
#include <tuple>
#include <vector>

#include "base/Error.h"
#include "base/NumberText.h"
#include "base/RandomSource.h"
#include "export/FileSlug.h"
#include "export/HtmlExport.h"
#include "export/JsonExport.h"
#include "export/MapFrame.h"
#include "export/MapLayout.h"
#include "export/MapOptions.h"
#include "export/VttSceneJson.h"
#include "generator/AnswerRules.h"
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

// Where the profiles are written before they are read back.
constexpr const char* kWorkFolder = "/mirvex-work";
// Where the devices of a run's outputs are.
constexpr const char* kOutputFolder = "/mirvex-out";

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

// The answers besides GenerationOptions that choose the outputs.
struct WebAnswers {
    GenerationOptions Options;
    std::string SeedText;
    bool KeepSeed = false;  // the seed box's "Keep": the box's seed, not a new one
    bool PictureMaps = false;
    bool Json = false;
    // As typed: checked against the allowed range before it is used.
    double PixelsPerGrid = kPixelsPerGridDefault;
    // The map files asked for: each level's drawing is handed back for the
    // pictures, and its scene with it for "vtt".
    bool LevelDrawings = false;
    bool Scenes = false;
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
    // The level boxes as they read once left.
    options.MonFromLevel = MonsterLevelText(Text(answers, "monFromLevel", defaults.MonFromLevel));
    options.MonToLevel = MonsterLevelText(Text(answers, "monToLevel", defaults.MonToLevel));
    options.Terrain = Text(answers, "terrain", defaults.Terrain);
    options.Climate = Text(answers, "climate", defaults.Climate);
    options.Subterranean = Flag(answers, "subterranean", defaults.Subterranean);
    options.EveryRoomEncounter = Flag(answers, "everyRoomEncounter", defaults.EveryRoomEncounter);
    options.JoinEveryRoom = Flag(answers, "joinEveryRoom", defaults.JoinEveryRoom);
    options.ReadyToRun = Flag(answers, "readyToRun", defaults.ReadyToRun);
    // The chosen list: sorted, each name once, as the wizard's list keeps it.
    for (const std::string& name : Texts(answers["monsters"]))
        AddToChosenList(options.Monsters, name);
    read.SeedText = Text(answers, "seed", "");
    read.KeepSeed = Flag(answers, "keepSeed", false) && !read.SeedText.empty();
    read.PictureMaps = Text(answers, "mapStyle", "shapes") == "picture";
    read.Json = Flag(answers, "json", false);
    read.PixelsPerGrid =
        ReadLeadingNumber(Text(answers, "pixelsPerGrid", std::to_string(kPixelsPerGridDefault)));
    const std::vector<std::string> formats = Texts(answers["mapFormats"]);
    read.LevelDrawings = !formats.empty();
    read.Scenes = std::find(formats.begin(), formats.end(), "vtt") != formats.end();
    return read;
}

// The answers a profile or a link brought, put over the page's answers: each
// replaces the page's, the chosen monsters included.
val WithBrought(const val& answers, const ProfileAnswers& brought) {
    val updated = val::global("Object").call<val>("assign", val::object(), answers);
    updated.set("dmName", brought.DMName);
    updated.set("adventure", brought.Adventure);
    updated.set("dungeon", brought.Dungeon);
    updated.set("levels", brought.Levels);
    updated.set("monFromLevel", brought.MonFromLevel);
    updated.set("monToLevel", brought.MonToLevel);
    updated.set("terrain", brought.Terrain);
    updated.set("climate", brought.Climate);
    updated.set("subterranean", brought.Subterranean);
    updated.set("joinEveryRoom", brought.JoinEveryRoom);
    updated.set("readyToRun", brought.ReadyToRun);
    updated.set("monsters", TextArray(brought.Monsters));
    return updated;
}

val Question(const AnswerQuestion& question) {
    val asked = val::object();
    asked.set("text", question.Text);
    asked.set("captions", TextArray(question.Captions));
    return asked;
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

// An output of a run whose bytes go to the page as they are written (see
// binding-post.js): the device is there while this lives.
class PageOutput {
  public:
    explicit PageOutput(const std::string& name) : mPath(std::string(kOutputFolder) + "/" + name) {
        val::module_property("openOutput")(mPath);
    }
    ~PageOutput() { val::module_property("closeOutput")(mPath); }
    PageOutput(const PageOutput&) = delete;
    PageOutput& operator=(const PageOutput&) = delete;
    const std::string& Path() const { return mPath; }
    // The bytes written, as a list of Uint8Arrays.
    val Take() const { return val::module_property("takeOutput")(mPath); }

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
    LevelCollector(std::string slug, std::int32_t pixelsPerGrid, bool scenes)
        : mSlug(std::move(slug)), mPixelsPerGrid(pixelsPerGrid), mScenes(scenes) {}

    void AddLevel(const Level& level) override {
        val entry = val::object();
        entry.set("number", level.Number);
        entry.set("slug", LevelFileStem(mSlug, level.Number));
        entry.set("level", LevelJson(level));
        if (mScenes) {
            std::string scene;
            WriteVttSceneJson(
                level, mPixelsPerGrid, [&](std::string_view bytes) { scene.append(bytes); },
                [](const MapFrame&, const ByteSink& base64) { base64(kScenePicture); });
            entry.set("scene", scene);
        }
        mLevels.call<void>("push", entry);
    }
    const val& Levels() const { return mLevels; }

  private:
    std::string mSlug;
    std::int32_t mPixelsPerGrid;
    bool mScenes;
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

    // The candidates of page 3 for these answers, without the chosen names
    // (each name once: the page's list shows a creature stored twice once).
    val SelectMonsters(const val& answers) const {
        const GenerationOptions options = ReadAnswers(answers).Options;
        std::vector<std::string> candidates = Rules().Candidates(
            {options.Terrain, options.Climate, options.Subterranean, options.MonFromLevel,
             options.MonToLevel},
            options.Monsters);
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        return TextArray(candidates);
    }

    // What a level box shows once the person leaves it.
    std::string LevelBoxText(const std::string& text) const { return MonsterLevelText(text); }

    // The message the wizard shows for answers its Generate refuses, or "".
    std::string CheckAnswers(const val& answers) const {
        const WebAnswers read = ReadAnswers(answers);
        if (read.KeepSeed) {
            if (const std::string problem = SeedProblem(read.SeedText); !problem.empty()) return problem;
        }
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

    // What Generate asks the person before it runs, as the wizard asks it:
    // { levels: a question or null (a dungeon of no levels), monsters: a
    // question or null (no monster chosen), candidates: the names "All"
    // chooses }. The answers have passed CheckAnswers.
    val Questions(const val& answers) const {
        const GenerationOptions options = ReadAnswers(answers).Options;
        val questions = val::object();
        questions.set("levels", LevelCount(options) == 0 ? Question(NoLevelsQuestion()) : val::null());
        questions.set("monsters", val::null());
        questions.set("candidates", val::array());
        if (options.Monsters.empty()) {
            std::vector<std::string> candidates = Rules().Candidates(
                {options.Terrain, options.Climate, options.Subterranean, options.MonFromLevel,
                 options.MonToLevel});
            candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
            questions.set("monsters", Question(NoMonsterQuestion(candidates.size())));
            questions.set("candidates", TextArray(candidates));
        }
        return questions;
    }

    // The answers a link brings, judged as a profile's are: every answer the
    // link names, each the rules take, and the defaults for the rest; or a
    // refusal naming every answer the rules refuse. `link` holds the texts
    // of the address (booleans as "0" or "1") and its monsters.
    val TakeLink(const val& link) const {
        const auto entry = [&](const char* name) -> std::optional<std::string> {
            const val value = link[name];
            if (value.isUndefined() || value.isNull()) return std::nullopt;
            return value.as<std::string>();
        };
        ProfileEntries entries;
        entries.DMName = entry("dmName");
        entries.Adventure = entry("adventure");
        entries.Dungeon = entry("dungeon");
        entries.Levels = entry("levels");
        entries.MonFromLevel = entry("monFromLevel");
        entries.MonToLevel = entry("monToLevel");
        entries.Terrain = entry("terrain");
        entries.Climate = entry("climate");
        entries.ChkSub = entry("subterranean");
        entries.JoinEveryRoom = entry("joinEveryRoom");
        entries.ReadyToRun = entry("readyToRun");
        entries.Monsters = Texts(link["monsters"]);
        ProfileAnswers brought;
        std::string problems = Rules().BroughtProblems(entries, brought);
        const auto addProblem = [&](const std::string& problem) {
            if (!problem.empty()) problems += (problems.empty() ? "" : " ") + problem;
        };
        // The page's own answers a link also keeps.
        val taken = WithBrought(val::object(), brought);
        for (const auto& [name, caption, fallback] :
             {std::tuple{"adventurersGrid", "Print Adventurer's Grid", true},
              std::tuple{"everyRoomEncounter", "Every room has an encounter!", false},
              std::tuple{"json", "JSON", false}}) {
            const std::optional<std::string> text = entry(name);
            if (text) addProblem(CheckStateProblem(caption, *text));
            taken.set(name, text ? CheckStateFromText(*text).value_or(fallback) : fallback);
        }
        taken.set("maxRooms", entry("maxRooms").value_or(GenerationOptions().MaxRooms));
        taken.set("pixelsPerGrid", entry("pixelsPerGrid").value_or(std::to_string(kPixelsPerGridDefault)));
        const std::string style = entry("mapStyle").value_or("shapes");
        if (style != "shapes" && style != "picture")
            addProblem("Draw Maps as Pictures: " + Quote(style) + " is not shapes or picture.");
        taken.set("mapStyle", style == "picture" ? "picture" : "shapes");
        const std::string seed = entry("seed").value_or("");
        if (!seed.empty()) addProblem(SeedProblem(seed));
        taken.set("seed", seed);
        // A link's seed makes its dungeon again: it is kept.
        taken.set("keepSeed", !seed.empty());
        for (const auto& [name, allowed] :
             {std::pair{"mapFormats", std::vector<std::string>{"png", "svg", "vtt"}},
              std::pair{"mapVariants", std::vector<std::string>{"gm", "players"}}}) {
            const val given = link[name];
            if (given.isUndefined() || given.isNull()) continue;
            std::vector<std::string> items;
            for (const std::string& item : Texts(given)) {
                if (std::find(allowed.begin(), allowed.end(), item) == allowed.end()) {
                    addProblem("The map files " + Quote(item) + " are not among " +
                               (allowed.size() == 3 ? "png, svg and vtt." : "gm and players."));
                } else if (std::find(items.begin(), items.end(), item) == items.end()) {
                    items.push_back(item);
                }
            }
            taken.set(name, TextArray(items));
        }
        if (!problems.empty())
            throw MirvexError("The link's answers were not taken. " + problems, ErrorNumber::BadInput, "Mirvex");
        return taken;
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
        PageOutput document("pictures.rtf");
        DocumentWriter writer(document.Path());
        writer.DrawMapsAsPictures(pictures);
        Run(options, writer, val::undefined());
        return pictures.Missing();
    }

    val Generate(const val& answers, const val& progress, const val& givenPictures) {
        const WebAnswers read = ReadAnswers(answers);
        const GenerationOptions options = RunOptions(answers);
        const bool pendingUsed = !read.KeepSeed;

        PageOutput document("dungeon.rtf");
        std::optional<PageOutput> json;
        PageOutput html("dungeon.html");
        DocumentWriter writer(document.Path());
        // The page to read and print is made with every dungeon: the page's
        // Read view shows it.
        HtmlExport htmlExport(html.Path());
        std::optional<PagePictures> pictures;
        if (read.PictureMaps)
            writer.DrawMapsAsPictures(pictures.emplace(givenPictures, options.AdventurersGrid));
        std::optional<JsonExport> jsonExport;
        // The first part of every file's name, by the one rule of file names.
        const std::string slug = DungeonFilesSlug(options.Dungeon, options.Seed);
        LevelCollector levels(slug, static_cast<std::int32_t>(read.PixelsPerGrid), read.Scenes);
        DungeonListeners listeners;
        listeners.Add(writer);
        if (read.Json) listeners.Add(jsonExport.emplace(json.emplace("dungeon.json").Path()));
        listeners.Add(htmlExport);
        // Each level's drawing is turned into JSON only for the map files.
        if (read.LevelDrawings) listeners.Add(levels);
        Run(options, listeners, progress);
        if (pictures && pictures->Missing()["length"].as<std::size_t>() > 0) {
            throw MirvexError(
                "The document's map pictures were not all drawn: the page must draw every "
                "picture picturesNeeded lists.",
                ErrorNumber::General, "Mirvex");
        }

        val result = val::object();
        result.set("rtf", document.Take());
        result.set("json", json ? json->Take() : val::null());
        result.set("html", html.Take());
        result.set("levels", levels.Levels());
        // The downloads' names, by the one rule of file names, with map files or without.
        result.set("name", slug);
        result.set("seed", std::to_string(*options.Seed));
        // The next empty seed box draws a new dungeon, as the wizard's does.
        if (pendingUsed) mPendingSeed = SeededRandomSource::FreshSeed();
        return result;
    }

    // A profile opened as the wizard opens it: every answer it holds, judged
    // by the same rules, over the page's answers, its monsters in place of
    // the chosen ones; or a refusal naming the file as the person knows it.
    val ReadProfile(const val& bytes, const val& answers, const std::string& fileName) const {
        std::string name =
            std::filesystem::path(fileName.empty() ? "profile.mvx" : fileName).filename().string();
        if (name.empty() || name == "." || name == "..") name = "profile.mvx";
        WorkFile file(name);
        WriteWholeFile(file.Path(), BytesOf(bytes));
        return WithBrought(answers, Rules().OpenProfile(file.Path(), name));
    }

    // The profile's bytes, and the name it is offered under: the dungeon's
    // slug, as its other files are named.
    val WriteProfile(const val& answers) const {
        const GenerationOptions options = ReadAnswers(answers).Options;
        WorkFile file("profile.mvx");
        SaveProfile(file.Path(), ProfileAnswersOf(options));
        val profile = val::object();
        profile.set("bytes", Bytes(ReadWholeFile(file.Path())));
        profile.set("name", DungeonSlug(options.Dungeon) + ".mvx");
        return profile;
    }

  private:
    AnswerRules Rules() const { return AnswerRules(Connection(), Data().Terrains, Data().Climates); }
    static std::string Quote(const std::string& text) { return "\"" + text + "\""; }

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
        options.Seed = read.KeepSeed ? *SeedFromText(read.SeedText) : mPendingSeed;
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
val Questions(const val& answers) {
    return Guarded([&] { return TheSession().Questions(answers); });
}
val TakeLink(const val& link) {
    return Guarded([&] { return TheSession().TakeLink(link); });
}
std::string LevelBoxText(const std::string& text) {
    return Guarded([&] { return TheSession().LevelBoxText(text); });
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
    emscripten::function("questions", &Questions);
    emscripten::function("takeLink", &TakeLink);
    emscripten::function("levelBoxText", &LevelBoxText);
    emscripten::function("previewLevel", &PreviewLevelJson);
    emscripten::function("picturesNeeded", &PicturesNeeded);
    emscripten::function("generateRun", &Generate);
    emscripten::function("readProfileFile", &ReadProfile);
    emscripten::function("writeProfile", &WriteProfile);
}
