// The São Paulo signature texts of bench_nfse, in node:
//   textos <texts> <key.pem> <signatures> [passes]: each text (one a line)
//     signed with crypto.sign (RSA over SHA-1) in Base64; the first pass
//     must give our signatures (one a line in the third file).
// (Its batches are signed by bench_nfse_lote_xmlcrypto.js.)
// Prints the seconds of the fastest pass (module loading and the checked
// or warm-up pass left out), as the C++ side takes its fastest.
const fs = require('fs');
const crypto = require('crypto');

const [modo, arquivo, chavePem, terceiro, quantos] = process.argv.slice(2);
const linhas = fs.readFileSync(arquivo, 'utf8').split('\n').filter((l) => l.length > 0);
const chave = fs.readFileSync(chavePem, 'utf8');
const passes = Number(quantos || 1);

let passe;
if (modo === 'textos') {
  const privada = crypto.createPrivateKey(chave);
  const assinar = (t) => crypto.sign('sha1', Buffer.from(t, 'utf8'), privada).toString('base64');
  const esperadas = fs.readFileSync(terceiro, 'utf8').split('\n').filter((l) => l.length > 0);
  linhas.forEach((t, i) => {
    if (assinar(t) !== esperadas[i]) throw new Error('text ' + i + ' signed otherwise');
  });
  passe = () => {
    let bytes = 0;
    for (const t of linhas) bytes += assinar(t).length;
    if (bytes === 0) throw new Error('nothing signed');
  };
} else {
  throw new Error('mode textos');
}

let melhor = Infinity;
for (let i = 0; i < passes; ++i) {
  const inicio = process.hrtime.bigint();
  passe();
  melhor = Math.min(melhor, Number(process.hrtime.bigint() - inicio) / 1e9);
}
console.log(String(melhor));
