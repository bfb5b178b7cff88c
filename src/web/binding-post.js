// The binding's optional arguments: Embind calls its functions with every
// argument given, so the page's shorter calls are completed here.
Module['generate'] = function (answers, progress, pictures) {
  return Module['generateRun'](answers, progress == null ? null : progress, pictures == null ? null : pictures);
};
Module['readProfile'] = function (bytes, answers, fileName) {
  return Module['readProfileFile'](bytes, answers, fileName == null ? '' : String(fileName));
};

// The outputs of a run (the document, the JSON) are written by the core's own
// file writer to character devices whose bytes are kept here, in blocks, as
// they come. A file of the memory file system would grow by small steps,
// copying all it holds at each, and be copied once more to be read back; the
// blocks instead go to the page as they are, for a Blob to hold.
(function () {
  var FS = Module['FS'];
  var kFirstBlock = 64 << 10;
  var kLargestBlock = 8 << 20;
  var device = FS.makedev(64, 0);
  FS.registerDevice(device, {
    open: function () {},
    close: function () {},
    write: function (stream, buffer, offset, length) {
      var output = stream.node.output;
      var bytes = new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length);
      var at = 0;
      while (at < length) {
        if (output.last === null || output.used === output.last.length) {
          // Each block twice the last, so a large document takes few.
          var size = output.last === null ? kFirstBlock : Math.min(kLargestBlock, output.last.length * 2);
          output.last = new Uint8Array(size);
          output.blocks.push(output.last);
          output.used = 0;
        }
        var count = Math.min(length - at, output.last.length - output.used);
        output.last.set(bytes.subarray(at, at + count), output.used);
        output.used += count;
        at += count;
      }
      return length;
    },
  });
  Module['openOutput'] = function (path) {
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')) || '/');
    FS.mkdev(path, 438 /* rw-rw-rw- */, device).output = { blocks: [], last: null, used: 0 };
  };
  // The bytes written, as a list of byte arrays (the last one's view ends at
  // the last byte written).
  Module['takeOutput'] = function (path) {
    var output = FS.lookupPath(path).node.output;
    var blocks = output.blocks.slice();
    if (blocks.length > 0) blocks[blocks.length - 1] = output.last.subarray(0, output.used);
    return blocks;
  };
  Module['closeOutput'] = function (path) {
    try {
      FS.unlink(path);
    } catch (error) {
      // Never opened: nothing to remove.
    }
  };
})();
