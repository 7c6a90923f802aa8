// MoneyPlus, bank 274: the constants, the "P" digit over carteira and an
// 11-digit number, the barcode and its free field, the printed fields and
// the document-kind codes of each file variant.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBradescoMoneyPlus.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using L = TVozuLayoutRemessa;
using T = TVozuTipoOcorrencia;
using MP = TVozuBancoBradescoMoneyPlus;

class MoneyPlus : public ::testing::Test {
 protected:
  MoneyPlus() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobMoneyPlus);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("1234567");
    c->ContaDigito = "8";
    boleto.LayoutRemessa = L::c400;
  }
  MP& Banco() { return *static_cast<MP*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& nossoNumero = "1") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("9");
    t->SetNossoNumero(nossoNumero);
    t->DataDocumento = EncodeDate(2024, 2, 20);
    t->SetVencimento(EncodeDate(2000, 7, 3));  // factor 1000
    t->SetValorDocumento(Currency::FromDouble(10));
    return t;
  }
  TVidoZizave boleto;
};

TEST_F(MoneyPlus, BancoDoSwitch) {
  EXPECT_NE(dynamic_cast<MP*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(boleto.Banco()->Numero(), 274);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "MONEYPLUS");
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 11);
  EXPECT_EQ(Banco().TamanhoAgencia, 4);
  EXPECT_EQ(Banco().TamanhoConta, 7);
  EXPECT_EQ(Banco().TamanhoCarteira, 2);
  EXPECT_EQ(Banco().LayoutVersaoArquivo, 84);
  EXPECT_EQ(Banco().LayoutVersaoLote, 42);
  EXPECT_EQ(Banco().DensidadeGravacao, "06250");
  EXPECT_EQ(Banco().IdentificacaoSistema, "MX");
  EXPECT_EQ(Banco().DigitosSequenciaRemessa, 7);
  EXPECT_EQ(Banco().CodigosMoraAceitos, "12");
}

TEST_F(MoneyPlus, DigitoDoNossoNumero) {
  struct Caso {
    const char* nosso;
    const char* digito;
  };
  // Carteira 09 before the 11-digit number, weights 2 to 7 from the right:
  // remainder 10 gives 1, 1 gives "P", 0 gives 0, 3 gives 8.
  for (const Caso& k : {Caso{"1", "1"}, Caso{"2", "P"}, Caso{"7", "0"}, Caso{"3", "8"}, Caso{"00000000033", "P"}})
    EXPECT_EQ(Banco().DigitoNossoNumero(Titulo(k.nosso)), k.digito) << k.nosso;
}

TEST_F(MoneyPlus, NossoNumeroLongoRecusado) {
  EXPECT_ANY_THROW(Titulo("123456789012"));
}

TEST_F(MoneyPlus, CodigoDeBarrasECamposImpressos) {
  TVozuTitulo* t = Titulo("1");
  EXPECT_EQ(t->GetNossoNumero(), "00000000001");
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1234090000000000112345670");
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t), "27495100000000010001234090000000000112345670");
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "09/00000000001-1");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234 / 1234567-8");
  // Leading zeros of the account vanish; an account that is no number prints 0.
  boleto.Cedente()->SetConta("0001234");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234 / 1234-8");
  boleto.Cedente()->SetConta("12A");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234 / 0-8");
}

TEST_F(MoneyPlus, EspecieDoDocumento) {
  struct Caso {
    L layout;
    int versao;
    const char* especie;
    const char* codigo;
  };
  const Caso casos[] = {
      {L::c240, 84, "CH", "01"}, {L::c240, 84, "nf", "23"},   {L::c240, 84, "CPR", "25"},
      {L::c240, 84, "PF", "99"}, {L::c240, 84, "XYZ", "99"},  {L::c400, 84, "dm", "02"},
      {L::c400, 84, "PC", "22"}, {L::c400, 84, "PF", "23"},   {L::c400, 84, "NF", ""},
      {L::c400, 84, "BP", "32"}, {L::c400, 84, "OU", "99"},   {L::c400, 84, "XYZ", ""},
      {L::c400, 2, "DM", "01"},  {L::c400, 2, "rec", "05"},   {L::c400, 2, "BDP", "32"},
      {L::c400, 2, "CH", "CH"},  {L::c400, 3, "DAE", "27"},
  };
  for (const Caso& k : casos) {
    boleto.LayoutRemessa = k.layout;
    Banco().LayoutVersaoArquivo = k.versao;
    TVozuTitulo* t = Titulo();
    t->EspecieDoc = k.especie;
    EXPECT_EQ(Banco().CodigoEspecieDoc(t), k.codigo) << k.especie << " versão " << k.versao;
  }
}

