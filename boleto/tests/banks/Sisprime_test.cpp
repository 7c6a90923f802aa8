// Sisprime (084), chosen also as Uniprime Norte do Paraná: nosso-número
// digit, free field and barcode (the published vectors and the outside
// judge), printed fields, the CNAB 400 records at the bank's positions, the
// return read from a small fixture and the code tables.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSisprime.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// Runs the call and returns the exception's text, so that a test can compare the exact message. If
// nothing is thrown the marker below comes back and the comparison fails legibly; something not
// derived from std::exception passes through.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

// Builds a blank record and puts each text at its position, counted from 1 as in the bank's
// layout. The fields are written in the order given, so a later one overwrites an earlier one
// where they overlap.
std::string Linha(size_t largura, const std::vector<std::pair<int, std::string>>& campos) {
  std::string l(largura, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

// Fixture for one assignor, with helpers that take a title through the remittance writer and hand
// text lines to the return reader. Both directions use the same boleto object, so a test that
// works in several rounds has to clear or replace its titles itself.
class Sisprime : public ::testing::Test {
 protected:
  Sisprime() {
    // Chosen first, because Banco() casts to the class that this choice installs.
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoSisprime);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->CodigoCedente = "778899";
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("12345");
    c->ContaDigito = "6";
  }
  // Look this up again after another SetTipoCobranca instead of keeping the reference, as the
  // choice decides which object stands behind it.
  TVozuBancoSisprime& Banco() { return *static_cast<TVozuBancoSisprime*>(boleto.Banco()->BancoClass()); }
  // Fills the fields that the CNAB 400 detail record takes. The CPF and the CEP are stored with
  // punctuation and come out differently: the CPF as digits padded to fourteen, the CEP as typed
  // and cut to eight characters.
  TVozuTitulo* Titulo(const std::string& nosso = "123") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("09");
    t->SetNossoNumero(nosso);
    t->NumeroDocumento = "NF10";
    t->SeuNumero = "SEU1";
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(1234.56));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Av Brasil";
    s->Numero = "200";
    s->Bairro = "Centro";
    s->Cidade = "Campinas";
    s->UF = "PR";
    s->CEP = "86010-001";
    return t;
  }
  // Writes the titles in the list as remittance number 7, which the header shows as 0000007, and
  // returns the records one by one: header at 0, first detail at 1. Exceptions from the writer
  // pass through to the caller.
  std::vector<std::string> Remessa(L layout = L::c400) {
    boleto.LayoutRemessa = layout;
    std::ostringstream saida;
    boleto.NomeArqRemessa = "sisprime.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  // Joins the records with CR LF and reads them through the stream entry, the same way a file's
  // content would arrive.
  void LerRetorno(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    std::istringstream entrada(texto);
    boleto.LerRetorno(entrada);
  }
  TVidoZizave boleto;
};

// Both choices must give the same class, number, sizes and name. A file made under the Uniprime
// choice therefore also says SISPRIME in its header.
TEST_F(Sisprime, AsDuasEscolhasDaoOMesmoBanco) {
  for (TVozuTipoCobranca tipo : {TVozuTipoCobranca::cobBancoSisprime, TVozuTipoCobranca::cobUniprimeNortePR}) {
    boleto.Banco()->SetTipoCobranca(tipo);
    EXPECT_EQ(InfoTipoCobranca(tipo).Classe, "TVozuBancoSisprime");
    // Stops the test here if the class is wrong, because the lines below go through the unchecked
    // cast.
    ASSERT_NE(dynamic_cast<TVozuBancoSisprime*>(boleto.Banco()->BancoClass()), nullptr);
    EXPECT_EQ(boleto.Banco()->Numero(), 84);
    EXPECT_EQ(boleto.Banco()->Digito(), 1);
    EXPECT_EQ(boleto.Banco()->Nome(), "SISPRIME");
    EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 11);
    EXPECT_EQ(Banco().TamanhoAgencia, 4);
    EXPECT_EQ(Banco().TamanhoConta, 7);
    EXPECT_EQ(Banco().TamanhoCarteira, 2);
    // Leaves the second round with its own title alone.
    boleto.ListadeBoletos()->Clear();
    Titulo();
    // Three positions of bank number and the name padded to fifteen.
    EXPECT_EQ(Pos(Remessa()[0], 77, 94), "084" "SISPRIME       ");
  }
}

