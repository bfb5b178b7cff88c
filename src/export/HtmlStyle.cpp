/*
 * Holds the page's whole style sheet as one constant raw string, and DungeonPageStyle hands out a
 * view of it; because the string is static, the view stays valid for the program's life. Every
 * colour is a custom property on :root, and the dark-scheme and print blocks only reassign those
 * properties, so the rules that read var(...) follow the context without being repeated. The class
 * names map-drawing, g and k are the ones AppendMapSvg writes on the map's svg and shapes;
 * renaming either side alone leaves the map unstyled. The players' grid is hidden on screen and
 * shown only in print.
 */
#include "export/HtmlStyle.h"

namespace mirvex {

namespace {

// The map's colours are the document's on paper (black ink, a light-grey
// grid); on a dark screen the map is drawn light on dark, the grid's grey
// (and an opening's, which hides the wall under it) one step off the paper.
constexpr std::string_view kStyle = R"CSS(
:root {
  color-scheme: light dark;
  --paper: #ffffff; --ink: #1b1b1b; --muted: #4d4d4d; --rule: #b3b3b3; --head: #f0f0f0;
  --link: #0b4fa8; --map-paper: #ffffff; --map-ink: #000000; --map-grid: #e6e6e6; --mark: #fff3b0;
}
@media (prefers-color-scheme: dark) {
  :root {
    --paper: #16171b; --ink: #e6e4e0; --muted: #b4b1ab; --rule: #555960; --head: #24262c;
    --link: #8cb8ff; --map-paper: #1d1f24; --map-ink: #e6e4e0; --map-grid: #363a42; --mark: #5a4a00;
  }
}
* { box-sizing: border-box; }
html { background: var(--paper); color: var(--ink); -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body {
  margin: 0 auto; max-width: 62rem; padding: 0 1rem 4rem;
  font: 1.0625rem/1.5 Georgia, "Liberation Serif", "Times New Roman", Times, serif;
  overflow-wrap: break-word;
}
a { color: var(--link); }
a:focus-visible { outline: 3px solid var(--link); outline-offset: 2px; }
h1, h2, h3, h4 { line-height: 1.25; margin: 1.4em 0 .4em; }
h1 { font-size: 2rem; text-align: center; margin-top: 1.5em; }
h2 { font-size: 1.5rem; border-bottom: 1px solid var(--rule); padding-bottom: .2em; }
h3 { font-size: 1.2rem; }
h4 { font-size: 1rem; margin: .9em 0 .2em; }
p { margin: .35em 0; }
.title { text-align: center; margin-bottom: 2rem; }
.title p { font-weight: bold; font-size: 1.25rem; margin: .6em 0; }
nav.contents ul { list-style: none; padding: 0; display: flex; flex-wrap: wrap; gap: .3rem 1rem; }
nav.contents a { display: inline-block; padding: .25rem 0; }
.map { margin: .5rem 0 0; }
.map svg { display: block; width: 100%; height: auto; background: var(--map-paper); }
.map-drawing line.g { stroke: var(--map-grid); }
.map-drawing .k { stroke: var(--map-ink); fill: none; }
.map-drawing text { fill: var(--map-ink); font-family: "Liberation Serif", "Times New Roman", Times, serif; }
.map-drawing a:focus-visible { outline: none; }
.map-drawing a:focus-visible text, .map-drawing a:hover text { fill: var(--link); font-weight: bold; }
.traps { list-style: none; padding: 0; columns: 2 16rem; column-gap: 2rem; font-size: .95rem; }
.traps li { break-inside: avoid; }
.players-grid { display: none; }
.room { margin-top: 1.6rem; }
.room > h3 { display: flex; flex-wrap: wrap; align-items: baseline; gap: 0 .75rem; }
.room > h3 .back { font-size: .85rem; font-weight: normal; }
.room > h4 + p { margin-top: 0; }
.room:target > h3, .traps li:target, .appendix article:target > h3 { background: var(--mark); }
table { border-collapse: collapse; width: 100%; margin: .3rem 0 .6rem; font-size: .85rem; line-height: 1.3; }
th, td { border: 1px solid var(--rule); padding: .2rem .35rem; text-align: left; vertical-align: top; }
thead th { background: var(--head); }
/* Numbers stay whole: experience, armour class, attacks, THAC0, hit dice, hit points. */
td:nth-child(2), td:nth-child(4), td:nth-child(5), td:nth-child(8), td:nth-child(9), td:nth-child(10) { white-space: nowrap; }
.quillbook h4 { font-size: .95rem; }
.appendix article { margin-top: 1.2rem; }
.appendix h3 { font-size: 1.1rem; margin-bottom: .2em; }
.stats { font-size: .95rem; }
@media (max-width: 40rem) {
  body { padding: 0 .6rem 3rem; font-size: 1rem; }
  h1 { font-size: 1.6rem; }
  /* The map keeps its numbers readable: wider than a phone, it scrolls sideways. */
  .map { overflow-x: auto; }
  .map svg { width: 40rem; max-width: none; }
  table { font-size: .75rem; }
  th, td { padding: .15rem .2rem; }
}
@media print {
  :root {
    --paper: #ffffff; --ink: #000000; --muted: #000000; --rule: #000000; --head: #ffffff;
    --link: #000000; --map-paper: #ffffff; --map-ink: #000000; --map-grid: #e6e6e6; --mark: transparent;
  }
  @page { margin: 15mm; }
  body { max-width: none; padding: 0; font-size: 10pt; }
  a { color: inherit; text-decoration: none; }
  nav.contents, .back { display: none; }
  h1 { margin-top: 30%; }
  .level, .appendix { break-before: page; }
  h2, h3, h4 { break-after: avoid; }
  h2 { border: none; }
  /* The map and its trap list fill the level's first page; the key begins on the next. */
  .map-page { break-after: page; }
  .map { break-inside: avoid; overflow: visible; }
  .map svg { width: 100%; max-width: 180mm; max-height: 200mm; margin: 0 auto; }
  .players-grid { display: block; break-after: page; }
  .players-grid h3 { font-size: 12pt; margin-top: 0; }
  tr, .stats { break-inside: avoid; }
  thead { display: table-header-group; }
  table { font-size: 8pt; }
}
)CSS";

}  // namespace

// Returns a view, not a copy; the text begins with the line break that follows the raw string's
// opening delimiter. The td:nth-child rule that keeps numbers unbroken selects cells by position
// in every table on the page, so it depends on the column order of the tables the page writes and
// applies to any other table as well. In print, .map-page ends its page and .players-grid takes a
// page of its own, so the room key starts on a new page.
std::string_view DungeonPageStyle() { return kStyle; }

}  // namespace mirvex
