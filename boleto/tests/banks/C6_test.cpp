// C6 Bank: identity, the nosso-número digit, free field and barcode judged
// from outside, printed fields, the 710-position detail with its message
// split, the message record, the return with its reason groups, and the
// CNAB 240 refusal.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoC6.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;

std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

class C6 : public ::testing::Test {
 protected:
  C6() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoC6);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("0001");
    c->SetConta("1234567");
    c->ContaDigito = "8";
    c->CodigoCedente = "000000123456";
  }
  TVozuBancoC6& Banco() { return *static_cast<TVozuBancoC6*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& nosso, const std::string& carteira = "10") {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(carteira);
    t->SetNossoNumero(nosso);
    t->NumeroDocumento = "DOC1";
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(100.00));
    return t;
  }
  TVidoZizave boleto;
};

TEST_F(C6, Identidade) {
  EXPECT_EQ(boleto.Banco()->Numero(), 336);
  EXPECT_EQ(boleto.Banco()->Nome(), "C6BANK");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 10);
}

// Carteira and number from the right with weights 2 to 7, modulo 11.
TEST_F(C6, DigitoDoNossoNumero) {
  const std::pair<const char*, const char*> casos[] = {{"1", "2"}, {"8", "P"}, {"2", "0"}, {"3", "9"}};
  for (const auto& [nosso, digito] : casos) EXPECT_EQ(Banco().DigitoNossoNumero(Titulo(nosso)), digito) << nosso;
}

TEST_F(C6, CampoLivreECamposImpressos) {
  TVozuTitulo* t = Titulo("1");
  EXPECT_EQ(Banco().ComporCampoLivre(t), "000000123456" "0000000001" "10" "4");
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  EXPECT_EQ(Banco().ComporCampoLivre(t), "000000123456" "0000000001" "10" "3");
  EXPECT_EQ(Banco().FormataNossoNumero(t), "0000000001");
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "0001 / 123456");
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  EXPECT_EQ(barras.substr(0, 4), "3369");
  EXPECT_EQ(barras.substr(19), Banco().ComporCampoLivre(t));
  const std::vector<std::string> codigos{barras, boleto.Banco()->ComporLinhaDigitavel(barras, t)};
  for (const std::string& v : JulgarBoletos(codigos)) EXPECT_EQ(v, "ok");
}

TEST_F(C6, Cnab240Recusado) {
  EXPECT_EQ(Mensagem([&] { Banco().MontarHeaderRemessa240(1); }), "Não permitido para o layout deste banco.");
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno240({"x", "y"}); }), "Não permitido para o layout deste banco.");
}

TEST_F(C6, HeaderNasPosicoesDoBanco) {
  std::vector<std::string> r;
  Banco().MontarHeaderRemessa400(7, r);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].size(), 400u);
  EXPECT_EQ(Pos(r[0], 1, 26), "01REMESSA01COBRANCA       ");
  EXPECT_EQ(Pos(r[0], 27, 38), "000000123456");
  EXPECT_EQ(Pos(r[0], 47, 58), "CEDENTE VERO");
  EXPECT_EQ(Pos(r[0], 77, 94), "336" + std::string(15, ' '));
  EXPECT_EQ(Pos(r[0], 109, 120), "000012345678");
  EXPECT_EQ(Pos(r[0], 387, 400), "00000007000001");
}

// A short message stays in the detail; a long one continues in the record
// that follows, and the title keeps its lines.
TEST_F(C6, DetalheDe710ComMensagemDividida) {
  struct Caso {
    std::vector<std::string> linhas;
    std::string cabeca, continuacao;
  };
  const std::string cem(100, 'a');
  const Caso casos[] = {
      {{}, std::string(30, ' '), ""},
      {{" Pague ate o vencimento  "}, "PAGUE ATE O VENCIMENTO        ", ""},
      {{cem}, std::string(30, 'A'), std::string(70, 'A')},
  };
  for (const Caso& k : casos) {
    TVozuTitulo* t = Titulo("1", "20");
    t->Mensagem = k.linhas;
    std::vector<std::string> r{"header"};
    Banco().MontarDetalheRemessa400(t, r);
    ASSERT_EQ(r.size(), k.continuacao.empty() ? 2u : 3u);
    const std::string& d = r[1];
    EXPECT_EQ(d.size(), 710u);
    EXPECT_EQ(Pos(d, 1, 3), "102");
    EXPECT_EQ(Pos(d, 63, 74), "000000000016");
    EXPECT_EQ(Pos(d, 83, 85), "336");
    EXPECT_EQ(Pos(d, 107, 110), "2001");
    EXPECT_EQ(Pos(d, 121, 139), "100325" "0000000010000");
    EXPECT_EQ(Pos(d, 161, 173), std::string(13, '0'));
    EXPECT_EQ(Pos(d, 352, 381), k.cabeca);
    EXPECT_EQ(Pos(d, 395, 400), "000002");
    EXPECT_EQ(Pos(d, 401, 416), "0212345678000195");
    EXPECT_EQ(t->Mensagem, k.linhas);
    if (k.continuacao.empty()) continue;
    const std::string& m = r[2];
    EXPECT_EQ(m.size(), 400u);
    EXPECT_EQ(Pos(m, 1, 1), "2");
    EXPECT_EQ(Pos(m, 2, 321), k.continuacao + std::string(320 - k.continuacao.size(), ' '));
    EXPECT_EQ(Pos(m, 366, 400), "DOC1      " "100325" "0000000010000" "000003");
  }
}

