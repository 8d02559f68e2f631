// SPDX-License-Identifier: GPL-3.0-or-later
// Reads cases from standard input, one a line, and prints the oracle library's answers
// (or, required as a module, gives them by answer(line)).
//   P lat lon height unixMs          -> P sunAz sunAlt sunAltRefracted moonAz moonAlt moonAltRefracted
//                                       moonFraction (geocentric)
//   E lat lon height startMs endMs   -> one line per kind: E kind ms ms ..., then E always sun moon
//   Q startMs endMs                  -> Q quarter ms quarter ms ...
'use strict';
const Astronomy = require('astronomy-engine');
const readline = require('readline');

// The answer lines of one case line.
function answer(line) {
  const f = line.trim().split(/\s+/);
  if (f[0] === 'P') return [positions(f)];
  if (f[0] === 'E') return events(f);
  if (f[0] === 'Q') return [quarters(f)];
  return [];
}

if (require.main === module) {
  const lines = [];
  readline.createInterface({ input: process.stdin }).on('line', (l) => lines.push(l)).on('close', () => {
    const out = [];
    for (const line of lines) out.push(...answer(line));
    process.stdout.write(out.join('\n') + '\n');
  });
}
module.exports = { answer };

function observerOf(f) { return new Astronomy.Observer(Number(f[1]), Number(f[2]), Number(f[3])); }

function positions(f) {
  const obs = observerOf(f);
  const time = Astronomy.MakeTime(new Date(Number(f[4])));
  const values = ['P'];
  for (const body of [Astronomy.Body.Sun, Astronomy.Body.Moon]) {
    const eq = Astronomy.Equator(body, time, obs, true, true);
    const airless = Astronomy.Horizon(time, obs, eq.ra, eq.dec);
    const refracted = Astronomy.Horizon(time, obs, eq.ra, eq.dec, 'normal');
    values.push(airless.azimuth, airless.altitude, refracted.altitude);
  }
  values.push(Astronomy.Illumination(Astronomy.Body.Moon, time).phase_fraction);
  return values.join(' ');
}

// Every event of a search in [start, end): searched again just after each one found.
function all(search, start, end) {
  const found = [];
  let t = Astronomy.MakeTime(new Date(start));
  const stop = Astronomy.MakeTime(new Date(end));
  for (;;) {
    const limit = stop.ut - t.ut;
    if (limit <= 0) break;
    const e = search(t, limit);
    if (!e || e.ut >= stop.ut) break;
    found.push(e.date.getTime());
    t = e.AddDays(1 / 1440);
  }
  return found;
}

function events(f) {
  const obs = observerOf(f);
  // Rise and set at sea level: the library thins the horizon refraction with the observer's
  // height, where the almanac convention keeps 34' everywhere.
  const sea = new Astronomy.Observer(obs.latitude, obs.longitude, 0);
  const start = Number(f[4]), end = Number(f[5]);
  const S = Astronomy.Body.Sun, M = Astronomy.Body.Moon;
  const kinds = {
    sunrise: (t, l) => Astronomy.SearchRiseSet(S, sea, +1, t, l),
    sunset: (t, l) => Astronomy.SearchRiseSet(S, sea, -1, t, l),
    civilDawn: (t, l) => Astronomy.SearchAltitude(S, obs, +1, t, l, -6),
    civilDusk: (t, l) => Astronomy.SearchAltitude(S, obs, -1, t, l, -6),
    nauticalDawn: (t, l) => Astronomy.SearchAltitude(S, obs, +1, t, l, -12),
    nauticalDusk: (t, l) => Astronomy.SearchAltitude(S, obs, -1, t, l, -12),
    astronomicalDawn: (t, l) => Astronomy.SearchAltitude(S, obs, +1, t, l, -18),
    astronomicalDusk: (t, l) => Astronomy.SearchAltitude(S, obs, -1, t, l, -18),
    moonrise: (t, l) => Astronomy.SearchRiseSet(M, sea, +1, t, l),
    moonset: (t, l) => Astronomy.SearchRiseSet(M, sea, -1, t, l),
    sunTransit: (t) => Astronomy.SearchHourAngle(S, obs, 0, t).time,
    moonTransit: (t) => Astronomy.SearchHourAngle(M, obs, 0, t).time,
  };
  const out = [];
  const found = {};
  for (const [name, search] of Object.entries(kinds)) {
    found[name] = all(search, start, end);
    out.push(['E', name, ...found[name]].join(' '));
  }
  // Up or down all day: the rise and set altitude at the start decides which.
  const always = (body, rise, set) => {
    if (found[rise].length || found[set].length) return 'none';
    const time = Astronomy.MakeTime(new Date(start));
    const eq = Astronomy.Equator(body, time, obs, true, true);
    const hor = Astronomy.Horizon(time, obs, eq.ra, eq.dec);
    const radius = body === S ? 695700 : 1738.1;
    const limb = hor.altitude + Math.asin(radius / (eq.dist * Astronomy.KM_PER_AU)) * 180 / Math.PI;
    return limb >= -34 / 60 ? 'up' : 'down';
  };
  out.push(['E', 'always', always(S, 'sunrise', 'sunset'), always(M, 'moonrise', 'moonset')].join(' '));
  return out;
}

function quarters(f) {
  const end = Number(f[2]);
  const values = ['Q'];
  let q = Astronomy.SearchMoonQuarter(new Date(Number(f[1])));
  while (q.time.date.getTime() < end) {
    values.push(q.quarter, q.time.date.getTime());
    q = Astronomy.NextMoonQuarter(q);
  }
  return values.join(' ');
}