// Carteira 09 adds 9 times 7, or 63, to the sum. Number 2 adds 4: 67 leaves 1, hence P. Number 7
// adds 14: 77 leaves 0. Number 123 adds 6, 6 and 4: 79 leaves 2, and 11 minus 2 is 9.
TEST_F(Sisprime, DigitoCodigoDeBarrasECamposImpressos) {
  // Carteira and nosso número weighed 2 to 7: remainder 1 gives P, 0 gives 0.
  for (const auto& [nosso, digito] : {std::pair{"2", "P"}, {"7", "0"}, {"123", "9"}})
    EXPECT_EQ(Banco().DigitoNossoNumero(Titulo(nosso)), digito) << nosso;
  EXPECT_EQ(Banco().FormataNossoNumero(Titulo("2")), "09/00000000002-P");

  TVozuCedente* c = boleto.Cedente();
  // The free field carries 0012 from this agency, without the -3.
  c->SetAgencia("0012-3");
  TVozuTitulo* t = Titulo("123");
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  // Read in pieces: 084, 9, general digit 4, factor 1016, amount 0000123456, then the free field
  // with agency 0012, carteira 09, number 00000000123, account 0012345 and a closing 0.
  EXPECT_EQ(barras, "08494101600001234560012090000000012300123450");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // The typed line reorders the same digits: the first group takes the bank, the currency and five
  // digits of the free field, the next two take ten each, and every one of these three groups ends
  // in its own digit. The general digit, factor and amount close the line.
  EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), "08490.01201 90000.000019 23001.234501 4 10160000123456");
  // The account is taken from its right end, unfiltered; a free field that
  // is not all digits makes no barcode.
  c->SetConta("1234-5");
  // Index 17 is where the account starts, after agency 4, carteira 2 and number 11. The six
  // characters 1234-5 are padded to seven with the dash still among them.
  EXPECT_EQ(Banco().ComporCampoLivre(t).substr(17), "01234-50");
  EXPECT_THROW(boleto.Banco()->ComporCodigoBarras(t), EVidoZizave);

  c->SetAgencia("1234");
  c->SetConta("0012345");
  // The printed field keeps the zeros of the account and takes both check digits from the
  // assignor; the free field has neither of them.
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "1234-5/0012345-6");
}

// The published vectors: the printed nosso número, free field, barcode and line all agree.
TEST_F(Sisprime, VetoresPublicados) {
  int vistos = 0;
  for (const auto& v : VetoresDoBanco("084")) {
    ++vistos;
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    const std::string id = v["id"];
    // The vectors are run under the Uniprime choice, the other way to reach this bank.
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobUniprimeNortePR);
    TVozuCedente* c = boleto.Cedente();
    // The check digits of agency and account keep the fixture's values, which do not enter any of
    // the four results compared below.
    c->SetAgencia(conta["Agencia"].get<std::string>());
    c->SetConta(conta["Conta"].get<std::string>());
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    const std::string dia = e["anoMesDia"];
    // Year, month and day are cut from offsets 0, 5 and 8 of the date text.
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    EXPECT_EQ(Banco().FormataNossoNumero(t), e["nossoNumeroFormatado"].get<std::string>()) << id;
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"].get<std::string>()) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"].get<std::string>()) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"].get<std::string>()) << id;
  }
  // Fails if the list of vectors comes back empty or shorter, which the loop alone would let pass.
  EXPECT_EQ(vistos, 12);
}

