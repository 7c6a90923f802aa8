#include "boleto/print/VidoZizaveConversao.h"

#include <array>

#include "documents/core/ConversaoEnumerado.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto {

namespace {

using vero::documents::EnumeradoVarToStr;
using vero::documents::StrToEnumeradoVarExato;
using vero::documents::TEnumCodigo;

// The banks list GERA_TICKET before the detailed query.
constexpr TEnumCodigo<TOperacao> kOperacao[] = {
    {TOperacao::tpInclui, "INCLUI_BOLETO"},
    {TOperacao::tpAltera, "ALTERA_BOLETO"},
    {TOperacao::tpBaixa, "BAIXA_BOLETO"},
    {TOperacao::tpConsulta, "CONSULTA_BOLETO"},
    {TOperacao::tpTicket, "GERA_TICKET"},
    {TOperacao::tpConsultaDetalhe, "CONSULTA_BOLETO_DETALHE"},
    {TOperacao::tpPIXCriar, "PIX_CRIAR"},
    {TOperacao::tpPIXCancelar, "PIX_CANCELAR"},
    {TOperacao::tpPIXConsultar, "PIX_CONSULTAR"},
    {TOperacao::tpCancelar, "CANCELAR_BOLETO"},
};

constexpr TEnumCodigo<TVozuCodigoJuros> kCodigoJuros[] = {
    {TVozuCodigoJuros::cjValorDia, "VALOR_POR_DIA"},
    {TVozuCodigoJuros::cjTaxaMensal, "TAXA_MENSAL"},
    {TVozuCodigoJuros::cjIsento, "ISENTO"},
    {TVozuCodigoJuros::cjValorMensal, "VALOR_MENSAL"},
    {TVozuCodigoJuros::cjTaxaDiaria, "TAXA_DIARIA"},
};

constexpr TEnumCodigo<TVozuCodigoNegativacao> kCodigoNegativacao[] = {
    {TVozuCodigoNegativacao::cnNenhum, "NENHUM"},
    {TVozuCodigoNegativacao::cnProtestarCorrido, "PROTESTAR"},
    {TVozuCodigoNegativacao::cnProtestarUteis, "PROTESTAR_UTEIS"},
    {TVozuCodigoNegativacao::cnNaoProtestar, "DEVOLVER"},
    {TVozuCodigoNegativacao::cnNegativar, "NEGATIVAR"},
    {TVozuCodigoNegativacao::cnNaoNegativar, "NAO_NEGATIVAR"},
    {TVozuCodigoNegativacao::cnCancelamento, "CANCELAMENTO"},
    {TVozuCodigoNegativacao::cnNegativarUteis, "NEGATIVAR_UTEIS"},
};

constexpr TEnumCodigo<TTipo_Pagamento> kTipoPagamento[] = {
    {TTipo_Pagamento::tpAceita_Qualquer_Valor, "ACEITA_QUALQUER_VALOR"},
    {TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo, "ACEITA_VALORES_ENTRE_MINIMO_MAXIMO"},
    {TTipo_Pagamento::tpNao_Aceita_Valor_Divergente, "NAO_ACEITA_VALOR_DIVERGENTE"},
    {TTipo_Pagamento::tpSomente_Valor_Minimo, "SOMENTE_VALOR_MINIMO"},
};

constexpr TEnumCodigo<TVozuAceiteTitulo> kAceite[] = {
    {TVozuAceiteTitulo::atSim, "S"},
    {TVozuAceiteTitulo::atNao, "N"},
};

constexpr TEnumCodigo<TMetodoHTTP> kMetodoHTTP[] = {
    {TMetodoHTTP::htPOST, "POST"}, {TMetodoHTTP::htGET, "GET"},       {TMetodoHTTP::htPATCH, "PATCH"},
    {TMetodoHTTP::htPUT, "PUT"},   {TMetodoHTTP::htDELETE, "DELETE"},
};

constexpr TEnumCodigo<TTipoAmbienteWS> kTipoAmbienteWS[] = {
    {TTipoAmbienteWS::tawsProducao, "Produção"},
    {TTipoAmbienteWS::tawsHomologacao, "Homologação"},
    {TTipoAmbienteWS::tawsSandBox, "SandBox"},
};

// The widths of the five bars of each digit, wide = true.
constexpr std::array<std::array<bool, 5>, 10> kLargurasI25 = {{
    {false, false, true, true, false},
    {true, false, false, false, true},
    {false, true, false, false, true},
    {true, true, false, false, false},
    {false, false, true, false, true},
    {true, false, true, false, false},
    {false, true, true, false, false},
    {false, false, false, true, true},
    {true, false, false, true, false},
    {false, true, false, true, false},
}};

// The letter of a bar-and-space pair: n narrow-narrow, N narrow bar wide
// space, w wide bar narrow space, W wide-wide.
constexpr char LetraPar(bool barraLarga, bool espacoLargo) {
  return barraLarga ? (espacoLargo ? 'W' : 'w') : (espacoLargo ? 'N' : 'n');
}

// The five-letter block of each pair of digits "00" to "99".
constexpr std::array<std::array<char, 5>, 100> BlocosI25() {
  std::array<std::array<char, 5>, 100> blocos{};
  for (int par = 0; par < 100; ++par)
    for (int i = 0; i < 5; ++i)
      blocos[par][i] = LetraPar(kLargurasI25[par / 10][i], kLargurasI25[par % 10][i]);
  return blocos;
}
constexpr auto kBlocosI25 = BlocosI25();
static_assert(std::string_view(kBlocosI25[0].data(), 5) == "nnWWn");
static_assert(std::string_view(kBlocosI25[1].data(), 5) == "NnwwN");
static_assert(std::string_view(kBlocosI25[10].data(), 5) == "wnNNw");

}  // namespace

