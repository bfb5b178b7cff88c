// The dungeon as Markdown notes (CommonMark, with pipe tables as pandoc and
// notes apps read them), in one folder:
//
//     the-crypt.md              the title block, and a link to every file
//     the-crypt-level-01.md     a level: its map picture, the trap list, a
//                               heading per room entry, the contributed
//                               descriptions
//     the-crypt-appendices.md   the monster and trap appendices
//
// The map picture each level shows is the map file "the-crypt-level-01.svg"
// beside it, which the map files written into the same folder provide: SVG
// stays sharp at any zoom, is a tenth of the PNG's size, and a phone or tablet
// draws it without decoding a picture of 9,000 pixels a side.
//
// Every room's heading carries an anchor (room-3), every appendix entry too
// (appendix-monster-giant-leech), so other notes can link to them and the
// files link to each other: a trap's name to its appendix entry, a monster's
// name in an encounter table to its. The files are written through the run's
// set and appear only at Commit; the level files of an older, deeper dungeon
// of the same name in the folder go with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OutputFiles.h"
#include "model/DungeonListener.h"

namespace mirvex {

class MarkdownExport : public DungeonListener {
  public:
    // The first part of the dungeon's file names: the map files' own rule.
    using SlugRule = std::string (*)(std::string_view dungeonName, std::optional<std::uint64_t> seed);

    // The folder must exist (the map files beside the notes make it ready).
    MarkdownExport(std::string folder, SlugRule slugOf);

    void BeginDungeon(const DungeonHeader& header) override;
    void AddLevel(const Level& level) override;
    void EndDungeon(const Appendices& appendices) override;
    void Commit() override;
    void UseFiles(OutputFiles& files) override { mFiles.Share(files); }

  private:
    std::string PathOf(const std::string& name) const;
    void WriteFile(std::size_t claim, const std::string& text);

    std::string mFolder;
    SlugRule mSlugOf;
    FilesInUse mFiles;
    std::string mSlug;
    std::size_t mIndexClaim = 0;
    std::size_t mAppendicesClaim = 0;
    std::vector<std::size_t> mLevelClaims;  // level n's at n - 1
};

// "the-crypt-level-01.md", "the-crypt-appendices.md", "the-crypt.md"
std::string MarkdownLevelFileName(const std::string& slug, std::int32_t level);
std::string MarkdownAppendicesFileName(const std::string& slug);
std::string MarkdownIndexFileName(const std::string& slug);

}  // namespace mirvex
