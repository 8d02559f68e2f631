// SPDX-License-Identifier: GPL-3.0-or-later
// The work of ComputePositions and of a day's rise and set search, done by the oracle library;
// prints one JSON line of nanoseconds per instant and per day.
'use strict';
const path = require('path');
const Astronomy = require(path.join(__dirname, '..', 'tests', 'oracle', 'node_modules', 'astronomy-engine'));

const observer = new Astronomy.Observer(32.32, -106.78, 0);
const noon = Date.UTC(1994, 5, 21, 20, 0, 0);      // 13:00 at zone −7
const midnight = Date.UTC(1994, 5, 21, 7, 0, 0);   // 0:00 at zone −7

// Sun and Moon for one instant: right ascension and declination of date, azimuth and elevation,
// and the Sun–Moon–observer angle from the two vectors. The least the library can do for these:
// no aberration, no refraction.
function positions(time) {
    const sun = Astronomy.Equator(Astronomy.Body.Sun, time, observer, true, false);
    const sunSky = Astronomy.Horizon(time, observer, sun.ra, sun.dec);
    const moon = Astronomy.Equator(Astronomy.Body.Moon, time, observer, true, false);
    const moonSky = Astronomy.Horizon(time, observer, moon.ra, moon.dec);
    const m = moon.vec, s = sun.vec;
    const tx = s.x - m.x, ty = s.y - m.y, tz = s.z - m.z;
    const cosPhase = -(m.x * tx + m.y * ty + m.z * tz) / (Math.hypot(m.x, m.y, m.z) * Math.hypot(tx, ty, tz));
    const phase = Math.acos(Math.max(-1, Math.min(1, cosPhase)));
    return sunSky.azimuth + sunSky.altitude + moonSky.azimuth + moonSky.altitude + moon.ra + moon.dec + phase;
}

// Moonrise, moonset, sunrise and sunset of one local day, with the azimuth at each event.
function riseSetDay(dayStart) {
    let sum = 0;
    for (const body of [Astronomy.Body.Moon, Astronomy.Body.Sun]) {
        for (const direction of [+1, -1]) {
            const event = Astronomy.SearchRiseSet(body, observer, direction, dayStart, 1);
            if (event === null) continue;
            const eq = Astronomy.Equator(body, event, observer, true, false);
            sum += event.ut + Astronomy.Horizon(event, observer, eq.ra, eq.dec).azimuth;
        }
    }
    return sum;
}

// Median over repetitions of the time per call, in nanoseconds; each call gets a new instant.
function measure(work, start, count, step, repetitions) {
    const times = [];
    let sink = 0;
    for (let r = 0; r < repetitions; ++r) {
        const begin = process.hrtime.bigint();
        for (let i = 0; i < count; ++i) sink += work(Astronomy.MakeTime(new Date(start + (r * count + i) * step)));
        times.push(Number(process.hrtime.bigint() - begin) / count);
    }
    times.sort((a, b) => a - b);
    if (Number.isNaN(sink)) throw new Error('no result');
    return times[Math.floor(times.length / 2)];
}

const repetitions = Number(process.argv[2] || 7);
const minute = 60000, day = 86400000;
measure(positions, noon, 20000, minute, 1);  // warm up the compiler
measure(riseSetDay, midnight, 200, day, 1);
const result = {
    positions_ns: measure(positions, noon, 20000, minute, repetitions),
    riseset_day_ns: measure(riseSetDay, midnight, 300, day, repetitions),
};
console.log(JSON.stringify(result));