TOperacao StrToOperacao(bool& found, std::string_view text) { return StrToEnumeradoVarExato(found, text, kOperacao); }
std::string OperacaoToStr(TOperacao value) { return EnumeradoVarToStr(value, kOperacao); }
TVozuCodigoJuros StrToCodigoJuros(bool& found, std::string_view text) {
  return StrToEnumeradoVarExato(found, text, kCodigoJuros);
}
std::string CodigoJurosToStr(TVozuCodigoJuros value) { return EnumeradoVarToStr(value, kCodigoJuros); }
TVozuCodigoNegativacao StrToCodigoNegativacao(bool& found, std::string_view text) {
  return StrToEnumeradoVarExato(found, text, kCodigoNegativacao);
}
TTipo_Pagamento StrToTipoPagamento(bool& found, std::string_view text) {
  return StrToEnumeradoVarExato(found, text, kTipoPagamento);
}
std::string TipoPagamentoToStr(TTipo_Pagamento value) { return EnumeradoVarToStr(value, kTipoPagamento); }
TVozuAceiteTitulo StrToAceite(bool& found, std::string_view text) { return StrToEnumeradoVarExato(found, text, kAceite); }
std::string AceiteToStr(TVozuAceiteTitulo value) { return EnumeradoVarToStr(value, kAceite); }
std::string MetodoHTTPToStr(TMetodoHTTP value) { return EnumeradoVarToStr(value, kMetodoHTTP); }
std::string TipoAmbienteWSToStr(TTipoAmbienteWS value) { return EnumeradoVarToStr(value, kTipoAmbienteWS); }

std::string DecodificarI25(std::string_view pattern) {
  std::string letras;
  for (char c : pattern)
    if (c != '<' && c != '>') letras += c;
  std::string digitos;
  for (size_t bloco = 0; bloco + 5 <= letras.size(); bloco += 5) {
    const std::string_view texto(letras.data() + bloco, 5);
    int par = -1;
    for (int i = 0; i < 100 && par < 0; ++i)
      if (std::string_view(kBlocosI25[i].data(), 5) == texto) par = i;
    if (par < 0)
      throw vero::rtl::Exception("Bloco inválido encontrado: \"" + std::string(texto) + "\" na posição " +
                                 std::to_string(bloco / 5 + 1));
    digitos += char('0' + par / 10);
    digitos += char('0' + par % 10);
  }
  return digitos;
}

}  // namespace vero::boleto
