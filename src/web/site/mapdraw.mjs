// A level's map drawn by the browser from the level's recorded drawing (the
// level object of the JSON export): on a canvas (the preview, the PNG files)
// and as SVG text. Shapes are in map units; a map unit is drawScale twips on
// the document's page, so the document's measures (0.75-point lines, a text
// box's inner margins) are turned into map units here.
//
// A box's text is set as a word processor sets a text box's text: one
// left-aligned paragraph inside the box's inner margins (0.1 inch left and
// right, 0.05 inch on top), wrapped at spaces, a word too wide for a line cut
// between characters, nothing clipped. The game master's picture shows every
// shape, the players' leaves out the trap letters, an empty grid page only the
// grid.

const kLineTwips = 15;
const kSideMarginTwips = 144;
const kTopMarginTwips = 72;
const kTwipsPerPoint = 20;
// The face the document names is matched by Liberation Serif, which has the
// same widths; the others stand in where it is missing.
export const kMapFontFamily = '"Liberation Serif", "Times New Roman", Times, serif';
// Liberation Serif's ascent and line height, as fractions of its size.
const kAscent = 0.891;
const kLineHeight = 1.149;
// Texts are measured at this size and scaled, so that a text measures the same
// at every zoom (no hinting of small sizes).
const kMeasureSize = 100;

export const Variant = Object.freeze({ GameMaster: 'gm', Players: 'players', EmptyGrid: 'grid' });

function shows(variant, part) {
  if (variant === Variant.Players) return part !== 'trap letter';
  if (variant === Variant.EmptyGrid) return part === 'grid';
  return true;
}

function makeMeasurer() {
  const canvas = typeof OffscreenCanvas !== 'undefined'
    ? new OffscreenCanvas(1, 1)
    : document.createElement('canvas');
  const context = canvas.getContext('2d');
  context.font = `${kMeasureSize}px ${kMapFontFamily}`;
  const widths = new Map();
  return (text) => {
    let width = widths.get(text);
    if (width === undefined) {
      width = context.measureText(text).width / kMeasureSize;
      widths.set(text, width);
    }
    return width;
  };
}

let measureUnitWidth = null;
function textWidth(text, size) {
  measureUnitWidth ??= makeMeasurer();
  return measureUnitWidth(text) * size;
}

// The places a line may break: after every run of spaces.
function words(text) {
  return text.match(/[^ ]*( +|$)/g).filter((word) => word.length > 0);
}

function layOutText(shape, geometry) {
  const unitsPerTwip = 1 / geometry.drawScale;
  const size = shape.font_size * kTwipsPerPoint * unitsPerTwip;
  const border = shape.blank ? 0 : kLineTwips * unitsPerTwip;
  const left = Math.min(shape.left, shape.right) + border + kSideMarginTwips * unitsPerTwip;
  const top = Math.min(shape.top, shape.bottom) + border + kTopMarginTwips * unitsPerTwip;
  const room = Math.abs(shape.right - shape.left) - 2 * (border + kSideMarginTwips * unitsPerTwip);
  // Trailing spaces hang past the margin: they never force a break.
  const fits = (text) => textWidth(text.replace(/ +$/, ''), size) <= room;

  const lines = [];
  let line = '';
  for (let word of words(shape.text)) {
    if (line && fits(line + word)) {
      line += word;
      continue;
    }
    if (line) lines.push(line);
    while (!fits(word)) {
      const characters = Array.from(word);
      let cut = 1;
      while (cut < characters.length && fits(characters.slice(0, cut + 1).join(''))) ++cut;
      if (cut >= characters.length) break;
      lines.push(characters.slice(0, cut).join(''));
      word = characters.slice(cut).join('');
    }
    line = word;
  }
  if (line) lines.push(line);

  const height = size * kLineHeight;
  const placed = lines.map((text, index) => ({ x: left, baseline: top + size * kAscent + index * height, text }));
  let right = left;
  for (const { text } of placed) right = Math.max(right, left + textWidth(text, size));
  const bottom = top + lines.length * height;
  // A glyph may reach a little past its advance: a quarter of the size more on
  // every side holds all of its ink.
  const slack = size / 4;
  const ink = lines.length === 0 ? null
    : { left: left - slack, top: top - slack, right: right + slack, bottom: bottom + slack };
  return { size, lines: placed, ink };
}

function bounds(shape) {
  if (shape.shape === 'line') {
    return {
      left: Math.min(shape.x1, shape.x2), top: Math.min(shape.y1, shape.y2),
      right: Math.max(shape.x1, shape.x2), bottom: Math.max(shape.y1, shape.y2),
    };
  }
  return {
    left: Math.min(shape.left, shape.right), top: Math.min(shape.top, shape.bottom),
    right: Math.max(shape.left, shape.right), bottom: Math.max(shape.top, shape.bottom),
  };
}

