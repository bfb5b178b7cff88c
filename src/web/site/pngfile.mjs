// Map pictures as PNG files made as mirvex-cli makes them with libpng: 8-bit
// grey (a map has no colour), every row with the "up" filter (a map's rows
// mostly repeat the row above, which the filter turns into zeros), compressed
// by zlib's deflate at level 1, the data in IDAT chunks of 8 KB. pako is a port
// of zlib whose deflate gives zlib's very bytes, so the same pixels make the
// same file as the command line's, byte for byte.
//
// The rows come in strips, so that a picture of any size is written without
// ever being whole in memory.
import { Deflate } from './pako.mjs';

const kSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
// libpng hands zlib's output on in pieces of its buffer's size, each one chunk.
const kChunkBytes = 8192;
const kFilterUp = 2;
// libpng's defaults when rows are filtered: level 1 as asked, a 32 KB window,
// zlib's memory level and Z_FILTERED.
const kDeflateOptions = { level: 1, windowBits: 15, memLevel: 8, strategy: 1 };

const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes, crc = 0xffffffff) {
  for (let i = 0; i < bytes.length; ++i) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return crc;
}

// A PNG chunk: length, type, data and the CRC of type and data.
function chunk(type, data) {
  const bytes = new Uint8Array(12 + data.length);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, data.length);
  for (let i = 0; i < 4; ++i) bytes[4 + i] = type.charCodeAt(i);
  bytes.set(data, 8);
  view.setUint32(8 + data.length, (crc32(bytes.subarray(4, 8 + data.length)) ^ 0xffffffff) >>> 0);
  return bytes;
}

export class GreyPngWriter {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.rowsWritten = 0;
    const header = new Uint8Array(13);
    const view = new DataView(header.buffer);
    view.setUint32(0, width);
    view.setUint32(4, height);
    header[8] = 8; // bits a sample
    header[9] = 0; // grey
    this.parts = [Uint8Array.from(kSignature), chunk('IHDR', header)];
    this.pending = new Uint8Array(kChunkBytes);
    this.pendingBytes = 0;
    this.previous = new Uint8Array(width);
    this.filtered = new Uint8Array(width + 1);
    this.filtered[0] = kFilterUp;
    this.deflate = new Deflate(kDeflateOptions);
    this.deflate.onData = (data) => this.compressed(data);
  }

  compressed(data) {
    for (let at = 0; at < data.length;) {
      const count = Math.min(data.length - at, kChunkBytes - this.pendingBytes);
      this.pending.set(data.subarray(at, at + count), this.pendingBytes);
      this.pendingBytes += count;
      at += count;
      if (this.pendingBytes === kChunkBytes) this.flushChunk();
    }
  }

  flushChunk() {
    if (this.pendingBytes === 0) return;
    this.parts.push(chunk('IDAT', this.pending.subarray(0, this.pendingBytes)));
    this.pendingBytes = 0;
  }

  // One row of grey samples, width bytes, top to bottom.
  addRow(row) {
    const { filtered, previous, width } = this;
    for (let x = 0; x < width; ++x) filtered[x + 1] = (row[x] - previous[x]) & 0xff;
    previous.set(row.subarray(0, width));
    this.deflate.push(filtered, false);
    ++this.rowsWritten;
  }

  // The whole file, once every row is added.
  finish() {
    if (this.rowsWritten !== this.height) throw new Error(`A picture of ${this.height} rows was given ${this.rowsWritten}.`);
    this.deflate.push(new Uint8Array(0), true);
    if (this.deflate.err) throw new Error(`The picture could not be compressed: ${this.deflate.msg}.`);
    this.flushChunk();
    this.parts.push(chunk('IEND', new Uint8Array(0)));
    const bytes = new Uint8Array(this.parts.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of this.parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }
}

// The grey of a canvas's RGBA pixel as the command line takes a colour's
// brightness; a grey pixel keeps its value.
export function greyOf(red, green, blue) {
  return ((299 * red + 587 * green + 114 * blue + 500) / 1000) | 0;
}
