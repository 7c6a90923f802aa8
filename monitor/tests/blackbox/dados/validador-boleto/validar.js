// Judges a barcode and its typeable line with an independent validator:
// prints one verdict per argument and exits 1 when any is refused.
const v = require('boleto-brasileiro-validator');
const [barras, linha] = process.argv.slice(2);
const barrasOk = v.boletoBancarioCodigoBarras(barras);
const linhaOk = v.boletoBancarioLinhaDigitavel(linha);
console.log(`barras ${barrasOk ? 'ok' : 'recusado'}`);
console.log(`linha ${linhaOk ? 'ok' : 'recusada'}`);
process.exit(barrasOk && linhaOk ? 0 : 1);
