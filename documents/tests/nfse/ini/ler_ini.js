// Prints the sections and keys the npm INI parser reads from a file, one a
// line: "S\t<section>" then "K\t<key>\t<value>" for each of its keys.
'use strict';
const fs = require('fs');
const ini = require('ini');

const texto = fs.readFileSync(process.argv[2], 'utf8');
const dados = ini.decode(texto);
const linhas = [];
for (const [secao, chaves] of Object.entries(dados)) {
  if (typeof chaves !== 'object' || chaves === null) {
    linhas.push('K\t' + secao + '\t' + String(chaves));
    continue;
  }
  linhas.push('S\t' + secao);
  for (const [chave, valor] of Object.entries(chaves)) linhas.push('K\t' + chave + '\t' + String(valor));
}
process.stdout.write(linhas.join('\n') + '\n');
