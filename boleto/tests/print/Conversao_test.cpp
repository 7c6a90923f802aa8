// The web-interface texts of the boleto enumerations, both ways, and the
// I25 width-pattern decoder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boleto/print/VidoZizaveConversao.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto::teste {
namespace {

// Tables pairing an enumeration value with its text drive the conversion checks: a value must give
// its text, and the text must give the value back while setting a found flag. Some enumerations
// are checked in one direction only. Unknown texts must clear the flag and still return a value,
// so callers have to look at the flag. The last tests decode I25 width patterns, where five
// letters carry two digits, and check the error raised for a block that matches no digit.
template <class E>
struct Par {
  E valor;
  const char* texto;
};

// Every value with its text; the table is the order the banks list them.
const std::vector<Par<TOperacao>> kOperacoes = {
    {TOperacao::tpInclui, "INCLUI_BOLETO"},       {TOperacao::tpAltera, "ALTERA_BOLETO"},
    {TOperacao::tpBaixa, "BAIXA_BOLETO"},         {TOperacao::tpConsulta, "CONSULTA_BOLETO"},
    {TOperacao::tpTicket, "GERA_TICKET"},         {TOperacao::tpConsultaDetalhe, "CONSULTA_BOLETO_DETALHE"},
    {TOperacao::tpPIXCriar, "PIX_CRIAR"},         {TOperacao::tpPIXCancelar, "PIX_CANCELAR"},
    {TOperacao::tpPIXConsultar, "PIX_CONSULTAR"}, {TOperacao::tpCancelar, "CANCELAR_BOLETO"},
};

TEST(ConversaoBoleto, OperacaoNosDoisSentidos) {
  for (const auto& [valor, texto] : kOperacoes) {
    EXPECT_EQ(OperacaoToStr(valor), texto);
    // Starts false, so the check below passes only if the call itself sets it.
    bool achou = false;
    EXPECT_EQ(StrToOperacao(achou, texto), valor) << texto;
    EXPECT_TRUE(achou) << texto;
  }
}

TEST(ConversaoBoleto, JurosPagamentoEAceiteNosDoisSentidos) {
  const std::vector<Par<TVozuCodigoJuros>> juros = {
      {TVozuCodigoJuros::cjValorDia, "VALOR_POR_DIA"}, {TVozuCodigoJuros::cjTaxaMensal, "TAXA_MENSAL"},
      {TVozuCodigoJuros::cjIsento, "ISENTO"},          {TVozuCodigoJuros::cjValorMensal, "VALOR_MENSAL"},
      {TVozuCodigoJuros::cjTaxaDiaria, "TAXA_DIARIA"}};
  for (const auto& [valor, texto] : juros) {
    bool achou = false;
    EXPECT_EQ(CodigoJurosToStr(valor), texto);
    EXPECT_EQ(StrToCodigoJuros(achou, texto), valor);
    EXPECT_TRUE(achou);
  }
  const std::vector<Par<TTipo_Pagamento>> pagamentos = {
      {TTipo_Pagamento::tpAceita_Qualquer_Valor, "ACEITA_QUALQUER_VALOR"},
      {TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo, "ACEITA_VALORES_ENTRE_MINIMO_MAXIMO"},
      {TTipo_Pagamento::tpNao_Aceita_Valor_Divergente, "NAO_ACEITA_VALOR_DIVERGENTE"},
      {TTipo_Pagamento::tpSomente_Valor_Minimo, "SOMENTE_VALOR_MINIMO"}};
  for (const auto& [valor, texto] : pagamentos) {
    bool achou = false;
    EXPECT_EQ(TipoPagamentoToStr(valor), texto);
    EXPECT_EQ(StrToTipoPagamento(achou, texto), valor);
    EXPECT_TRUE(achou);
  }
  // The range-for keeps this temporary vector alive until the loop ends, so the references bound
  // to its elements stay valid.
  for (const auto& [valor, texto] : std::vector<Par<TVozuAceiteTitulo>>{{TVozuAceiteTitulo::atSim, "S"},
                                                                        {TVozuAceiteTitulo::atNao, "N"}}) {
    bool achou = false;
    EXPECT_EQ(AceiteToStr(valor), texto);
    EXPECT_EQ(StrToAceite(achou, texto), valor);
    EXPECT_TRUE(achou);
  }
}

// Checks reading only. Some texts differ from the value names: "PROTESTAR" means calendar days
// (cnProtestarCorrido), and "DEVOLVER" gives cnNaoProtestar.
TEST(ConversaoBoleto, NegativacaoLidaDoTexto) {
  const std::vector<Par<TVozuCodigoNegativacao>> casos = {
      {TVozuCodigoNegativacao::cnNenhum, "NENHUM"},
      {TVozuCodigoNegativacao::cnProtestarCorrido, "PROTESTAR"},
      {TVozuCodigoNegativacao::cnProtestarUteis, "PROTESTAR_UTEIS"},
      {TVozuCodigoNegativacao::cnNaoProtestar, "DEVOLVER"},
      {TVozuCodigoNegativacao::cnNegativar, "NEGATIVAR"},
      {TVozuCodigoNegativacao::cnNaoNegativar, "NAO_NEGATIVAR"},
      {TVozuCodigoNegativacao::cnCancelamento, "CANCELAMENTO"},
      {TVozuCodigoNegativacao::cnNegativarUteis, "NEGATIVAR_UTEIS"}};
  for (const auto& [valor, texto] : casos) {
    bool achou = false;
    EXPECT_EQ(StrToCodigoNegativacao(achou, texto), valor) << texto;
    EXPECT_TRUE(achou);
  }
}

// Checks writing only. The environment names are display texts, with accents and mixed case,
// unlike the upper-case codes above.
TEST(ConversaoBoleto, MetodoEAmbienteEmTexto) {
  EXPECT_EQ(MetodoHTTPToStr(TMetodoHTTP::htPOST), "POST");
  EXPECT_EQ(MetodoHTTPToStr(TMetodoHTTP::htGET), "GET");
  EXPECT_EQ(MetodoHTTPToStr(TMetodoHTTP::htPATCH), "PATCH");
  EXPECT_EQ(MetodoHTTPToStr(TMetodoHTTP::htPUT), "PUT");
  EXPECT_EQ(MetodoHTTPToStr(TMetodoHTTP::htDELETE), "DELETE");
  EXPECT_EQ(TipoAmbienteWSToStr(TTipoAmbienteWS::tawsProducao), "Produção");
  EXPECT_EQ(TipoAmbienteWSToStr(TTipoAmbienteWS::tawsHomologacao), "Homologação");
  EXPECT_EQ(TipoAmbienteWSToStr(TTipoAmbienteWS::tawsSandBox), "SandBox");
}

// Case counts, nothing is trimmed, and a miss gives the table's first value.
TEST(ConversaoBoleto, TextoDesconhecidoDaOPrimeiroValor) {
  for (const char* texto : {"inclui_boleto", " ALTERA_BOLETO", "BAIXA_BOLETO ", "", "Gera_Ticket"}) {
    // Starts true, the opposite of the round-trip tests, so that a miss has to clear it.
    bool achou = true;
    EXPECT_EQ(StrToOperacao(achou, texto), TOperacao::tpInclui) << texto;
    EXPECT_FALSE(achou) << texto;
  }
  bool achou = true;
  EXPECT_EQ(StrToCodigoJuros(achou, "isento"), TVozuCodigoJuros::cjValorDia);
  EXPECT_FALSE(achou);
  // A miss returns the same value as a valid "S", so the result alone cannot tell an accepted
  // title from an unreadable text.
  EXPECT_EQ(StrToAceite(achou, "s"), TVozuAceiteTitulo::atSim);
  EXPECT_FALSE(achou);
}

// Each letter stands for a bar and the space after it: n is narrow-narrow, W wide-wide, w a wide
// bar with a narrow space, N the reverse. Five letters give one digit from the bars and one from
// the spaces. In "wnNNw" the bars read wide, narrow, narrow, narrow, wide, which is 1, and the
// spaces narrow, narrow, wide, wide, narrow, which is 0. Angle brackets around the pattern are
// optional, and four letters alone decode to nothing.
TEST(ConversaoBoleto, PadraoI25Decodificado) {
  struct Caso {
    const char* padrao;
    const char* digitos;
  } const casos[] = {
      {"<nnWWnNnwwN>", "0001"},
      {"", ""},
      {"nnWW", ""},
      {"wnNNw", "10"},
      // 9 9 (nwnwn on bars and spaces), then 3 on the bars and 7 on the spaces.
      {"<nWnWnwwnNN>", "9937"},
      // Letters after the last whole block are left.
      {"nnWWnX", "00"},
  };
  for (const Caso& c : casos) EXPECT_EQ(DecodificarI25(c.padrao), c.digitos) << c.padrao;
}

TEST(ConversaoBoleto, BlocoInvalidoNomeadoComPosicao) {
  try {
    // The blocks are nnWWn, nnnnn and nnWWn. The middle one has no wide element, while an I25
    // digit needs two wide out of five.
    DecodificarI25("<nnWWnnnnnnnnWWn>");
    FAIL() << "sem erro";
  } catch (const vero::rtl::Exception& e) {
    // The position counts blocks from 1, not letters: the bad block is the second, though it
    // starts at the sixth letter.
    EXPECT_STREQ(e.what(), "Bloco inválido encontrado: \"nnnnn\" na posição 2");
  }
}

}  // namespace
}  // namespace vero::boleto::teste
