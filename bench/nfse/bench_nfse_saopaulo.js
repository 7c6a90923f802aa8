// The São Paulo cases of bench_nfse, in node.
//   textos <texts> <key.pem> <signatures> [passes]: each text (one a line)
//     signed with crypto.sign (RSA over SHA-1) in Base64; the first pass
//     must give our signatures (one a line in the third file).
//   lote <batches> <key.pem> <cert.pem> [passes]: each unsigned batch (one
//     a line) signed by xml-crypto as we sign it: an enveloped signature of
//     the whole message, appended to its root.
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
} else if (modo === 'lote') {
  const { SignedXml } = require('xml-crypto');
  const certificado = fs.readFileSync(terceiro, 'utf8');
  passe = () => {
    for (const xml of linhas) {
      const sig = new SignedXml({
        privateKey: chave,
        publicCert: certificado,
        signatureAlgorithm: 'http://www.w3.org/2000/09/xmldsig#rsa-sha1',
        canonicalizationAlgorithm: 'http://www.w3.org/TR/2001/REC-xml-c14n-20010315',
      });
      sig.addReference({
        xpath: '/*',
        isEmptyUri: true,
        transforms: ['http://www.w3.org/2000/09/xmldsig#enveloped-signature',
          'http://www.w3.org/TR/2001/REC-xml-c14n-20010315'],
        digestAlgorithm: 'http://www.w3.org/2000/09/xmldsig#sha1',
      });
      sig.computeSignature(xml, { location: { reference: '/*', action: 'append' } });
      if (sig.getSignedXml().length < xml.length) throw new Error('nothing signed');
    }
  };
  passe();
} else {
  throw new Error('mode textos or lote');
}

let melhor = Infinity;
for (let i = 0; i < passes; ++i) {
  const inicio = process.hrtime.bigint();
  passe();
  melhor = Math.min(melhor, Number(process.hrtime.bigint() - inicio) / 1e9);
}
console.log(String(melhor));
