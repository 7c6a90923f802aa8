// bench_nfse's UsernameToken headers in node: each one a wsse token (its
// nonce the Base64 of a decimal draw, as ours; its creation time local to
// the second with the state's offset) made into the WS-Security header the
// SSInformatica system reads, its Id ended by the token's password digest.
// With "conferir", the nonce and time of each line of the file named
// (tab-separated) are used instead and each header is printed, for the
// caller to compare with its own; with "tempo", prints the seconds the
// given number of headers took (module loading and a warm-up left out).
import fs from 'node:fs';
import { randomInt } from 'node:crypto';
import { UsernameToken } from 'wsse';

const [modo, usuario, cnpj, arg] = process.argv.slice(2);
const escapar = (t) => (/[&<>"]/.test(t)
  ? t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;') : t);
const SECEXT = 'http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd';
const UTILITY = 'http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd';
const TEXTO = 'http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordText';
const BASE64 = 'http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary';

function cabecalho(nonce, created) {
  const senha = Buffer.from(cnpj).toString('base64');
  const token = new UsernameToken({ username: usuario, password: senha, created, nonce });
  return `<wsse:Security soapenv:mustUnderstand="1" xmlns:wsse="${SECEXT}" xmlns:wsu="${UTILITY}">`
    + `<wsse:UsernameToken wsu:Id="UsernameToken-${escapar(token.getPasswordDigest())}">`
    + `<wsse:Username>${escapar(token.getUsername())}</wsse:Username>`
    + `<wsse:Password Type="${TEXTO}">${escapar(token.getPassword())}</wsse:Password>`
    + `<wsse:Nonce EncodingType="${BASE64}">${escapar(token.getNonce())}</wsse:Nonce>`
    + `<wsu:Created>${escapar(token.getCreated())}</wsu:Created></wsse:UsernameToken></wsse:Security>`;
}

// Local time of UTC-3 to the second, and its offset.
function agora() {
  return `${new Date(Date.now() - 3 * 3600e3).toISOString().slice(0, 19)}-03:00`;
}
const novo = () => cabecalho(Buffer.from(String(randomInt(0, 99999999))).toString('base64'), agora());

if (modo === 'conferir') {
  const linhas = fs.readFileSync(arg, 'utf8').split('\n').filter((l) => l.length > 0);
  for (const l of linhas) {
    const [nonce, created] = l.split('\t');
    console.log(cabecalho(nonce, created));
  }
} else {
  const n = Number(arg);
  let total = 0;
  for (let i = 0; i < 1000; ++i) total += novo().length;
  const inicio = process.hrtime.bigint();
  for (let i = 0; i < n; ++i) total += novo().length;
  const s = Number(process.hrtime.bigint() - inicio) / 1e9;
  if (total === 0) throw new Error('no header');
  console.log(String(s));
}
