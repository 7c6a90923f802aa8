// Prints "ok" for each barcode or typeable line given that the validator
// takes as a bank boleto, "falha" otherwise.
const v = require("boleto-brasileiro-validator");
for (const codigo of process.argv.slice(2)) {
  const n = codigo.replace(/[^0-9]/g, "");
  const valido = n.length === 44 ? v.boletoBancarioCodigoBarras(codigo) : v.boletoBancarioLinhaDigitavel(codigo);
  console.log(valido ? "ok" : "falha");
}
