// bench_nfse's provider shapes in node: each unsigned batch message (one a
// line of the file named first) written again by fast-xml-parser's builder
// from its element tree (read before the clock starts: the peer of our
// writing the RPS, the batch and the envelope), signed with xml-crypto at
// the elements the second file's line names by Id (inner first, each
// signature appended to the element's parent, as the providers place
// theirs), then each answer of the third file parsed with fast-xml-parser
// (with JSON.parse when the system answers in JSON).
// Prints the seconds the whole pass took (module loading, the trees and a
// warm-up of ten messages left out).
const fs = require('fs');
const { SignedXml } = require('xml-crypto');
const { XMLParser, XMLBuilder } = require('fast-xml-parser');

const linhas = (f) => fs.readFileSync(f, 'utf8').split('\n').filter((l) => l.length > 0);
const mensagens = linhas(process.argv[2]);
const ids = fs.readFileSync(process.argv[3], 'utf8').split('\n').map((l) => l.trim().split(' ').filter((x) => x));
const respostas = linhas(process.argv[4]);
const chave = fs.readFileSync(process.argv[5], 'utf8');
const certificado = fs.readFileSync(process.argv[6], 'utf8');
const parser = new XMLParser();
const arvore = { preserveOrder: true, ignoreAttributes: false, processEntities: false, parseTagValue: false,
  trimValues: false };
const leitorArvore = new XMLParser(arvore);
const escritor = new XMLBuilder({ ...arvore, suppressEmptyNode: false });
// A JSON body carries the batch as the text of its "xml" member: node
// writes and signs that text, then the body around it.
const corpos = mensagens.map((m) => (m.startsWith('{') ? JSON.parse(m) : null));
const arvores = mensagens.map((m, i) => leitorArvore.parse(corpos[i] ? corpos[i].xml : m));

function assinar(xml, id) {
  const alvo = `//*[@Id='${id}' or @id='${id}']`;
  const sig = new SignedXml({
    privateKey: chave,
    publicCert: certificado,
    signatureAlgorithm: 'http://www.w3.org/2000/09/xmldsig#rsa-sha1',
    canonicalizationAlgorithm: 'http://www.w3.org/TR/2001/REC-xml-c14n-20010315',
  });
  sig.addReference({
    xpath: alvo,
    transforms: ['http://www.w3.org/2000/09/xmldsig#enveloped-signature',
      'http://www.w3.org/TR/2001/REC-xml-c14n-20010315'],
    digestAlgorithm: 'http://www.w3.org/2000/09/xmldsig#sha1',
  });
  sig.computeSignature(xml, { location: { reference: `${alvo}/..`, action: 'append' } });
  return sig.getSignedXml();
}

function um(i) {
  let xml = escritor.build(arvores[i]);
  for (const id of ids[i] || []) xml = assinar(xml, id);
  if ((ids[i] || []).length > 0 && !xml.includes('SignatureValue')) throw new Error('not signed');
  if (corpos[i] && JSON.stringify({ ...corpos[i], xml }).length === 0) throw new Error('no body');
  const doc = respostas[i].startsWith('{') ? JSON.parse(respostas[i]) : parser.parse(respostas[i]);
  if (Object.keys(doc).length === 0) throw new Error('reply not parsed');
}

for (let i = 0; i < Math.min(10, mensagens.length); ++i) um(i);
const inicio = process.hrtime.bigint();
for (let i = 0; i < mensagens.length; ++i) um(i);
console.log(String(Number(process.hrtime.bigint() - inicio) / 1e9));
