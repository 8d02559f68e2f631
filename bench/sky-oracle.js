// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle library computing a year of almanac rows (every event of each local day at
// UTC−7, the Moon's illumination at noon and the quarters), timed warm in process.
'use strict';
const Astronomy = require('astronomy-engine');

const observer = new Astronomy.Observer(32.32, -106.78, 0);
const S = Astronomy.Body.Sun, M = Astronomy.Body.Moon;
const zoneHours = -7;

function all(search, start, end) {
  const found = [];
  let t = start;
  for (;;) {
    const limit = end.ut - t.ut;
    if (limit <= 0) break;
    const e = search(t, limit);
    if (!e || e.ut >= end.ut) break;
    found.push(e);
    t = e.AddDays(1 / 1440);
  }
  return found;
}

function year() {
  let count = 0;
  for (let d = 0; d < 366; ++d) {
    const start = Astronomy.MakeTime(new Date(Date.UTC(2024, 0, 1 + d) - zoneHours * 3600e3));
    const end = start.AddDays(1);
    for (const dir of [+1, -1]) {
      count += all((t, l) => Astronomy.SearchRiseSet(S, observer, dir, t, l), start, end).length;
      count += all((t, l) => Astronomy.SearchRiseSet(M, observer, dir, t, l), start, end).length;
      for (const alt of [-6, -12, -18])
        count += all((t, l) => Astronomy.SearchAltitude(S, observer, dir, t, l, alt), start, end).length;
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

year();  // warm-up
const runs = Number(process.argv[2] || 3);
let best = Infinity;
for (let i = 0; i < runs; ++i) {
  const t0 = process.hrtime.bigint();
  year();
  best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
}
console.log(best.toFixed(1));
