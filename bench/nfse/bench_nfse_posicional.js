// The return files of bench_nfse's positional case cut with
// fixed-width-parser: every line dispatched by its first character to the
// parser of its record, dates and amounts converted as the reader does.
// The third argument is the sum of the items' unit values in cents our
// reader found; a pass that finds another sum fails. Prints the seconds one
// pass took on average (module loading and a warm-up pass left out).
'use strict';
const fs = require('fs');
const { FixedWidthParser } = require('fixed-width-parser');

const [arquivo, passes, esperado] = process.argv.slice(2);
const texto = fs.readFileSync(arquivo, 'latin1');

// Columns of the city's layout, zero-based.
const s = (name, start, width) => ({ type: 'string', name, start, width });
const data = (name, start) => ({
  type: 'date', name, start, width: 8, fixedWidthFormat: 'yyyyMMdd', jsonFormat: 'yyyy-MM-dd',
  tryParsingRawValueBeforeFallback: false,
});
const registros = {
  1: new FixedWidthParser([s('inscricao', 1, 7), s('resto', 8, 17)]),
  2: new FixedWidthParser([
    s('numero', 6, 6), data('data', 12), s('hora', 20, 6), s('codigo', 26, 24), s('serie', 50, 4),
    s('rps', 54, 10), s('tributacao', 64, 1), s('retido', 65, 1), s('situacao', 66, 1), s('cancelamento', 67, 8),
    s('cpfcnpj', 93, 14), s('nome', 107, 100), s('logradouro', 207, 100), s('numeroEnd', 307, 9),
    s('complemento', 316, 20), s('bairro', 336, 40), s('cidade', 376, 40), s('uf', 416, 2), s('cep', 418, 8),
    s('pais', 426, 50), s('email', 476, 152), s('discriminacao', 628, 1000),
  ]),
  3: new FixedWidthParser([
    { type: 'int', name: 'quantidade', start: 1, width: 6 }, s('descricao', 7, 60), s('servico', 67, 9),
    { type: 'float', name: 'valor', start: 76, width: 15 }, { type: 'float', name: 'aliquota', start: 91, width: 4 },
  ]),
  4: new FixedWidthParser([s('codigo', 1, 2), { type: 'float', name: 'valor', start: 3, width: 15 }]),
};

function passe() {
  const porTipo = { 1: [], 2: [], 3: [], 4: [] };
  for (const linha of texto.split('\r\n')) if (porTipo[linha[0]]) porTipo[linha[0]].push(linha);
  const lidos = {};
  for (const t of Object.keys(porTipo)) lidos[t] = registros[t].parse(porTipo[t].join('\n'));
  let centavos = 0;
  for (const item of lidos[3]) centavos += Math.round(item.valor * 100);
  for (const n of lidos[2]) n.discriminacao = n.discriminacao.replaceAll('|', '\r\n');
  if (lidos[2].length === 0 || String(centavos) !== esperado) {
    process.stderr.write('items read otherwise: ' + centavos + ' cents, ours ' + esperado + '\n');
    process.exit(1);
  }
}

passe();
const inicio = process.hrtime.bigint();
for (let i = 0; i < Number(passes); ++i) passe();
console.log(String(Number(process.hrtime.bigint() - inicio) / 1e9 / Number(passes)));
