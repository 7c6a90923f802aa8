// Asaas (461): the free field of "111", zeros and the nosso número, the
// printed fields, a branch without check digit accepted, and every CNAB
// file refused with the class and operation named.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoAsaas.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;

// Gives each test its own component, already switched to the bank and holding the assignor whose
// branch, account and digit the expected values are built on. The bank is chosen before any title
// exists because the title's setters apply its limits, as the refused ten-digit number below
// shows. Titulo adds to the component's list on every call, so a test that counts titles depends
// on how often it was called.
class Asaas : public ::testing::Test {
 protected:
  Asaas() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoAsaas);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("0001");
    c->SetConta("0012345");
    c->ContaDigito = "6";
  }
  // 150.75 due 2025-03-10 (factor 1016).
  TVozuTitulo* Titulo(const std::string& nossoNumero = "123456789", const std::string& carteira = "09") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nossoNumero);
    t->NumeroDocumento = "NF10";
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    t->Sacado()->NomeSacado = "Pagador Vero";
    t->Sacado()->CNPJCPF = "12345678909";
    return t;
  }
  TVidoZizave boleto;
};

TEST_F(Asaas, Identidade) {
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  EXPECT_EQ(boleto.Banco()->Numero(), 461);
  EXPECT_EQ(b->Digito, 8);
  EXPECT_EQ(b->Nome, "ASAAS");
  EXPECT_EQ(b->TamanhoMaximoNossoNum, 9);
  EXPECT_EQ(b->TamanhoConta, 7);
  EXPECT_EQ(b->TamanhoCarteira, 2);
  EXPECT_EQ(b->TamanhoAgencia, 4);
}

// The free field is 111, eleven zeros, the nosso número padded to nine digits and the two digits
// of the carteira, so 42 ends in 000000042 and 09.
TEST_F(Asaas, CampoLivreBarrasECamposImpressos) {
  struct Caso {
    const char* nosso;
    const char* impresso;
    const char* campo;
    const char* barras;
  };
  // The fifth character of the barcode is the modulo-11 check digit over the other 43, with
  // weights 2 to 9 from the right. For 42 the products add up to 306, which leaves 9, so the digit
  // is 11 - 9 = 2; for 123456789 they add up to 530, which leaves 2 and gives 9.
  const Caso casos[] = {
      {"123456789", "123456789", "1110000000000012345678909", "46199101600000150751110000000000012345678909"},
      {"42", "000000042", "1110000000000000000004209", "46192101600000150751110000000000000000004209"},
  };
  for (const Caso& c : casos) {
    TVozuTitulo* t = Titulo(c.nosso);
    EXPECT_EQ(boleto.Banco()->BancoClass()->ComporCampoLivre(t), c.campo);
    EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), c.barras);
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), c.impresso);
  }
  // The account is printed without its leading zeros, 0012345 becoming 12345, while the branch
  // keeps all four digits.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(Titulo()), "0001 / 12345-6");
}

TEST_F(Asaas, NossoNumeroLongoEAgenciaSemDigito) {
  // Titulo is not used here because it sets a number itself; this way the refused setter stands
  // alone in the try block.
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetCarteira("09");
  try {
    t->SetNossoNumero("1234567890");
    ADD_FAILURE() << "nosso número de 10 dígitos aceito";
  } catch (const EVidoZizave& e) {
    EXPECT_NE(std::string(e.what()).find("Tamanho Máximo do Nosso Número é: 9"), std::string::npos) << e.what();
  }
  boleto.Cedente()->AgenciaDigito = "";
  EXPECT_NO_THROW(boleto.Banco()->BancoClass()->ValidaAgenciaDigito());
}

TEST_F(Asaas, ArquivosCNABRecusados) {
  Titulo();
  // Both headers carry this bank's number, at columns 77-79 in the 400 layout and 1-3 in the 240
  // one, where column 143 holds 2 for a return. The refusal then comes from the bank's own reader
  // and not from a header of another bank.
  std::string r400 = "02RETORNO01COBRANCA";
  r400.resize(400, ' ');
  r400.replace(76, 3, "461");
  std::string r240 = "46100000";
  r240.resize(240, ' ');
  r240[142] = '2';
  struct Caso {
    TVozuLayoutRemessa layout;
    bool remessa;
    const char* mensagem;
  };
  // The order matters: the remittances run first because they expect the title created above to be
  // still in the list, and a return removes it.
  const Caso casos[] = {
      {TVozuLayoutRemessa::c400, true, "ESSE METODO TVozuBancoAsaas Remessa CNAB400 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
      {TVozuLayoutRemessa::c240, true, "ESSE METODO TVozuBancoAsaas Remessa CNAB240 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
      {TVozuLayoutRemessa::c400, false, "ESSE METODO TVozuBancoAsaas Retorno CNAB400 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
      {TVozuLayoutRemessa::c240, false, "ESSE METODO TVozuBancoAsaas Retorno CNAB240 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
  };
  for (const Caso& c : casos) {
    boleto.LayoutRemessa = c.layout;
    std::ostringstream saida;
    std::istringstream entrada((c.layout == TVozuLayoutRemessa::c400 ? r400 : r240) + "\r\n");
    try {
      if (c.remessa)
        boleto.GerarRemessaStream(1, saida);
      else
        boleto.LerRetorno(entrada);
      ADD_FAILURE() << "nada lançado: " << c.mensagem;
    } catch (const EVidoZizaveAsaasException& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
    // The refusal must come before anything is written, so that no partial remittance is left
    // behind.
    EXPECT_EQ(saida.str(), "");
    // A return empties the list before the layout reads; none is read.
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), c.remessa ? 1 : 0) << c.mensagem;
  }
}

TEST_F(Asaas, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  for (const char* nosso : {"1", "42", "999999999"}) {
    TVozuTitulo* t = Titulo(nosso);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    codigos.push_back(barras);
    codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
  }
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  // An assertion that stops the test, because the loop below indexes both vectors with the same
  // position.
  ASSERT_EQ(juizo.size(), codigos.size());
  for (size_t i = 0; i < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
}

}  // namespace
}  // namespace vero::boleto::teste