function union(a, b) {
  if (!a) return b;
  if (!b) return a;
  return {
    left: Math.min(a.left, b.left), top: Math.min(a.top, b.top),
    right: Math.max(a.right, b.right), bottom: Math.max(a.bottom, b.bottom),
  };
}

function wholeCells(box, geometry) {
  const cell = geometry.cellSize;
  const origin = geometry.offset;
  const down = (value) => origin + cell * Math.floor((value - origin) / cell);
  const up = (value) => origin + cell * Math.ceil((value - origin) / cell);
  return { left: down(box.left), top: down(box.top), right: up(box.right), bottom: up(box.bottom) };
}

// A level's drawing, ready to paint: the shapes the variant shows with their
// text set, the whole map's box (the grid and every shape, in whole cells) and
// the content's (what is not grid, a cell around it, within the whole map).
export class LevelDrawing {
  constructor(level, variant = Variant.GameMaster) {
    const map = level.map;
    this.geometry = {
      cellSize: map.cell_size, offset: map.offset, gridSize: map.grid_size, drawScale: map.draw_scale,
    };
    this.lineWidth = kLineTwips / map.draw_scale;
    this.items = [];
    this.roomBoxes = 0;
    const first = map.offset + map.cell_size;
    const last = map.offset + map.cell_size * (map.grid_size + 1);
    let extent = { left: first, top: first, right: last, bottom: last };
    let content = null;
    for (const shape of level.drawing) {
      if (!shows(variant, shape.part)) continue;
      const item = { shape, text: null, extent: null };
      let shapeExtent = bounds(shape);
      if (shape.shape === 'box') {
        if (shape.part === 'room') ++this.roomBoxes;
        if (shape.text) {
          item.text = layOutText(shape, this.geometry);
          if (item.text.ink) shapeExtent = shape.blank ? item.text.ink : union(shapeExtent, item.text.ink);
        }
      }
      extent = union(extent, shapeExtent);
      if (shape.part !== 'grid') content = union(content, shapeExtent);
      // What a picture's part must show for this shape to be drawn there: its
      // ink, a line's width around it.
      item.extent = {
        left: shapeExtent.left - this.lineWidth, top: shapeExtent.top - this.lineWidth,
        right: shapeExtent.right + this.lineWidth, bottom: shapeExtent.bottom + this.lineWidth,
      };
      this.items.push(item);
    }
    this.wholeMap = wholeCells(extent, this.geometry);
    if (content) {
      const cell = this.geometry.cellSize;
      const grown = wholeCells(content, this.geometry);
      this.content = {
        left: Math.max(grown.left - cell, this.wholeMap.left),
        top: Math.max(grown.top - cell, this.wholeMap.top),
        right: Math.min(grown.right + cell, this.wholeMap.right),
        bottom: Math.min(grown.bottom + cell, this.wholeMap.bottom),
      };
    } else {
      this.content = this.wholeMap;
    }
  }

  // A picture of the area at the given pixels a grid cell.
  frameAtPixelsPerGrid(area, pixelsPerGrid) {
    return frameOf(area, pixelsPerGrid / this.geometry.cellSize);
  }

  // A picture of the area as printed in the document at the given dots per inch.
  frameAtDotsPerInch(area, dotsPerInch) {
    return frameOf(area, (dotsPerInch * this.geometry.drawScale) / 1440);
  }

  // Paints onto a 2D context (a page canvas or an OffscreenCanvas) whose pixel
  // (0, 0) is the frame's corner. The caller has filled the background. A
  // preview may ask for lines no thinner than a pixel, so that a fitted map
  // keeps its grey grid. Given the part of the frame in view (in its pixels),
  // only the shapes that reach into it are drawn.
  paint(context, frame, { minimumLineWidth = 0, visible = null } = {}) {
    const scale = frame.pixelsPerUnit;
    const x = (value) => (value - frame.area.left) * scale;
    const y = (value) => (value - frame.area.top) * scale;
    const inView = visible === null ? null : {
      left: frame.area.left + (visible.left - 1) / scale, top: frame.area.top + (visible.top - 1) / scale,
      right: frame.area.left + (visible.right + 1) / scale, bottom: frame.area.top + (visible.bottom + 1) / scale,
    };
    context.save();
    context.lineWidth = Math.max(this.lineWidth * scale, minimumLineWidth);
    context.lineCap = 'butt';
    context.lineJoin = 'miter';
    context.textBaseline = 'alphabetic';
    context.textAlign = 'left';
    let font = 0;
    for (const { shape, text, extent } of this.items) {
      if (inView && (extent.right < inView.left || extent.left > inView.right
        || extent.bottom < inView.top || extent.top > inView.bottom)) continue;
      if (shape.shape === 'line') {
        context.strokeStyle = shape.colour;
        context.beginPath();
        context.moveTo(x(shape.x1), y(shape.y1));
        context.lineTo(x(shape.x2), y(shape.y2));
        context.stroke();
        continue;
      }
      context.strokeStyle = '#000000';
      context.fillStyle = '#000000';
      if (!shape.blank) {
        const box = bounds(shape);
        context.strokeRect(x(box.left), y(box.top), (box.right - box.left) * scale, (box.bottom - box.top) * scale);
      }
      if (!text) continue;
      if (font !== text.size) {
        font = text.size;
        context.font = `${text.size * scale}px ${kMapFontFamily}`;
      }
      for (const line of text.lines) context.fillText(line.text, x(line.x), y(line.baseline));
    }
    context.restore();
  }

