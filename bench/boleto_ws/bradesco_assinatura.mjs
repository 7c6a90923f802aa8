// Signs each text of a JSON array file with RS256 through jose (a compact
// JWS whose payload is the text), as bench_boleto_ws signs Bradesco's
// request texts, and prints the loop's time in nanoseconds; fails when the
// last signature does not verify.
import { readFileSync } from 'node:fs';
import { createPublicKey } from 'node:crypto';
import { importPKCS8, CompactSign, compactVerify } from 'jose';

const [arquivoTextos, arquivoChave] = [process.argv[2], process.argv[3]];
const textos = JSON.parse(readFileSync(arquivoTextos, 'utf8')).map((t) => new TextEncoder().encode(t));
const pem = readFileSync(arquivoChave, 'utf8');
const chave = await importPKCS8(pem, 'RS256');

const inicio = process.hrtime.bigint();
let jws = '';
for (const texto of textos) {
  jws = await new CompactSign(texto).setProtectedHeader({ alg: 'RS256' }).sign(chave);
}
const fim = process.hrtime.bigint();

const { payload } = await compactVerify(jws, createPublicKey(pem));
const ok = new TextDecoder().decode(payload) === new TextDecoder().decode(textos[textos.length - 1]);
console.log(String(fim - inicio));
process.exit(ok ? 0 : 1);
