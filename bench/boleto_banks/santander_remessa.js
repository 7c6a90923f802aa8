// Writes a Santander CNAB 400 remittance of N titles with nodejs-cnab, the
// same titles the component writes, and fails unless the file holds a
// header, N details of 400 characters and a trailer (the library's Santander
// header and trailer come out short of 400).
const { generateRemessaCnab } = require("@banco-br/nodejs-cnab");
const fs = require("fs");

const [total, saida] = process.argv.slice(2);
const n = Number(total);
const dois = (v) => String(v).padStart(2, "0");
const data = (d) => dois(d.getUTCDate()) + dois(d.getUTCMonth() + 1) + String(d.getUTCFullYear()).slice(2);
const base = Date.UTC(2025, 2, 1);

const detalhes = [];
let soma = 0;
for (let i = 0; i < n; i++) {
  const vencimento = new Date(base + (i % 3000) * 86400000);
  const valor = Math.round((10 + (i % 99991) * 0.37) * 100);
  soma += valor;
  detalhes.push({
    codigo_inscricao: "02",
    numero_inscricao: "11222333000181",
    codigo_transmissao: "12340000123456700000",
    nosso_numero: String(500 + (i % 100000)),
    numero_carteira: "5",
    codigo_ocorrencia: "01",
    numero_documento: "NF" + (1000 + i),
    vencimento: data(vencimento),
    valor_titulo: String(valor),
    codigo_banco: "033",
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
}
const texto = generateRemessaCnab(
  {
    header_arquivo: { codigo_transmissao: "12340000123456700000", nome_empresa: "CEDENTE DE TESTE", data_geracao: "020225" },
    detalhe: detalhes,
    trailer_arquivo: { qtd_documentos: String(n + 2), valor_total: String(soma), numero_sequencial: String(n + 2) },
  },
  400,
  "033"
);
fs.writeFileSync(saida, texto, "latin1");
const linhas = texto.split("\r\n");
process.exit(linhas.length === n + 2 && linhas.slice(1, -1).every((l) => l.length === 400) ? 0 : 1);
