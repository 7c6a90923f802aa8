// Pense Bank: Banco do Brasil (001) titles with their own barcode and
// printed nosso número, beneficiary and carteira; the files are Banco do
// Brasil's byte for byte, and interest code 0 is accepted.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoPenseBank.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using TC = TVozuTipoCobranca;

// Drives the cobPenseBankAPI charge type through barcode, printed fields, refusal and remittance,
// and compares the results with written-out values, with the output of cobBancoDoBrasil or with an
// outside judge. Cedente fills the assignor and Titulo adds a complete title to the same
// TVidoZizave, after the charge type has been chosen on it. The agreement passed to Cedente
// matters most, since its length decides how the barcode's last 25 digits are divided. Test passes
// share no TVidoZizave, so nothing set for one agreement or layout reaches the next.
void Cedente(TVidoZizave& boleto, const std::string& convenio) {
  TVozuCedente* c = boleto.Cedente();
  c->Nome = "Cedente Vero";
  c->SetCNPJCPF("12345678000195");
  c->Convenio = convenio;
  c->SetAgencia("0001");
  c->AgenciaDigito = "9";
  c->SetConta("12345");
  c->ContaDigito = "6";
}

// 150.75 due 2025-03-10 (factor 1016).
TVozuTitulo* Titulo(TVidoZizave& boleto, const std::string& carteira, const std::string& nossoNumero) {
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetCarteira(carteira);
  t->SetNossoNumero(nossoNumero);
  t->NumeroDocumento = "NF10";
  t->SeuNumero = "SEU1";
  t->DataDocumento = EncodeDate(2025, 2, 20);
  t->SetVencimento(EncodeDate(2025, 3, 10));
  t->SetValorDocumento(Currency::FromDouble(150.75));
  TVozuSacado* s = t->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  s->CNPJCPF = "12345678909";
  s->NomeSacado = "Pagador Vero";
  s->Logradouro = "Rua A";
  s->Bairro = "Centro";
  s->Cidade = "Curitiba";
  s->UF = "PR";
  s->CEP = "80000000";
  return t;
}

TEST(PenseBank, Identidade) {
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(TC::cobPenseBankAPI);
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  // The cast also succeeds for a plain Banco do Brasil object, so the name checked below is what
  // tells the two apart.
  EXPECT_NE(dynamic_cast<TVozuBancoBrasil*>(b), nullptr);
  EXPECT_EQ(boleto.Banco()->Numero(), 1);
  EXPECT_EQ(b->Digito, 9);
  EXPECT_EQ(b->Nome, "Pense Bank");
  // No single width would fit: the barcode cases below fill ten, seven, five or seventeen places,
  // depending on the agreement and carteira.
  EXPECT_EQ(b->TamanhoMaximoNossoNum, 0);
  EXPECT_EQ(b->TamanhoConta, 12);
  EXPECT_EQ(b->TamanhoAgencia, 4);
  EXPECT_EQ(b->TamanhoCarteira, 2);
  EXPECT_EQ(b->CodigosMoraAceitos, "0123");
  Cedente(boleto, "1234567");
  TVozuTitulo* t = Titulo(boleto, "17", "1");
  // The setter checks the code against the selected bank's accepted list, so the charge type has
  // to be in place before this call.
  EXPECT_NO_THROW(t->SetCodigoMora("0"));
  EXPECT_EQ(t->CodigoMora(), "0");
}

TEST(PenseBank, CodigoDeBarrasPorConvenio) {
  struct Caso {
    const char* convenio;
    const char* carteira;
    const char* nosso;
    // The first row reads 001, 9, check digit 3, factor 1016, 0000015075 cents, then the 25 free
    // digits 000000 1234567 0000000001 17. The six-digit agreement with carteira 17 leaves only
    // five places for the number: 123456 00001 0001 00012345 17.
    const char* barras;
  };
  const Caso casos[] = {
      // Seven digits: six zeros, agreement, nosso número in ten, carteira.
      {"1234567", "17", "1", "00193101600000150750000001234567000000000117"},
      // Four digits: agreement, nosso número in seven, branch, account in eight.
      {"1234", "17", "1", "00198101600000150751234000000100010001234517"},
      {"123456", "17", "1", "00193101600000150751234560000100010001234517"},
      // Six digits, carteira 18, a 17-digit number: agreement, number, "21".
      {"123456", "18", "123456789012", "00191101600000150751234560000012345678901221"},
  };
  for (const Caso& c : casos) {
    // A new object for each row keeps the previous agreement and title out of this barcode.
    TVidoZizave boleto;
    boleto.Banco()->SetTipoCobranca(TC::cobPenseBankAPI);
    Cedente(boleto, c.convenio);
    TVozuTitulo* t = Titulo(boleto, c.carteira, c.nosso);
    EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), c.barras) << c.convenio << "/" << c.carteira;
  }
}

