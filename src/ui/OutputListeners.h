// The listeners of a wizard run besides the document: the JSON, the HTML page,
// the Markdown notes, the map files and the document's maps as pictures, as
// the window asked for them. The map
// code is loaded only when a map is asked for; everything here lives as long
// as this object, which must outlive the run and the document: made before
// the document, it goes after it, so the document's leftovers of a cancelled
// run are gone before the map folder it made is removed again.
#pragma once

#include <memory>
#include <optional>

#include "export/HtmlExport.h"
#include "export/JsonExport.h"
#include "export/MapModule.h"
#include "generator/DocumentWriter.h"
#include "model/DungeonListener.h"
#include "ui/WizardCore.h"

namespace mirvex {

class OutputListeners {
  public:
    // Makes the map folder ready (or raises a MirvexError naming it).
    explicit OutputListeners(const WizardOutputs& outputs);
    // Sets the document's map style.
    void Attach(DocumentWriter& document);

    void AddTo(DungeonListeners& listeners);

  private:
    // Declared first, so that what it made goes before it.
    std::optional<MapModule> mModule;
    std::unique_ptr<MapFiles> mMaps;
    std::unique_ptr<MapFiles> mNotes;
    std::unique_ptr<MapPictureMaker> mPictures;
    std::optional<JsonExport> mJson;
    std::optional<HtmlExport> mHtml;
};

}  // namespace mirvex
