// The CTA multipart bodies of bench_nfse, in node: each boundary (one a
// line of the file named first) and the message (the second file) made a
// one-file form by the form-data package, with the part's header lines
// ours (form-data takes a header text as given), file name the third
// argument. The first body must equal ours (the fourth file). Prints the
// seconds of the fastest of [passes] passes (module loading and the
// checked pass left out), as the C++ side takes its fastest.
const fs = require('fs');
const FormData = require('form-data');

const [arquivoBoundaries, arquivoMensagem, nome, arquivoNosso, quantos] = process.argv.slice(2);
const boundaries = fs.readFileSync(arquivoBoundaries, 'utf8').split('\n').filter((l) => l.length > 0);
const mensagem = fs.readFileSync(arquivoMensagem);
const passes = Number(quantos || 1);

function corpo(boundary) {
  const f = new FormData();
  f.setBoundary(boundary);
  f.append(nome, mensagem, {
    header: '--' + boundary + '\r\nContent-Type: text/xml; charset=Cp1252; name=' + nome +
      '\r\nContent-Transfer-Encoding: binary\r\nContent-Disposition: form-data; name="' + nome +
      '"; filename="' + nome + '"\r\n\r\n',
  });
  return f.getBuffer();
}

if (!corpo(boundaries[0]).equals(fs.readFileSync(arquivoNosso))) throw new Error('the body differs from ours');
let melhor = Infinity;
for (let i = 0; i < passes; ++i) {
  const inicio = process.hrtime.bigint();
  let bytes = 0;
  for (const b of boundaries) bytes += corpo(b).length;
  if (bytes === 0) throw new Error('nothing built');
  melhor = Math.min(melhor, Number(process.hrtime.bigint() - inicio) / 1e9);
}
console.log(String(melhor));
