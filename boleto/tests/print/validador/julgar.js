// Judges barcodes and typeable lines with boleto-brasileiro-validator: one
// code per line of the file given, one "ok" or "falha" per code on stdout.
const { boletoBancarioCodigoBarras, boletoBancarioLinhaDigitavel } = require("boleto-brasileiro-validator");
const fs = require("fs");

for (const codigo of fs.readFileSync(process.argv[2], "utf8").split(/\r?\n/).filter((l) => l.length > 0)) {
  const valido = /^\d{44}$/.test(codigo) ? boletoBancarioCodigoBarras(codigo) : boletoBancarioLinhaDigitavel(codigo);
  console.log(valido ? "ok" : "falha");
}
