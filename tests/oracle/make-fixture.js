// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the recorded answers of the oracle library that the sky oracle test compares with
// when node or the library cannot be had (an offline or read-only checkout):
//   scripts/install-oracle && node tests/oracle/make-fixture.js > tests/oracle/fixture.txt
// Cases are drawn as the test draws its live ones, from a seed of their own: positions from
// 1900 to 2100, local mean days (every tenth observer polar), and 30-day spans of quarters.
'use strict';
const { answer } = require('./oracle.js');
const fs = require('fs');
const path = require('path');

// The version of the library node resolves (its package.json does not export itself).
function libraryVersion() {
  for (let dir = path.dirname(require.resolve('astronomy-engine')); dir !== path.dirname(dir); dir = path.dirname(dir)) {
    const file = path.join(dir, 'package.json');
    if (fs.existsSync(file)) {
      const pkg = JSON.parse(fs.readFileSync(file, 'utf8'));
      if (pkg.name === 'astronomy-engine') return pkg.version;
    }
  }
  throw new Error('astronomy-engine has no package.json');
}
const version = libraryVersion();

// mulberry32: deterministic uniform numbers in [lo, hi).
let seed = 20261224;
function draw(lo, hi) {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return lo + (hi - lo) * (((t ^ (t >>> 14)) >>> 0) / 4294967296);
}

const from = Date.UTC(1900, 0, 1), to = Date.UTC(2100, 0, 1), dayMs = 86400000;
const round = (x, digits) => Number(x.toFixed(digits));
function observer(i) {
  const latitude = i % 10 === 9 ? (i % 20 === 9 ? 1 : -1) * draw(66, 89) : draw(-65, 65);
  return [round(latitude, 4), round(draw(-180, 180), 4), i % 4 === 0 ? Math.round(draw(0, 3000)) : 0];
}

const cases = [];
for (let i = 0; i < 60; ++i) cases.push(['P', ...observer(i), Math.floor(draw(from, to))]);
for (let i = 0; i < 40; ++i) {
  const o = observer(i);
  const day = Date.UTC(Math.floor(draw(1900, 2100)), Math.floor(draw(0, 12)), Math.floor(draw(1, 29)));
  const start = Math.round(day - (o[1] / 360) * dayMs);
  cases.push(['E', ...o, start, start + dayMs]);
}
for (let i = 0; i < 4; ++i) {
  const start = Math.floor(draw(from, to));
  cases.push(['Q', start, start + 30 * dayMs]);
}

const out = [
  `# Answers of astronomy-engine ${version} (tests/oracle/oracle.js) for the sky oracle test.`,
  '# Made by: scripts/install-oracle && node tests/oracle/make-fixture.js > tests/oracle/fixture.txt',
  '# Each line "> case" is one case of the oracle\'s input; its answer lines follow it.',
];
for (const c of cases) {
  const line = c.join(' ');
  out.push('> ' + line, ...answer(line));
}
process.stdout.write(out.join('\n') + '\n');