// Sends nine barcodes and their nine typed lines to the outside judge in one batch, followed by
// one line that is wrong on purpose. That last one shows that the judge does refuse something, so
// the ok answers carry weight.
TEST_F(Sisprime, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  // Numbers whose digits are P and 0, and the largest that fits in eleven positions. Among the
  // amounts, 99999999.99 fills the ten positions of the barcode.
  for (const char* nosso : {"2", "7", "99999999999"})
    for (const double valor : {0.01, 1234.56, 99999999.99}) {
      TVozuTitulo* t = Titulo(nosso);
      t->SetValorDocumento(Currency::FromDouble(valor));
      const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
      codigos.push_back(barras);
      codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
    }
  // Index 1 is the typed line of the first title, as each title adds its barcode and then its
  // line.
  std::string errada = codigos[1];
  // Changes one digit and keeps it a digit: a 9 becomes 8 and another goes up by one. Here it is
  // the currency digit, 9 to 8, which the check digit of the first group covers.
  errada[3] = errada[3] == '9' ? '8' : static_cast<char>(errada[3] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  // The answers are matched to the codes by index, so the sizes must agree before the loop.
  ASSERT_EQ(juizo.size(), codigos.size());
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

TEST_F(Sisprime, Remessa400Registros) {
  boleto.DataArquivo = EncodeDate(2020, 1, 1);  // the header takes today's date anyway
  TVozuTitulo* t = Titulo("123");
  // Written as 2 followed by 0200 at positions 66 to 70; without a fine the five positions are
  // zeros.
  t->PercentualMulta = 2;
  t->ValorMoraJuros = 0.5;
  t->ValorDesconto = Currency::FromDouble(5);
  t->DataDesconto = EncodeDate(2025, 3, 1);
  t->ValorAbatimento = Currency::FromDouble(1);
  // The blanks around the code are ignored: DM is written as 01.
  t->EspecieDoc = " DM ";
  t->CarteiraEnvio = TVozuCarteiraEnvio::tceBanco;
  t->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarValorTitulo;
  t->Instrucao1 = "01";
  // 9 April is thirty days after the due date of 10 March, so instruction and days are written as
  // 0130.
  t->SetDataProtesto(EncodeDate(2025, 4, 9));
  // Two message lines bring in a record of type 2 between detail and trailer, which makes four
  // records.
  t->Mensagem = {"Linha um", "Linha dois"};
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  // The entries of each table give start, width and content, and together cover the 400 positions
  // without a gap, so a field that moves shows up even where blanks are expected. When a width
  // changes, the next start has to follow.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01" "COBRANCA" + Brancos(7)}, {27, 20, Zeros(14) + "778899"},
                   {47, 30, "CEDENTE VERO" + Brancos(18)}, {77, 18, "084" "SISPRIME" + Brancos(7)},
                   {95, 6, Hoje("ddmmyy")}, {101, 17, Brancos(8) + "MX" "0000007"}, {118, 277, Brancos(277)},
                   {395, 6, "000001"}},
                  "header");
  // Texts come out in capitals, codes are padded with zeros on the left and amounts are in cents:
  // 0.5 of interest is 0000000000050.
  ConferePosicoes(r[1], 400,
                  {{1, 37, "1" + Brancos(19) + "0" "009" "01234" "0012345" "6"},
                   {38, 25, "SEU1" + Brancos(21)},
                   {63, 20, "084" "2" "0200" "00000000123" "9"},
                   {83, 26, Brancos(10) + "1" + Brancos(15)},
                   {109, 31, "20" "NF10" + Brancos(6) + "100325" "0000000123456"},
                   {140, 17, Brancos(8) + "01" "N" "200225"},
                   {157, 4, "0130"},
                   {161, 58, "0000000000050" "010325" "0000000000500" + Brancos(13) + "0000000000100"},
                   {219, 16, "01" "00012345678909"},
                   {235, 40, "PAGADOR VERO" + Brancos(28)},
                   {275, 40, "AV BRASIL 200 " + Brancos(26)},
                   {315, 12, Brancos(12)},
                   // The CEP as stored, cut to its eight positions.
                   {327, 68, "86010-00" "CENTRO" + Brancos(14) + "CAMPINAS" + Brancos(30) + "PR"},
                   {395, 6, "000002"}},
                  "detalhe");
  // Two messages of eighty characters share one record, the second starting at 82.
  ConferePosicoes(r[2], 400,
                  {{1, 1, "2"}, {2, 80, "LINHA UM" + Brancos(72)}, {82, 80, "LINHA DOIS" + Brancos(70)},
                   {162, 233, Brancos(233)}, {395, 6, "000003"}},
                  "mensagem");
  ConferePosicoes(r[3], 400, {{1, 394, "9" + Brancos(393)}, {395, 6, "000004"}}, "trailer");
}

