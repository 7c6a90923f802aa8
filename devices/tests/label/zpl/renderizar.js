// Renders every label of a ZPL job to PNG files, offline:
//   node renderizar.js job.zpl prefix widthMm heightMm dpmm
// writes prefix-0.png, prefix-1.png ... and prints how many.
const fs = require("fs");
const { ready } = require("zpl-renderer-js");

(async () => {
  const [job, prefixo, largura, altura, dpmm] = process.argv.slice(2);
  const { api } = await ready;
  const zpl = fs.readFileSync(job, "latin1");
  const etiquetas = await api.zplToBase64MultipleAsync(zpl, Number(largura), Number(altura), Number(dpmm));
  etiquetas.forEach((b64, i) => fs.writeFileSync(`${prefixo}-${i}.png`, Buffer.from(b64, "base64")));
  console.log(etiquetas.length);
  process.exit(0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
