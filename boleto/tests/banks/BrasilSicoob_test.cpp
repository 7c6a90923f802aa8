// Banco do Brasil-Sicoob (001 through 756): the full nosso número and its
// digit by the rule, the barcode, the printed fields, the code tables, the
// CNAB 240 records position by position, the return read field by field,
// and the CNAB 400 remittance refused.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBrasilSicoob.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(sem erro)";
}

class BrasilSicoob : public ::testing::Test {
 protected:
  void SetUp() override {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasilSICOOB);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Comércio Vero";
    c->SetCNPJCPF("12345678000195");
    c->Convenio = "1234567890";
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("678");
    c->ContaDigito = "9";
    c->CodigoTransmissao = "4321";
  }
  TVozuBancoBrasilSICOOB& Banco() { return *static_cast<TVozuBancoBrasilSICOOB*>(boleto.Banco()->BancoClass()); }

  TVozuTitulo* Titulo(const std::string& nosso) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("17");
    t->SetNossoNumero(nosso);
    t->NumeroDocumento = "DOC-" + nosso;
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(300));
    t->DataProcessamento = EncodeDate(2025, 2, 20);
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Ana";
    s->Logradouro = "Rua B";
    s->Numero = "5";
    s->Bairro = "Centro";
    s->CEP = "29000-000";
    s->Cidade = "Vitória";
    s->UF = "ES";
    return t;
  }

  std::vector<std::string> Remessa() {
    boleto.LayoutRemessa = L::c240;
    boleto.NomeArqRemessa = "bbsicoob.rem";
    std::ostringstream saida;
    boleto.GerarRemessaStream(4, saida);
    return Linhas(saida.str());
  }

  TVidoZizave boleto;
};

TEST_F(BrasilSicoob, IdentidadeEDigito) {
  const TVozuBancoBrasilSICOOB& b = Banco();
  EXPECT_EQ(b.Numero, 1);
  EXPECT_EQ(b.Digito, 9);
  EXPECT_EQ(b.NumeroCorrespondente, 756);
  EXPECT_EQ(b.Nome, "Banco do Brasil");
  EXPECT_EQ(b.TamanhoMaximoNossoNum, 7);
  const struct {
    const char* convenio;
    const char* nosso;
    const char* completo;
    const char* digito;
  } casos[] = {
      {"1234567", "1", "00012345670000001", "1"},  // sum 177, rest 1
      {"1", "7", "00000000010000007", "0"},        // rest 10
      {"", "0", "00000000000000000", "0"},
      {"1234567890", "1", "12345678900000001", "5"},
  };
  for (const auto& c : casos) {
    boleto.Cedente()->Convenio = c.convenio;
    TVozuTitulo* t = Titulo(c.nosso);
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), c.completo) << c.convenio;
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), c.digito) << c.convenio;
  }
}

TEST_F(BrasilSicoob, CodigoDeBarrasECedente) {
  TVozuTitulo* t = Titulo("1");
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  EXPECT_EQ(barras, "00198101600000300000000001234567890000000117");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // The title's setter stores carteira 1 as 01 already; a shorter one
  // stored as is would be zero-filled on the right.
  t->SetCarteira("1");
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t).substr(42), "01");
  // An agreement of another length makes no 44-digit barcode.
  boleto.Cedente()->Convenio = "1234567";
  EXPECT_NE(Erro([&] { boleto.Banco()->ComporCodigoBarras(t); }).find("deve ter 44 dígitos"), std::string::npos);
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234-5/00000678-9");
  boleto.Cedente()->SetConta("12A");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "1234-5/00000000-9");
}