TEST_F(MoneyPlus, CodigosDeInstrucaoDaRemessa) {
  struct Caso {
    L layout;
    T tipo;
    const char* codigo;
  };
  const Caso casos[] = {
      {L::c240, T::toRemessaRegistrar, "01"},
      {L::c240, T::toRemessaBaixar, "02"},
      {L::c240, T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
      {L::c240, T::toRemessaAlterarNomeEnderecoSacado, "31"},
      {L::c240, T::toRemessaBaixaTituloNegativadoSemProtesto, "46"},
      {L::c240, T::toRemessaOutrasOcorrencias, "01"},
      {L::c400, T::toRemessaRegistrar, "01"},
      {L::c400, T::toRemessaProtestoFinsFalimentares, "03"},
      {L::c400, T::toRemessaCancelarInstrucaoProtestoBaixa, "18"},
      {L::c400, T::toRemessaAlterarValorTitulo, "20"},
      {L::c400, T::toRemessaOutrasOcorrencias, "31"},
      {L::c400, T::toRemessaDispensarJuros, "01"},
  };
  for (const Caso& k : casos) {
    boleto.LayoutRemessa = k.layout;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(k.tipo), k.codigo) << k.codigo;
  }
  struct Lido {
    int codigo;
    T tipo;
  };
  for (const Lido& k : {Lido{2, T::toRemessaBaixar}, Lido{22, T::toRemessaTransfCessaoCreditoIDProd10},
                        Lido{31, T::toRemessaOutrasOcorrencias}, Lido{69, T::toRemessaCancelarRateioCredito},
                        Lido{10, T::toRemessaRegistrar}, Lido{1, T::toRemessaRegistrar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(k.codigo), k.tipo) << k.codigo;
}

// No title is lost: both layouts refuse the remittance, naming the title,
// and nothing is written.
TEST_F(MoneyPlus, RemessaRecusadaSemGravarNada) {
  for (const L layout : {L::c400, L::c240}) {
    boleto.LayoutRemessa = layout;
    Titulo("77");
    std::ostringstream saida;
    boleto.NomeArqRemessa = "mp.rem";
    try {
      boleto.GerarRemessaStream(1, saida);
      ADD_FAILURE() << "remessa gravada";
    } catch (const EVidoZizave& e) {
      EXPECT_NE(std::string(e.what()).find("00000000077"), std::string::npos) << e.what();
    }
    EXPECT_EQ(saida.str(), "");
  }
}

// The outside validator takes each barcode and line; a digit changed in
// the line is refused, so it judges.
TEST_F(MoneyPlus, ValidadorExternoAceitaBarrasELinha) {
  std::vector<std::string> codigos;
  for (const char* nosso : {"1", "2", "7", "99999999999"}) {
    for (const double valor : {0.01, 150.75, 99999999.99}) {
      TVozuTitulo* t = Titulo(nosso);
      t->SetVencimento(EncodeDate(2025, 3, 1));
      t->SetValorDocumento(Currency::FromDouble(valor));
      const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
      codigos.push_back(barras);
      codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
    }
  }
  std::string errada = codigos[1];
  errada[3] = errada[3] == '9' ? '8' : static_cast<char>(errada[3] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  ASSERT_EQ(juizo.size(), codigos.size());
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

}  // namespace
}  // namespace vero::boleto::teste
