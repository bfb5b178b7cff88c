// The binding's optional arguments: Embind calls its functions with every
// argument given, so the page's shorter calls are completed here.
Module['generate'] = function (answers, progress, pictures) {
  return Module['generateRun'](answers, progress == null ? null : progress, pictures == null ? null : pictures);
};
Module['readProfile'] = function (bytes, answers, fileName) {
  return Module['readProfileFile'](bytes, answers, fileName == null ? '' : String(fileName));
};