TEST(PenseBank, CamposImpressos) {
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(TC::cobPenseBankAPI);
  Cedente(boleto, "1234567");
  boleto.Cedente()->SetConta("000123");
  // A modalidade is set to show that it stays out of the printed carteira, which is still a bare
  // "17".
  boleto.Cedente()->Modalidade = "019";
  TVozuTitulo* t = Titulo(boleto, "17", "1");
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "00012345670000000001");
  // The account loses its leading zeros, 000123 becoming 123, and neither the branch digit nor the
  // account digit is printed.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "0001/123");
  EXPECT_EQ(boleto.Banco()->BancoClass()->FormataCarteira(t), "17");
  // Four-digit agreement: the parent's number and digit behind "000".
  TVidoZizave quatro;
  quatro.Banco()->SetTipoCobranca(TC::cobPenseBankAPI);
  Cedente(quatro, "1234");
  const std::string nosso = quatro.Banco()->FormataNossoNumero(Titulo(quatro, "17", "1"));
  // Three zeros, 1234, the number in seven places and a hyphen make fifteen characters. The check
  // digit is the sixteenth, and only its presence is tested, through the size.
  EXPECT_EQ(nosso.substr(0, 15), "00012340000001-") << nosso;
  EXPECT_EQ(nosso.size(), 16u) << nosso;
}

TEST(PenseBank, SemConvenioOuCarteiraRecusa) {
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(TC::cobPenseBankAPI);
  Cedente(boleto, "1234567");
  TVozuTitulo* t = Titulo(boleto, "17", "1");
  // Cleared only after the title exists, so the refusal has to come from composing the barcode and
  // not from building the title.
  boleto.Cedente()->Convenio.clear();
  try {
    boleto.Banco()->ComporCodigoBarras(t);
    ADD_FAILURE() << "sem convênio aceito";
  } catch (const EVidoZizave& e) {
    // rfind with start 0 can match only at the beginning, so this asks that the message open with
    // the bank's own name.
    EXPECT_EQ(std::string(e.what()).rfind("Pense Bank", 0), 0u) << e.what();
  }
}

// Everything the files carry is Banco do Brasil's but the bank's name.
TEST(PenseBank, RemessaIgualAoBancoDoBrasil) {
  for (const TVozuLayoutRemessa layout : {TVozuLayoutRemessa::c400, TVozuLayoutRemessa::c240}) {
    // Index 0 holds Banco do Brasil's file and index 1 Pense Bank's, in the order of the inner
    // loop.
    std::string textos[2];
    int i = 0;
    for (const TC tipo : {TC::cobBancoDoBrasil, TC::cobPenseBankAPI}) {
      TVidoZizave boleto;
      boleto.Banco()->SetTipoCobranca(tipo);
      boleto.LayoutRemessa = layout;
      Cedente(boleto, "1234567");
      Titulo(boleto, "17", "1");
      Titulo(boleto, "17", "22");
      std::ostringstream saida;
      boleto.GerarRemessaStream(1, saida);
      textos[i++] = saida.str();
    }
    // The header names the bank by its own name; every other record is the same.
    const size_t fim = textos[0].find("\r\n");
    // Without a line end there would be no header to set aside, and the substr below would throw
    // on npos.
    ASSERT_NE(fim, std::string::npos);
    // Each text is cut at its own first line end, so headers of different content do not shift the
    // comparison of the remaining records.
    EXPECT_EQ(textos[1].substr(textos[1].find("\r\n")), textos[0].substr(fim));
    EXPECT_NE(textos[1].find(layout == TVozuLayoutRemessa::c400 ? "001PENSEBANK" : "PENSE BANK"), std::string::npos);
  }
}

TEST(PenseBank, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  for (const char* convenio : {"1234", "123456", "1234567"}) {
    TVidoZizave boleto;
    boleto.Banco()->SetTipoCobranca(TC::cobPenseBankAPI);
    Cedente(boleto, convenio);
    TVozuTitulo* t = Titulo(boleto, "17", "7");
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    codigos.push_back(barras);
    codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
  }
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  // Verdicts are matched to codes by index, so a short answer must stop the test before the loop
  // reads past its end.
  ASSERT_EQ(juizo.size(), codigos.size());
  for (size_t i = 0; i < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
}

}  // namespace
}  // namespace vero::boleto::teste
