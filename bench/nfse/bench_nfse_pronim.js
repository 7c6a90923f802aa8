// The DPS of bench_nfse's Pronim case packed as Pronim's own API takes a
// lot: each DPS (one a line in the file named first) gzipped with pako, in
// Base64, as the one entry of "loteXmlGZipB64" in a JSON text. Our bodies
// (one a line in the file named second) must unpack to the same DPS.
// Prints the seconds one pass took on average (module loading, the check
// and a warm-up pass left out).
const fs = require('fs');
const pako = require('pako');

const dps = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length > 0);
const nossos = fs.readFileSync(process.argv[3], 'utf8').split('\n').filter((l) => l.length > 0);
const passes = Number(process.argv[4] || 1);

if (nossos.length !== dps.length) throw new Error('not one body per DPS');
nossos.forEach((corpo, i) => {
  const entradas = JSON.parse(corpo).loteXmlGZipB64;
  const texto = Buffer.from(pako.ungzip(Buffer.from(entradas[0], 'base64'))).toString('utf8');
  if (entradas.length !== 1 || texto !== dps[i]) throw new Error('body ' + i + ' does not hold its DPS');
});

function passe() {
  let bytes = 0;
  for (const xml of dps)
    bytes += JSON.stringify({ loteXmlGZipB64: [Buffer.from(pako.gzip(xml)).toString('base64')] }).length;
  if (bytes === 0) throw new Error('nothing packed');
}

passe();
const inicio = process.hrtime.bigint();
for (let i = 0; i < passes; ++i) passe();
console.log(String(Number(process.hrtime.bigint() - inicio) / 1e9 / passes));
