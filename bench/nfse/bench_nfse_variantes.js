// The RPS documents of bench_nfse's layout cases built with xmlbuilder2
// (or, when the third argument is "fxp", fast-xml-parser's own builder) and
// parsed back with fast-xml-parser. The file named first holds our
// documents, separated by a line holding only "\f": they are the model
// (elements, attributes and values, taken apart before the clock starts).
// Each pass builds every document element by element, serialises it and
// parses the text. Prints the mean seconds of one pass (after a warm-up
// pass that also checks the built texts are ours, byte for byte) and the
// bytes built.
'use strict';
const fs = require('fs');
const { create } = require('xmlbuilder2');
const { XMLParser, XMLBuilder } = require('fast-xml-parser');

const [arquivo, vezes, construtor = 'xmlbuilder2'] = process.argv.slice(2);
// libxml2 ends a saved document with a line break; the builder does not.
const textos = fs.readFileSync(arquivo, 'utf8').split('\n\f\n').map((t) => t.replace(/\n$/, ''));

// The model: { nome, atributos, filhos } or { nome, atributos, texto }.
const separador = new XMLParser({
  preserveOrder: true,
  ignoreAttributes: false,
  attributeNamePrefix: '',
  parseTagValue: false,
  parseAttributeValue: false,
  trimValues: false,
  ignoreDeclaration: true,
});

function modelo(lista) {
  const nos = [];
  for (const item of lista) {
    const nome = Object.keys(item).find((k) => k !== ':@');
    const atributos = item[':@'] || {};
    const conteudo = item[nome];
    if (conteudo.length === 1 && conteudo[0]['#text'] !== undefined) {
      nos.push({ nome, atributos, texto: String(conteudo[0]['#text']) });
    } else {
      nos.push({ nome, atributos, filhos: modelo(conteudo) });
    }
  }
  return nos;
}

const modelos = textos.map((t) => modelo(separador.parse(t))[0]);
const leitor = new XMLParser({ ignoreAttributes: false });

function construir(pai, no) {
  const e = pai.ele(no.nome, no.atributos);
  if (no.texto !== undefined) e.txt(no.texto);
  else for (const f of no.filhos) construir(e, f);
}

// fast-xml-parser's builder takes a tree of ordered objects; it escapes
// what libxml2 escapes in text, no more.
// It writes every empty element one way: "<a/>" or "<a></a>", chosen per
// document as ours wrote it (a document holding both is refused).
const opcoesFxp = {
  preserveOrder: true,
  ignoreAttributes: false,
  attributeNamePrefix: '',
  entities: [
    { regex: /&/g, val: '&amp;' },
    { regex: />/g, val: '&gt;' },
    { regex: /</g, val: '&lt;' },
    { regex: /\r/g, val: '&#13;' },
  ],
};
const construtoresFxp = [false, true].map((curto) => new XMLBuilder({ ...opcoesFxp, suppressEmptyNode: curto }));
const vazioCurto = textos.map((t) => {
  const curto = /\/>/.test(t);
  if (curto && /<([^\s>/]+)[^>]*><\/\1>/.test(t)) {
    process.stderr.write('a document holds both forms of an empty element\n');
    process.exit(1);
  }
  return curto;
});

function ordenado(no) {
  const item = { [no.nome]: no.texto !== undefined ? [{ '#text': no.texto }] : no.filhos.map(ordenado) };
  if (Object.keys(no.atributos).length) item[':@'] = { ...no.atributos };
  return item;
}

function documento(m, i) {
  if (construtor === 'fxp') return construtoresFxp[Number(vazioCurto[i])].build([ordenado(m)]);
  const doc = create();
  construir(doc, m);
  return doc.end({ headless: true, allowEmptyTags: true });
}

function passada(conferir) {
  let bytes = 0;
  for (let i = 0; i < modelos.length; i++) {
    const xml = documento(modelos[i], i);
    if (conferir && xml !== textos[i]) {
      let p = 0;
      while (xml[p] === textos[i][p]) p++;
      process.stderr.write('document ' + i + ' built otherwise at ' + p + ':\n' + xml.slice(p - 80, p + 80) + '\nours:\n' +
        textos[i].slice(p - 80, p + 80) + '\n');
      process.exit(1);
    }
    const lido = leitor.parse(xml);
    if (lido[modelos[i].nome] === undefined) throw new Error('document not parsed');
    bytes += xml.length;
  }
  return bytes;
}

passada(true);
const inicio = process.hrtime.bigint();
let bytes = 0;
for (let i = 0; i < Number(vezes); i++) bytes = passada(false);
const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / Number(vezes);
console.log(segundos + ' ' + bytes);