TEST_F(Sisprime, Remessa400CampoACampo) {
  // One change to the standard title and the positions it should show up in; de and ate count from
  // 1 and both belong to the field.
  struct Caso {
    const char* nome;
    std::function<void(TVozuTitulo&)> preparar;
    int de, ate;
    const char* esperado;
  };
  using O = TVozuTipoOcorrencia;
  // A row with an empty preparar pins what the untouched title writes, such as 0300 for no
  // instruction. The value in Instrucao1 decides the pair by itself in two rows: 05 gives 0000 and
  // 99 gives 9900.
  const Caso casos[] = {
      {"sem instrução nem dias", [](TVozuTitulo&) {}, 157, 160, "0300"},
      {"instrução 05", [](TVozuTitulo& t) { t.Instrucao1 = "05"; }, 157, 160, "0000"},
      {"instrução 99", [](TVozuTitulo& t) { t.Instrucao1 = "99"; }, 157, 160, "9900"},
      {"protesto por dias úteis",
       [](TVozuTitulo& t) {
         t.SetTipoDiasProtesto(TVozuTipoDiasIntrucao::diUteis);
         t.SetDiasDeProtesto(5);
         // Seven calendar days lie between the two dates, yet the field must read 0205: 02 for
         // working days, and the 5 that was set.
         t.SetDataProtesto(EncodeDate(2025, 3, 17));  // Monday after, five working days
       },
       157, 160, "0205"},
      {"negativação", [](TVozuTitulo& t) {
         t.SetDiasDeNegativacao(10);
         // Ten days after the due date, in agreement with the count above, written as 0710.
         t.SetDataNegativacao(EncodeDate(2025, 3, 20));
       },
       157, 160, "0710"},
      {"espécie DMI", [](TVozuTitulo& t) { t.EspecieDoc = "DMI"; }, 148, 149, "DM"},
      {"espécie REC", [](TVozuTitulo& t) { t.EspecieDoc = "REC"; }, 148, 149, "05"},
      {"espécie Outros", [](TVozuTitulo& t) { t.EspecieDoc = "Outros"; }, 148, 149, "99"},
      {"sem data de desconto", [](TVozuTitulo&) {}, 174, 179, "000000"},
      {"baixar", [](TVozuTitulo& t) { t.OcorrenciaOriginal()->Tipo = O::toRemessaBaixar; }, 109, 110, "02"},
      {"cancelar protesto e baixar",
       [](TVozuTitulo& t) { t.OcorrenciaOriginal()->Tipo = O::toRemessaCancelarInstrucaoProtestoBaixa; }, 109, 110,
       "18"},
      {"sem código próprio",
       [](TVozuTitulo& t) { t.OcorrenciaOriginal()->Tipo = O::toRemessaTransfCessaoCreditoIDProd10; }, 109, 110, "01"},
      {"emitido pelo cedente", [](TVozuTitulo&) {}, 93, 93, "2"},
      {"sem multa", [](TVozuTitulo&) {}, 66, 70, "00000"},
  };
  for (const Caso& k : casos) {
    // The list is emptied so that record 1 belongs to this case and not to the title of the one
    // before.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("123");
    k.preparar(*t);
    const std::vector<std::string> r = Remessa();
    // Header, detail and trailer: without messages there is no record of type 2. The assertion
    // also protects the access to record 1.
    ASSERT_EQ(r.size(), 3u) << k.nome;
    EXPECT_EQ(Pos(r[1], k.de, k.ate), k.esperado) << k.nome;
  }
}

TEST_F(Sisprime, Remessa400DiasForaDaFaixaERemessa240Recusadas) {
  // The values just outside the permitted 5 to 55. The limit is checked when the file is written;
  // setting the date itself is accepted.
  for (int dias : {4, 56}) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo("123");
    t->Instrucao1 = "01";
    t->SetDataProtesto(t->Vencimento() + dias);
    // The call goes through a lambda because the exception comes from generating the remittance,
    // and Mensagem needs it to happen inside its own try.
    EXPECT_EQ(Mensagem([&] { Remessa(); }),
              "O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias")
        << dias;
  }
  // The bank emits: nosso número zero and digit 0.
  boleto.ListadeBoletos()->Clear();
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  Titulo("0");
  // The weighted rule would give 3 for carteira 09 and a zero number, as 63 leaves 8, so the digit
  // 0 shows that the rule is set aside here.
  EXPECT_EQ(Pos(Remessa()[1], 71, 82), Zeros(11) + "0");
  // CNAB 240 is refused with a message instead of leaving an empty file.
  EXPECT_EQ(Mensagem([&] { Remessa(L::c240); }), "CNAB 240 não implementado para esse Banco!");
}

