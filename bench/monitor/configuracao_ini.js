// bench_monitor's reference: the configuration file read, parsed and
// stringified with the npm ini package and written again. Arguments: the
// file, the pass count, the file to write. Prints the mean seconds of one
// pass (after a warm-up pass, so node's start and the module's load are not
// counted).
'use strict';
const fs = require('fs');
const ini = require('ini');

const [arquivo, vezes, saida] = process.argv.slice(2);

function passada() {
  const dados = ini.parse(fs.readFileSync(arquivo, 'utf8'));
  fs.writeFileSync(saida, ini.stringify(dados));
}

passada();
const inicio = process.hrtime.bigint();
for (let i = 0; i < Number(vezes); i++) passada();
console.log(String(Number(process.hrtime.bigint() - inicio) / 1e9 / Number(vezes)));
