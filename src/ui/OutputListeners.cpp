#include "ui/OutputListeners.h"

namespace mirvex {

OutputListeners::OutputListeners(const WizardOutputs& outputs) {
    if (outputs.Maps || outputs.MapsAsPictures) mModule.emplace();
    if (outputs.Maps) mMaps = mModule->Writers().Files(*outputs.Maps);
    if (outputs.MapsAsPictures) mPictures = mModule->Writers().PrintedPictures();
    if (outputs.JsonPath) mJson.emplace(*outputs.JsonPath);
}

void OutputListeners::Attach(DocumentWriter& document) {
    if (mPictures) document.DrawMapsAsPictures(*mPictures);
}

void OutputListeners::AddTo(DungeonListeners& listeners) {
    if (mJson) listeners.Add(*mJson);
    if (mMaps) mMaps->AddTo(listeners);
}

}  // namespace mirvex
