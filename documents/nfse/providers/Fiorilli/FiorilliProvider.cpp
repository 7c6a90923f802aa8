#include "documents/nfse/providers/Fiorilli/FiorilliProvider.h"

#include <charconv>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using AU = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\s\\n"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &AU::RequerLoginSenha>(), "1"),
};

// The message itself in "ws:<operation>", then the credentials; the action
// is the operation's name alone.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ws", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Modelo, .TextoAcao = "{Operacao}",
          .Resposta1 = resposta, .Depois = "<username>{Usuario}</username><password>{Senha}</password>"};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "gerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "consultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"),
};
// Its line breaks become the text "\s\n" before the reply is decoded; a
// bare "&" left after the clean-up is escaped.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::Substituir, "&#xd;\\s\\n", "\\s\\n"},
    {TPassoLimpeza::Substituir, "&#xd;", "\\s\\n"},
    {TPassoLimpeza::Substituir, "\n", "\\s\\n"},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceFiorilli200,
    .NameSpaceHomologacao = kNameSpaceFiorilli200,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoFiorilli200{
    .Geral = kGeral,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Fiorilli200",
    .Leitor = "TNFSeR_ABRASFv2",
};

void TVozuNFSeProviderFiorilli200::CarregarURL() {
  TVozuNFSeProviderFiorilli200Base::CarregarURL();
  TConfigAssinar& as = GetConfigAssinar();
  if (as.Assinaturas != conv::TAssinaturas::taConfigProvedor) return;
  if (GetConfigGeral().Params.ValorParametro("Assinar").find("NaoAssinar") != std::string::npos) return;
  as.Rps = as.LoteRps = as.CancelarNFSe = as.RpsGerarNFSe = as.RpsSubstituirNFSe = as.SubstituirNFSe = true;
}

void TVozuNFSeProviderFiorilli200::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  // A plain 32-bit integer: leading zeros go, anything else is 0.
  const std::string lote = vero::rtl::Trim(AResposta.Lote);
  int32_t numero = 0;
  const auto [fim, erro] = std::from_chars(lote.data(), lote.data() + lote.size(), numero);
  if (erro != std::errc() || fim != lote.data() + lote.size()) numero = 0;
  AResposta.Lote = std::to_string(numero);
  TVozuNFSeProviderFiorilli200Base::PrepararEmitir(AResposta);
}

}  // namespace vero::documents::nfse
