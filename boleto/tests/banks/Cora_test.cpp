// Cora (403): the barcode with the assignor's tax-number root and the
// ten-digit nosso número, the printed fields, and every CNAB file refused
// with the class and operation named, nothing written or read.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoCora.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;

// Fixture for a bank whose barcode depends on the assignor's tax number, so tests change that
// number between calls. Titles made by Titulo stay in the list of boleto, and the CNAB test counts
// them there.
class Cora : public ::testing::Test {
 protected:
  Cora() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoCora);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12.345.678/0001-95");
    c->SetAgencia("0001");
    c->AgenciaDigito = "1";
    c->SetConta("1234567");
    c->ContaDigito = "8";
  }
  // 150.75 due 2025-03-10 (factor 1016), carteira 01.
  TVozuTitulo* Titulo(const std::string& nossoNumero = "123", const std::string& carteira = "01") {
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

TEST_F(Cora, Identidade) {
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  EXPECT_EQ(boleto.Banco()->Numero(), 403);
  EXPECT_EQ(b->Digito, 9);
  EXPECT_EQ(b->Nome, "CORA");
  EXPECT_EQ(b->TamanhoMaximoNossoNum, 10);
  EXPECT_EQ(b->TamanhoCarteira, 2);
}

TEST_F(Cora, CodigoDeBarrasECamposImpressos) {
  struct Caso {
    const char* cnpjcpf;
    const char* nosso;
    const char* carteira;
    const char* nossoImpresso;
    const char* barras;
  };
  // The first code reads 4039, general digit 7, factor 1016, 0000015075 for 150.75, then the free
  // field: five zeros, the root 12345678, 0000000123 and carteira 01, which makes 5+8+10+2 = 25.
  // The printed number is the same root followed by the ten digits, without separators.
  const Caso casos[] = {
      // The CNPJ's root; punctuation goes before the cut.
      {"12.345.678/0001-95", "123", "01", "123456780000000123", "40397101600000150750000012345678000000012301"},
      // A CPF gives its first eight digits; one-digit carteira padded by the title.
      {"987.654.321-00", "9999999999", "5", "987654329999999999", "40391101600000150750000098765432999999999905"},
  };
  for (const Caso& c : casos) {
    boleto.Cedente()->SetCNPJCPF(c.cnpjcpf);
    TVozuTitulo* t = Titulo(c.nosso, c.carteira);
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), c.nossoImpresso) << c.cnpjcpf;
    EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), c.barras) << c.cnpjcpf;
  }
  // The assignor's printed code is the agency alone, although agency digit, account and account
  // digit are set.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(Titulo()), "0001");
}

// A tax number of fewer than eight characters leaves a barcode no bank reads.
TEST_F(Cora, CodigoCurtoRecusado) {
  // With the tax number emptied, the eight places of the root are missing and the code would be 36
  // long instead of 44. The bank must throw rather than return it.
  boleto.Cedente()->Nome = "X";
  TVozuTitulo* t = Titulo();
  boleto.Cedente()->SetCNPJCPF("");
  EXPECT_THROW(boleto.Banco()->ComporCodigoBarras(t), EVidoZizave);
}

// One title is placed in the list first, because the count after each attempt is part of the
// proof: writing leaves it there, reading removes it.
TEST_F(Cora, ArquivosCNABRecusados) {
  Titulo();
  // A return header just complete enough to be taken for this bank's: 400 characters with 403 at
  // positions 77 to 79. The refusal then comes from the layout and not from an unrecognised file.
  const std::string r400 = [] {
    std::string l = "02RETORNO01COBRANCA";
    l.resize(400, ' ');
    l.replace(76, 3, "403");
    return l;
  }();
  // The same for 240 characters: the bank opens the line, and the 2 at position 143 marks a return
  // in the FEBRABAN layout, where 1 would be a remittance.
  const std::string r240 = [] {
    std::string l = "40300000";
    l.resize(240, ' ');
    l[142] = '2';
    return l;
  }();
  struct Caso {
    TVozuLayoutRemessa layout;
    bool remessa;
    const char* mensagem;
  };
  // The two remittances must come before the two returns. The first return empties the list, and a
  // remittance tried after it would no longer find the title that its count of 1 expects.
  const Caso casos[] = {
      {TVozuLayoutRemessa::c400, true, "ESSE METODO TVozuBancoCora Remessa 400 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
      {TVozuLayoutRemessa::c240, true, "ESSE METODO TVozuBancoCora Remessa 240 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
      {TVozuLayoutRemessa::c400, false, "ESSE METODO TVozuBancoCora Retorno 400 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
      {TVozuLayoutRemessa::c240, false, "ESSE METODO TVozuBancoCora Retorno 240 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"},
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
      // Not a fatal failure, so the remaining rows still run. An exception of another type is not
      // caught below and ends the test.
      ADD_FAILURE() << "nada lançado: " << c.mensagem;
    } catch (const EVidoZizaveCoraException& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
    EXPECT_EQ(saida.str(), "");
    // A return empties the list before the layout reads; none is read.
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), c.remessa ? 1 : 0) << c.mensagem;
  }
}

// Two codes are pushed for each number, barcode then typeable line, and judged in one call. The
// numbers go from one digit to the full ten, so both the zero filling and the widest number are
// covered.
TEST_F(Cora, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  for (const char* nosso : {"1", "123", "9999999999"}) {
    TVozuTitulo* t = Titulo(nosso);
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    codigos.push_back(barras);
    codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
  }
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  // Must stop the test on a mismatch: the loop below indexes the verdicts by the size of codigos.
  ASSERT_EQ(juizo.size(), codigos.size());
  for (size_t i = 0; i < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
}

}  // namespace
}  // namespace vero::boleto::teste
