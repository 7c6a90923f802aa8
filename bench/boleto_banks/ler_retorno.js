// Reads a CNAB 400 return of a bank (237 or 341) with nodejs-cnab and
// checks that every detail was read. The library reads one detail a file,
// so each detail goes through it between the file's header and trailer.
const { BANK, parseRemessaCnab } = require("@banco-br/nodejs-cnab");
const fs = require("fs");

const [banco, arquivo] = process.argv.slice(2);
const layout = (banco === "341" ? BANK.itau : BANK.bradesco).retorno[400];
const linhas = fs.readFileSync(arquivo, "latin1").split(/\r?\n/).filter((l) => l.length > 0);
const cabecalho = linhas[0], trailer = linhas[linhas.length - 1];
let lidos = 0;
for (const detalhe of linhas.slice(1, -1)) {
  const registros = parseRemessaCnab(layout, 400, banco, [cabecalho, detalhe, trailer].join("\r\n"));
  if (registros && registros[1] && registros[1].nosso_numero !== undefined) lidos++;
}
process.exit(lidos === linhas.length - 2 ? 0 : 1);
