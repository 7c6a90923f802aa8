// Checks N CNPJ texts with brazilian-utils' isValidCNPJ, the four of
// bench_validation's numeric row in turn, and prints the nanoseconds of one
// check; fails when an answer is not the one expected. A first run of the
// loop lets the JIT settle before the clock starts.
const { isValidCNPJ } = require('@brazilian-utils/brazilian-utils');

const textos = ['11.222.333/0001-81', '60701190000104', '11.222.333/0001-82', '60.701.190/0001-05'];
const esperados = [true, true, false, false];
const n = Number(process.argv[2]);

function rodar(vezes) {
  let validos = 0;
  for (let i = 0; i < vezes; i++) if (isValidCNPJ(textos[i & 3])) validos++;
  return validos;
}

for (let i = 0; i < textos.length; i++) if (isValidCNPJ(textos[i]) !== esperados[i]) process.exit(1);
rodar(n / 10);
const inicio = process.hrtime.bigint();
const validos = rodar(n);
const fim = process.hrtime.bigint();
console.log(String(Number(fim - inicio) / n));
process.exit(validos === n / 2 ? 0 : 1);