TEST_F(C6, JurosDiariosPorCodigo) {
  struct Caso {
    TVozuCodigoJuros codigo;
    double valor;
    const char* esperado;
  };
  const Caso casos[] = {
      {TVozuCodigoJuros::cjValorDia, 1.5, "0000000000150"},
      {TVozuCodigoJuros::cjTaxaMensal, 3.0, "0000000000010"},
      {TVozuCodigoJuros::cjTaxaDiaria, 0.5, "0000000000050"},
      {TVozuCodigoJuros::cjValorDia, 0, "0000000000000"},
  };
  for (const Caso& k : casos) {
    TVozuTitulo* t = Titulo("1");
    t->CodigoMoraJuros = k.codigo;
    t->ValorMoraJuros = k.valor;
    std::vector<std::string> r;
    Banco().MontarDetalheRemessa400(t, r);
    EXPECT_EQ(Pos(r[0], 161, 173), k.esperado) << k.valor;
  }
}

std::string Linha400(std::initializer_list<std::pair<int, std::string>> campos) {
  std::string l(400, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

TEST_F(C6, RetornoComGruposDeMotivo) {
  const std::vector<std::string> retorno{
      Linha400({{1, "02RETORNO01"}, {22, "00042"}, {39, "000000123456"}, {77, "336"}, {125, "050325"}}),
      Linha400({{1, "102"}, {4, "12345678000195"}, {18, "00012345678"}, {38, "SEU1"}, {63, "0000000001"},
                {107, "1103050325DOC1"}, {147, "1003250000000010000"}, {174, "01"}, {254, "0000000009900"},
                {296, "060325"}, {378, "9000000090241234"}}),
      Linha400({{1, "9"}}),
  };
  Banco().ProcessarRetorno400(retorno);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 5));
  ASSERT_EQ(boleto.QuantidadeTitulos(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "0000000001");
  EXPECT_EQ(t->Carteira(), "11");
  EXPECT_EQ(t->CaracTitulo, TVozuCaracTitulo::tcSimples);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 5));
  EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 3, 10));
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(100));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(99));
  EXPECT_EQ(t->EspecieDoc, "DM");
  EXPECT_EQ(t->DataCredito, EncodeDate(2025, 3, 6));
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"9000", "9024", "1234"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"9000-Data vencimento menor que o prazo de aceitação do título",
                                      "9024-Identificação do título inválida", "1234 - Outros Motivos"}));
}

