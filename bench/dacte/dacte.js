// The A4 DACTE of the cteProc named first, drawn by @nfewizard/danfe into
// the PDF named second, as many passes as the third argument asks. Prints
// the seconds one pass took on average (module loading and a warm-up pass
// left out).
const fs = require('fs');
const { CTE_GerarDacte } = require('@nfewizard/danfe');

const xml = fs.readFileSync(process.argv[2], 'utf8');
const saida = process.argv[3];
const passes = Number(process.argv[4] || 1);

async function principal() {
  await CTE_GerarDacte({ data: xml, outputPath: saida });
  const inicio = process.hrtime.bigint();
  for (let i = 0; i < passes; ++i) await CTE_GerarDacte({ data: xml, outputPath: saida });
  const segundos = Number(process.hrtime.bigint() - inicio) / 1e9 / passes;
  if (!fs.existsSync(saida) || fs.statSync(saida).size === 0) throw new Error('no PDF written');
  console.log(segundos.toFixed(6));
}

principal().catch((e) => {
  console.error(e);
  process.exit(1);
});
