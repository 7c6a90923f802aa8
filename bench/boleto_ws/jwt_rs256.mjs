// Signs the same claims N times as RS256 JWTs with jose, as bench_boleto_ws
// does with ours, and prints the loop's time in nanoseconds; fails when the
// last token does not verify with the key's public half.
import { readFileSync } from 'node:fs';
import { createPublicKey } from 'node:crypto';
import { importPKCS8, SignJWT, compactVerify } from 'jose';

const [n, arquivoChave, claimsTexto] = [Number(process.argv[2]), process.argv[3], process.argv[4]];
const pem = readFileSync(arquivoChave, 'utf8');
const chave = await importPKCS8(pem, 'RS256');
const claims = JSON.parse(claimsTexto);

const inicio = process.hrtime.bigint();
let token = '';
for (let i = 0; i < n; i++) {
  token = await new SignJWT(claims).setProtectedHeader({ alg: 'RS256', typ: 'JWT' }).sign(chave);
}
const fim = process.hrtime.bigint();

const { payload } = await compactVerify(token, createPublicKey(pem));
const ok = JSON.parse(new TextDecoder().decode(payload)).sub === claims.sub;
console.log(String(fim - inicio));
process.exit(ok ? 0 : 1);
