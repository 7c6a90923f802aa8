// bench_bpe's receipts written with escpos-buffer: the file named first
// holds the receipts' lines, each receipt ended by an empty line; a line
// starting with "QR " is the QR payload. Each receipt goes to its own
// in-memory buffer on a TM-T20 at the given columns. Prints the seconds one
// pass took on average (module loading and a warm-up pass left out).
const fs = require('fs');
const { Printer, InMemory } = require('escpos-buffer');

const recibos = fs.readFileSync(process.argv[2], 'utf8').split('\n\n').filter((r) => r.length > 0)
  .map((r) => r.split('\n'));
const colunas = Number(process.argv[3] || 48);
const passes = Number(process.argv[4] || 1);

async function passe() {
  let bytes = 0;
  for (const linhas of recibos) {
    const conexao = new InMemory();
    const impressora = await Printer.CONNECT('TM-T20', conexao);
    await impressora.setColumns(colunas);
    for (const l of linhas) {
      if (l.startsWith('QR ')) await impressora.qrcode(l.slice(3), 4);
      else await impressora.writeln(l);
    }
    await impressora.feed(3);
    await impressora.cutter();
    bytes += conexao.buffer().length;
  }
  if (bytes < recibos.length * 100) throw new Error('nothing written');
}

(async () => {
  await passe();
  const inicio = process.hrtime.bigint();
  for (let i = 0; i < passes; ++i) await passe();
  console.log(String(Number(process.hrtime.bigint() - inicio) / 1e9 / passes));
})();
