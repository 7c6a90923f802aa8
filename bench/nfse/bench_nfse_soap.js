// The replies of bench_nfse's SOAP case parsed with fast-xml-parser: one
// reply a line in the file named first, every reply parsed once per pass.
// Prints the seconds one pass took on average (module loading and a
// warm-up pass left out).
const fs = require('fs');
const { XMLParser } = require('fast-xml-parser');

const respostas = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length > 0);
const passes = Number(process.argv[3] || 1);
const parser = new XMLParser();

let soma = 0;
function passe() {
  for (const r of respostas) {
    const doc = parser.parse(r);
    if (doc['soap:Envelope'] === undefined) throw new Error('reply not parsed');
    soma += 1;
  }
}

passe();
const inicio = process.hrtime.bigint();
for (let i = 0; i < passes; ++i) passe();
const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / passes;
console.log(String(segundos));
