// bench_reinf's batch answer parsed with fast-xml-parser, attributes kept
// (the event Ids are read from them): the answer file named first, the pass
// count, the number of events it must hold. Prints the seconds one pass
// took on average (module loading and a warm-up pass left out).
const fs = require('fs');
const { XMLParser } = require('fast-xml-parser');

const texto = fs.readFileSync(process.argv[2], 'utf8');
const passes = Number(process.argv[3] || 1);
const esperados = Number(process.argv[4] || 0);
const parser = new XMLParser({ ignoreAttributes: false });

function passe() {
  const doc = parser.parse(texto);
  const eventos = doc.Reinf.retornoLoteEventosAssincrono.retornoEventos.evento;
  if (eventos.length !== esperados) throw new Error(`events parsed: ${eventos.length}`);
}

passe();
const inicio = process.hrtime.bigint();
for (let i = 0; i < passes; ++i) passe();
const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / passes;
console.log(String(segundos));