TEST_F(Sisprime, Retorno400) {
  // Company code at 27, name at 47, bank at 77, file date at 95, file number at 109 and credit
  // date at 380; the checks after the first read find these values again.
  const std::string header = Linha(400, {{1, "02RETORNO01COBRANCA"}, {27, Zeros(14) + "778899" "CEDENTE ARQ"},
                                         {77, "084"}, {95, "050325"}, {109, "00042"}, {380, "060325"},
                                         {395, "000001"}});
  // Builds a detail record that varies in three places: occurrence at 109, reasons at 319 as pairs
  // of two characters, and extra at 295. The first character of extra is the flag that occurrence
  // 19 uses, and the credit date follows from 296.
  auto detalhe = [](const std::string& ocorrencia, const std::string& motivos, const std::string& extra) {
    return Linha(400, {{1, "114" "12345678000195"}, {22, "009" "0" "1234" "0012345" "6"}, {38, "SEU-A"},
                       {71, "00000000123"}, {109, ocorrencia + "050325" "DOC1"}, {147, "100325" "0000000012345"},
                       {176, "0000000000150"}, {254, "0000000012345"}, {295, extra}, {319, motivos}});
  };
  const std::string trailer = Linha(400, {{1, "9"}});
  boleto.NomeArqRetorno = "ret084";
  // Four details and one record of type 4, which must not become a title; hence the count of four
  // below.
  LerRetorno({header, detalhe("06", "00" + Zeros(8), " 050325"), Linha(400, {{1, "4"}}),
              detalhe("03", "0014" "0000" "05", " "), detalhe("19", Zeros(10), "A"), detalhe("19", "", "X"),
              trailer});
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataCreditoLanc), "06032025");
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  // Stops before the accesses by index if titles are missing.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 4);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  // The ten zeros are five pairs, but one reason is kept: a 00 counts in the first place and is
  // dropped after it.
  EXPECT_EQ(a->MotivoRejeicaoComando, std::vector<std::string>{"00"});
  EXPECT_EQ(a->DescricaoMotivoRejeicaoComando, std::vector<std::string>{"00-Titulo pago com dinheiro"});
  EXPECT_EQ(a->GetNossoNumero(), "00000000123");
  EXPECT_EQ(a->Carteira(), "09");
  // Raw() counts ten-thousandths, so 12345 cents become 1234500 and the 150 cents of expenses
  // become 15000.
  EXPECT_EQ(a->ValorDocumento().Raw(), 1234500);
  EXPECT_EQ(a->ValorRecebido.Raw(), 1234500);
  EXPECT_EQ(a->ValorDespesaCobranca.Raw(), 15000);
  EXPECT_EQ(FormatarData("ddmmyyyy", a->DataCredito), "05032025");
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  // The field 0014000005 splits into 00, 14, 00, 00 and 05. The two later 00 pairs are dropped,
  // and the order of the others is kept.
  EXPECT_EQ(b->MotivoRejeicaoComando, (std::vector<std::string>{"00", "14", "05"}));
  EXPECT_EQ(b->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"Sem Motivo", "14 - Outros Motivos", "05-Codigo de Ocorrencia nao numerico"}));
  // For occurrence 19 the flag at 295 decides and the pairs are passed over: A is accepted, and
  // the X of the next title gives D.
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(2)->DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"A - Aceito"});
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(3)->DescricaoMotivoRejeicaoComando,
            std::vector<std::string>{"D - Desprezado"});

  // A due date of 00 keeps the new title's.
  std::string semVencimento = detalhe("02", Zeros(10), " ");
  // Day 00 makes the date unusable while month and year are still filled in.
  Por(semVencimento, 147, "000325");
  LerRetorno({header, semVencimento, trailer});
  // Compared with a newly made title instead of a fixed date, so the test holds whatever the
  // default is. Index 0 is the title of this second read.
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->Vencimento(), TVozuTitulo(&boleto).Vencimento());

  // A reason that is no number stops the read.
  EXPECT_THROW(LerRetorno({header, detalhe("03", "AB", " "), trailer}), vero::rtl::Exception);

  // Another company code is refused unless the file's assignor is taken.
  boleto.Cedente()->CodigoCedente = "111";
  // The header says 778899 and the assignor now has 111; the comparison fails even though the file
  // has no details.
  EXPECT_EQ(Mensagem([&] { LerRetorno({header, trailer}); }), "Código da Empresa do arquivo inválido");
  // From here on the file's assignor replaces the configured one instead of being compared with
  // it.
  boleto.LeCedenteRetorno = true;
  LerRetorno({header, detalhe("06", Zeros(10), " "), trailer});
  // The code is taken with its zeros, twenty characters as they stand in the header.
  EXPECT_EQ(boleto.Cedente()->CodigoCedente, Zeros(14) + "778899");
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE ARQ");
  EXPECT_EQ(boleto.Cedente()->AgenciaDigito, "0");
  EXPECT_EQ(boleto.Cedente()->ContaDigito, "6");

  std::string outro = header;
  Por(outro, 77, "085");
  // Calls the CNAB 400 reader directly on the records, without the stream. The message begins with
  // NomeArqRetorno as set above.
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno400({outro, trailer}); }),
            "ret084não é um arquivo de retorno do SISPRIME");
}

