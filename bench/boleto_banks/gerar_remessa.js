// Writes a CNAB 400 remittance of N titles for a bank (237 or 341) with
// nodejs-cnab, in one call, and checks its line count.
const { generateRemessaCnab } = require("@banco-br/nodejs-cnab");
const fs = require("fs");

const [banco, total, saida] = process.argv.slice(2);
const zeros = (n, w) => String(n).padStart(w, "0");
const detalhes = [];
for (let i = 0; i < Number(total); i++) {
  detalhes.push({
    codigo_inscricao: "02",
    numero_inscricao: "11222333000181",
    numero_carteira: banco === "341" ? "109" : "009",
    nosso_numero: zeros(i + 1, banco === "341" ? 8 : 11),
    codigo_ocorrencia: "01",
    numero_documento: "NF" + (1000 + i),
    vencimento: "010325",
    valor_titulo: zeros(1000 + (i % 99991) * 37, 13),
    especie: "01",
    aceite: "N",
    data_emissao: "010225",
    sacado_codigo_inscricao: "01",
    sacado_numero_inscricao: "00012345678909",
    nome: "PAGADOR NUMERO " + (i + 1),
    logradouro: "AVENIDA BRASIL 55",
    numero_sequencial: zeros(i + 2, 6),
  });
}
const texto = generateRemessaCnab(
  { header_arquivo: { numero_sequencial: "000001" }, detalhe: detalhes, trailer_arquivo: { numero_sequencial: zeros(detalhes.length + 2, 6) } },
  400,
  banco
);
fs.writeFileSync(saida, texto, "latin1");
const linhas = texto.split(/\r?\n/).filter((l) => l.length > 0);
process.exit(linhas.length === detalhes.length + 2 && linhas.every((l) => l.length === 400) ? 0 : 1);
