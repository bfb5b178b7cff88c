/*
 * Builds only the outputs the wizard asked for, sharing one map module among the map files,
 * Markdown notes and pictures. Attach gives the pictures to the document and AddTo gives the rest
 * to the run's listeners.
 */
#include "ui/OutputListeners.h"

namespace mirvex {

OutputListeners::OutputListeners(const WizardOutputs& outputs) {
    // The module is made first because the three map writers come from its Writers().
    if (outputs.Maps || outputs.MarkdownFolder || outputs.MapsAsPictures) mModule.emplace();
    if (outputs.Maps) mMaps = mModule->Writers().Files(*outputs.Maps);
    if (outputs.MarkdownFolder) mNotes = mModule->Writers().Markdown(*outputs.MarkdownFolder);
    if (outputs.MapsAsPictures) mPictures = mModule->Writers().PrintedPictures();
    if (outputs.JsonPath) mJson.emplace(*outputs.JsonPath);
    if (outputs.HtmlPath) mHtml.emplace(*outputs.HtmlPath);
}

void OutputListeners::Attach(DocumentWriter& document) {
    if (mPictures) document.DrawMapsAsPictures(*mPictures);
}

void OutputListeners::AddTo(DungeonListeners& listeners) {
    if (mJson) listeners.Add(*mJson);
    if (mHtml) listeners.Add(*mHtml);
    if (mMaps) mMaps->AddTo(listeners);
    if (mNotes) mNotes->AddTo(listeners);
}

}  // namespace mirvex
