// Renders the DANFE of an nfeProc XML file N times with the npm generator
// and prints the mean seconds of one PDF (the module loaded once, as a
// server would keep it).
const { gerarPDF } = require("@alexssmusica/node-pdf-nfe");
const fs = require("fs");

const [arquivo, vezes] = process.argv.slice(2);
const xml = fs.readFileSync(arquivo).toString();

async function umPDF() {
  const doc = await gerarPDF(xml, {});
  const partes = [];
  await new Promise((ok, falha) => {
    doc.on("data", (p) => partes.push(p));
    doc.on("end", ok);
    doc.on("error", falha);
  });
  return Buffer.concat(partes).length;
}

(async () => {
  await umPDF();  // warm-up: fonts and code paths loaded
  const inicio = process.hrtime.bigint();
  let bytes = 0;
  for (let i = 0; i < Number(vezes); i++) bytes += await umPDF();
  const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / Number(vezes);
  console.log(segundos + " " + bytes);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
