// Reads a Santander CNAB 400 return with nodejs-cnab and fails unless every
// detail was read; as for the other banks the library reads one detail a
// file, so each goes through it between the file's header and trailer.
const { BANK, parseRemessaCnab } = require("@banco-br/nodejs-cnab");
const fs = require("fs");

const [arquivo] = process.argv.slice(2);
const linhas = fs.readFileSync(arquivo, "latin1").split(/\r?\n/).filter((l) => l.length > 0);
const cabecalho = linhas[0], trailer = linhas[linhas.length - 1];
let lidos = 0;
for (const detalhe of linhas.slice(1, -1)) {
  const registros = parseRemessaCnab(BANK.santander.retorno[400], 400, "033", [cabecalho, detalhe, trailer].join("\r\n"));
  if (registros && registros[1] && registros[1].nosso_numero !== undefined) lidos++;
}
console.log(lidos);
process.exit(lidos === linhas.length - 2 ? 0 : 1);
