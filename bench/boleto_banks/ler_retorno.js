// Reads a CNAB 400 return of the given bank (237, 341 or 756) with nodejs-cnab
// and fails unless every detail was read. The library reads one detail a
// file (header, first detail, trailer), so each detail goes through it
// between the file's header and trailer.
const { BANK, parseRemessaCnab } = require("@banco-br/nodejs-cnab");
const fs = require("fs");

const [banco, arquivo] = process.argv.slice(2);
const layout = banco === "341" ? BANK.itau : BANK.bradesco;
const layoutDoBanco = banco === "756" ? BANK.bancoob : layout;
const linhas = fs.readFileSync(arquivo, "latin1").split(/\r?\n/).filter((l) => l.length > 0);
const cabecalho = linhas[0], trailer = linhas[linhas.length - 1];
let lidos = 0;
for (const detalhe of linhas.slice(1, -1)) {
  const registros = parseRemessaCnab(layoutDoBanco.retorno[400], 400, banco, [cabecalho, detalhe, trailer].join("\r\n"));
  if (registros && registros[1] && registros[1].nosso_numero !== undefined) lidos++;
}
console.log(lidos);
process.exit(lidos === linhas.length - 2 ? 0 : 1);
