// The JSON documents of bench_nfse's JSON layout cases serialised with
// fast-json-stringify and the note texts parsed with JSON.parse. The file
// named first holds the writer's documents, the second the texts the
// reader takes, each separated by a line holding only "\f". Before the
// clock: the documents are parsed into the objects to serialise and the
// schema is made of their members (names in document order, JSON types;
// a member with a fraction anywhere is a number, else an integer). Each
// pass serialises every object and parses every reader text. Prints the
// mean seconds of one pass (after a warm-up pass that checks the texts),
// the bytes serialised, and "bytes" when every text is ours byte for byte
// or "objetos" when some differ only in form (the objects they parse to
// are equal); any other difference fails.
'use strict';
const fs = require('fs');
const fastJson = require('fast-json-stringify');

const [escritos, lidos, vezes] = process.argv.slice(2);
const partes = (arquivo) => fs.readFileSync(arquivo, 'utf8').split('\n\f\n').map((t) => t.replace(/\r?\n$/, ''));
const textos = partes(escritos);
const leituras = partes(lidos);
const objetos = textos.map((t) => JSON.parse(t));

function tipo(v) {
  if (v === null) return 'null';
  if (Array.isArray(v)) return 'array';
  if (typeof v === 'number') return Number.isInteger(v) ? 'integer' : 'number';
  return typeof v;
}

// The schema grown by one value; a new member goes after the one before it.
function juntar(esquema, v) {
  const t = tipo(v);
  if (esquema === undefined) esquema = { type: t };
  if (esquema.type === 'integer' && t === 'number') esquema.type = 'number';
  else if (esquema.type !== t && !(esquema.type === 'number' && t === 'integer')) {
    throw new Error('member of two types: ' + esquema.type + ' and ' + t);
  }
  if (t === 'object') {
    const antes = esquema.properties || {};
    const nomes = Object.keys(antes);
    let depois = -1;
    for (const k of Object.keys(v)) {
      const p = nomes.indexOf(k);
      if (p < 0) nomes.splice(++depois, 0, k);
      else depois = p;
    }
    esquema.properties = {};
    for (const k of nomes) esquema.properties[k] = k in v ? juntar(antes[k], v[k]) : antes[k];
  } else if (t === 'array') {
    for (const item of v) esquema.items = juntar(esquema.items, item);
    if (esquema.items === undefined) esquema.items = {};
  }
  return esquema;
}

let esquema;
for (const o of objetos) esquema = juntar(esquema, o);
const serializar = fastJson(esquema);

function iguais(a, b) {
  if (tipo(a) !== tipo(b) && !(typeof a === 'number' && typeof b === 'number')) return false;
  if (Array.isArray(a)) return a.length === b.length && a.every((x, i) => iguais(x, b[i]));
  if (a !== null && typeof a === 'object') {
    const ka = Object.keys(a);
    return ka.length === Object.keys(b).length && ka.every((k) => k in b && iguais(a[k], b[k]));
  }
  return a === b;
}

let forma = 'bytes';
function passada(conferir) {
  let bytes = 0;
  for (let i = 0; i < objetos.length; i++) {
    const json = serializar(objetos[i]);
    if (conferir && json !== textos[i]) {
      if (!iguais(JSON.parse(json), JSON.parse(textos[i]))) {
        process.stderr.write('document ' + i + ' serialised otherwise:\n' + json + '\nours:\n' + textos[i] + '\n');
        process.exit(1);
      }
      if (forma === 'bytes') {
        let p = 0;
        while (json[p] === textos[i][p]) p++;
        process.stderr.write('document ' + i + ' differs in form at ' + p + ': ' + json.slice(p - 40, p + 40) +
          '\nours: ' + textos[i].slice(p - 40, p + 40) + '\n');
      }
      forma = 'objetos';
    }
    const lido = JSON.parse(leituras[i]);
    if (lido === null || typeof lido !== 'object') throw new Error('text not parsed');
    bytes += json.length;
  }
  return bytes;
}

passada(true);
const inicio = process.hrtime.bigint();
let bytes = 0;
for (let i = 0; i < Number(vezes); i++) bytes = passada(false);
const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / Number(vezes);
console.log(segundos + ' ' + bytes + ' ' + forma);
