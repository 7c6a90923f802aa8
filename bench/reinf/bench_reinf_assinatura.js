// bench_reinf's events signed with xml-crypto as the event base signs them
// (RSA-SHA256, the reference to the event element's id, inclusive C14N, the
// signature appended to the Reinf root): one unsigned event a line in the
// file named first, the key and certificate PEM files next, the pass count,
// and a file that takes the first event as signed so the caller can have it
// verified. Prints the seconds one pass took on average (module loading and
// a warm-up pass left out).
const fs = require('fs');
const { SignedXml } = require('xml-crypto');

const eventos = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length > 0);
const chave = fs.readFileSync(process.argv[3], 'utf8');
const certificado = fs.readFileSync(process.argv[4], 'utf8');
const passes = Number(process.argv[5] || 1);
const primeiro = process.argv[6];

function passe() {
  const assinados = [];
  for (const xml of eventos) {
    const sig = new SignedXml({
      privateKey: chave,
      publicCert: certificado,
      idAttribute: 'id',
      signatureAlgorithm: 'http://www.w3.org/2001/04/xmldsig-more#rsa-sha256',
      canonicalizationAlgorithm: 'http://www.w3.org/TR/2001/REC-xml-c14n-20010315',
    });
    sig.addReference({
      xpath: "//*[local-name(.)='evtRetPF']",
      transforms: ['http://www.w3.org/2000/09/xmldsig#enveloped-signature',
        'http://www.w3.org/TR/2001/REC-xml-c14n-20010315'],
      digestAlgorithm: 'http://www.w3.org/2001/04/xmlenc#sha256',
    });
    sig.computeSignature(xml, { location: { reference: '/*', action: 'append' } });
    assinados.push(sig.getSignedXml());
  }
  return assinados;
}

const aquecimento = passe();
if (primeiro) fs.writeFileSync(primeiro, aquecimento[0]);
const inicio = process.hrtime.bigint();
for (let i = 0; i < passes; ++i) passe();
const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / passes;
console.log(String(segundos));
