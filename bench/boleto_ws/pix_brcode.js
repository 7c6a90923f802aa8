// Composes and reads back N dynamic BR Codes with pix-utils, as
// bench_boleto_ws does with ours, and prints the loop's time in
// nanoseconds; fails when a code does not read back its location.
const { createDynamicPix, parsePix, hasError } = require('pix-utils');

const n = Number(process.argv[2]);
const inicio = process.hrtime.bigint();
let lidos = 0;
for (let i = 0; i < n; i++) {
  const url = 'pix.banco.com.br/qr/v2/cobv/' + i;
  const pix = createDynamicPix({ merchantName: 'LOJA EXEMPLO', merchantCity: 'RECIFE', url: 'https://' + url });
  if (hasError(pix)) break;
  const lido = parsePix(pix.toBRCode());
  if (!hasError(lido) && lido.url === 'https://' + url) lidos++;
}
const fim = process.hrtime.bigint();
console.log(String(fim - inicio));
process.exit(lidos === n ? 0 : 1);
