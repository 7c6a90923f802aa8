// Reads the Inter statement page of bench_services and maps each
// transaction into the common entry (dates, kind, counterpart by the
// transaction's type), as the statement component does; prints the
// nanoseconds of the read and mapping, leaving node's start out.
const fs = require("fs");

const texto = fs.readFileSync(process.argv[2], "utf8");
const inicio = process.hrtime.bigint();
const pagina = JSON.parse(texto);
const data = (s) => (s ? new Date(s.length === 10 ? s + "T00:00:00" : s) : null);
const lancamentos = [];
for (const t of pagina.transacoes || []) {
  const debito = t.tipoOperacao === "D";
  const d = t.detalhes || {};
  let cpfcnpj = "";
  if (t.tipoTransacao === "BOLETO_COBRANCA" || t.tipoTransacao === "PAGAMENTO") cpfcnpj = d.cpfCnpj || "";
  else if (t.tipoTransacao === "PIX" || t.tipoTransacao === "TRANSFERENCIA")
    cpfcnpj = (debito ? d.cpfCnpjRecebedor : d.cpfCnpjPagador) || "";
  lancamentos.push({
    DataLancamento: data(t.dataInclusao),
    DataMovimento: data(t.dataTransacao),
    Valor: Number(t.valor),
    TipoOperacao: debito ? 1 : t.tipoOperacao === "C" ? 2 : 0,
    Descricao: t.descricao || "",
    InfoComplementar: t.titulo || "",
    Identificador: t.idTransacao || "",
    CPFCNPJ: cpfcnpj,
  });
}
const fim = process.hrtime.bigint();
if (lancamentos.length !== pagina.transacoes.length) process.exit(1);
console.log(String(fim - inicio));
