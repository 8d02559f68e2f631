// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle library finding a century (2000–2099) of lunar and global solar eclipses and the
// local solar eclipses for one place, timed warm in process; prints the best time in ms.
// Beside BM_EclipseCentury: each search runs once, each eclipse found once from the last one's
// peak. The peer does less for the lunar eclipses (their global circumstances only; Quorva also
// finds what the place sees of each, the Moon's altitude at every contact) and scans the new
// Moons twice for the solar ones (global, then local), where Quorva finds both in one scan; and
// its best run is set beside Quorva's median.
'use strict';
const Astronomy = require('astronomy-engine');

const observer = new Astronomy.Observer(32.32, -106.78, 0);
const start = new Date(Date.UTC(2000, 0, 1)), end = Date.UTC(2100, 0, 1);

function century() {
  let count = 0;
  for (let e = Astronomy.SearchLunarEclipse(start); e.peak.date.getTime() < end; e = Astronomy.NextLunarEclipse(e.peak))
    ++count;
  for (let e = Astronomy.SearchGlobalSolarEclipse(start); e.peak.date.getTime() < end;
       e = Astronomy.NextGlobalSolarEclipse(e.peak))
    ++count;
  for (let e = Astronomy.SearchLocalSolarEclipse(start, observer); e.peak.time.date.getTime() < end;
       e = Astronomy.NextLocalSolarEclipse(e.peak.time, observer))
    ++count;
  return count;
}

// "once": a single cold run, as a whole command would make it (bench/bench-table times the process).
if (process.argv[2] === 'once') {
  century();
  process.exit(0);
}
century();  // warm-up
const runs = Number(process.argv[2] || 3);
let best = Infinity;
for (let i = 0; i < runs; ++i) {
  const t0 = process.hrtime.bigint();
  century();
  best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
}
console.log(best.toFixed(1));
