// Writes a CNAB 400 remittance of N titles for the given bank (237, 341 or 756)
// with nodejs-cnab, the same titles the component writes, and fails unless
// the file holds a header, N details and a trailer of 400 characters each.
const { generateRemessaCnab } = require("@banco-br/nodejs-cnab");
const fs = require("fs");

const [banco, total, saida] = process.argv.slice(2);
const n = Number(total);
const dois = (v) => String(v).padStart(2, "0");
const data = (d) => dois(d.getUTCDate()) + dois(d.getUTCMonth() + 1) + String(d.getUTCFullYear()).slice(2);
const base = Date.UTC(2025, 2, 1);

const detalhes = [];
for (let i = 0; i < n; i++) {
  const vencimento = new Date(base + (i % 3000) * 86400000);
  const valor = Math.round((10 + (i % 99991) * 0.37) * 100);
  detalhes.push({
    codigo_inscricao: "02",
    numero_inscricao: "11222333000181",
    agencia: "1234",
    conta: "12345",
    conta_dv: "6",
    numero_carteira: banco === "341" ? "109" : "009",
    nosso_numero: String(500 + (i % 100000)),
    numero_documento: "NF" + (1000 + i),
    codigo_ocorrencia: "01",
    vencimento: data(vencimento),
    valor_titulo: String(valor),
    codigo_banco: banco,
    especie: "01",
    aceite: "N",
    data_emissao: "010225",
    sacado_codigo_inscricao: "01",
    sacado_numero_inscricao: "12345678909",
    nome: "Pagador Numero " + (i + 1),
    logradouro: "Avenida Brasil 55",
    cidade: "Curitiba",
    estado: "PR",
    numero_sequencial: String(i + 2),
  });
  // Sicoob's detail: the record type stands where the others keep the movement.
  if (banco === "756")
    Object.assign(detalhes[i], { codigo_ocorrencia: "1", comando_movimento: "01", numero_carteira: "01", agencia_dv: "3" });
}
const texto = generateRemessaCnab(
  {
    header_arquivo: { codigo_banco: banco, razao_social: "CEDENTE DE TESTE", data_geracao: "020225", numero_sequencial: "1" },
    detalhe: detalhes,
    trailer_arquivo: { numero_sequencial: String(n + 2) },
  },
  400,
  banco
);
fs.writeFileSync(saida, texto, "latin1");
const linhas = texto.split("\r\n");
process.exit(linhas.length === n + 2 && linhas.every((l) => l.length === 400) ? 0 : 1);
