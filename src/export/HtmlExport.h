// The dungeon as one HTML page to read on any screen and to print from a
// browser: the title block, then for every level its map (inline SVG), its
// trap list, the players' grid (printed only), its room key and its
// contributed descriptions, then the two appendices, in the document's order
// and words. The page carries its style sheet inside and holds no script and
// nothing to fetch, so it opens the same from a download folder, a notes app
// or a web page's frame.
//
// Its links: a room's number on the map leads to the room's entry and the
// entry back to the number; a trap's letter to its line in the trap list, the
// trap's name there to the trap appendix; a monster's name in an encounter
// table to the monster appendix.
//
// Like the document, the page is written as the levels come and appears at
// its path only at Commit.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/OutputFiles.h"
#include "model/DungeonListener.h"
#include "model/MapDrawing.h"

namespace mirvex {

class HtmlExport : public DungeonListener {
  public:
    explicit HtmlExport(std::string outputPath);
    ~HtmlExport() override;
    HtmlExport(const HtmlExport&) = delete;
    HtmlExport& operator=(const HtmlExport&) = delete;

    void BeginDungeon(const DungeonHeader& header) override;
    void AddLevel(const Level& level) override;
    void EndDungeon(const Appendices& appendices) override;
    void Commit() override;
    void UseFiles(OutputFiles& files) override { mFiles.Share(files); }

  private:
    // Hands the page written so far to the file once it has grown enough
    // (always, when `always`).
    void Flush(bool always);
    // A paragraph of outside text, its line breaks kept.
    void Paragraph(std::string_view text);
    void WriteRoom(const Level& level, const RoomEntry& entry);
    void WriteEncounter(const std::vector<EncounterRow>& rows);
    void WriteHoard(const Hoard& hoard);
    void WriteContributions(const Level& level);
    void WriteMonsterAppendix(const Appendices& appendices);
    void WriteTrapAppendix(const Appendices& appendices);

    std::string mOutputPath;
    FilesInUse mFiles;
    AtomicFile* mFile = nullptr;
    std::string mPage;  // written, not yet handed to the file
    MapGeometry mGeometry;
    MapDrawing mPlayersGrid;  // the empty grid of the run's geometry
};

}  // namespace mirvex