TEST_F(BrasilSicoob, Tabelas) {
  TVozuBancoClass* b = boleto.Banco()->BancoClass();
  const struct {
    int codigo;
    T lido;
  } leitura[] = {{2, T::toRetornoRegistroConfirmado}, {8, T::toRetornoOutrasOcorrencias},
                 {20, T::toRetornoOutrasOcorrencias}, {21, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado},
                 {32, T::toRetornoOutrasOcorrencias}, {98, T::toRetornoDebitoCustasAntecipadas},
                 {99, T::toRetornoOutrasOcorrencias}};
  for (const auto& c : leitura) EXPECT_EQ(b->TipoOcorrenciaDoCodigo(c.codigo), c.lido) << c.codigo;
  const struct {
    T tipo;
    const char* codigo;
    const char* texto;
  } escrita[] = {
      {T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "21", "21-Alteração do Nome do Sacado"},
      {T::toRetornoDescontoCancelado, "32", "32-Não conceder desconto"},
      {T::toRetornoDebitoEmConta, "20", "20-Débito em Conta"},
      {T::toRetornoTipoCobrancaAlterado, "72", "72-Alteração de tipo de cobrança"},
      {T::toRetornoBaixado, "09", "09-Baixa de Título"},
      {T::toRetornoProtestado, "02", "02-Confirmação de Entrada de Título"},
      {T::toRetornoOutrasOcorrencias, "02", "02-Confirmação de Entrada de Título"},
  };
  for (const auto& c : escrita) {
    EXPECT_EQ(b->CodigoDoTipoOcorrencia(c.tipo), c.codigo) << c.codigo;
    EXPECT_EQ(b->DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  const struct {
    T tipo;
    int codigo;
    const char* texto;
  } motivos[] = {
      {T::toRetornoComandoRecusado, 1, "01 – Código do banco inválido"},
      {T::toRetornoComandoRecusado, 14, "14 - Identificação da distribuição do bloqueto inválida"},
      {T::toRetornoComandoRecusado, 67, "67 – Dados para débito incompatível com a identificação da emissão do bloqueto"},
      {T::toRetornoComandoRecusado, 99, "99 – Contrato inexistente"},
      {T::toRetornoComandoRecusado, 70, ""},
      {T::toRetornoLiquidadoEmCartorio, 9, "09-Liquidação em cartório"},
      {T::toRetornoBaixado, 90, "90-Baixa automática"},
      {T::toRetornoBaixaSolicitada, 15, "15-Protestado"},
      {T::toRetornoRegistroConfirmado, 17, "17-Por alteração da variação"},
      {T::toRetornoDebitoTarifas, 1, ""},
  };
  for (const auto& c : motivos) EXPECT_EQ(b->DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto) << c.codigo;
  const struct {
    int codigo;
    T tipo;
  } remessa[] = {{7, T::toRemessaConcederDesconto}, {8, T::toRemessaCancelarDesconto},
                 {31, T::toRemessaOutrasOcorrencias}, {11, T::toRemessaRegistrar}};
  for (const auto& c : remessa) EXPECT_EQ(b->TipoOcorrenciaRemessaDoCodigo(c.codigo), c.tipo) << c.codigo;
}

TEST_F(BrasilSicoob, Remessa240PosicaoAPosicao) {
  TVozuTitulo* a = Titulo("1");
  a->EspecieDoc = "DM";
  a->PercentualMulta = 2;
  a->ValorMoraJuros = 1.5;
  a->SetDataProtesto(EncodeDate(2025, 3, 20));
  a->SeuNumero = "S1";
  a->Aceite = TVozuAceiteTitulo::atSim;
  a->ValorDesconto = Currency::FromDouble(12.5);
  a->DataDesconto = EncodeDate(2025, 3, 1);
  a->ValorAbatimento = Currency::FromDouble(1);
  a->Sacado()->Complemento = "Casa";
  TVozuSacadoAvalista* av = a->Sacado()->SacadoAvalista();
  av->Pessoa = TVozuPessoa::pJuridica;
  av->CNPJCPF = "112223330001";
  av->NomeAvalista = "Garante";
  TVozuTitulo* b = Titulo("2");
  b->EspecieDoc = "XX";
  b->ValorMoraJuros = 1.5;
  b->SetDataProtesto(b->Vencimento());
  b->OcorrenciaOriginal()->Tipo = T::toRemessaCancelarInstrucaoProtestoBaixa;
  TVozuTitulo* c = Titulo("3");
  c->OcorrenciaOriginal()->Tipo = T::toRemessaOutrasOcorrencias;
  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 8u);
  for (const std::string& l : r) EXPECT_EQ(l.size(), 240u);
  ConferePosicoes(r[0], 240,
                  {{1, 18, "75600001R0000000  "}, {19, 22, "1234" "0004321" "00000006789"}, {41, 30, Brancos(30)},
                   {71, 30, "COMERCIO VERO" + Brancos(17)}, {101, 80, Brancos(80)}, {181, 8, "00000004"},
                   {189, 8, Hoje("ddmmyyyy")}, {197, 44, Zeros(11) + Brancos(33)}},
                  "header");
  ConferePosicoes(r[1], 240,
                  {{1, 40, "0000000300001P 01" + Brancos(23)},
                   {41, 22, "12345678900000001" "9" "02" "2" " "},
                   {63, 15, Brancos(13) + "S1"},
                   {78, 32, "10032025" "000000000030000" "000000" "A" "  "},
                   {110, 33, "20022025" "3" "000000000000200" + Zeros(9)},
                   {143, 23, "01032025" "000000000001250"},
                   {166, 30, Brancos(15) + "000000000000100"},
                   {196, 25, Brancos(20) + "DOC-1"},
                   {221, 20, "110" "0000" "09" + Zeros(10) + "0"}},
                  "segmento P");
  ConferePosicoes(r[2], 240,
                  {{1, 33, "0000000300002Q 01" "01" "00012345678909"},
                   {34, 40, Brancos(37) + "Ana"},
                   {74, 40, Brancos(26) + "Rua B, 5, Casa"},
                   {114, 40, Brancos(9) + "Centro" "29000000" + Brancos(8) + "Vit\xF3ria" "ES"},
                   {154, 87, "02" "11222333000100" "Garante" + Brancos(33) + Brancos(31)}},
                  "segmento Q");
  // The kind's code stays on the title; one without a code is kept.
  EXPECT_EQ(a->EspecieDoc, "02");
  ConferePosicoes(r[3], 240, {{1, 17, "0000000300003P 10"}, {59, 2, "XX"}, {118, 16, "2000000000000150"},
                              {143, 8, "00000000"}, {221, 3, "000"}},
                  "segmento P do segundo");
  // Without a protest date there are no protest days.
  ConferePosicoes(r[5], 240, {{1, 17, "0000000300005P 31"}, {118, 16, "1" + Zeros(15)}, {221, 3, "000"}},
                  "segmento P do terceiro");
  EXPECT_EQ(Pos(r[6], 1, 17), "0000000300006Q 31");
  ConferePosicoes(r[7], 240, {{1, 46, "00000005" + Brancos(9) + "000008" "00000000000090000" "000000"},
                              {47, 194, Brancos(194)}},
                  "trailer");
  // Written again, the kind reads as its own code.
  EXPECT_EQ(Pos(Remessa()[1], 59, 60), "02");
}

TEST_F(BrasilSicoob, Remessa400Recusada) {
  Titulo("1");
  boleto.LayoutRemessa = L::c400;
  std::ostringstream saida;
  EXPECT_EQ(Erro([&] { boleto.GerarRemessaStream(1, saida); }),
            "Título DOC-1: remessa CNAB 400 não disponível para o Banco do Brasil (Sicoob); use o layout CNAB 240");
}

std::string Linha(const std::vector<std::pair<int, std::string>>& campos) {
  std::string l(240, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

TEST_F(BrasilSicoob, Retorno240) {
  const std::vector<std::string> retorno = {
      Linha({{1, "75600001"}, {71, "COMERCIO VERO"}, {158, "000033"}, {189, "05032025"}}),
      Linha({{1, "0000000300001T 06"},
             {38, "00000000000000000042"},
             {58, "17DOC-42"},
             {75, "10032025000000000030000"},
             {106, "SEU-42"},
             {134, "0212345678000195"},
             {200, "000000000000250"},
             {215, "01  09"}}),
      Linha({{1, "0000000300002U 06"},
             {18, "000000000012345" "000000000000100" "000000000000200" "000000000030000"},
             {123, "000000000000300"},
             {138, "0503202506032025"}}),
      Linha({{1, "00000005"}}),
  };
  boleto.LayoutRemessa = L::c240;
  boleto.Banco()->ProcessarRetorno240(retorno);
  EXPECT_EQ(boleto.NumeroArquivo, 33);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "05032025");
  EXPECT_EQ(boleto.Cedente()->Nome, "COMERCIO VERO");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "00000000000000000042");
  EXPECT_EQ(t->Carteira(), "17");
  EXPECT_EQ(t->NumeroDocumento, "DOC-42" + Brancos(9));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "10032025");
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(300));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, (std::vector<std::string>{"01-Liquidação normal", "09-Liquidação em cartório"}));
  // Interest and IOF read the same positions.
  EXPECT_EQ(t->ValorIOF, Currency::FromDouble(123.45));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 123.45);
  EXPECT_EQ(t->ValorDesconto, Currency::FromDouble(1));
  EXPECT_EQ(t->ValorAbatimento, Currency::FromDouble(2));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(300));
  EXPECT_EQ(t->ValorOutrosCreditos, Currency::FromDouble(3));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "06032025");
  // The size stays widened after the read.
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 20);

  std::vector<std::string> outro = retorno;
  Por(outro[1], 136, "99999999000191");
  EXPECT_EQ(Erro([&] { boleto.Banco()->ProcessarRetorno240(outro); }),
            "CNPJ\\CPF: 99999999000191 do arquivo não corresponde aos dados do Cedente!");
  Por(outro[0], 1, "001");
  boleto.NomeArqRetorno = "bb.ret";
  EXPECT_EQ(Erro([&] { boleto.Banco()->ProcessarRetorno240(outro); }), "bb.retnão é um arquivo de retorno do Banco do Brasil");
}

}  // namespace
}  // namespace vero::boleto::teste
