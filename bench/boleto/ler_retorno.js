// Reads a CNAB 400 return of Bradesco with nodejs-cnab and prints how many
// detail records it read. The library reads one detail a file (header,
// first detail, trailer), so each detail goes through it between the
// file's header and trailer.
const { BANK, parseRemessaCnab } = require("@banco-br/nodejs-cnab");
const fs = require("fs");

const linhas = fs.readFileSync(process.argv[2], "latin1").split(/\r?\n/).filter((l) => l.length > 0);
const cabecalho = linhas[0], trailer = linhas[linhas.length - 1];
let lidos = 0;
for (const detalhe of linhas.slice(1, -1)) {
  const registros = parseRemessaCnab(BANK.bradesco.retorno[400], 400, "237", [cabecalho, detalhe, trailer].join("\r\n"));
  if (registros && registros[1] && registros[1].nosso_numero !== undefined) lidos++;
}
console.log(lidos);
process.exit(lidos === linhas.length - 2 ? 0 : 1);
