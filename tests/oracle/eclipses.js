// SPDX-License-Identifier: GPL-3.0-or-later
// Every lunar and global solar eclipse from 1900 to 2100 by the oracle library, and the local
// circumstances of solar eclipses for observers it places itself: at the central point, just
// inside and just outside the edge of the path of totality or annularity, near the limit of
// the partial zone, near the poles and across the date line. Writes tests/oracle/eclipse-fixture.txt,
// which tests/sky/EclipseOracleTest.cpp reads (scripts/eclipse-oracle-fixture runs it).
//   L peakMs kind sdPenumbral sdPartial sdTotal                       (minutes)
//   G peakMs kind distanceKm latitude longitude                       (NaN when not central)
//   O tag latitude longitude height kind obscuration magnitude
//     peakMs c1Ms c2Ms c3Ms c4Ms peakAltitude c1Altitude c4Altitude   (- for a contact that does not exist)
'use strict';
const Astronomy = require('astronomy-engine');

const start = new Date(Date.UTC(1900, 0, 1)), end = Date.UTC(2100, 0, 1);
const MOON_RADIUS_KM = 1738.1, SUN_RADIUS_KM = 695700;
const out = [];
const ms = (t) => t.date.getTime();

for (let e = Astronomy.SearchLunarEclipse(start); ms(e.peak) < end; e = Astronomy.NextLunarEclipse(e.peak))
  out.push(['L', ms(e.peak), e.kind, e.sd_penum.toFixed(4), e.sd_partial.toFixed(4), e.sd_total.toFixed(4)].join(' '));

const solar = [];
for (let e = Astronomy.SearchGlobalSolarEclipse(start); ms(e.peak) < end; e = Astronomy.NextGlobalSolarEclipse(e.peak)) {
  solar.push(e);
  const place = e.latitude === undefined ? ['NaN', 'NaN'] : [e.latitude.toFixed(5), e.longitude.toFixed(5)];
  out.push(['G', ms(e.peak), e.kind, e.distance.toFixed(3), ...place].join(' '));
}

// The local eclipse of the global one for an observer, or null when the library finds none
// there (none at all, or all of it at night).
function local(global, latitude, longitude, height) {
  const observer = new Astronomy.Observer(latitude, longitude, height || 0);
  const e = Astronomy.SearchLocalSolarEclipse(global.peak.AddDays(-1), observer);
  return Math.abs(e.peak.time.ut - global.peak.ut) < 0.5 ? e : null;
}

// The magnitude at the local peak from the library's own topocentric places.
function magnitude(e, observer) {
  const time = e.peak.time;
  const sun = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, true);
  const moon = Astronomy.Equator(Astronomy.Body.Moon, time, observer, true, true);
  const sunRadius = Math.asin(SUN_RADIUS_KM / (sun.dist * Astronomy.KM_PER_AU));
  const moonRadius = Math.asin(MOON_RADIUS_KM / (moon.dist * Astronomy.KM_PER_AU));
  const separation = Astronomy.AngleBetween(sun.vec, moon.vec) * Math.PI / 180;
  return (sunRadius + moonRadius - separation) / (2 * sunRadius);
}

function emit(tag, latitude, longitude, height, e) {
  const observer = new Astronomy.Observer(latitude, longitude, height);
  const time = (event) => (event ? ms(event.time) : '-');
  out.push(['O', tag, latitude.toFixed(5), longitude.toFixed(5), height, e.kind, e.obscuration.toFixed(6),
            magnitude(e, observer).toFixed(6), ms(e.peak.time), time(e.partial_begin), time(e.total_begin),
            time(e.total_end), time(e.partial_end), e.peak.altitude.toFixed(3), e.partial_begin.altitude.toFixed(3),
            e.partial_end.altitude.toFixed(3)].join(' '));
}

// Walks north (or south) from the central point until the test fails, then bisects to 0.001°.
function edge(global, latitude, longitude, direction, test) {
  let inside = latitude, outside = null;
  for (let step = 0.25; ; step *= 2) {
    const probe = latitude + direction * step;
    if (Math.abs(probe) > 89.5) return null;
    if (!test(probe)) { outside = probe; break; }
    inside = probe;
  }
  while (Math.abs(outside - inside) > 0.001) {
    const middle = (inside + outside) / 2;
    if (test(middle)) inside = middle; else outside = middle;
  }
  return inside;
}

const central = solar.filter((e) => e.latitude !== undefined);
let n = 0;
for (const g of central) {
  if (n++ % 3 !== 0) continue;  // every third central eclipse, about 100 of them
  const lat = g.latitude, lon = g.longitude;
  const atCentre = local(g, lat, lon, 0);
  if (atCentre) emit('centre', lat, lon, 0, atCentre);
  const umbral = (p) => { const e = local(g, p, lon, 0); return e && e.kind !== 'partial'; };
  const direction = lat >= 0 ? 1 : -1;
  const pathEdge = edge(g, lat, lon, direction, umbral);
  if (pathEdge !== null) {
    for (const [tag, offset] of [['inside-path', -0.01], ['outside-path', 0.02]]) {
      const p = pathEdge + direction * offset;
      const e = local(g, p, lon, 0);
      if (e) emit(tag, p, lon, 0, e);
    }
  }
  const any = (p) => local(g, p, lon, 0) !== null;
  const limit = edge(g, lat, lon, -direction, any);
  if (limit !== null) {
    const p = limit + direction * 0.5;
    const e = local(g, p, lon, 0);
    if (e) emit('near-limit', p, lon, 0, e);
  }
}

// Polar observers and the date line, with heights, for every fourth eclipse.
const places = [[80, 15, 0], [-80, 120, 0], [70, -150, 500], [0, 180, 0], [10, -179.9, 0], [-15, 179.9, 1500]];
solar.forEach((g, i) => {
  if (i % 4 !== 0) return;
  for (const [lat, lon, height] of places) {
    const e = local(g, lat, lon, height);
    if (e) emit('place', lat, lon, height, e);
  }
});

const version = JSON.parse(require('fs').readFileSync(
  require('path').join(require.resolve('astronomy-engine'), '..', 'package.json'), 'utf8')).version;
console.log('# Answers of astronomy-engine ' + version + ' (tests/oracle/eclipses.js) for the eclipse oracle test, 1900-2100.');
console.log('# Made by: scripts/eclipse-oracle-fixture, that is scripts/install-oracle && node tests/oracle/eclipses.js > tests/oracle/eclipse-fixture.txt');
console.log(out.join('\n'));
