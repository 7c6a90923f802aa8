// Writes N boletos of Bradesco into one PDF with gerador-boletos (dates in
// 2023: it refuses years from 2024 on, the old due-date factor rule).
const Gerador = require("gerador-boletos");
const fs = require("fs");

const [total, saida] = process.argv.slice(2);
const { Datas, bancos, Endereco, Pagador, Beneficiario, Boleto } = Gerador.boleto;

const endereco = (logradouro) =>
  Endereco.novoEndereco().comLogradouro(logradouro).comBairro("Centro").comCidade("São Paulo").comUf("SP").comCep("01001000");
const beneficiario = Beneficiario.novoBeneficiario()
  .comNome("Cedente de Teste")
  .comRegistroNacional("11222333000181")
  .comCarteira("09")
  .comAgencia("1234")
  .comDigitoAgencia("5")
  .comCodigoBeneficiario("0006789")
  .comDigitoCodigoBeneficiario("0")
  .comNossoNumero("00000000500")
  .comDigitoNossoNumero("1")
  .comEndereco(endereco("Rua das Palmeiras 100"));

const boletos = [];
for (let i = 0; i < Number(total); i++) {
  const pagador = Pagador.novoPagador()
    .comNome("Pagador Número " + (i + 1))
    .comRegistroNacional("12345678909")
    .comEndereco(endereco("Avenida Brasil 55"));
  boletos.push(
    Boleto.novoBoleto()
      .comDatas(Datas.novasDatas().comVencimento(10, 3, 2023).comProcessamento(2, 2, 2023).comDocumento(1, 2, 2023))
      .comBeneficiario(beneficiario)
      .comPagador(pagador)
      .comBanco(new bancos.Bradesco())
      .comValorBoleto(150.25 + (i % 100))
      .comNumeroDoDocumento(1000 + i)
      .comEspecieDocumento("DM")
      .comLocaisDePagamento(["Pagável em qualquer banco"])
      .comInstrucoes(["Não receber após o vencimento"])
  );
}
// Node ends when the document's last bytes are written.
const stream = fs.createWriteStream(saida);
new Gerador.boleto.Gerador(boletos).gerarPDF({ creditos: "", stream }, (err) => {
  if (err) {
    console.error(err);
    process.exit(1);
  }
});
