// Validates every "barcode;typeable line" row of the file with boleto-utils:
// the line must be valid and give back the same barcode.
const { validarBoleto } = require("@mrmgomes/boleto-utils");
const fs = require("fs");

const linhas = fs.readFileSync(process.argv[2], "utf8").split("\n").filter((l) => l.length > 0);
let erros = 0;
for (const l of linhas) {
  const [barras, linha] = l.split(";");
  const r = validarBoleto(linha.replace(/[^0-9]/g, ""), "LINHA_DIGITAVEL");
  if (!r.sucesso || r.codigoBarras !== barras) erros++;
}
console.log(linhas.length + " " + erros);
process.exit(erros === 0 ? 0 : 1);
