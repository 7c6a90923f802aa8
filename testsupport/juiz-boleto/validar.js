// Prints, for each argument (a barcode or a typeable line), "ok" when the
// validator accepts it as a bank boleto, every block's digit checked, else "falha".
const v = require('boleto-brasileiro-validator');
for (const texto of process.argv.slice(2)) {
  const digitos = texto.replace(/\D/g, '');
  const ok = digitos.length === 44 ? v.boletoBancarioCodigoBarras(texto) : v.boletoBancarioLinhaDigitavel(texto, true);
  console.log(ok ? 'ok' : 'falha');
}
