// The values of bench_nfse's ISSMap case enciphered with aes-js: each value
// (one a line in the file named first) as its UTF-8 bytes, cut or
// zero-filled to one 16-byte block, AES in ECB mode under the zero-filled
// key, written as Base64. The texts of the first pass must be those of the
// file named second. Prints the seconds one pass took on average (module
// loading and that checked pass left out).
const fs = require('fs');
const aesjs = require('aes-js');

const valores = fs.readFileSync(process.argv[2], 'utf8').split('\n');
valores.pop();
const esperados = fs.readFileSync(process.argv[3], 'utf8').split('\n');
const chave = Buffer.alloc(16);
Buffer.from(process.argv[4], 'utf8').copy(chave, 0, 0, 16);
const passes = Number(process.argv[5] || 1);
const ecb = new aesjs.ModeOfOperation.ecb(chave);

function cifrar(v) {
  const bloco = Buffer.alloc(16);
  Buffer.from(v, 'utf8').copy(bloco, 0, 0, 16);
  return Buffer.from(ecb.encrypt(bloco)).toString('base64');
}

valores.forEach((v, i) => {
  if (cifrar(v) !== esperados[i]) throw new Error('value ' + i + ' enciphered otherwise');
});
let soma = 0;
const inicio = process.hrtime.bigint();
for (let p = 0; p < passes; ++p) for (const v of valores) soma += cifrar(v).length;
const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / passes;
if (soma === 0) throw new Error('nothing enciphered');
console.log(String(segundos));
