// bench_blocox's Z-reduction files signed with xml-crypto the way the
// component signs them: the whole document (URI ""), enveloped, Canonical
// XML 1.0, SHA-1, the signature last in the root. One unsigned file a line
// in the file named first, the key and certificate PEM files next. Prints
// the seconds one pass took on average (module loading and a warm-up pass
// left out).
const fs = require('fs');
const { SignedXml } = require('xml-crypto');

const arquivos = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.length > 0);
const chave = fs.readFileSync(process.argv[3], 'utf8');
const certificado = fs.readFileSync(process.argv[4], 'utf8');
const passes = Number(process.argv[5] || 1);

function passe() {
  for (const xml of arquivos) {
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
    sig.computeSignature(xml, { location: { reference: "//*[local-name(.)='ReducaoZ']", action: 'append' } });
    if (sig.getSignedXml().indexOf('<SignatureValue>') < 0) throw new Error('nothing signed');
  }
}

passe();
const inicio = process.hrtime.bigint();
for (let i = 0; i < passes; ++i) passe();
const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / passes;
console.log(String(segundos));
