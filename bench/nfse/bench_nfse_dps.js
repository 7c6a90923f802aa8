// The DPS of bench_nfse's national case signed with xml-crypto and packed
// (gzip, Base64) as the national API wants it: one unsigned DPS a line in
// the file named first, the key and certificate PEM files next. Prints the
// seconds one pass took on average (module loading and a warm-up pass left
// out).
const fs = require('fs');
const zlib = require('zlib');
const { SignedXml } = require('xml-crypto');

const dps = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length > 0);
const chave = fs.readFileSync(process.argv[3], 'utf8');
const certificado = fs.readFileSync(process.argv[4], 'utf8');
const passes = Number(process.argv[5] || 1);

function passe() {
  for (const xml of dps) {
    const sig = new SignedXml({
      privateKey: chave,
      publicCert: certificado,
      signatureAlgorithm: 'http://www.w3.org/2000/09/xmldsig#rsa-sha1',
      canonicalizationAlgorithm: 'http://www.w3.org/TR/2001/REC-xml-c14n-20010315',
    });
    sig.addReference({
      xpath: "//*[local-name(.)='infDPS']",
      transforms: ['http://www.w3.org/2000/09/xmldsig#enveloped-signature',
        'http://www.w3.org/TR/2001/REC-xml-c14n-20010315'],
      digestAlgorithm: 'http://www.w3.org/2000/09/xmldsig#sha1',
    });
    sig.computeSignature(xml, { location: { reference: "//*[local-name(.)='DPS']", action: 'append' } });
    const corpo = JSON.stringify({ dpsXmlGZipB64: zlib.gzipSync(sig.getSignedXml()).toString('base64') });
    if (corpo.length < 100) throw new Error('nothing packed');
  }
}

passe();
const inicio = process.hrtime.bigint();
for (let i = 0; i < passes; ++i) passe();
const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / passes;
console.log(String(segundos));
