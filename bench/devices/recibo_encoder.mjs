// The 60-line receipt of bench_devices built with receipt-printer-encoder:
// the same header, 50 items, totals, QR code and cut, N times into memory.
// Prints the nanoseconds one receipt took on average.
import ReceiptPrinterEncoder from '@point-of-sale/receipt-printer-encoder';

function item(i) {
  const q = 1 + (i % 3);
  const c = String(i % 100).padStart(2, '0');
  return String(i).padStart(3, '0') + ' ' + 'PRODUTO DE TESTE'.padEnd(26) + ' ' + String(q).padStart(3) + ' x ' +
         String(i * 3).padStart(5) + ',' + c + ' ' + String(q * i * 3).padStart(6) + ',' + c;
}
const itens = Array.from({ length: 50 }, (_, k) => item(k + 1));
const qr = 'https://www.exemplo.gov.br/consulta?p=35201200000000000191650010000000011000000019|2|1|1|' +
           '3A1B2C3D4E5F60718293A4B5C6D7E8F901234567';

function recibo() {
  const e = new ReceiptPrinterEncoder({ language: 'esc-pos', columns: 48, codepage: 'cp850' });
  e.initialize().align('center').bold(true).line('LOJA EXEMPLO LTDA').bold(false)
   .line('Rua das Flores, 100 - Centro').line('CNPJ 00.000.000/0001-91').align('left').rule();
  for (const l of itens) e.line(l);
  e.rule({ style: 'double' })
   .bold(true).line('TOTAL R$                                 1234,56').bold(false)
   .line('Dinheiro                                   1300,00')
   .line('Troco                                        65,44')
   .align('center').line('Consulte pela chave de acesso')
   .qrcode(qr, 2, 6, 'm').newline().align('left').cut();
  return e.encode().length;
}

const n = Number(process.argv[2] || 1000);
for (let i = 0; i < 50; ++i) recibo();  // warm-up
const inicio = process.hrtime.bigint();
let bytes = 0;
for (let i = 0; i < n; ++i) bytes += recibo();
const ns = (process.hrtime.bigint() - inicio) / BigInt(n);
console.log(String(ns) + ' ' + String(bytes / n));
