// Whoever receives a dungeon as it is made: the document, the JSON export, the
// map pictures, the wizard's preview. The generator calls, in this order,
// BeginDungeon once, AddLevel for every level as soon as it is finished,
// EndLevels, EndDungeon with the appendices, and, once every listener has
// ended without an error, Commit, where a listener that writes files moves
// them into place. An exception from any call ends the run: the listeners are
// then destroyed without Commit, so they must leave no file behind and any
// earlier file at their paths as it was.
//
// A listener that writes files takes them from the OutputFiles it is given
// (UseFiles): the listeners of one run share one set, so the run's files are
// put in place together after every listener's Commit.
#pragma once

#include <vector>

#include "base/OutputFiles.h"

#include "model/Dungeon.h"
#include "model/Level.h"

namespace mirvex {

class DungeonListener {
  public:
    virtual ~DungeonListener() = default;
    virtual void BeginDungeon(const DungeonHeader& /*header*/) {}
    virtual void AddLevel(const Level& /*level*/) {}
    virtual void EndLevels() {}
    virtual void EndDungeon(const Appendices& /*appendices*/) {}
    virtual void Commit() {}
    // The set the listener's files belong to; until it is called, a listener
    // that writes files keeps a set of its own.
    virtual void UseFiles(OutputFiles& /*files*/) {}
};

// Hands every call on to each listener added, in the order they were added.
class DungeonListeners : public DungeonListener {
  public:
    void Add(DungeonListener& listener) {
        mListeners.push_back(&listener);
        listener.UseFiles(*mFiles);
    }
    bool Empty() const { return mListeners.empty(); }

    void BeginDungeon(const DungeonHeader& header) override {
        for (DungeonListener* listener : mListeners) listener->BeginDungeon(header);
    }
    void AddLevel(const Level& level) override {
        for (DungeonListener* listener : mListeners) listener->AddLevel(level);
    }
    void EndLevels() override {
        for (DungeonListener* listener : mListeners) listener->EndLevels();
    }
    void EndDungeon(const Appendices& appendices) override {
        for (DungeonListener* listener : mListeners) listener->EndDungeon(appendices);
    }
    // Every listener finishes its files; then the run's set is put in place
    // (by the outer run, when this one is part of it).
    void Commit() override {
        for (DungeonListener* listener : mListeners) listener->Commit();
        if (mFiles == &mOwnFiles) mOwnFiles.Commit();
    }
    void UseFiles(OutputFiles& files) override {
        mFiles = &files;
        for (DungeonListener* listener : mListeners) listener->UseFiles(files);
    }
    // The run's files: claiming an output here checks it before the run.
    OutputFiles& Files() { return *mFiles; }

  private:
    OutputFiles mOwnFiles;
    OutputFiles* mFiles = &mOwnFiles;
    std::vector<DungeonListener*> mListeners;
};

}  // namespace mirvex
