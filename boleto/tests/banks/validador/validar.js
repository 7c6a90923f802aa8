// Judges each line of stdin, a 44-digit barcode or a typeable line, with
// every block's digit checked; prints "true" or "false" per line.
const v = require("boleto-brasileiro-validator");

const linhas = require("fs").readFileSync(0, "utf8").split(/\r?\n/).filter((l) => l.length > 0);
for (const l of linhas) {
  const digitos = l.replace(/\D/g, "");
  const ok = digitos.length === 44 ? v.boletoBancarioCodigoBarras(l) : v.boletoBancarioLinhaDigitavel(l, true);
  console.log(ok ? "true" : "false");
}
