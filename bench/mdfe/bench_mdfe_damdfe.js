// The texts of bench_mdfe's DAMDFE case drawn with pdfkit: the file named
// first holds the form's lines (one a line, as pdftotext laid them out),
// each document one A4 page of them, made and ended in memory. Prints the
// seconds one pass of the documents took on average (module loading and a
// warm-up pass left out).
const fs = require('fs');
const PDFDocument = require('pdfkit');

const linhas = fs.readFileSync(process.argv[2], 'utf8').split('\n');
const documentos = Number(process.argv[3] || 100);
const passes = Number(process.argv[4] || 1);

function documento() {
  return new Promise((resolve, reject) => {
    const doc = new PDFDocument({ size: 'A4', margin: 20, compress: true });
    const partes = [];
    doc.on('data', (p) => partes.push(p));
    doc.on('end', () => resolve(Buffer.concat(partes)));
    doc.on('error', reject);
    doc.font('Helvetica').fontSize(6);
    let y = 20;
    for (const l of linhas) {
      doc.text(l, 20, y, { lineBreak: false });
      y += 9;
    }
    doc.end();
  });
}

async function passe() {
  let bytes = 0;
  for (let i = 0; i < documentos; ++i) bytes += (await documento()).length;
  if (bytes === 0) throw new Error('no document written');
}

(async () => {
  await passe();
  const inicio = process.hrtime.bigint();
  for (let i = 0; i < passes; ++i) await passe();
  console.log(String(Number(process.hrtime.bigint() - inicio) / 1e9 / passes));
})();