// The remittance answered with each entry confirmed (02): the return
// detail is 400 wide and takes the nosso número at 63-72, the species code
// at 174-175, abatement and discount at 228-253. The message record is
// not a detail and is passed over.
TEST_F(C6, RemessaLidaDeVoltaComoEntradaConfirmada) {
  boleto.Cedente()->AgenciaDigito = "0";
  TVozuTitulo* t1 = Titulo("12345");
  t1->SeuNumero = "SEU1";
  t1->EspecieDoc = "DM";
  t1->ValorDesconto = Currency::FromDouble(5);
  t1->DataDesconto = EncodeDate(2025, 3, 1);
  t1->ValorAbatimento = Currency::FromDouble(2.5);
  t1->Mensagem = {"Nao receber apos o vencimento, protestar em 5 dias"};
  TVozuTitulo* t2 = Titulo("987", "20");
  t2->NumeroDocumento = "DOC2";
  t2->EspecieDoc = "NP";
  t2->SetVencimento(EncodeDate(2025, 4, 15));
  t2->SetValorDocumento(Currency::FromDouble(250.5));
  boleto.LayoutRemessa = TVozuLayoutRemessa::c400;
  boleto.NomeArqRemessa = "c6.rem";
  std::ostringstream remessa;
  boleto.GerarRemessaStream(1, remessa);
  const std::vector<std::string> r = Linhas(remessa.str());
  ASSERT_EQ(r.size(), 5u);
  ASSERT_EQ(Pos(r[2], 1, 1), "2");

  std::string retorno;
  for (const std::string& l : r) {
    std::string s = l.substr(0, 400);
    if (&l == &r.front()) {
      Por(s, 1, "02RETORNO");
      Por(s, 22, "00007");
      Por(s, 39, "000000123456");
      Por(s, 125, "050325");
    } else if (Pos(l, 1, 1) == "1") {
      Por(s, 63, Pos(l, 64, 73));
      Por(s, 109, "02" "050325");
      Por(s, 117, Pos(l, 111, 120));
      Por(s, 147, Pos(l, 121, 139));
      Por(s, 166, Zeros(127));
      Por(s, 174, Pos(l, 148, 149));
      Por(s, 228, Pos(l, 206, 218));
      Por(s, 241, Pos(l, 180, 192));
      Por(s, 296, "060325");
    }
    retorno += s + "\r\n";
  }
  TVidoZizave leitor;
  leitor.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoC6);
  leitor.Cedente()->CodigoCedente = "000000123456";
  std::istringstream entrada(retorno);
  leitor.LerRetorno(entrada);
  EXPECT_EQ(leitor.NumeroArquivo, 7);
  EXPECT_EQ(leitor.DataArquivo, EncodeDate(2025, 3, 5));

  struct Esperado {
    const char *nosso, *carteira, *seu, *documento, *especie;
    vero::rtl::TDateTime vencimento;
    double valor, desconto, abatimento;
  };
  const Esperado esperados[] = {
      {"0000012345", "10", "SEU1", "DOC1", "DM", EncodeDate(2025, 3, 10), 100, 5, 2.5},
      {"0000000987", "20", "DOC2", "DOC2", "NP", EncodeDate(2025, 4, 15), 250.5, 0, 0},
  };
  ASSERT_EQ(leitor.QuantidadeTitulos(), 2);
  for (int i = 0; i < 2; ++i) {
    const Esperado& e = esperados[i];
    TVozuTitulo* t = leitor.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(t->GetNossoNumero(), e.nosso);
    EXPECT_EQ(t->Carteira(), e.carteira) << e.nosso;
    EXPECT_EQ(t->SeuNumero, e.seu + std::string(25 - std::string(e.seu).size(), ' ')) << e.nosso;
    EXPECT_EQ(vero::rtl::Trim(t->NumeroDocumento), e.documento) << e.nosso;
    EXPECT_EQ(t->EspecieDoc, e.especie) << e.nosso;
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado) << e.nosso;
    EXPECT_EQ(t->OcorrenciaOriginal()->Descricao(), "02-Entrada Confirmada") << e.nosso;
    EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 5)) << e.nosso;
    EXPECT_EQ(t->Vencimento(), e.vencimento) << e.nosso;
    EXPECT_EQ(t->DataCredito, EncodeDate(2025, 3, 6)) << e.nosso;
    EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(e.valor)) << e.nosso;
    EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(e.desconto)) << e.nosso;
    EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(e.abatimento)) << e.nosso;
    EXPECT_TRUE(t->MotivoRejeicaoComando.empty()) << e.nosso;
  }
}

TEST_F(C6, RetornoRecusado) {
  boleto.NomeArqRetorno = "c6.ret";
  EXPECT_EQ(Mensagem([&] { Banco().ProcessarRetorno400({Linha400({{77, "341"}}), Linha400({}), Linha400({})}); }),
            "c6.retnão é um arquivo de retorno do C6BANK");
  EXPECT_EQ(Mensagem([&] {
              Banco().ProcessarRetorno400({Linha400({{39, "000000999999"}, {77, "336"}}), Linha400({}), Linha400({})});
            }),
            "O Código de cedente do arquivo 000000999999 não é o mesmo do componente 000000123456.");
}

TEST_F(C6, Ocorrencias) {
  EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(20), T::toRetornoRecebimentoInstrucaoSustarProtesto);
  EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(11), T::toRetornoOutrasOcorrencias);
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto),
            "20-Confirma instruão de sustação de protesto");
  EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), "02-Entrada Confirmada");
  EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(T::toRemessaOutrasAlteracoes), "90");
  EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(T::toRemessaRegistrar), "01");
  EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(19), T::toRemessaCancelarInstrucaoProtesto);
  EXPECT_EQ(Banco().DescricaoMotivoRetorno(T::toRetornoInstrucaoRejeitada, "9052"), "9052-Data de desconto inválida");
  EXPECT_EQ(Banco().DescricaoMotivoRetorno(T::toRetornoRegistroRecusado, "9052"), "9052-Data de desconto 2 inválida");
  // A registration refusal whose code only the general list knows.
  EXPECT_EQ(Banco().DescricaoMotivoRetorno(T::toRetornoRegistroRecusado, "9073"),
            "9073-Numero do controle do participante inválido");
}

}  // namespace
}  // namespace vero::boleto::teste
