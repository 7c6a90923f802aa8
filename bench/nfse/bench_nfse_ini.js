// Parses and stringifies INI texts with the npm ini package: the texts come
// in one file, separated by a line holding only "\f"; prints the mean
// seconds of one pass over all of them (after a warm-up pass, so node's
// start and the module's load are not counted) and the bytes stringified.
'use strict';
const fs = require('fs');
const path = require('path');

const [arquivo, vezes, juiz] = process.argv.slice(2);
const ini = require(path.join(juiz, 'node_modules', 'ini'));
const textos = fs.readFileSync(arquivo, 'utf8').split('\n\f\n');

function passada() {
  let bytes = 0;
  for (const t of textos) bytes += ini.encode(ini.decode(t)).length;
  return bytes;
}

passada();
const inicio = process.hrtime.bigint();
let bytes = 0;
for (let i = 0; i < Number(vezes); i++) bytes = passada();
const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / Number(vezes);
console.log(segundos + ' ' + bytes);
