#include "documents/nfse/providers/ISSCampinas/ISSCampinasProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

// An amount of the signature text: its cents, fifteen digits.
std::string Centavos(double valor) {
  return fnd::Poem_Zeros(fnd::OnlyNumber(vero::rtl::FormatFloat("#0.00", valor)), 15);
}

// ======== ABRASF 2.03 ========

// The line break is the four characters backslash, s, backslash, n.
constexpr TDescricaoCampo<G> kGeral203[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\s\\n"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
// Every message signed but the query of NFS-e, which this service has not.
constexpr TDescricaoCampo<AS> kAssinar203[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSePorFaixa>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoPrestado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoTomado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::SubstituirNFSe>(), "1"),
};
// The message as it is inside the operation element; no action.
constexpr TOperacaoSoap Op203(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Nenhuma, .Resposta1 = resposta};
}
constexpr TOperacaoSoap kOperacoes203[] = {
    Op203(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op203(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op203(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op203(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op203(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op203(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"),
    Op203(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
          "ConsultarNfseServicoPrestadoResposta"),
    Op203(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op203(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op203(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
constexpr TLimpeza kLimpeza203[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente203{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes203,
    .Limpeza = kLimpeza203,
};
constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};

}  // namespace

std::string TextoAssinaturaRpsISSCampinas(const TNFSe& n, const std::string& ATributacao) {
  const TValores& v = n.Servico.Valores;
  std::string t = fnd::Poem_Zeros(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, 11);
  t += fnd::PadRight(n.IdentificacaoRps.Serie, 5);
  t += fnd::Poem_Zeros(n.IdentificacaoRps.Numero, 12);
  t += vero::rtl::FormatDateTime("yyyymmdd", n.DataEmissao);
  t += fnd::PadRight(ATributacao, 2);
  t += n.SituacaoNfse == TStatusNFSe::snNormal ? "N" : n.SituacaoNfse == TStatusNFSe::snSubstituido ? "C" : "";
  t += v.IssRetido == TnfseIssRetido::stNormal ? "N" : v.IssRetido == TnfseIssRetido::stRetencao ? "S" : "";
  t += Centavos(v.ValorServicos);
  t += Centavos(v.ValorDeducoes);
  t += fnd::Poem_Zeros(fnd::OnlyNumber(n.Servico.CodigoCnae), 10);
  const std::string documento = fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF);
  t += documento.size() == 11 ? "1" : documento.size() == 14 ? "2" : "3";
  t += fnd::Poem_Zeros(documento, 14);
  return t;
}

// The settings, client and replies are the DSF ones.
extern const TDefinicaoProvedor kDefinicaoISSCampinas{
    .Escritor = "TNFSeW_ISSCampinas",
    .Leitor = "TNFSeR_ISSCampinas",
};

extern const TDefinicaoProvedor kDefinicaoISSCampinas203{
    .Geral = kGeral203,
    .WebServices = kWebServices203,
    .Assinar = kAssinar203,
    // No message carries a namespace.
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "",
    .Versoes = kVersoes203,
    .Operacoes = &kCliente203,
    .Escritor = "TNFSeW_ISSCampinas203",
    .Leitor = "TNFSeR_ISSCampinas203",
};

std::string TVozuNFSeProviderISSCampinas::TextoAssinaturaRps(const TNFSe& ANFSe) {
  return TextoAssinaturaRpsISSCampinas(ANFSe, TipoTributacaoRPSToStr(ANFSe.TipoTributacaoRPS));
}

bool TVozuNFSeProviderISSCampinas::TransacaoDoLote(const TNotasFiscais& ANotas) { return ANotas.Transacao; }

}  // namespace vero::documents::nfse