  // The same picture as SVG text, sized in pixels of the frame.
  svg(frame) {
    const scale = frame.pixelsPerUnit;
    const n = (value) => Number(value.toFixed(3)).toString();
    const x = (value) => n((value - frame.area.left) * scale);
    const y = (value) => n((value - frame.area.top) * scale);
    const out = [
      '<?xml version="1.0" encoding="UTF-8"?>\n',
      `<svg xmlns="http://www.w3.org/2000/svg" width="${frame.width}" height="${frame.height}" `,
      `viewBox="0 0 ${frame.width} ${frame.height}">\n`,
      `<rect width="100%" height="100%" fill="#ffffff"/>\n`,
      `<g stroke-width="${n(this.lineWidth * scale)}" stroke-linecap="butt" fill="none">\n`,
    ];
    for (const { shape, text } of this.items) {
      if (shape.shape === 'line') {
        out.push(`<line x1="${x(shape.x1)}" y1="${y(shape.y1)}" x2="${x(shape.x2)}" y2="${y(shape.y2)}" stroke="${shape.colour}"/>\n`);
        continue;
      }
      if (!shape.blank) {
        const box = bounds(shape);
        out.push(`<rect x="${x(box.left)}" y="${y(box.top)}" width="${n((box.right - box.left) * scale)}" height="${n((box.bottom - box.top) * scale)}" stroke="#000000"/>\n`);
      }
      if (!text) continue;
      for (const line of text.lines) {
        out.push(`<text x="${x(line.x)}" y="${y(line.baseline)}" font-family='${kMapFontFamily}' `
          + `font-size="${n(text.size * scale)}" fill="#000000" stroke="none" xml:space="preserve">${escapeXml(line.text)}</text>\n`);
      }
    }
    out.push('</g>\n</svg>\n');
    return out.join('');
  }
}

function frameOf(area, pixelsPerUnit) {
  return {
    area,
    pixelsPerUnit,
    width: Math.round((area.right - area.left) * pixelsPerUnit),
    height: Math.round((area.bottom - area.top) * pixelsPerUnit),
  };
}

function escapeXml(text) {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

// A finished picture as PNG bytes, as the command line writes them
// (pngfile.mjs). It is drawn on an OffscreenCanvas in strips of rows, each
// read back and written before the next: no picture is ever whole in memory,
// and none is limited by the largest canvas a browser draws (a wide strip is
// drawn in tiles side by side).
const kStripPixels = 4 << 20;
const kTileWidth = 16384;

export async function pngOf(drawing, frame) {
  const { GreyPngWriter, greyOf } = await import('./pngfile.mjs');
  const { width, height } = frame;
  const tileWidth = Math.min(width, kTileWidth);
  const stripRows = Math.max(1, Math.min(height, Math.floor(kStripPixels / tileWidth)));
  const canvas = new OffscreenCanvas(tileWidth, stripRows);
  const context = canvas.getContext('2d', { willReadFrequently: true });
  const writer = new GreyPngWriter(width, height);
  const rows = new Uint8Array(width * stripRows);
  for (let top = 0; top < height; top += stripRows) {
    const count = Math.min(stripRows, height - top);
    for (let left = 0; left < width; left += tileWidth) {
      const columns = Math.min(tileWidth, width - left);
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, tileWidth, stripRows);
      // Whole pixels of shift: each pixel is drawn as in one large canvas.
      context.setTransform(1, 0, 0, 1, -left, -top);
      drawing.paint(context, frame, { visible: { left, top, right: left + columns, bottom: top + count } });
      const pixels = context.getImageData(0, 0, columns, count).data;
      for (let y = 0; y < count; ++y) {
        const row = y * width + left;
        for (let x = 0, at = y * columns * 4; x < columns; ++x, at += 4) {
          rows[row + x] = greyOf(pixels[at], pixels[at + 1], pixels[at + 2]);
        }
      }
    }
    for (let y = 0; y < count; ++y) writer.addRow(rows.subarray(y * width, (y + 1) * width));
  }
  return writer.finish();
}
