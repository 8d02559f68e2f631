// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle library computing a year of almanac rows (every event of each local day at
// UTC−7, the Moon's illumination at noon and the quarters), timed warm in process: one search
// per event kind and day. Prints the best time in ms; the peer and its version on standard error.
'use strict';
const Astronomy = require('astronomy-engine');

const observer = new Astronomy.Observer(32.32, -106.78, 0);
const S = Astronomy.Body.Sun, M = Astronomy.Body.Moon;
const zoneHours = -7;

// One search of an event kind in a local day: the event, or nothing when the day has none.
// (Searching again after the event found would scan the rest of the day a second time.)
function once(search, start, end) {
  const e = search(start, end.ut - start.ut);
  return e && e.ut < end.ut ? 1 : 0;
}

function year() {
  let count = 0;
  for (let d = 0; d < 366; ++d) {
    const start = Astronomy.MakeTime(new Date(Date.UTC(2024, 0, 1 + d) - zoneHours * 3600e3));
    const end = start.AddDays(1);
    for (const dir of [+1, -1]) {
      count += once((t, l) => Astronomy.SearchRiseSet(S, observer, dir, t, l), start, end);
      count += once((t, l) => Astronomy.SearchRiseSet(M, observer, dir, t, l), start, end);
      for (const alt of [-6, -12, -18])
        count += once((t, l) => Astronomy.SearchAltitude(S, observer, dir, t, l, alt), start, end);
    }
    for (const body of [S, M]) {
      const transit = Astronomy.SearchHourAngle(body, observer, 0, start);
      if (transit.time.ut < end.ut) ++count;
    }
    count += Astronomy.Illumination(M, start.AddDays(0.5)).phase_fraction > 2 ? 1 : 0;
  }
  let q = Astronomy.SearchMoonQuarter(new Date(Date.UTC(2024, 0, 1, 7)));
  while (q.time.date.getTime() < Date.UTC(2025, 0, 1, 7)) {
    ++count;
    q = Astronomy.NextMoonQuarter(q);
  }
  return count;
}

// "once": a single cold run, as a whole command would make it (bench/bench-table times the process).
if (process.argv[2] === 'once') {
  year();
  process.exit(0);
}
year();  // warm-up
const runs = Number(process.argv[2] || 3);
let best = Infinity;
for (let i = 0; i < runs; ++i) {
  const t0 = process.hrtime.bigint();
  year();
  best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
}
console.log(best.toFixed(1));
// The package keeps its package.json out of its exports: read it beside the module it resolves to.
let dir = require('path').dirname(require.resolve('astronomy-engine'));
while (!require('fs').existsSync(dir + '/package.json')) dir = require('path').dirname(dir);
const version = JSON.parse(require('fs').readFileSync(dir + '/package.json', 'utf8')).version;
console.error(`peer: astronomy-engine ${version} (JavaScript, node ${process.version})`);
