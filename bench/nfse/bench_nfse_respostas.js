// bench_nfse's replies of the multi-generation systems in node: each SOAP
// reply (one a line of the file named first) parsed with fast-xml-parser,
// and the answer document a result element carries as escaped text parsed
// again, as the systems' own document. Prints the seconds one pass took on
// average (module loading and a warm-up pass left out).
const fs = require('fs');
const { XMLParser } = require('fast-xml-parser');

const respostas = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length > 0);
const passes = Number(process.argv[3] || 1);
const parser = new XMLParser();

// The first text value that is a document itself, parsed.
function interno(no) {
  if (typeof no === 'string') return no.trimStart().startsWith('<') ? parser.parse(no) : null;
  if (no && typeof no === 'object')
    for (const v of Object.values(no)) {
      const r = interno(v);
      if (r) return r;
    }
  return null;
}

function passe() {
  let chaves = 0;
  for (const r of respostas) {
    const doc = parser.parse(r);
    const dentro = interno(doc);
    chaves += Object.keys(dentro || doc).length;
  }
  if (chaves === 0) throw new Error('nothing parsed');
}

passe();
const inicio = process.hrtime.bigint();
for (let i = 0; i < passes; ++i) passe();
console.log(String(Number(process.hrtime.bigint() - inicio) / 1e9 / passes));
