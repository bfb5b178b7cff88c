// The files of one run, put in place as a set: every target is checked when
// it is claimed (before anything is generated), each file is written beside
// its target, and Commit moves the new files in and the old ones aside, then
// removes the old ones. When any step fails, every file already moved is put
// back and the message names the file and the reason; a set that is never
// committed leaves no file behind and every earlier file as it was.
//
// Two claims that name the same file (after following links) or the same pipe
// are refused; a device (/dev/null, a terminal) may take several. A
// set may also remove files that no longer belong (older map levels of the
// same dungeon): they go in the same step, and come back on failure.
//
// The methods are virtual for a reason beyond tests: the map module carries a
// copy of the core, and a call through this object's table runs the program's
// copy, which keeps the temporaries where the program's signal handler sees
// them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "base/OutputTarget.h"

namespace mirvex {

class TemporaryTable;

class OutputFiles {
  public:
    OutputFiles();
    virtual ~OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Checks the target and keeps it for this set; raises a MirvexError
    // naming it when it cannot be written or another claim names it too.
    virtual std::size_t Claim(const std::string& path);
    // Begins the file of a claim. The file belongs to the set; writers close
    // it when done and Commit puts it in place.
    virtual AtomicFile& Open(std::size_t claim);
    AtomicFile& Open(const std::string& path) { return Open(Claim(path)); }
    // An existing file the set removes when committed, unless a claim names
    // it; one that cannot be removed is refused now, naming it.
    virtual void Remove(const std::string& path);

    // Closes every file still open and puts the set in place, or raises a
    // MirvexError naming the file that failed with every file as it was.
    virtual void Commit();

  protected:
    // Puts one file in place; returns 0 or an errno. Tests make it fail.
    virtual int Place(AtomicFile& file) noexcept { return file.Place(); }

  private:
    struct Claimed {
        OutputTarget Target;
        std::unique_ptr<AtomicFile> File;
    };
    struct Removed {
        std::string Path;
        std::string Aside;
        int Slot = -1;
        bool Moved = false;
    };
    void RestoreRemoved() noexcept;

    TemporaryTable& mTable;
    std::vector<Claimed> mClaims;
    std::vector<Removed> mRemovals;
};

// A writer's files: the set of the run it is part of, or one of its own when
// it writes alone (its Commit then puts them in place itself).
class FilesInUse {
  public:
    FilesInUse() : mOwn(std::make_unique<OutputFiles>()), mUsed(mOwn.get()) {}
    void Share(OutputFiles& files) { mUsed = &files; }
    // A fresh set of its own; the files of the last one are discarded.
    void Renew() {
        mOwn = std::make_unique<OutputFiles>();
        mUsed = mOwn.get();
    }
    bool Own() const { return mUsed == mOwn.get(); }
    OutputFiles& operator*() { return *mUsed; }
    OutputFiles* operator->() { return mUsed; }
    void CommitIfOwn() {
        if (mUsed == mOwn.get()) mOwn->Commit();
    }

  private:
    std::unique_ptr<OutputFiles> mOwn;
    OutputFiles* mUsed;
};

}  // namespace mirvex
