// Batches XML-signed by xml-crypto, for bench_nfse's batch rows (São Paulo,
// Equiplano): each unsigned batch (one a line of the file named first)
// signed as we sign it, an enveloped signature of the whole message
// appended to its root, with the key and certificate PEM files named next.
// Prints the seconds of the fastest of [passes] passes (module loading and
// a warm-up pass left out), as the C++ side takes its fastest.
const fs = require('fs');
const { SignedXml } = require('xml-crypto');

const [arquivo, chavePem, certPem, quantos] = process.argv.slice(2);
const linhas = fs.readFileSync(arquivo, 'utf8').split('\n').filter((l) => l.length > 0);
const chave = fs.readFileSync(chavePem, 'utf8');
const certificado = fs.readFileSync(certPem, 'utf8');
const passes = Number(quantos || 1);

function passe() {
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
    // xmldom writes empty elements short, so the length says nothing.
    if (!sig.getSignedXml().includes('<SignatureValue>')) throw new Error('nothing signed');
  }
}

passe();
let melhor = Infinity;
for (let i = 0; i < passes; ++i) {
  const inicio = process.hrtime.bigint();
  passe();
  melhor = Math.min(melhor, Number(process.hrtime.bigint() - inicio) / 1e9);
}
console.log(String(melhor));