// The layout must be set before each question, because one code can mean different things: 24 is a
// withdrawal from the notary's office in CNAB 240 and an entry refused for its CEP in CNAB 400.
// The unlisted 99 reads as toRetornoOutrasOcorrencias, which writes back 02 in both.
TEST_F(Sisprime, OcorrenciasPorLayout) {
  struct Caso {
    L layout;
    int codigo;
    T tipo;
    const char* codigoDoTipo;
    const char* texto;
  };
  const Caso casos[] = {
      {L::c240, 24, T::toRetornoRetiradoDeCartorio, "24", "24-Retirada de Cartório e Manutenção em Carteira"},
      {L::c400, 24, T::toRetornoEntradaRejeitaCEPIrregular, "24", "24-Entrada Rejeitada por CEP Irregular"},
      {L::c240, 48, T::toRemessaTransferenciaCarteira, "48",
       "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
      {L::c400, 6, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
      {L::c400, 74, T::toRetornoConfirmacaoPedidoExclNegativacao, "74",
       "74-Confirmação Pedido de Exclusão de Negatativação"},
      {L::c240, 99, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
      {L::c400, 99, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
  };
  for (const Caso& k : casos) {
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(k.codigo), k.tipo) << k.codigo;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(k.tipo), k.codigoDoTipo) << k.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(k.tipo), k.texto) << k.codigo;
  }
  boleto.LayoutRemessa = L::c400;
  // This kind has its code 48 in CNAB 240 alone; in CNAB 400 it falls back to 02.
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRemessaTransferenciaCarteira), "02");
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto), "20");
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto),
            "20-Confirmação Recebimento Instrução Sustação de Protesto");
  boleto.LayoutRemessa = L::c240;
  // The same kind is 20 in CNAB 400 and 46 here, and its text changes with it.
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto), "46");
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto),
            "46-Instrução para Cancelar Protesto Confirmada");

  // Reads the codes of the remittance, which form a table of their own: 2 is a write-off request
  // here, while on the return side 02 is a confirmed entry.
  for (const auto& [codigo, tipo] : {std::pair{20, T::toRemessaRegistrar}, {22, T::toRemessaTransfCessaoCreditoIDProd10},
                                     {69, T::toRemessaCancelarRateioCredito}, {2, T::toRemessaBaixar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(codigo), tipo) << codigo;
}

// Here the reason is a number, so its meaning depends on the kind it comes with: 7 is a general
// text for a settlement and an invalid agency or account for a refused entry. An unlisted reason
// is shown with two digits, 5 as 05.
TEST_F(Sisprime, MotivosPorTipo) {
  const std::tuple<T, int, const char*> casos[] = {
      {T::toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
      {T::toRetornoLiquidado, 7, "07 - Outros Motivos"},
      {T::toRetornoRegistroRecusado, 9, "Nosso numero duplicado"},
      {T::toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
      {T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
      {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {T::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
      {T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
      {T::toRetornoComandoRecusado, 94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
      {T::toRetornoProtestado, 5, "05 - Outros Motivos"},
  };
  // The reason tables do not depend on the layout, so both rounds expect the same texts.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const auto& [tipo, motivo, texto] : casos) EXPECT_EQ(Banco().DescricaoMotivoRejeicao(tipo, motivo), texto) << motivo;
  }
}

}  // namespace
}  // namespace vero::boleto::teste
